// The generated main-window form. The menus, toolbars, tools and bindings
// are tables walked by the constructor (and, for the bindings, by the
// destructor); the panes and notebooks are built in the order the window
// needs them, so that the docking manager sees the panes in a fixed order.
#include "mainframe/MyFrameBase.h"

#include "browser/FileTypesPreload.h"
#include "browser/FolderTreeCtrl.h"
#include "mainframe/FrameStatusBar.h"
#include "browser/MyScrolledImageComponent.h"
#include "mainframe/ClippedAuiManager.h"
#include "mainframe/LayoutHold.h"
#include "metadata/MetaGridManager.h"
#include "platform/MenuPictures.h"
#include "platform/SearchControl.h"
#include "platform/StyleTransitions.h"
#include "platform/WebViewLoader.h"
#include "tagdb/wxQvTagListCtrl.h"

#include <wx/display.h>
#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/icon.h>
#include <wx/iconbndl.h>
#include <wx/image.h>
#include <wx/imagjpeg.h>
#include <wx/imagpng.h>
#include <wx/intl.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/xrc/xh_bmp.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>

namespace {

// A label, help text or caption through the message catalog; empty texts
// stay empty (they are never looked up).
wxString Tr(const char* text) {
    // An empty text must not reach the catalog: gettext keeps the catalog's header under the empty
    // key, so a row without help text could show that header to the user. A null pointer is
    // treated like an empty text.
    if (!text || !*text) return wxString();
    // The literals in the tables are only marked with wxTRANSLATE, which leaves them unchanged;
    // the lookup happens here, while a control is being built. The language therefore has to be
    // set before the frame is constructed. The English text is the lookup key, so changing one
    // letter of it in a table loses its translation. A text without an entry comes back as it is.
    return wxGetTranslation(wxString::FromUTF8(text));
}

// The 9-point fixed-width font of the output panes and the file list.
wxFont FixedFont() {
    // The face name is left empty, so the toolkit picks a face from the teletype family. Columns
    // in the output panes and the file list line up only while that family is fixed-width.
    return wxFont(9, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                  wxEmptyString);
}

// The 9-point user-interface font of the hit counter.
wxFont GuiFont9() {
    // A wxFont shares its data until it is changed, so the setters below alter this copy and leave
    // the system font as it was. The face still comes from the system; size, slant, weight and
    // underline are set here.
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    font.SetPointSize(9);
    font.SetStyle(wxFONTSTYLE_NORMAL);
    font.SetWeight(wxFONTWEIGHT_NORMAL);
    font.SetUnderlined(false);
    return font;
}

}  // namespace

// One flag serves the whole process, not one frame: a second frame finds it true and uses the
// pictures the first one loaded.
bool g_bBaseFrameBitmapsLoaded = false;

void EnsureBaseFrameBitmapsResource() {
    // Without this test, each new frame would register one more bitmap handler with the shared
    // wxXmlResource and load the pictures again.
    if (g_bBaseFrameBitmapsLoaded) return;
    // The pictures are PNG, JPEG and BMP files: make sure they can be read
    // even when the caller has not registered every image handler.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    // The test before each AddHandler keeps the handler list free of duplicates when the
    // application has already registered the format. wxImage takes ownership of the handler, so
    // nothing here deletes it.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG)) wxImage::AddHandler(new wxJPEGHandler);
    // LoadBitmap finds a picture through this handler, so it has to be registered before the first
    // bitmap is asked for. The resource object owns it from here on.
    wxXmlResource::Get()->AddHandler(new wxBitmapXmlHandler);
    InitBaseFrameBitmapsResource();
    g_bBaseFrameBitmapsLoaded = true;
}

wxBitmap GetBaseFrameBitmap(const wxString& name) {
    // The name has to match one in the loaded resources exactly, spaces and case included ("Zoom
    // in", "Help"). An unknown name gives an invalid bitmap instead of an exception. The flag is
    // not tested here, so EnsureBaseFrameBitmapsResource() must have run before.
    return wxXmlResource::Get()->LoadBitmap(name);
}

// ---------------------------------------------------------------------------
// Construction

MyFrameBase::MyFrameBase(wxWindow* parent, wxWindowID id, const wxString& title,
                         const wxPoint& pos, const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style, "frame") {
    // The theme fades every control's colours when the window gains or
    // loses the focus: a dozen frames of redrawing (and, for some controls,
    // of re-laying out the whole window) at each activation and at start.
    platform::DisableStyleTransitions(this);
    // Being a local of the constructor's outermost block, this object lives until the constructor
    // ends, and so is still there when WaitForRead() is called further down.
    FileTypesPreload fileTypes;  // unless the application started one
    // The icon just below, the menus and the toolbars all fetch pictures by name, so this has to
    // come before them.
    EnsureBaseFrameBitmapsResource();

    wxIconBundle icons;
    wxIcon icon;
    icon.CopyFromBitmap(GetBaseFrameBitmap("wxQVOi"));
    icons.AddIcon(icon);
    SetIcons(icons);

    SetBackgroundColour(wxColour("rgb(223,241,255)"));

    // The menus need the pictures but not the docking manager, so they can be built before it
    // exists.
    BuildMenus();

    // The manager is created without a window and attached in the next step. It is not a wxWindow,
    // so no parent deletes it; the destructor does that by hand.
    m_mgr = new ClippedAuiManager(nullptr, wxAUI_MGR_DEFAULT);
    m_mgr->SetManagedWindow(this);
    // SetFlags replaces the whole set given to the constructor. Flags that wxAUI_MGR_DEFAULT
    // contains but this list does not, such as the fading of the docking hint, are therefore off.
    m_mgr->SetFlags(wxAUI_MGR_ALLOW_FLOATING | wxAUI_MGR_ALLOW_ACTIVE_PANE |
                    wxAUI_MGR_TRANSPARENT_DRAG | wxAUI_MGR_TRANSPARENT_HINT |
                    wxAUI_MGR_LIVE_RESIZE);
    // The art provider belongs to the manager, so it is changed in place and not deleted here.
    wxAuiDockArt* art = m_mgr->GetArtProvider();
    art->SetColour(wxAUI_DOCKART_ACTIVE_CAPTION_COLOUR, wxColour("rgb(198,254,197)"));
    art->SetColour(wxAUI_DOCKART_ACTIVE_CAPTION_GRADIENT_COLOUR, wxColour("rgb(252,150,116)"));
    art->SetColour(wxAUI_DOCKART_ACTIVE_CAPTION_TEXT_COLOUR, wxColour("rgb(10,33,243)"));
    art->SetMetric(wxAUI_DOCKART_GRADIENT_TYPE, wxAUI_GRADIENT_HORIZONTAL);

    {
        // Each pane, bar and size change below would lay the whole window
        // out again: it is laid out once for the size it fits, and once at
        // that size, here.
        LayoutHold hold(this);
        // The steps in this block depend on their order. Toolbars and content panes are registered
        // with m_mgr, which must exist by now; the size fitted in BuildStatusBarAndFinish()
        // depends on all of those panes.
        BuildToolBars();
        FileTypesPreload::WaitForRead();  // the folder tree's first call reads it
        BuildPanes();
        BuildStatusBarAndFinish();
        // This comes last because a control binding whose member is still null is skipped without
        // a message: a control made after this call would never send its events to its slot.
        MakeBindings(true);
    }
    // The hold ended with the block above, so this Update() can lay the window out with the final
    // sizes of all panes.
    m_mgr->Update();
}

MyFrameBase::~MyFrameBase() {
    // The child windows still exist here, since the wxWindow base class destroys them after this
    // body has finished. The table reaches controls through their member pointers, so a bound
    // control must not be deleted, nor its member changed, before this point.
    MakeBindings(false);
    if (m_mgr) {
        // UnInit() takes the manager's event handler off the frame. It has to happen while the
        // frame is still alive, and before the manager is deleted, or the frame would be left with
        // a handler that no longer exists.
        m_mgr->UnInit();
        delete m_mgr;
        m_mgr = nullptr;
    }
}

// ---------------------------------------------------------------------------
// Menus

void MyFrameBase::BuildMenus() {
    // The menus are data: each row below is turned into one item by the loop at the end, so adding
    // an item means adding a row and a member to hold it.
    enum Kind { Normal, Check, Separator, Submenu };
    struct Row {
        Kind kind;
        int id;
        const char* label;
        const char* help;
        const char* bitmap;
        // A pointer to a data member, so that a row can say which field of the frame receives the
        // item. The loop stores through it for Normal and Check rows, which must therefore name a
        // member; Separator and Submenu rows leave it null.
        wxMenuItem* MyFrameBase::*item;
        // A row with true needs a Submenu row above it in the same menu, because the submenu
        // pointer starts as null for each menu and is used without a test.
        bool inSubmenu;  // goes into the submenu made by the last Submenu row
    };
    struct Menu {
        const char* title;
        wxMenu* MyFrameBase::*menu;
        std::vector<Row> rows;
    };
    using F = MyFrameBase;
    // Texts that are missing are written as "" and not as null, because the loop looks at the
    // first character of the bitmap name directly.
    static const Row kSep{Separator, 0, "", "", "", nullptr, false};
    // The numbers are command ids, and the bindings by id on the frame find an item through them.
    // The text after \t in a label is its keyboard shortcut. Since the label is also the lookup
    // key, a translation carries its own copy of the shortcut.
    const std::vector<Menu> menus = {
        {wxTRANSLATE("File"), &F::m_menuFile, {
            {Normal, 1048, wxTRANSLATE("Open\tAlt-O"), wxTRANSLATE("Open an image file"), "fileopen", &F::m_menuItemOpen, false},
            {Normal, 1011, wxTRANSLATE("Close"), wxTRANSLATE("Close image"), "button_cancel", &F::m_menuItemClose, false},
            kSep,
            {Normal, 1015, wxTRANSLATE("Rescan"), wxTRANSLATE("Rescan image file"), "reload", &F::m_menuItemRescan, false},
            kSep,
            {Normal, wxID_EXIT, wxTRANSLATE("Exit\tAlt-F4"), wxTRANSLATE("Exit"), "", &F::m_menuItemExit, false},
        }},
        {wxTRANSLATE("Workspace"), &F::m_menuWorkspace, {
            {Normal, 1016, wxTRANSLATE("Workspace Manager ..."), wxTRANSLATE("Open workspace manager\nLoad current workspace configuration"), "icq_online", &F::m_menuItemWorkspaceManager, false},
            kSep,
            {Normal, 1017, wxTRANSLATE("Load a workspace def'n file"), wxTRANSLATE("Load a workspace def'n file"), "", &F::m_menuItemLoadWorkspace, false},
            {Normal, 1025, wxTRANSLATE("Create New workspace"), wxTRANSLATE("Create a new workspace def'n file"), "", &F::m_menuItemCreateWorkspace, false},
        }},
        {wxTRANSLATE("ET Options"), &F::m_menuEtOptions, {
            {Check, 1019, wxTRANSLATE("No backups (-overwrite_original)"), wxTRANSLATE("Don't create backup files (-overwrite_original)"), "", &F::m_menuItemNoBackup, false},
            {Check, 1021, wxTRANSLATE("Keep 'Date Modifed'  (-P )"), wxTRANSLATE("Keep 'Date Modified' unchanged  (-P)"), "", &F::m_menuItemKeepModDate, false},
            {Check, 1022, wxTRANSLATE("Ignore minor Errors (-m)"), wxTRANSLATE("Ignore minor errors from Exiftool (-m)"), "", &F::m_menuItemIgnoreMinorErrors, false},
            kSep,
            {Check, 1024, wxTRANSLATE("GPS Units (-n)"), wxTRANSLATE("Show GPS in decimal units (-n)"), "", &F::m_menuItemGpsUnits, false},
            {Check, 1033, wxTRANSLATE("Sort metadata  (-sort)"), wxTRANSLATE("Sort metadata by tag name or description (-sort)"), "", &F::m_menuItemSortMetadata, false},
            {Check, 1028, wxTRANSLATE("Show Composite tags (-e)"), wxTRANSLATE("Show composite tags in view 'ALL' (-e)"), "", &F::m_menuItemShowComposite, false},
            {Check, 1029, wxTRANSLATE("Show Duplicates"), wxTRANSLATE("Show duplicate tags (-a)"), "", &F::m_menuItemShowDuplicates, false},
            kSep,
            {Check, 1051, wxTRANSLATE("Tags as numbers"), wxTRANSLATE("Show tags as numbers"), "", &F::m_menuItemTagsAsNumbers, false},
            {Check, 1034, wxTRANSLATE("Tag ID Prefix"), wxTRANSLATE("Prefix tahs with ID"), "", &F::m_menuItemTagIdPrefix, false},
            {Check, 1036, wxTRANSLATE("Group tags by instance (-g4)"), wxTRANSLATE("Group tags by instance (-g4)"), "", &F::m_menuItemGroupByInstance, false},
            {Check, 1049, wxTRANSLATE("Unknown tags  (-u)"), wxTRANSLATE("Shown unknown tags (-u)"), "", &F::m_menuItemShowUnknown, false},
            kSep,
            {Check, 1043, wxTRANSLATE("Enable-X-Default-Lang"), wxTRANSLATE("Enable x-default lang"), "", &F::m_menuItemXDefaultLang, false},
        }},
        {wxTRANSLATE("DB"), &F::m_menuDb, {
            {Normal, 1040, wxTRANSLATE("Connect to a DB"), wxTRANSLATE("Connect to a DB"), "connect_established", &F::m_menuItemDbConnect, false},
            {Normal, 1038, wxTRANSLATE("Diconnect from DB"), wxTRANSLATE("Diconnect from DB"), "connect_no", &F::m_menuItemDbDisconnect, false},
            kSep,
            {Normal, 1041, wxTRANSLATE("New Db"), wxTRANSLATE("Create a new DB"), "db_add", &F::m_menuItemNewDb, false},
            {Normal, 1026, wxTRANSLATE("Delete DB"), wxTRANSLATE("Delete DB"), "db_remove", &F::m_menuItemDeleteDb, false},
            kSep,
            {Normal, 1037, wxTRANSLATE("New XML file"), wxTRANSLATE("New XML file"), "fileexport", &F::m_menuItemNewXml, false},
            {Normal, 1045, wxTRANSLATE("Import XML"), wxTRANSLATE("Import XML"), "db_update", &F::m_menuItemImportXml, false},
        }},
        {wxTRANSLATE("Tools"), &F::m_menuTools, {
            {Normal, 1057, wxTRANSLATE("Cleanup ..."), wxTRANSLATE("Open the 'Cleanup' panel"), "", &F::m_menuItemCleanup, false},
            {Submenu, wxID_ANY, wxTRANSLATE("IPTC Charset"), "", "", nullptr, false},
            {Normal, 1061, wxTRANSLATE("Get IPTC charset"), "", "", &F::m_menuItemGetIptcCharset, true},
            {Normal, 1067, wxTRANSLATE("Delete IPTC charset"), "", "", &F::m_menuItemDelIptcCharset, true},
            {Normal, 1023, wxTRANSLATE("Create HTML file"), wxTRANSLATE("Create an HTML file from the image;Uses original file name, changes ext to html;Also uses the -v opbtion as set in Preferences"), "", &F::m_menuItemCreateHtml, false},
        }},
        {wxTRANSLATE("View"), &F::m_menuView, {
            {Normal, 1035, wxTRANSLATE("Save perspective"), wxTRANSLATE("Save perspective"), "sc_saveastemplate", &F::m_menuItemPerspectiveSave, false},
            {Normal, 1020, wxTRANSLATE("Restore perspective"), wxTRANSLATE("Restore perspective"), "sc_reload", &F::m_menuItemPerspectiveRestore, false},
            {Normal, 1012, wxTRANSLATE("Default perspective"), wxTRANSLATE("Default perspective"), "perspective_16", &F::m_menuItemPerspectiveDefault, false},
        }},
        {wxTRANSLATE("Preferences"), &F::m_menuPreferences, {
            {Normal, 1046, wxTRANSLATE("Setup ...\tCtrl-O"), "", "configure", &F::m_menuItemSetup, false},
            kSep,
            {Normal, 1047, wxTRANSLATE("Change UI Language"), "", "flag", &F::m_menuItemUiLanguage, false},
            kSep,
            {Check, 1052, wxTRANSLATE("Show log window\tCtrl-L"), wxTRANSLATE("Toggle the log window"), "", &F::m_menuItemLogWindow, false},
            {Normal, 1027, wxTRANSLATE("Clear log window\tCtrl-C"), wxTRANSLATE("Clear the log window"), "", &F::m_menuItemLogClear, false},
            kSep,
            {Normal, 1042, wxTRANSLATE("Clear Exiftool Output\tCtrl-E"), "", "", &F::m_menuItemClearEtOutput, false},
        }},
        {wxTRANSLATE("Help"), &F::m_menuHelp, {
            {Normal, wxID_HELP, wxTRANSLATE("Help\tF1"), wxTRANSLATE("Display help information"), "Help", &F::m_menuItemHelp, false},
            {Normal, 1053, wxTRANSLATE("Check for updates"), wxTRANSLATE("Check for updates"), "", &F::m_menuItemCheckUpdates, false},
            {Normal, wxID_ABOUT, wxTRANSLATE("About"), wxTRANSLATE("About dialog"), "", &F::m_menuItemAbout, false},
            {Normal, 1055, wxTRANSLATE("Setup KW\tF2"), "", "", &F::m_menuItemSetupKw, false},
            {Normal, 1056, wxTRANSLATE("Run UTs\tAlt-U"), "", "UT16x16", &F::m_menuItemRunUts, false},
        }},
    };

    // The bar is attached to the frame while still empty and filled afterwards. From then on the
    // frame owns the bar, the bar its menus and the menus their items, so the pointers kept in
    // members are only references and are not deleted.
    m_menuBar = new wxMenuBar(0);
    SetMenuBar(m_menuBar);
    for (const Menu& m : menus) {
        wxMenu* menu = new wxMenu();
        this->*m.menu = menu;
        m_menuBar->Append(menu, Tr(m.title));
        // Reset for each menu, so a submenu cannot receive items from the menu that follows it.
        wxMenu* submenu = nullptr;
        for (const Row& r : m.rows) {
            // In "Tools", for example, 1057 goes into the menu, the Submenu row makes the submenu,
            // 1061 and 1067 go into it, and 1023, with inSubmenu false, lands in the menu again
            // below the submenu's entry.
            wxMenu* target = r.inSubmenu ? submenu : menu;
            switch (r.kind) {
            case Separator:
                target->AppendSeparator();
                break;
            case Submenu: {
                // The submenu is appended first, then its items are made.
                submenu = new wxMenu();
                // There is a single member for submenus, so the tables have room for one; a second
                // Submenu row would overwrite this pointer, through which the IPTC submenu is
                // reached for its bindings.
                m_menuIptcCharset = submenu;
                // The submenu is handed to the item in its constructor, and the item then owns it.
                // The row's member pointer is not used here, so the item itself is not kept.
                wxMenuItem* item =
                    new wxMenuItem(menu, r.id, Tr(r.label), Tr(r.help), wxITEM_NORMAL, submenu);
                menu->Append(item);
                break;
            }
            case Normal:
            case Check: {
                // Normal and Check rows differ only in the item kind. In this table Check rows
                // carry no bitmap, so a picture never competes with the tick mark.
                wxMenuItem* item = new wxMenuItem(target, r.id, Tr(r.label), Tr(r.help),
                                                  r.kind == Check ? wxITEM_CHECK : wxITEM_NORMAL);
                // The picture is given to the item before it is appended, because GTK builds the
                // native item during Append. ShowMenuItemPicture() is called after it for the same
                // reason: by then there is a native item to change.
                if (*r.bitmap) item->SetBitmap(GetBaseFrameBitmap(r.bitmap));
                target->Append(item);
                // GTK 3 hides a menu item's picture unless the item asks.
                if (*r.bitmap) platform::ShowMenuItemPicture(item);
                this->*r.item = item;
                break;
            }
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Toolbars

void MyFrameBase::BuildToolBars() {
    using F = MyFrameBase;
    // One row describes a toolbar and its docking pane. Its tools are in a separate table and
    // refer to the bar by the same member pointer.
    struct Bar {
        const char* pane;
        wxAuiToolBar* F::*member;
        long style;
        int row, position;
        wxSize best, min, max;
        bool fixed;
    };
    // wxDefaultSize, that is (-1, -1), stands for "not given": the loop below then leaves that
    // size of the pane alone.
    const wxSize none = wxDefaultSize;
    const long plain = wxAUI_TB_PLAIN_BACKGROUND;
    // The pane names are what a wxAUI perspective string uses to find its panes, so renaming one
    // makes stored layouts lose that bar. Row and position place the bars; positions need not be
    // consecutive, as 4 in row 0 and 1 in row 1 show.
    const std::vector<Bar> bars = {
        {"TbFile", &F::m_toolBarFile, plain, 0, 0, {64, 24}, {64, 24}, none, false},
        {"TbDbConnect", &F::m_toolBarDbConnect, plain, 0, 1, none, {48, 24}, {48, 24}, true},
        {"TbDb", &F::m_toolBarDb, plain, 0, 2, {50, 24}, {50, 24}, none, false},
        {"TbXml", &F::m_toolBarXml, plain, 0, 3, {50, 24}, {50, 24}, none, false},
        {"TbWs", &F::m_toolBarWs, plain, 0, 5, {24, 24}, {24, 24}, {24, 24}, true},
        {"TbUiLanguage", &F::m_toolBarUiLanguage, plain, 0, 6, {24, 24}, {24, 24}, {24, 24}, true},
        {"TbPersp", &F::m_toolBarPersp, plain, 0, 7, {75, 24}, {70, 24}, none, true},
        {"TbPref", &F::m_toolBarPref, plain, 0, 8, {24, 24}, {24, 24}, {24, 24}, false},
        {"TbHelp", &F::m_toolBarHelp, plain, 0, 9, {24, 24}, {24, 24}, {24, 24}, false},
        {"TbSearch", &F::m_toolBarSearch, plain | wxAUI_TB_OVERFLOW, 1, 0, {550, 24}, {550, 24}, {550, 24}, false},
        {"TbDbLoad", &F::m_toolBarDbLoad, plain, 1, 2, none, {48, 24}, {48, 24}, true},
    };

    // Tool and CheckTool rows use the id, the texts and the bitmap, a Control row uses only its
    // make function, and a Spacer row uses none of these.
    enum Kind { Tool, CheckTool, Spacer, Control };
    struct ToolRow {
        wxAuiToolBar* F::*bar;
        Kind kind;
        int id;
        const char* label;
        const char* bitmap;
        const char* shortHelp;
        const char* longHelp;
        // Set for Control rows and null for the others. The function has to create the control
        // with the bar as its parent, store it in the frame's member and return it. The frame
        // comes in as a parameter because a lambda that captures nothing is needed to fit a plain
        // function pointer.
        wxControl* (*make)(F& f, wxAuiToolBar* bar);
    };
    // Tools appear on a bar in the order of their rows. A tool with the id of a menu item, such as
    // 1048 for Open, sends the same event as that item, since wxEVT_TOOL and wxEVT_MENU are one
    // type, and a single binding by id serves both. The perspective tools have other ids (1058,
    // 1060, 1030) than the menu items (1035, 1020, 1012), so a binding for one set does not hear
    // the other.
    const std::vector<ToolRow> tools = {
        {&F::m_toolBarFile, Tool, 1048, wxTRANSLATE("Open"), "fileopen", wxTRANSLATE("Open an image file"), wxTRANSLATE("Open an image file"), nullptr},
        {&F::m_toolBarFile, Tool, 1015, "", "reload", wxTRANSLATE("Rescan image file"), wxTRANSLATE("Rescan image file"), nullptr},
        {&F::m_toolBarFile, Tool, wxID_CLOSE, "", "button_cancel", wxTRANSLATE("Close image"), wxTRANSLATE("Close image"), nullptr},
        {&F::m_toolBarDbConnect, Tool, 1040, "", "connect_established", wxTRANSLATE("Connect to a DB"), wxTRANSLATE("Connect to a DB"), nullptr},
        {&F::m_toolBarDbConnect, Tool, 1038, "", "connect_no", wxTRANSLATE("Diconnect from DB"), wxTRANSLATE("Diconnect from DB"), nullptr},
        {&F::m_toolBarDb, Tool, 1041, "", "db_add", wxTRANSLATE("Create a new DB"), wxTRANSLATE("Create a new DB"), nullptr},
        {&F::m_toolBarDb, Tool, 1026, "", "db_remove", wxTRANSLATE("Delete DB"), wxTRANSLATE("Delete DB"), nullptr},
        {&F::m_toolBarXml, Tool, 1037, "", "fileexport", wxTRANSLATE("Create a new XML file"), wxTRANSLATE("New XML file"), nullptr},
        {&F::m_toolBarXml, Tool, 1045, "", "db_update", wxTRANSLATE("Import an XML file to DB"), wxTRANSLATE("Generate & import an XML file to DB"), nullptr},
        {&F::m_toolBarWs, Tool, 1016, "", "icq_online", wxTRANSLATE("Open workspace manager\nLoad current workspace configuration"), wxTRANSLATE("Open workspace manager. Load current workspace configuration"), nullptr},
        {&F::m_toolBarUiLanguage, Tool, 1047, "", "flag", "", wxTRANSLATE("Change the UI language"), nullptr},
        {&F::m_toolBarPersp, Tool, 1058, "", "sc_saveastemplate", wxTRANSLATE("Save the current perspective"), "", nullptr},
        {&F::m_toolBarPersp, Tool, 1060, "", "sc_reload", wxTRANSLATE("Restore last saved Perspective"), "", nullptr},
        {&F::m_toolBarPersp, Tool, 1030, "", "perspective_16", wxTRANSLATE("Reset window layout"), "", nullptr},
        {&F::m_toolBarPersp, Spacer, 0, "", "", "", "", nullptr},
        {&F::m_toolBarPref, Tool, wxID_SETUP, "", "configure", wxTRANSLATE("Set up preferences"), wxTRANSLATE("Set up preferences"), nullptr},
        {&F::m_toolBarPref, Tool, 1062, wxTRANSLATE("Run UT"), "UT16x16", "", "", nullptr},
        {&F::m_toolBarHelp, Tool, wxID_HELP, "", "Help", wxTRANSLATE("Show help file"), wxTRANSLATE("Show help file"), nullptr},
        {&F::m_toolBarHelp, Spacer, 0, "", "", "", "", nullptr},
        {&F::m_toolBarSearch, Control, 0, "", "", "", "", [](F& f, wxAuiToolBar* bar) -> wxControl* {
            // GTK's search entry asks for no room for text when empty; give
            // it a field one can type into.
            f.m_searchCtrlFind = new wxSearchCtrl(bar, 1031, wxEmptyString, wxDefaultPosition,
                                                  wxSize(bar->FromDIP(180), -1), wxTE_PROCESS_ENTER);
            platform::SetUpSearchButtons(f.m_searchCtrlFind, true);
            return f.m_searchCtrlFind;
        }},
        {&F::m_toolBarSearch, Control, 0, "", "", "", "", [](F& f, wxAuiToolBar* bar) -> wxControl* {
            // The choice starts without entries, so its selection is wxNOT_FOUND until something
            // fills it.
            f.m_choiceSearchPane = new wxChoice(bar, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                                0, nullptr, 0);
            f.m_choiceSearchPane->SetToolTip(Tr(wxTRANSLATE("Search selected pane")));
            return f.m_choiceSearchPane;
        }},
        {&F::m_toolBarSearch, Tool, 1063, "", "3uparrow", wxTRANSLATE("Go to first Search find"), wxTRANSLATE("Go to first Search find"), nullptr},
        {&F::m_toolBarSearch, Tool, 1018, "", "1downarrow", wxTRANSLATE("Search Upwards"), wxTRANSLATE("Search Upwards"), nullptr},
        {&F::m_toolBarSearch, Tool, 1069, "", "1downarrow1", wxTRANSLATE("Search forward"), wxTRANSLATE("Search forward"), nullptr},
        {&F::m_toolBarSearch, Tool, 1064, "", "3downarrow", wxTRANSLATE("Go to last Search find"), "", nullptr},
        {&F::m_toolBarSearch, CheckTool, 1065, "", "first_letter_upper", "", "", nullptr},
        {&F::m_toolBarSearch, Control, 0, "", "", "", "", [](F& f, wxAuiToolBar* bar) -> wxControl* {
            f.m_checkBoxFullWord = new wxCheckBox(bar, 1066, Tr(wxTRANSLATE("W")), wxDefaultPosition,
                                                  wxDefaultSize, 0);
            f.m_checkBoxFullWord->SetValue(false);
            f.m_checkBoxFullWord->SetToolTip(Tr(wxTRANSLATE("Search for full word")));
            return f.m_checkBoxFullWord;
        }},
        {&F::m_toolBarSearch, Spacer, 0, "", "", "", "", nullptr},
        {&F::m_toolBarSearch, Control, 0, "", "", "", "", [](F& f, wxAuiToolBar* bar) -> wxControl* {
            f.m_staticTextFindCounter = new wxStaticText(bar, wxID_ANY, Tr(wxTRANSLATE("   ----/----")),
                                                         wxDefaultPosition, wxDefaultSize, 0);
            f.m_staticTextFindCounter->SetBackgroundColour(wxColour("rgb(216,216,216)"));
            f.m_staticTextFindCounter->SetFont(GuiFont9());
            f.m_staticTextFindCounter->SetToolTip(Tr(wxTRANSLATE("Search result")));
            return f.m_staticTextFindCounter;
        }},
        {&F::m_toolBarDbLoad, Tool, 1068, wxTRANSLATE("Pause loading"), "control-pause", wxTRANSLATE("Pause loading of DB"), wxTRANSLATE("Pause loading of DB"), nullptr},
        {&F::m_toolBarDbLoad, Tool, 1044, wxTRANSLATE("Tool Label"), "cross-button", wxTRANSLATE("Stop loading of DB"), wxTRANSLATE("Sto loading of DB"), nullptr},
        {&F::m_toolBarDbLoad, Control, 0, "", "", "", "", [](F& f, wxAuiToolBar* bar) -> wxControl* {
            // The range is 0 to 100, so values can be given as a percentage; the bar starts at 10.
            f.m_gaugeDataLoading = new wxGauge(bar, wxID_ANY, 100, wxDefaultPosition, wxDefaultSize,
                                               wxGA_HORIZONTAL);
            f.m_gaugeDataLoading->SetValue(10);
            return f.m_gaugeDataLoading;
        }},
    };

    // For each bar the order is: create it, register the pane, add the tools, realize it, then
    // correct the pane's sizes. The correction needs the finished bar, so it cannot be moved into
    // the pane description at the top.
    for (const Bar& b : bars) {
        wxAuiToolBar* bar = new wxAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                             b.style);
        this->*b.member = bar;
        // The size is set before any tool is added, so that the bar reckons with 16 by 16 pictures
        // from its first tool on.
        bar->SetToolBitmapSize(wxSize(16, 16));
        wxAuiPaneInfo info;
        info.Name(b.pane).Top().Layer(0).Row(b.row).Position(b.position);
        if (b.best != wxDefaultSize) info.BestSize(b.best);
        if (b.min != wxDefaultSize) info.MinSize(b.min);
        if (b.max != wxDefaultSize) info.MaxSize(b.max);
        if (b.fixed) info.Fixed();
        // ToolbarPane() comes after the other settings and changes some of them: in wxAUI it moves
        // a pane left at layer 0 to layer 10. That keeps the bars nearer the window's edge than
        // the content panes, which use layers 0 and 1.
        info.CaptionVisible(false).MaximizeButton(false).CloseButton(false)
            .MinimizeButton(false).PinButton(false).ToolbarPane();
        // AddPane() keeps its own copy of the description. Changes to info after this call have no
        // effect, which is why the sizes are corrected further down through GetPane().
        m_mgr->AddPane(bar, info);
        if (bar == m_toolBarHelp) bar->SetToolTip(Tr(wxTRANSLATE("Display Help")));

        for (const ToolRow& t : tools) {
            // The whole tool table is walked once per bar and rows for other bars are skipped.
            // Rows of different bars could be mixed without harm; only the order among rows of one
            // bar matters.
            if (t.bar != b.member) continue;
            switch (t.kind) {
            case Tool:
            case CheckTool:
                // No picture is given for the disabled state, so the toolbar makes a greyed one
                // from the normal picture.
                bar->AddTool(t.id, Tr(t.label), GetBaseFrameBitmap(t.bitmap), wxNullBitmap,
                             t.kind == CheckTool ? wxITEM_CHECK : wxITEM_NORMAL, Tr(t.shortHelp),
                             Tr(t.longHelp), nullptr);
                break;
            case Spacer:
                bar->AddSpacer(0);
                break;
            case Control:
                // make() has already stored the control in the frame's member when it returns; the
                // bar only places it.
                bar->AddControl(t.make(*this, bar), wxEmptyString);
                break;
            }
        }
        // Realize() measures and arranges the tools added so far, so it has to follow the last of
        // them and precede GetBestSize().
        bar->Realize();

        // GTK's controls and tool buttons are taller than the 24 pixels the
        // layout names; never size a toolbar pane below what it needs.
        wxAuiPaneInfo& pane = m_mgr->GetPane(bar);
        // The reference above points into the manager's own list of panes. It is used up before
        // the next turn of the loop adds another pane.
        const wxSize need = bar->GetBestSize();
        // Raises each dimension on its own and never lowers one. If a bar needs 30 x 28, a size of
        // 24 x 24 becomes 30 x 28 and one of 64 x 24 becomes 64 x 28. An unset size stays unset,
        // since a number there would turn into a limit nobody asked for.
        auto atLeast = [&need](wxSize s) {
            if (s == wxDefaultSize) return s;
            return wxSize(std::max(s.x, need.x), std::max(s.y, need.y));
        };
        pane.best_size = atLeast(pane.best_size);
        pane.min_size = atLeast(pane.min_size);
        // The maximum is raised together with the minimum. For a bar with both at 24 x 24, raising
        // the minimum alone would leave it above the maximum.
        pane.max_size = atLeast(pane.max_size);
    }
}

// ---------------------------------------------------------------------------
// Panes, notebooks and controls

void MyFrameBase::BuildPanes() {
    // Passed to almost every sizer Add() below, but a sizer applies it only on the sides named in
    // the flags. With wxALL an item gets the border all round; with wxEXPAND or 0 alone it gets
    // none.
    const int border = FromDIP(5);
    auto dlg = [](wxWindow* parent, int w, int h) {
        // Dialog units are converted with the font of the given window, so each size is computed
        // for the parent it will be used with, and the same numbers may give other pixels
        // elsewhere.
        return parent->ConvertDialogToPixels(wxSize(w, h));
    };
    auto panel = [](wxWindow* parent, const wxSize& size = wxDefaultSize) {
        return new wxPanel(parent, wxID_ANY, wxDefaultPosition, size, wxTAB_TRAVERSAL, "panel");
    };
    auto addPane = [this](wxWindow* window, const char* name, const char* caption,
                          int direction, int layer, bool captionVisible) {
        // All content panes start with best, minimum and maximum size of 100 x 100. A pane that
        // needs more must be changed through GetPane() after it was added, as the thumbnail pane
        // is. Row and position are 0 for each of them, so direction and layer tell them apart. The
        // name is the key in perspective strings; the caption is translated and may be empty, but
        // not null.
        wxAuiPaneInfo info;
        info.Name(name);
        if (*caption) info.Caption(Tr(caption));
        info.Direction(direction).Layer(layer).Row(0).Position(0).CaptionVisible(captionVisible)
            .BestSize(100, 100).MinSize(100, 100).MaxSize(100, 100)
            .MaximizeButton(false).CloseButton(false).MinimizeButton(false).PinButton(false);
        m_mgr->AddPane(window, info);
    };
    // A book measures all its tabs again at each page added: here each one
    // measures them once, when it has them all (at the end).
    std::vector<wxAuiNotebook*> books;
    // The list is captured by reference and the books register themselves in it. A notebook made
    // without this helper, or left out of the list, is missed by the loop at the end; one that had
    // the height set to 1 would then keep its tabs squeezed to a single pixel.
    auto notebook = [&books](wxWindow* parent, const wxSize& size, const char* name) {
        auto* book = new wxAuiNotebook(parent, wxID_ANY, wxDefaultPosition, size, 0);
        book->SetName(name);
        book->SetTabCtrlHeight(1);
        books.push_back(book);
        return book;
    };
    // The static box gets the same parent as the controls it surrounds, which makes them siblings.
    // The box is therefore made before its controls in the code below, so that it lies beneath
    // them. The sizer owns the box.
    auto box = [](wxWindow* parent, const char* label, int orient) {
        return new wxStaticBoxSizer(new wxStaticBox(parent, wxID_ANY, Tr(label), wxDefaultPosition,
                                                    wxDefaultSize, 0, "groupBox"),
                                    orient);
    };
    auto staticText = [](wxWindow* parent, const char* label) {
        return new wxStaticText(parent, wxID_ANY, Tr(label), wxDefaultPosition, wxDefaultSize, 0,
                                "staticText");
    };
    auto button = [](wxWindow* parent, int id, const char* label, long style = 0) {
        return new wxButton(parent, id, Tr(label), wxDefaultPosition, wxDefaultSize, style,
                            wxDefaultValidator, "button");
    };
    auto text = [](wxWindow* parent, int id, long style) {
        return new wxTextCtrl(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, style,
                              wxDefaultValidator, "text");
    };
    // The label goes through the catalog even when the caller did not mark it with wxTRANSLATE, as
    // with the tag group names of the Cleanup page.
    auto check = [](wxWindow* parent, const char* label) {
        auto* c = new wxCheckBox(parent, wxID_ANY, Tr(label), wxDefaultPosition, wxDefaultSize, 0,
                                 wxDefaultValidator, "check");
        c->SetValue(false);
        return c;
    };
    // The two styles differ in wxTE_NOHIDESEL: a pane with richRO keeps its selection visible when
    // another control has the focus, one with richLog need not. Both are read-only for the user,
    // while code can still append text.
    const long richRO = wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH | wxTE_NOHIDESEL | wxTE_RICH2;
    const long richLog = wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH | wxTE_RICH2;

    // 1. Pane "FileBrowsePanel": the folder tree.
    m_panelFileBrowse = panel(this, dlg(this, 300, 300));
    // A pane is registered while its panel is still empty and is filled afterwards. That works
    // because the manager needs only the window pointer here, and the final layout comes later.
    addPane(m_panelFileBrowse, "FileBrowsePanel", "", wxAUI_DOCK_LEFT, 0, false);
    {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        m_dirCtrl = new FolderTreeCtrl(m_panelFileBrowse, wxID_ANY, wxEmptyString,
                                       wxDefaultPosition, wxDefaultSize,
                                       wxDIRCTRL_3D_INTERNAL | wxBORDER_RAISED, wxEmptyString, 0,
                                       "treeCtrl");
        m_dirCtrl->ShowHidden(false);
        sizer->Add(m_dirCtrl, 1, wxEXPAND, border);
        m_panelFileBrowse->SetSizer(sizer);
        m_panelFileBrowse->Layout();
    }

    // 2. Pane "Main": file list and the tag-database page.
    m_panelMain = panel(this, dlg(this, 20, 20));
    // The centre pane takes the room the docked panes leave, so its 100 x 100 is a start value and
    // not the size it ends up with.
    addPane(m_panelMain, "Main", wxTRANSLATE("Main"), wxAUI_DOCK_CENTRE, 0, false);
    {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        m_auiBookFileDetails = notebook(m_panelMain, dlg(m_panelMain, 100, 100), "m_auiBookFileDetails");

        // A page's panel has the notebook as its parent from the start and is filled before
        // AddPage(). Later pages follow the same order.
        m_panelFileDetails = panel(m_auiBookFileDetails, dlg(m_auiBookFileDetails, 100, 200));
        {
            auto* s = new wxBoxSizer(wxVERTICAL);
            m_listCtrlFiles = new FilesListCtrl(m_panelFileDetails, wxID_ANY, wxDefaultPosition,
                                                wxDefaultSize,
                                                wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_HRULES |
                                                    wxLC_VRULES | wxBORDER_RAISED,
                                                wxDefaultValidator, "listCtrl");
            m_listCtrlFiles->SetFont(FixedFont());
            m_listCtrlFiles->SetToolTip(
                Tr(wxTRANSLATE("Output from an invocation of Exiftool\nwith the given command line")));
            s->Add(m_listCtrlFiles, 1, wxALL | wxEXPAND, border);
            m_panelFileDetails->SetSizer(s);
            m_panelFileDetails->Layout();
        }
        // The last argument asks for no selection, but wxAuiNotebook makes the first page added
        // the current one anyway. The order of the AddPage() calls therefore decides both the page
        // indexes and the page shown at start.
        m_auiBookFileDetails->AddPage(m_panelFileDetails, Tr(wxTRANSLATE("File Details")), false);

        m_panelEtDb = panel(m_auiBookFileDetails);
        {
            auto* s = new wxBoxSizer(wxVERTICAL);
            auto* filter = box(m_panelEtDb, wxTRANSLATE("Filter"), wxVERTICAL);
            auto* row = new wxBoxSizer(wxHORIZONTAL);
            m_searchCtrlTags = new wxSearchCtrl(m_panelEtDb, wxID_ANY, wxEmptyString,
                                                wxDefaultPosition, wxDefaultSize,
                                                wxTE_PROCESS_ENTER, wxDefaultValidator,
                                                "searchCtrl");
            platform::SetUpSearchButtons(m_searchCtrlTags, false);
            row->Add(m_searchCtrlTags, 1, 0, border);
            // The selection index follows this order: 0 for tags, 1 to 3 for groups 0 to 2, so the
            // group number is the index minus one. The count of 4 passed to the wxChoice has to be
            // kept equal to the number of entries.
            const wxString tables[] = {Tr(wxTRANSLATE("Tags")), Tr(wxTRANSLATE("Group 0")),
                                       Tr(wxTRANSLATE("Group 1")), Tr(wxTRANSLATE("Group 2"))};
            m_choiceTagTable = new wxChoice(m_panelEtDb, wxID_ANY, wxDefaultPosition,
                                            wxDefaultSize, 4, tables, 0, wxDefaultValidator,
                                            "choice");
            m_choiceTagTable->SetSelection(0);
            row->Add(m_choiceTagTable, 0, wxLEFT, border);
            filter->Add(row, 1, wxEXPAND, border);
            s->Add(filter, 0, wxEXPAND, border);

            // A list that keeps its rows: a search may list every tag.
            m_listCtrlTags = new wxQvTagListCtrl(m_panelEtDb, wxID_ANY, wxDefaultPosition,
                                                 wxDefaultSize, wxLC_REPORT, wxDefaultValidator,
                                                 "listCtrl");
            s->Add(m_listCtrlTags, 1, wxEXPAND, border);

            // Two columns, as many rows as needed, no vertical gap and 10 pixels between the
            // columns. A grid sizer fills row by row, so each label has to be added directly
            // before its value.
            auto* grid = new wxGridSizer(0, 2, 0, 10);
            m_staticTextDbPathLabel = staticText(m_panelEtDb, wxTRANSLATE("Db Path:"));
            m_staticTextDbPath = staticText(m_panelEtDb, "");
            m_staticTextTagCountLabel = staticText(m_panelEtDb, wxTRANSLATE("# of tags:"));
            m_staticTextTagCount = staticText(m_panelEtDb, "");
            m_staticTextDbPathLabel->SetToolTip(Tr(wxTRANSLATE("path to current DB")));
            m_staticTextDbPath->SetToolTip(Tr(wxTRANSLATE("path to current DB")));
            m_staticTextTagCountLabel->SetToolTip(Tr(wxTRANSLATE("Number of tags in current DB")));
            m_staticTextTagCount->SetToolTip(Tr(wxTRANSLATE("Number of tags in current DB")));
            grid->Add(m_staticTextDbPathLabel, 0, wxTOP, border);
            grid->Add(m_staticTextDbPath, 0, wxEXPAND | wxTOP, border);
            grid->Add(m_staticTextTagCountLabel, 0, 0, border);
            grid->Add(m_staticTextTagCount, 0, 0, border);
            // All four texts start greyed out, and the two values start empty; they stay so until
            // other code enables them.
            for (wxStaticText* t : {m_staticTextDbPathLabel, m_staticTextDbPath,
                                    m_staticTextTagCountLabel, m_staticTextTagCount})
                t->Enable(false);
            s->Add(grid, 0, wxEXPAND, border);
            m_panelEtDb->SetSizer(s);
            m_panelEtDb->Layout();
        }
        m_auiBookFileDetails->AddPage(m_panelEtDb, Tr(wxTRANSLATE("ET DB")), false);
        m_auiBookFileDetails->SetMinSize(wxSize(100, 100));
        sizer->Add(m_auiBookFileDetails, 1, wxALL | wxEXPAND, border);
        m_panelMain->SetSizer(sizer);
        m_panelMain->Layout();
    }

    // 3. Pane "ThumbnailPanel": image tools and the image view.
    m_panelThumbnail = panel(this);
    // This pane shares direction, layer and row with the folder tree, so the two stand in one
    // column at the left and share its width.
    addPane(m_panelThumbnail, "ThumbnailPanel", wxTRANSLATE("Thumbnail"), wxAUI_DOCK_LEFT, 0, true);
    {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        m_toolBarImage = new wxAuiToolBar(m_panelThumbnail, wxID_ANY, wxDefaultPosition,
                                          wxDefaultSize, wxAUI_TB_PLAIN_BACKGROUND);
        m_toolBarImage->SetToolBitmapSize(wxSize(16, 16));
        struct ImageTool {
            int id;
            const char* label;
            const char* bitmap;
            wxItemKind kind;
            const char* shortHelp;
            const char* longHelp;
        };
        // These tools are on a bar inside the thumbnail panel, not on the frame. Command events
        // travel up through the parents, so a binding by id on the frame still receives them. The
        // two Fit tools are separate check tools and not a radio pair: pressing one does not
        // release the other by itself.
        const ImageTool imageTools[] = {
            {1039, wxTRANSLATE("Zoom &in\tCtrl-+"), "Zoom in", wxITEM_NORMAL, wxTRANSLATE("Zoom in"), ""},
            {1071, wxTRANSLATE("Zoom &out\tCtrl--"), "Zoom out", wxITEM_NORMAL, wxTRANSLATE("Zoom out"), ""},
            {1070, wxTRANSLATE("Fit vertical"), "resizerow", wxITEM_CHECK, wxTRANSLATE("Set the zoom level to fit the image vertically"), wxTRANSLATE("Set the zoom level to fit the image vertically")},
            {1010, wxTRANSLATE("Fit horizontal"), "resizecol", wxITEM_CHECK, wxTRANSLATE("Set the zoom level to fit the image horizontally"), wxTRANSLATE("Set the zoom level to fit the image horizontally")},
            {1059, wxTRANSLATE("Rotate CW\tCtrl-R"), "rotate_cw", wxITEM_NORMAL, wxTRANSLATE("Rotate image clockwise"), wxTRANSLATE("Rotate image clockwise")},
            {1054, wxTRANSLATE("Rotate CCW\tCtrl-L"), "rotate", wxITEM_NORMAL, wxTRANSLATE("Rotate image counterclockwise"), ""},
        };
        for (const ImageTool& t : imageTools)
            m_toolBarImage->AddTool(t.id, Tr(t.label), GetBaseFrameBitmap(t.bitmap), wxNullBitmap,
                                    t.kind, Tr(t.shortHelp), Tr(t.longHelp), nullptr);
        m_toolBarImage->Realize();
        sizer->Add(m_toolBarImage, 0, wxALL | wxEXPAND, border);

        m_imageComponent = new MyScrolledImageComponent(m_panelThumbnail, wxID_ANY);
        m_imageComponent->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_SCROLLBAR));
        // A scroll unit of 5 pixels in each direction. Scroll positions of a wxScrolled window are
        // counted in these units, so position 10 is 50 pixels down or across.
        m_imageComponent->SetScrollRate(5, 5);
        sizer->Add(m_imageComponent, 1, wxEXPAND, border);
        m_panelThumbnail->SetSizer(sizer);
        m_panelThumbnail->Layout();
        // The pane is never narrower than its six tools (100 pixels cut
        // three of them off here).
        const int toolsWidth = m_toolBarImage->GetBestSize().x + 2 * border;
        wxAuiPaneInfo& pane = m_mgr->GetPane(m_panelThumbnail);
        // In that example 180 is more than the 100 set by addPane, so minimum, best and maximum
        // width all become 180. A maximum left at 100 would contradict the new minimum. The
        // heights are not touched.
        if (toolsWidth > pane.min_size.x) {
            pane.min_size.x = toolsWidth;
            pane.best_size.x = std::max(pane.best_size.x, toolsWidth);
            pane.max_size.x = std::max(pane.max_size.x, toolsWidth);
        }
    }

    // 4. Pane "MetadataPanel": the metadata notebook and its pages.
    m_panelMetadata = panel(this, dlg(this, 200, 200));
    addPane(m_panelMetadata, "MetadataPanel", "", wxAUI_DOCK_RIGHT, 0, false);
    {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        m_auiBookMetadataMain = notebook(m_panelMetadata, dlg(m_panelMetadata, 200, 200),
                                         "m_auiBookMetadataMain");
        const long gridStyle = wxPG_DESCRIPTION | wxPG_SPLITTER_AUTO_CENTER | wxPG_BOLD_MODIFIED;
        // The page and grid arguments are references to the frame's members and are assigned
        // inside. The members are null until then, so the call has to come before the AddPage()
        // that passes the page on.
        auto gridPage = [&](wxWindow* book, wxPanel*& page, wxPropertyGridManager*& grid, int id,
                            const char* tooltip) {
            page = panel(book);
            auto* s = new wxBoxSizer(wxVERTICAL);
            // A start size: the grid's description box cannot be laid out in
            // GTK's 1-pixel default; the sizer gives the real size.
            grid = new MetaGridManager(page, id, wxDefaultPosition, wxSize(100, 100), gridStyle,
                                       "wxPropertyGridManager");
            // The workspace grid passes an empty tooltip and so gets none, instead of an empty
            // one.
            if (*tooltip) grid->SetToolTip(Tr(tooltip));
            s->Add(grid, 1, wxALL | wxEXPAND, border);
            // No Layout() yet: at the page's start size it would squeeze the
            // grid's description box below nothing; the notebook lays it out.
            page->SetSizer(s);
        };

        // "Metadata"
        m_panelMetadataPage = panel(m_auiBookMetadataMain);
        {
            auto* s = new wxBoxSizer(wxVERTICAL);
            // A notebook within a page of the outer notebook. It goes into the list of books like
            // the others, so its tab height is restored at the end too.
            m_auiBookMetadataData = notebook(m_panelMetadataPage, dlg(m_panelMetadataPage, 250, 250),
                                             "m_auiBookMetadataData");
            gridPage(m_auiBookMetadataData, m_panelExif, m_pgMgrMetaExif, 1050, wxTRANSLATE("Exif metadata"));
            m_auiBookMetadataData->AddPage(m_panelExif, Tr(wxTRANSLATE("Exif")), false);
            gridPage(m_auiBookMetadataData, m_panelXmp, m_pgMgrMetaXmp, 1009, wxTRANSLATE("XMP metadata"));
            m_auiBookMetadataData->AddPage(m_panelXmp, Tr(wxTRANSLATE("XMP")), false);
            gridPage(m_auiBookMetadataData, m_panelIptc, m_pgMgrMetaIptc, 1008, wxTRANSLATE("IPTC metadata"));
            m_auiBookMetadataData->AddPage(m_panelIptc, Tr(wxTRANSLATE("IPTC")), false);
            gridPage(m_auiBookMetadataData, m_panelAll, m_pgMgrMetaAll, 1007, wxTRANSLATE("Image metadata"));
            m_auiBookMetadataData->AddPage(m_panelAll, Tr(wxTRANSLATE("All")), false);
            s->Add(m_auiBookMetadataData, 1, wxALL | wxEXPAND, border);
            m_panelMetadataPage->SetSizer(s);
            m_panelMetadataPage->Layout();
        }
        m_auiBookMetadataMain->AddPage(m_panelMetadataPage, Tr(wxTRANSLATE("Metadata")), false);

        // "Workspace"
        m_panelWorkspacePage = panel(m_auiBookMetadataMain);
        {
            // This sizer holds the inner notebook with proportion 1 and the buttons with 0: the
            // buttons keep their height and the notebook gets the rest when the page grows.
            auto* s = new wxBoxSizer(wxVERTICAL);
            m_auiBookWorkspace = notebook(m_panelWorkspacePage, dlg(m_panelWorkspacePage, 250, 250),
                                          "m_auiBookWorkspace");
            gridPage(m_auiBookWorkspace, m_panelWorkspaceGrid, m_pgMgrMetaWorkspace, 1032, "");
            m_auiBookWorkspace->AddPage(m_panelWorkspaceGrid, Tr(wxTRANSLATE("Workspace")), false);
            m_panelKeywords = panel(m_auiBookWorkspace);
            {
                auto* ks = new wxBoxSizer(wxVERTICAL);
                m_treeListKeywords = new wxTreeListCtrl(m_panelKeywords, wxID_ANY, wxDefaultPosition,
                                                        wxDefaultSize, wxTL_CHECKBOX,
                                                        "wxTreeListCtrl");
                m_treeListKeywords->SetToolTip(
                    Tr(wxTRANSLATE("Hierarchical keywords for the selected image")));
                ks->Add(m_treeListKeywords, 1, wxEXPAND, border);
                m_panelKeywords->SetSizer(ks);
                m_panelKeywords->Layout();
            }
            m_auiBookWorkspace->AddPage(m_panelKeywords, Tr(wxTRANSLATE("Keywords")), false);
            s->Add(m_auiBookWorkspace, 1, wxEXPAND, border);

            // The extra vertical sizer lets the button row be centred as one block; the two
            // buttons keep their distance by a border on the sides facing each other.
            auto* outer = new wxBoxSizer(wxVERTICAL);
            auto* buttons = new wxBoxSizer(wxHORIZONTAL);
            m_buttonWsWrite = button(m_panelWorkspacePage, 1006, wxTRANSLATE("Write"));
            m_buttonWsWrite->SetToolTip(Tr(wxTRANSLATE("Write current metadata to the selected image file")));
            buttons->Add(m_buttonWsWrite, 0, wxRIGHT, border);
            m_buttonWsEdit = button(m_panelWorkspacePage, 1005, wxTRANSLATE("Edit"));
            m_buttonWsEdit->SetToolTip(Tr(wxTRANSLATE("Edit the main workspace")));
            buttons->Add(m_buttonWsEdit, 0, wxLEFT, border);
            outer->Add(buttons, 0, 0, border);
            s->Add(outer, 0, wxALIGN_CENTER_HORIZONTAL, border);
            m_panelWorkspacePage->SetSizer(s);
            m_panelWorkspacePage->Layout();
        }
        m_auiBookMetadataMain->AddPage(m_panelWorkspacePage, Tr(wxTRANSLATE("Workspace")), false);

        // "Cleanup"
        m_panelCleanup = panel(m_auiBookMetadataMain);
        m_panelCleanup->SetToolTip(Tr(wxTRANSLATE("Cleanup metadata")));
        {
            auto* s = new wxBoxSizer(wxVERTICAL);
            // The page's controls go into a scrolled window, so the lower ones, among them the
            // button that deletes, stay reachable when the pane is small.
            m_scrolledWindowCleanup = new wxScrolledWindow(m_panelCleanup, wxID_ANY,
                                                           wxDefaultPosition, wxDefaultSize,
                                                           wxHSCROLL | wxVSCROLL, "panel");
            // A scrolled window shows no scrollbars while its scroll rate is 0, so this call is
            // needed and not a refinement.
            m_scrolledWindowCleanup->SetScrollRate(5, 5);
            wxWindow* sw = m_scrolledWindowCleanup;
            auto* ss = new wxBoxSizer(wxVERTICAL);

            auto* meta = box(sw, wxTRANSLATE("Metadata"), wxVERTICAL);
            m_checkBoxRemoveAll = check(sw, wxTRANSLATE("Remove ALL metadata"));
            meta->Add(m_checkBoxRemoveAll, 0, wxALL, border);

            // The groups nest through their sizers alone. The boxes and check boxes are all direct
            // children of the scrolled window, so hiding or disabling one group's box would not
            // affect the check boxes inside it.
            auto* exif = box(sw, wxTRANSLATE("Remove EXIF Data"), wxVERTICAL);
            m_checkBoxRemoveExif = check(sw, wxTRANSLATE("Remove all Exif data"));
            exif->Add(m_checkBoxRemoveExif, 0, wxALL, border);
            auto* exifGrid = new wxGridSizer(0, 3, 0, 0);
            // Each entry pairs the address of a member with its label, and the body creates the
            // check box into that member. The first entry is spelled std::pair because the type of
            // the whole list is taken from it; if entries are reordered, the new first one needs
            // that spelling.
            for (auto [member, label] : {std::pair{&m_checkBoxExifMakernotes, "EXIF:Makernotes"},
                                         {&m_checkBoxExifGps, "EXIF:GPS"},
                                         {&m_checkBoxExifIfd1, "EXIF:IFD1"}}) {
                *member = check(sw, label);
                exifGrid->Add(*member, 0, wxALL, border);
            }
            exif->Add(exifGrid, 1, wxALL | wxEXPAND, border);
            meta->Add(exif, 1, wxALL | wxEXPAND, border);

            auto* xmp = box(sw, wxTRANSLATE("XMP metadata"), wxVERTICAL);
            m_checkBoxRemoveXmp = check(sw, wxTRANSLATE("Remove all XMP data"));
            xmp->Add(m_checkBoxRemoveXmp, 0, wxALL, border);
            // Three columns and as many rows as needed: the eight boxes below fill rows of 3, 3
            // and 2. A ninth would complete the last row without a change here.
            auto* xmpGrid = new wxGridSizer(0, 3, 0, 0);
            for (auto [member, label] : {std::pair{&m_checkBoxXmpExif, "XMP-EXIF"},
                                         {&m_checkBoxXmpAcdsee, "Xmp-ACDSee"},
                                         {&m_checkBoxXmpMediapro, "XMP-Mediapro"},
                                         {&m_checkBoxXmpPhotoshop, "XMP-Photoshop"},
                                         {&m_checkBoxXmpCrs, "XMP-Crs"},
                                         {&m_checkBoxXmpMicrosoft, "XMP-Microsoft"},
                                         {&m_checkBoxXmpTiff, "XMP-TIFF"},
                                         {&m_checkBoxXmpPdf, "XMP-PDF"}}) {
                *member = check(sw, label);
                xmpGrid->Add(*member, 0, wxALL, border);
            }
            xmp->Add(xmpGrid, 1, wxALL | wxEXPAND, border);
            meta->Add(xmp, 0, wxALL, border);

            auto* misc = box(sw, wxTRANSLATE("Misc Metadata"), wxVERTICAL);
            auto* miscGrid = new wxGridSizer(0, 2, 0, 0);
            for (auto [member, label] : {std::pair{&m_checkBoxIptcAll, "IPTC:All"},
                                         {&m_checkBoxPhotoshopAll, "Photoshop:All"},
                                         {&m_checkBoxJfifAll, "JFIF:All"},
                                         {&m_checkBoxIccProfile, "ICC Profile"}}) {
                *member = check(sw, label);
                miscGrid->Add(*member, 0, wxALL, border);
            }
            misc->Add(miscGrid, 0, wxALL | wxEXPAND, border);
            meta->Add(misc, 1, wxALL | wxEXPAND, border);
            ss->Add(meta, 0, wxEXPAND, border);

            auto* backup = new wxBoxSizer(wxHORIZONTAL);
            // The label is created empty and takes its blue colour at once, so a text set later
            // shows in it without further work.
            m_staticTextBackupLabel = staticText(sw, "");
            m_staticTextBackupLabel->SetForegroundColour(wxColour("rgb(0,0,252)"));
            backup->Add(m_staticTextBackupLabel, 0, wxALL, border);
            ss->Add(backup, 0, wxALL, border);

            auto* exec = new wxBoxSizer(wxVERTICAL);
            m_buttonCleanupExecute = button(sw, 1004, wxTRANSLATE("Delete Data"));
            exec->Add(m_buttonCleanupExecute, 0, wxLEFT, border);
            // Proportion 1 gives this sizer the height left over in the scrolled window, while the
            // button inside, added with 0, keeps its own.
            ss->Add(exec, 1, wxALIGN_CENTER_HORIZONTAL, border);

            m_scrolledWindowCleanup->SetSizer(ss);
            m_scrolledWindowCleanup->Layout();
            ss->Fit(m_scrolledWindowCleanup);
            s->Add(m_scrolledWindowCleanup, 1, wxALL | wxEXPAND, border);
            m_panelCleanup->SetSizer(s);
            m_panelCleanup->Layout();
        }
        m_auiBookMetadataMain->AddPage(m_panelCleanup, Tr(wxTRANSLATE("Cleanup")), false);

        // "Exiftool"
        m_panelExiftool = panel(m_auiBookMetadataMain);
        {
            auto* s = new wxBoxSizer(wxVERTICAL);
            auto* out = new wxBoxSizer(wxVERTICAL);
            m_textCtrlEtOutput = text(m_panelExiftool, 1014, richRO);
            m_textCtrlEtOutput->SetFont(FixedFont());
            m_textCtrlEtOutput->SetToolTip(
                Tr(wxTRANSLATE("Output from Exiftool for the selected file\nwill be shown in this pane")));
            out->Add(m_textCtrlEtOutput, 1, wxEXPAND | wxLEFT, border);
            // The output takes all spare height, because the command part below has proportion 0.
            // The value 2 would matter only beside another stretching item.
            s->Add(out, 2, wxALL | wxEXPAND, border);

            auto* cmd = new wxBoxSizer(wxVERTICAL);
            auto* cmdBox = box(m_panelExiftool, wxTRANSLATE("Command  (Enter to execute)"), wxHORIZONTAL);
            m_textCtrlEtCommand = text(m_panelExiftool, wxID_ANY, 0);
            cmdBox->Add(m_textCtrlEtCommand, 1, wxTOP, border);
            m_buttonEtExecute = button(m_panelExiftool, 1003, wxTRANSLATE("Execute"), wxBU_EXACTFIT);
            cmdBox->Add(m_buttonEtExecute, 0, wxALL, border);
            cmd->Add(cmdBox, 1, wxEXPAND, border);
            auto* opts = new wxBoxSizer(wxHORIZONTAL);
            m_checkBoxTargetCurrent = new wxCheckBox(m_panelExiftool, wxID_ANY,
                                                     Tr(wxTRANSLATE("Target current image")));
            m_checkBoxTargetCurrent->SetValue(false);
            m_checkBoxTargetCurrent->SetToolTip(Tr(wxTRANSLATE("Use currently selected image as target")));
            opts->Add(m_checkBoxTargetCurrent, 1, 0, border);
            m_checkBoxOverwriteOriginal = new wxCheckBox(m_panelExiftool, wxID_ANY,
                                                         Tr(wxTRANSLATE("Overwrite original")));
            m_checkBoxOverwriteOriginal->SetValue(false);
            m_checkBoxOverwriteOriginal->SetToolTip(Tr(wxTRANSLATE("Overwrite original")));
            // The check box still exists, so code may read it; it reads false unless code sets it.
            // A sizer gives no room to a hidden item, so "Target current image" gets the whole
            // row.
            m_checkBoxOverwriteOriginal->Hide();
            m_checkBoxOverwriteOriginal->Enable(false);
            opts->Add(m_checkBoxOverwriteOriginal, 1, 0, border);
            cmd->Add(opts, 0, wxEXPAND | wxLEFT | wxBOTTOM, border);
            s->Add(cmd, 0, wxEXPAND, border);
            m_panelExiftool->SetSizer(s);
            m_panelExiftool->Layout();
        }
        m_auiBookMetadataMain->AddPage(m_panelExiftool, Tr(wxTRANSLATE("Exiftool")), false);

        // "HTML": hidden and disabled, the last page.
        m_panelHtml = panel(m_auiBookMetadataMain);
        // Hidden before the show handler is bound below, so this call does not reach it.
        m_panelHtml->Hide();
        m_panelHtml->Enable(false);
        {
            auto* s = new wxBoxSizer(wxVERTICAL);
            m_splitterHtml = new wxSplitterWindow(m_panelHtml, wxID_ANY, wxDefaultPosition,
                                                  wxDefaultSize, wxSP_3D, "splitter");
            // A gravity of 0.5 divides a change of height equally between the view and the log.
            m_splitterHtml->SetSashGravity(0.5);
            // With a minimum above 0 the user cannot drag the sash to the edge and so remove one
            // of the halves.
            m_splitterHtml->SetMinimumPaneSize(10);
            // The panel gets an empty sizer below, although there is nothing to put in it yet:
            // HtmlView() adds the web view to that sizer, so the sizer has to be there before the
            // page is first shown.
            m_panelHtmlView = panel(m_splitterHtml);
            // The web view (two helper processes and a couple of hundred MB)
            // is made by HtmlView() when the page is first shown.
            m_panelHtmlView->SetSizer(new wxBoxSizer(wxVERTICAL));
            // wxEVT_SHOW is sent for hiding as well, hence the IsShown() test. The handler runs
            // each time the page appears, but HtmlView() creates the view on its first run only.
            // Skip() lets other handlers of the event have their turn.
            m_panelHtml->Bind(wxEVT_SHOW, [this](wxShowEvent& e) {
                if (e.IsShown()) HtmlView();
                e.Skip();
            });
            m_panelHtmlLog = panel(m_splitterHtml);
            {
                auto* ls = new wxBoxSizer(wxVERTICAL);
                m_textCtrlHtmlLog = text(m_panelHtmlLog, wxID_ANY, richLog);
                m_textCtrlHtmlLog->SetToolTip(
                    Tr(wxTRANSLATE("Log output for the hex dump,\nif it is enabled in Preferences -> HTML")));
                ls->Add(m_textCtrlHtmlLog, 1, wxALL | wxEXPAND, border);
                m_panelHtmlLog->SetSizer(ls);
                m_panelHtmlLog->Layout();
            }
            // A sash position of 0 asks the splitter for its default, the middle.
            m_splitterHtml->SplitHorizontally(m_panelHtmlView, m_panelHtmlLog, 0);
            s->Add(m_splitterHtml, 1, wxALL | wxEXPAND, border);
            m_panelHtml->SetSizer(s);
            m_panelHtml->Layout();
        }
        m_auiBookMetadataMain->AddPage(m_panelHtml, Tr(wxTRANSLATE("HTML")), false);

        sizer->Add(m_auiBookMetadataMain, 1, wxALL | wxEXPAND, border);
        m_panelMetadata->SetSizer(sizer);
        m_panelMetadata->Layout();
    }

    // 5. Pane "logPanelAndExiftool": the log and the Test page.
    m_panelLog = panel(this);
    // Layer 1 lies outside layer 0, so this pane runs along the whole bottom of the window,
    // beneath the left and right panes and not between them.
    addPane(m_panelLog, "logPanelAndExiftool", wxTRANSLATE("Log"), wxAUI_DOCK_BOTTOM, 1, false);
    {
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        m_auiBookLogNExiftool = notebook(m_panelLog, dlg(m_panelLog, 250, 250), "m_auiBookLogNExiftool");

        m_panelLogPage = panel(m_auiBookLogNExiftool);
        {
            auto* s = new wxBoxSizer(wxHORIZONTAL);
            auto* left = new wxBoxSizer(wxVERTICAL);
            m_textCtrlLog = text(m_panelLogPage, 1002, richRO);
            m_textCtrlLog->SetFont(FixedFont());
            left->Add(m_textCtrlLog, 1, wxEXPAND, border);
            // The log and the DoSend box share the width 3 to 1: of 800 pixels the log gets 600
            // and the box 200.
            s->Add(left, 3, wxEXPAND, border);
            auto* doSend = box(m_panelLogPage, wxTRANSLATE("DoSend"), wxVERTICAL);
            m_textCtrlDoSend = text(m_panelLogPage, wxID_ANY, richRO);
            m_textCtrlDoSend->SetFont(FixedFont());
            doSend->Add(m_textCtrlDoSend, 1, wxEXPAND, border);
            s->Add(doSend, 1, wxEXPAND, border);
            m_panelLogPage->SetSizer(s);
            m_panelLogPage->Layout();
        }
        m_auiBookLogNExiftool->AddPage(m_panelLogPage, Tr(wxTRANSLATE("Log")), false);

        m_panelTest = panel(m_auiBookLogNExiftool);
        {
            auto* s = new wxBoxSizer(wxHORIZONTAL);
            auto* left = new wxBoxSizer(wxVERTICAL);
            m_textCtrlTestArgs = text(m_panelTest, 1013,
                                      wxTE_MULTILINE | wxTE_RICH | wxTE_PROCESS_ENTER | wxTE_RICH2);
            m_textCtrlTestArgs->SetFont(FixedFont());
            m_textCtrlTestArgs->SetToolTip(
                Tr(wxTRANSLATE("The arguments to be passed to Exiftool.\nOne per line.")));
            left->Add(m_textCtrlTestArgs, 1, wxALL | wxEXPAND, border);
            auto* logBox = box(m_panelTest, wxTRANSLATE("Test log:"), wxVERTICAL);
            m_textCtrlTestLog = text(m_panelTest, 1001, richLog);
            m_textCtrlTestLog->SetFont(FixedFont());
            m_textCtrlTestLog->SetToolTip(Tr(wxTRANSLATE("Output from the test commands")));
            logBox->Add(m_textCtrlTestLog, 1, wxALL | wxEXPAND, border);
            left->Add(logBox, 1, wxEXPAND, border);
            auto* buttons = new wxBoxSizer(wxHORIZONTAL);
            // The three buttons have no fixed id, so a binding by id cannot name them; their
            // events have to be bound through the member pointers.
            m_buttonTestRun = button(m_panelTest, wxID_ANY, wxTRANSLATE("Test"));
            m_buttonTestRun->SetToolTip(Tr(wxTRANSLATE(
                "Run Exiftool with the given arguments using\nthe selcted image file.")));
            buttons->Add(m_buttonTestRun, 0, wxRIGHT, border);
            m_buttonClearTestLog = button(m_panelTest, wxID_ANY, wxTRANSLATE("Clear Log"));
            buttons->Add(m_buttonClearTestLog, 0, wxLEFT | wxRIGHT, border);
            m_buttonClearTestDoSend = button(m_panelTest, wxID_ANY, wxTRANSLATE("Clear DoSend"));
            buttons->Add(m_buttonClearTestDoSend, 0, wxLEFT, border);
            left->Add(buttons, 0, wxTOP | wxBOTTOM | wxALIGN_CENTER_HORIZONTAL, border);
            // On this page the split is 2 to 1, so of 900 pixels the arguments and the test log
            // get 600 and the DoSend box 300.
            s->Add(left, 2, wxEXPAND, border);
            auto* doSend = box(m_panelTest, wxTRANSLATE("DoSend"), wxVERTICAL);
            m_textCtrlTestDoSend = text(m_panelTest, wxID_ANY, richRO);
            m_textCtrlTestDoSend->SetFont(FixedFont());
            m_textCtrlTestDoSend->SetToolTip(Tr(wxTRANSLATE("Data sent to Exiftool")));
            doSend->Add(m_textCtrlTestDoSend, 1, wxEXPAND, border);
            s->Add(doSend, 1, wxEXPAND, border);
            m_panelTest->SetSizer(s);
            m_panelTest->Layout();
        }
        m_auiBookLogNExiftool->AddPage(m_panelTest, Tr(wxTRANSLATE("Test")), false);

        sizer->Add(m_auiBookLogNExiftool, 1, wxALL | wxEXPAND, border);
        m_panelLog->SetSizer(sizer);
        m_panelLog->Layout();
    }

    for (wxAuiNotebook* book : books) book->SetTabCtrlHeight(-1);  // the tabs' own height
}

// This needs the finished panes: the window is fitted to what the docking manager makes of them.
// The status bar is attached first, because it takes height away from the area the panes are laid
// out in.
void MyFrameBase::BuildStatusBarAndFinish() {
    // With wxSTB_ELLIPSIZE_MIDDLE a text too long for its field is shortened in the middle, so
    // both its beginning and its end stay readable.
    m_statusBar = new FrameStatusBar(this, wxID_ANY, wxSTB_DEFAULT_STYLE | wxSTB_ELLIPSIZE_MIDDLE,
                                     "statusBar");
    // No widths are set here, so the four fields are equally wide by default.
    m_statusBar->SetFieldsCount(4);
    SetStatusBar(m_statusBar);

    SetBackgroundColour(wxColour("rgb(223,241,255)"));
    // Replaces the window name "frame" given to the base class in the constructor. A lookup by
    // window name has to use this one from here on.
    SetName("MyFrameBase");
    // 700 x 600 dialog units, but never larger than the display's free area.
    wxSize size = ConvertDialogToPixels(wxSize(700, 600));
    // GetFromWindow() may return wxNOT_FOUND, which is negative and no valid index; the first
    // display is taken then.
    const int display = wxDisplay::GetFromWindow(this);
    const wxRect area = wxDisplay(display == wxNOT_FOUND ? 0u : unsigned(display)).GetClientArea();
    // Width and height are limited separately. If 700 x 600 units came to 1400 x 1200 pixels on a
    // free area of 1366 x 1300, the result would be 1366 x 1200.
    size.x = std::min(size.x, area.width);
    size.y = std::min(size.y, area.height);
    SetSize(size);
    m_mgr->Update();  // the docking layout's sizer, which the window fits
    // The frame has no sizer of its own making: Update() installs the one used here, so GetSizer()
    // may be null before it. Fit() then resizes the frame to that sizer's minimum, which means the
    // size set above is the one the panes are first laid out at and not necessarily the final one.
    GetSizer()->Fit(this);
    // Centring comes after the last change of size, as it works from the size the window has at
    // that moment.
    Centre(wxBOTH);
}

// ---------------------------------------------------------------------------
// Slots and bindings

#define WXQV_DEFINE_SLOT(name, EventClass) \
    void MyFrameBase::name(EventClass& event) { event.Skip(); }
// The list macro applies the definition above to each slot name, so a slot added to the list gets
// its body here without further work. The body only skips the event: it does nothing itself and
// lets the search for a handler go on, for command events up through the parent windows.
WXQV_MYFRAMEBASE_SLOTS(WXQV_DEFINE_SLOT)
#undef WXQV_DEFINE_SLOT

void MyFrameBase::MakeBindings(bool bind) {
    // Binding and unbinding go through the same apply function of each entry, so both use the same
    // event type, slot, sink and ids. Unbind() finds a handler only when all of these match, and
    // separate code for the two directions could drift apart.
    for (const Binding& b : Bindings()) b.apply(*this, bind);
}

// A binding on the frame by command id (menu items and tools).
#define QV_BIND_ID(n, evt, slot, id, what)                                          \
    Binding {                                                                        \
        n, #slot, [] { return wxEventType(evt); }, Binding::ByIdOnFrame, id, what,   \
            [](MyFrameBase& f, bool on) {                                            \
                if (on)                                                              \
                    f.Bind(evt, &MyFrameBase::slot, &f, id, wxID_ANY);               \
                else                                                                 \
                    f.Unbind(evt, &MyFrameBase::slot, &f, id, wxID_ANY);             \
            }                                                                        \
    }
// A binding on a control (or the IPTC submenu) for any id.
#define QV_BIND_CTRL(n, evt, slot, member)                                            \
    Binding {                                                                         \
        n, #slot, [] { return wxEventType(evt); }, Binding::OnControl, wxID_ANY,      \
            #member, [](MyFrameBase& f, bool on) {                                    \
                if (!f.member) return;                                                \
                if (on)                                                               \
                    f.member->Bind(evt, &MyFrameBase::slot, &f, wxID_ANY, wxID_ANY);  \
                else                                                                  \
                    f.member->Unbind(evt, &MyFrameBase::slot, &f, wxID_ANY, wxID_ANY);\
            }                                                                         \
    }

// The table holds no pointer to a frame; the frame is passed to each apply function instead. That
// is why one static table can serve several frames.
const std::vector<MyFrameBase::Binding>& MyFrameBase::Bindings() {
    // Built at the first call and kept until the program ends. The rows come from the included
    // list, which the two macros above turn into entries. The event type is wrapped in a small
    // function, so it is read when somebody asks for it and not when the table is built.
    static const std::vector<Binding> table = {
#include "mainframe/MyFrameBaseBindings.inc"
    };
    return table;
}

// Returns the web view, creating it on the first call, or null when none could be made, so callers
// have to be ready for null. The result is the same pointer on every later call.
wxWindow* MyFrameBase::HtmlView() {
    // Three cases end here: the view exists, an earlier attempt failed, or the panel has not been
    // built yet. In the last case the flag stays false, so a call made once the panel exists can
    // still create the view.
    if (m_webViewHtml || m_bHtmlViewTried || !m_panelHtmlView) return m_webViewHtml;
    // Set before the attempt and not after it. A failed creation is then not repeated each time
    // the page is shown, and a call arriving while the view is being made returns at once instead
    // of making a second one.
    m_bHtmlViewTried = true;
    // The toolkit's default engine; without one the page stays empty.
    m_webViewHtml = platform::NewWebView(m_panelHtmlView, Tr(wxTRANSLATE("about:blank")), "wxWebView");
    if (m_webViewHtml) {
        m_webViewHtml->SetToolTip(Tr(wxTRANSLATE(
            "A hex dump for the selected image will be shown in this pane\nif the "
            "option in Preferences -> HTML for this function is enabled.")));
        // The page was laid out long before, with this sizer empty, so the view is added and the
        // panel laid out again; without the second step the new view would keep its start size
        // until the next resize. The border equals the one BuildPanes() uses.
        m_panelHtmlView->GetSizer()->Add(m_webViewHtml, 1, wxALL | wxEXPAND, FromDIP(5));
        m_panelHtmlView->Layout();
    }
    return m_webViewHtml;
}
