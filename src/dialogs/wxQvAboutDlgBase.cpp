/*
 * Builds the About dialog's controls and leaves most value texts empty for later filling. The
 * constructor registers the icon on first use, then stacks a header, a notebook and the OK button
 * in one vertical sizer. Rows of labels and values come from constant tables, which BuildGrid
 * turns into controls and stores in the dialog's fields through member pointers. The icon must be
 * registered before BuildHeader loads it, and the notebook must exist before the page builders
 * run, since their panels are its children. Two file-level variables remember the registration
 * across dialogs.
 */
#include "dialogs/wxQvAboutDlgBase.h"

#include "mainframe/MyFrameBase.h"
#include "mainframe/MemoryFs.h"

#include <wx/button.h>
#include <wx/fs_mem.h>
#include <wx/intl.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xh_bmp.h>
#include <wx/xrc/xmlres.h>

namespace {

using Base = wxQvAboutDlgBase;
using TextMember = wxStaticText* Base::*;

// One label / value row of a two-column grid. The value starts empty.
struct GridRow {
    // Kept untranslated, because wxTRANSLATE only marks the text for extraction. BuildGrid looks
    // up the translation when the dialog is built, so the language in force at that moment
    // applies.
    const char* label;
    const char* tooltip;  // on label and value; empty for none
    // The dialog fields that receive the two controls. A field named in two rows would end up
    // pointing at the later row's control, while the earlier control stayed on screen with no
    // field for it.
    TextMember labelText;
    TextMember valueText;
    int labelAlign;  // extra alignment of the label's own text
};

// The order of entries is the order of rows on screen. A new row needs an entry here and two
// wxStaticText fields in the class; BuildGrid takes the row count from the array.
const GridRow kBuildRows[] = {
    {wxTRANSLATE("Compiler:"), "", &Base::m_staticTextCompilerLabel, &Base::m_staticTextCompiler, 0},
    {wxTRANSLATE("wxWidgets:"), "", &Base::m_staticTextWxLabel, &Base::m_staticTextWxVersion,
     wxALIGN_RIGHT},
};
const GridRow kOsRows[] = {
    {wxTRANSLATE("Operating system:"), "", &Base::m_staticTextOsLabel, &Base::m_staticTextOs, 0},
    {wxTRANSLATE("Port:"), "", &Base::m_staticTextPortLabel, &Base::m_staticTextPort, 0},
    {wxTRANSLATE("Architecture:"), "", &Base::m_staticTextArchLabel, &Base::m_staticTextArch, 0},
    {wxTRANSLATE("Locale:"), "", &Base::m_staticTextLocaleLabel, &Base::m_staticTextLocale, 0},
    {wxTRANSLATE("Debugger:"), "", &Base::m_staticTextDebuggerLabel, &Base::m_staticTextDebugger, 0},
};
// The second column of flags aligns text inside its own control, so it shows only when that
// control is wider than its text. The right edge that labels share comes from the sizer flags in
// BuildGrid.
const GridRow kExiftoolRows[] = {
    {wxTRANSLATE("Path:"), "", &Base::m_staticTextEtPathLabel, &Base::m_staticTextEtPath, 0},
    {wxTRANSLATE("Version:"), "", &Base::m_staticTextEtVersionLabel, &Base::m_staticTextEtVersion,
     wxALIGN_CENTRE_HORIZONTAL},
    {wxTRANSLATE("Package::"), "", &Base::m_staticTextEtPackageLabel, &Base::m_staticTextEtPackage,
     0},
};
const GridRow kDbExiftoolRows[] = {
    {wxTRANSLATE("Exiftool Ver:"), wxTRANSLATE("Version number of Exiftool in use"),
     &Base::m_staticTextDbEtVersionLabel, &Base::m_staticTextDbEtVersion, 0},
    {wxTRANSLATE("Package:"),
     wxTRANSLATE("Exiftool packaging, either\n"
                 "the Perl script of a Linux distribution's package,\n"
                 "or a self-contained build that names its packager"),
     &Base::m_staticTextDbEtPackageLabel, &Base::m_staticTextDbEtPackage, 0},
};
const GridRow kDbRows[] = {
    {wxTRANSLATE("Database:"), "", &Base::m_staticTextDbNameLabel, &Base::m_staticTextDbName, 0},
    {wxTRANSLATE("Number of tags:"), wxTRANSLATE("# of tags in db"), &Base::m_staticTextTagCountLabel,
     &Base::m_staticTextTagCount, 0},
};
const GridRow kSqliteRows[] = {
    {wxTRANSLATE("wxSQLite3 Version:"), "", &Base::m_staticTextWxSqliteLabel, &Base::m_staticTextWxSqlite,
     0},
    {wxTRANSLATE("Sqlite 3 Version:"), "", &Base::m_staticTextSqliteLabel, &Base::m_staticTextSqlite, 0},
    {wxTRANSLATE("Sqlite3  Source ID:"), "", &Base::m_staticTextSourceIdLabel,
     &Base::m_staticTextSourceId, 0},
};

// How a grid places its cells: the System page's labels are only
// right-aligned; the DB page's labels and values also keep a gap between.
struct GridStyle {
    // Pixels between the two columns, handed to the sizer as they are, while the border given to
    // BuildGrid has already been through FromDIP.
    int hgap;
    // A wx side flag such as wxRIGHT. Zero means no side, and BuildGrid then passes a border width
    // of zero too.
    int labelBorderSide;
    int valueBorderSide;
};
// Each style gives a different gap between label and value. With a border of 5 this one gives 10
// pixels, all from hgap.
const GridStyle kSystemGrid = {10, 0, 0};
// With a border of 5 the gap is 5 right of the label, 5 between the columns and 5 left of the
// value, 15 in all.
const GridStyle kDbGrid = {5, wxRIGHT, wxLEFT};
// No column gap here, so a border of 5 leaves 5 + 5 = 10 pixels between label and value.
const GridStyle kDbSqliteGrid = {0, wxRIGHT, wxLEFT};

// Creates the controls of one table and returns their sizer, which nothing owns until the caller
// adds it to another sizer. The parent should be the static box around the grid. Taking the array
// by reference keeps its length, so a plain pointer to rows would not compile here.
template <size_t N>
wxFlexGridSizer* BuildGrid(Base* dlg, wxWindow* parent, const GridRow (&rows)[N],
                           const GridStyle& style, int border) {
    // Zero rows lets the sizer derive the count from what is added: the five entries of kOsRows
    // give ten controls and so five rows.
    wxFlexGridSizer* grid = new wxFlexGridSizer(0, 2, 0, style.hgap);
    // Column indexes start at zero, so spare width goes to the values and the labels keep the
    // width of the longest one. This has an effect because the callers add the grid with wxEXPAND.
    grid->AddGrowableCol(1);
    for (const GridRow& row : rows) {
        wxStaticText* label = new wxStaticText(parent, wxID_ANY, wxGetTranslation(row.label),
                                               wxDefaultPosition, wxDefaultSize, row.labelAlign);
        wxStaticText* value = new wxStaticText(parent, wxID_ANY, wxEmptyString);
        if (*row.tooltip) {
            label->SetToolTip(wxGetTranslation(row.tooltip));
            value->SetToolTip(wxGetTranslation(row.tooltip));
        }
        // The grid fills row by row, so the label must be added before its value. Swapping the two
        // calls would put the values on the left.
        grid->Add(label, 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | style.labelBorderSide,
                  style.labelBorderSide ? border : 0);
        grid->Add(value, 0, wxALIGN_CENTER_VERTICAL | style.valueBorderSide,
                  style.valueBorderSide ? border : 0);
        // From here on the fields are valid. Code that touches a row's controls, such as the end
        // of BuildDbPage, has to run after the grid was built.
        dlg->*row.labelText = label;
        dlg->*row.valueText = value;
    }
    return grid;
}

// A static text with centred alignment across its vertical box. It spans
// the box rather than sitting in its middle: a group box measures itself
// by where its children are, so a child placed in the middle would make
// the box ask for more room the wider it already is.
wxStaticText* AddCentredText(wxWindow* parent, wxSizer* sizer, const wxString& text,
                             int flags, int border) {
    // The style centres the text within the control, and wxEXPAND below makes the control as wide
    // as the box. Both are needed: without wxEXPAND the control would shrink to its text and sit
    // at the left.
    wxStaticText* t = new wxStaticText(parent, wxID_ANY, text, wxDefaultPosition, wxDefaultSize,
                                       wxALIGN_CENTRE_HORIZONTAL);
    sizer->Add(t, 0, flags | wxEXPAND, border);
    return t;
}

// Set after the first dialog's attempt, whether or not icon data was found, so later dialogs do
// not try again.
bool g_aboutBitmapsRegistered = false;
// Counts the registrations that got as far as loading the resource document. It stays 0 when there
// was no icon data, which the flag above does not tell.
int g_aboutBitmapRegistrations = 0;

// Both names share one folder, and the XML text below repeats the picture's file name. Renaming or
// moving one of them means changing the others as well.
const char kIconFile[] = "XRC_resource/wxQvAboutDlg_rc_wxQVOi.png";
const char kIconDocument[] = "XRC_resource/wxQvAboutDlg_bitmaps.xrc";

}  // namespace

// Puts the picture and a small resource document into memory files, then loads the document so
// that the icon can be fetched by name. It has no guard of its own against a second call; the
// constructor's flag provides that.
void InitAboutDialogBitmapResources() {
    // Needed before the Load below, which opens its document through the "memory:" scheme.
    EnsureMemoryFsHandler();
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    wxString mime;
    // Without icon data nothing is registered, and the counter keeps its value.
    if (!GetBaseFrameBitmapData("wxQVOi", &data, &size, &mime)) return;
    wxMemoryFSHandler::AddFileWithMimeType(kIconFile, data, size, "image/png");
    // The document names the picture relative to its own folder.
    static const char kXml[] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<resource xmlns=\"http://www.wxwidgets.org/wxxrc\" version=\"2.5.3.0\">\n"
        "<object class=\"wxBitmap\" name=\"wxQVOi\">wxQvAboutDlg_rc_wxQVOi.png</object>\n"
        "</resource>\n";
    // The size leaves out the array's closing zero byte, so the parser sees the XML text and
    // nothing after it.
    wxMemoryFSHandler::AddFileWithMimeType(kIconDocument, kXml, sizeof kXml - 1, "text/xml");
    // Comes last because both memory files have to exist by the time the document and its picture
    // are read.
    wxXmlResource::Get()->Load(wxString("memory:") + kIconDocument);
    ++g_aboutBitmapRegistrations;
}

int AboutDialogBitmapRegistrations() { return g_aboutBitmapRegistrations; }

wxQvAboutDlgBase::wxQvAboutDlgBase(wxWindow* parent, wxWindowID id, const wxString& title,
                                   const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style) {
    // Done once per run, since the XML resources are shared by the whole program and outlive a
    // dialog. A second pass would add another handler and the same memory files again. The
    // resource object takes ownership of the handler.
    if (!g_aboutBitmapsRegistered) {
        wxXmlResource::Get()->AddHandler(new wxBitmapXmlHandler);
        InitAboutDialogBitmapResources();
        g_aboutBitmapsRegistered = true;
    }

    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    BuildHeader(top);

    // Created before the page builders, which use it as parent. Their order of calls fixes the tab
    // order: the four text pages, then System, then DB.
    m_notebookData = new wxNotebook(this, ID_ABOUT_NOTEBOOK, wxDefaultPosition, wxDefaultSize,
                                    wxNB_MULTILINE, "m_notebookData");
    BuildTextPages();
    BuildSystemPage();
    BuildDbPage();
    // Sets a least width and leaves the height to the pages. It has to precede Fit, which takes
    // minimum sizes into account.
    m_notebookData->SetMinSize(wxSize(300, -1));
    top->Add(m_notebookData, 1, wxEXPAND | wxTOP, FromDIP(5));

    wxBoxSizer* buttons = new wxBoxSizer(wxVERTICAL);
    m_buttonOk = new wxButton(this, wxID_OK, _("OK"));
    buttons->Add(m_buttonOk, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, FromDIP(5));
    top->Add(buttons, 0, wxEXPAND, 0);

    SetName("wxQvAboutDlgBase");
    // Both values are the default marker, so no size is chosen here; the Fit below decides the
    // dialog's size from its contents.
    SetSize(ConvertDialogToPixels(wxSize(-1, -1)));
    SetSizer(top);
    top->Fit(this);
    // Follows Fit, because centring depends on the final size.
    CentreOnParent(wxBOTH);

    // OnIdle is virtual, so the binding reaches an override in a derived class. Binding last means
    // that no idle event is handled before the controls exist.
    Bind(wxEVT_IDLE, &wxQvAboutDlgBase::OnIdle, this);
}

// Harmless when a derived class has already called DisconnectIdle: Unbind then finds no match and
// just returns false.
wxQvAboutDlgBase::~wxQvAboutDlgBase() { DisconnectIdle(); }

void wxQvAboutDlgBase::DisconnectIdle() { Unbind(wxEVT_IDLE, &wxQvAboutDlgBase::OnIdle, this); }

void wxQvAboutDlgBase::BuildHeader(wxSizer* top) {
    const int border = FromDIP(5);
    wxBoxSizer* header = new wxBoxSizer(wxHORIZONTAL);
    // Looks the icon up by the name given in the resource document, hence the registration at the
    // start of the constructor.
    m_bitmapIcon = new wxStaticBitmap(this, wxID_STATIC, wxXmlResource::Get()->LoadBitmap("wxQVOi"));
    header->Add(m_bitmapIcon, 0, wxALL | wxALIGN_CENTER_VERTICAL, border);
    header->Add(0, 0, 0, 0, 0);

    wxBoxSizer* texts = new wxBoxSizer(wxVERTICAL);
    m_staticTextTitle = new wxStaticText(this, wxID_ANY, _("wxQVO"));
    wxFont titleFont = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    // Only size, style and weight are replaced; the face stays that of the system's GUI font. The
    // font is set before the dialog is fitted, so the larger title is measured correctly.
    titleFont.SetPointSize(14);
    titleFont.SetStyle(wxFONTSTYLE_NORMAL);
    titleFont.SetWeight(wxFONTWEIGHT_BOLD);
    m_staticTextTitle->SetFont(titleFont);
    texts->Add(m_staticTextTitle, 0, wxALIGN_CENTER_HORIZONTAL, 0);
    // The format of the copyright line: the sign for "%c", the years for "%s".
    m_staticTextCopyright = new wxStaticText(this, wxID_ANY, _("Copyright %c %s the wxQVO developers"));
    texts->Add(m_staticTextCopyright, 0, wxALIGN_CENTER_HORIZONTAL, 0);
    m_staticTextVersion = new wxStaticText(this, wxID_ANY, _("Version:"));
    texts->Add(m_staticTextVersion, 0, wxALIGN_CENTER_HORIZONTAL, 0);
    m_staticTextBuild = new wxStaticText(this, wxID_ANY, _("Compiled as"));
    texts->Add(m_staticTextBuild, 0, wxALIGN_CENTER_HORIZONTAL, 0);
    header->Add(texts, 0, wxLEFT | wxRIGHT, border);

    top->Add(header, 0, wxALIGN_CENTER_HORIZONTAL, 0);
}

// Builds the four pages of plain text with two local helpers: one makes a tab with an empty
// vertical sizer, the other appends a centred text to such a tab.
void wxQvAboutDlgBase::BuildTextPages() {
    const int border = FromDIP(5);
    auto page = [this](wxWindowID id, const wxString& label) {
        wxPanel* panel = new wxPanel(m_notebookData, id, wxDefaultPosition, wxDefaultSize,
                                     wxTAB_TRAVERSAL);
        // The sizer is attached at once because the text helper and the licence control fetch it
        // again with GetSizer.
        panel->SetSizer(new wxBoxSizer(wxVERTICAL));
        m_notebookData->AddPage(panel, label, false);
        return panel;
    };
    // Captures the border by value and takes the panel as an argument, so one helper serves
    // several pages. Texts appear from top to bottom in the order of the calls.
    auto text = [border](wxPanel* panel, const wxString& label) {
        return AddCentredText(panel, panel->GetSizer(), label, wxALL, border);
    };

    m_panelDevelopers = page(ID_ABOUT_PANEL_DEVELOPERS, _("Developers"));
    m_staticTextDevelopers = text(m_panelDevelopers, _("\nThe wxQVO project's developers"));

    m_panelArtists = page(ID_ABOUT_PANEL_ARTISTS, _("Artists"));
    m_staticTextArtistsIntro = text(m_panelArtists, _("This program uses icons from:"));
    m_staticTextArtistsTheme = text(m_panelArtists, _("the Tango icon theme (Tango Desktop Project)"));
    m_staticTextArtistsLicence = text(m_panelArtists, _("released into the public domain"));

    m_panelCredits = page(ID_ABOUT_PANEL_CREDITS, _("Credits"));
    m_staticTextCreditsIntro = text(m_panelCredits, _("wxQVO uses the following software:"));
    m_staticTextCreditsLine =
        text(m_panelCredits, _("its file list, image view and metadata pages,\n"
                               "written by the wxQVO project"));

    m_panelLicense = page(wxID_ANY, _("License"));
    // Created empty and read-only. Its proportion of 1 below gives it the page's spare height, and
    // text that does not fit can be scrolled.
    m_textCtrlLicense = new wxTextCtrl(m_panelLicense, ID_ABOUT_LICENSE_TEXT, wxEmptyString,
                                       wxDefaultPosition, wxDefaultSize,
                                       wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP | wxTE_AUTO_URL);
    // A wrapping text asks for more room the wider it is: a fixed minimum
    // keeps the dialog's fitting from growing with it.
    m_textCtrlLicense->SetMinSize(FromDIP(wxSize(200, 100)));
    m_panelLicense->GetSizer()->Add(m_textCtrlLicense, 1, wxEXPAND | wxALL, border);
}

// Stacks titled group boxes on one panel. The order of the group calls is the order on screen, and
// the panel gets its sizer once the boxes are in it.
void wxQvAboutDlgBase::BuildSystemPage() {
    const int border = FromDIP(5);
    m_panelSystem = new wxPanel(m_notebookData, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                wxTAB_TRAVERSAL);
    m_panelSystem->SetToolTip(_("System Information"));
    wxBoxSizer* page = new wxBoxSizer(wxVERTICAL);
    m_notebookData->AddPage(m_panelSystem, _("System"), false);

    // Adds a group box across the page's width. The flags argument carries wxTOP where a gap above
    // is wanted, or 0 for none.
    auto group = [this, page, border](const wxString& label, int flags) {
        wxStaticBoxSizer* box = new wxStaticBoxSizer(wxVERTICAL, m_panelSystem, label);
        page->Add(box, 0, wxEXPAND | wxLEFT | wxRIGHT | flags, border);
        return box;
    };
    // The rows parameter is a generic reference so that the table's array type, and with it the
    // row count, survives the call to BuildGrid. The controls become children of the static box
    // rather than of the panel.
    auto grid = [this, border](wxStaticBoxSizer* box, const auto& rows) {
        box->Add(BuildGrid(this, box->GetStaticBox(), rows, kSystemGrid, border), 0,
                 wxEXPAND | wxALL, border);
    };

    grid(group(_("Build Information"), wxTOP), kBuildRows);
    grid(group(_("Operating System:"), 0), kOsRows);

    wxStaticBoxSizer* config = group(_("Configuration file"), 0);
    m_staticTextConfigFile =
        AddCentredText(config->GetStaticBox(), config, wxEmptyString, wxALL, border);

    wxStaticBoxSizer* log = group(_("Log File Directory:"), wxTOP);
    m_staticTextLogDir = AddCentredText(log->GetStaticBox(), log, wxEmptyString, wxALL, border);
    m_staticTextLogDir->SetToolTip(_("Log file location -\nif logging is enabled"));

    wxStaticBoxSizer* ws = group(_("Workspace file:"), wxTOP);
    // Two texts share this box. The first has a border above and the second one below, so they
    // stand together as a pair with no border between them.
    m_staticTextWsFolder =
        AddCentredText(ws->GetStaticBox(), ws, wxEmptyString, wxLEFT | wxRIGHT | wxTOP, border);
    m_staticTextWsFolder->SetToolTip(_("Currently loaded workspace definition file"));
    m_staticTextWsName =
        AddCentredText(ws->GetStaticBox(), ws, wxEmptyString, wxLEFT | wxRIGHT | wxBOTTOM, border);

    grid(group(_("Exiftool:"), 0), kExiftoolRows);

    m_panelSystem->SetSizer(page);
}

// Builds three group boxes: ExifTool, the database with its path in a nested box, and SQLite with
// its compile options in another. Nested boxes have the outer static box as their parent, to match
// the nesting of the sizers.
void wxQvAboutDlgBase::BuildDbPage() {
    const int border = FromDIP(5);
    m_panelDb = new wxPanel(m_notebookData, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                            wxTAB_TRAVERSAL);
    wxBoxSizer* page = new wxBoxSizer(wxVERTICAL);
    m_notebookData->AddPage(m_panelDb, _("DB"), false);

    wxStaticBoxSizer* et = new wxStaticBoxSizer(wxVERTICAL, m_panelDb, _("Exiftool"));
    et->Add(BuildGrid(this, et->GetStaticBox(), kDbExiftoolRows, kDbGrid, border), 0,
            wxEXPAND | wxALL, border);
    page->Add(et, 0, wxEXPAND | wxALL, border);

    wxStaticBoxSizer* db = new wxStaticBoxSizer(wxVERTICAL, m_panelDb, _("Database"));
    db->Add(BuildGrid(this, db->GetStaticBox(), kDbRows, kDbGrid, border), 0,
            wxEXPAND | wxALL, border);
    // Set here and not in kDbRows, because a tooltip in the table would go on the value as well.
    // It needs the label that BuildGrid has just stored.
    m_staticTextDbNameLabel->SetToolTip(_("Database name"));
    wxStaticBoxSizer* pathBox = new wxStaticBoxSizer(wxHORIZONTAL, db->GetStaticBox(), _("Path"));
    wxBoxSizer* pathInner = new wxBoxSizer(wxVERTICAL);
    m_staticTextDbPath = new wxStaticText(pathBox->GetStaticBox(), wxID_ANY, "66", wxDefaultPosition,
                                          wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    pathInner->Add(m_staticTextDbPath, 1, wxTOP | wxBOTTOM | wxEXPAND, border);
    pathBox->Add(pathInner, 1, wxEXPAND, 0);
    db->Add(pathBox, 1, wxEXPAND, 0);
    page->Add(db, 0, wxEXPAND | wxALL, border);

    wxStaticBoxSizer* sq = new wxStaticBoxSizer(wxVERTICAL, m_panelDb, _("wxSqlite"));
    sq->Add(BuildGrid(this, sq->GetStaticBox(), kSqliteRows, kDbSqliteGrid, border), 0,
            wxEXPAND | wxALL, border);
    // Shows the source ID row greyed out. Disabled static text can still be changed by SetLabel,
    // so the value can be filled in later.
    m_staticTextSourceIdLabel->Disable();
    m_staticTextSourceId->Disable();
    wxStaticBoxSizer* options =
        new wxStaticBoxSizer(wxVERTICAL, sq->GetStaticBox(), _("Sqlite3 compile options:"));
    m_textCtrlCompileOptions =
        new wxTextCtrl(options->GetStaticBox(), wxID_ANY, wxEmptyString, wxDefaultPosition,
                       wxDefaultSize,
                       wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH | wxTE_WORDWRAP | wxTE_NOHIDESEL);
    // As on the License page, a fixed minimum keeps a wrapping text from driving the size that Fit
    // computes.
    m_textCtrlCompileOptions->SetMinSize(FromDIP(wxSize(200, 60)));
    options->Add(m_textCtrlCompileOptions, 1, wxEXPAND | wxALL, border);
    sq->Add(options, 1, wxEXPAND | wxTOP, border);
    // This box alone has a proportion of 1 on the page, so spare height goes to it, and inside it
    // to the compile options.
    page->Add(sq, 1, wxEXPAND | wxALL, border);

    m_panelDb->SetSizer(page);
}
