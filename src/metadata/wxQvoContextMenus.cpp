// The table of the context menus, showing a menu, and the menus of the log,
// DoSend and ExifTool output panes and of the file list.
#include "metadata/ContextMenus.h"

#include "core/IniPrefs.h"
#include "mainframe/MyFrame.h"
#include "metadata/ContextMenuBitmaps.h"
#include "platform/MenuPictures.h"
#include "platform/MessageBox.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/listctrl.h>
#include <wx/menu.h>

#include <algorithm>

namespace {

using F = MyFrame;
// The zero id marks this entry as a separator: CtxBuildMenu turns it into a line, and CtxShowMenu
// binds nothing for it. Being CtxWhen::Always, it passes the filter whatever the state is.
const CtxItem kSep{0, nullptr, false, nullptr, CtxWhen::Always, nullptr};
const char* const kAdd = "add";
const char* const kCopy = "copy";
const char* const kWrite = "write";

// The tables are built on the first call and live until the program ends, so the returned
// reference stays valid. An item's id is also what its handler is bound to, so two commands of one
// menu must not share an id.
const std::vector<CtxItem>& Table(CtxMenu menu) {
    static const std::vector<CtxItem> all{
        {6009, wxTRANSLATE("Add tag to workspace"), true, kAdd, CtxWhen::Always, &F::OnContext2WorkspaceAll},
        kSep,
        {6010, wxTRANSLATE("Copy value to clipboard"), true, kCopy, CtxWhen::Always, &F::OnContext2ClipboardAll}};
    static const std::vector<CtxItem> exif{
        {6002, wxTRANSLATE("Add tag to workspace"), true, kAdd, CtxWhen::Always, &F::OnContext2WorkspaceExif},
        kSep,
        {6003, wxTRANSLATE("Copy value to clipboard"), true, kCopy, CtxWhen::Always, &F::OnContextVal2ClipboardExif},
        kSep,
        {6004, wxTRANSLATE("Write new/updated value to image file"), true, kWrite, CtxWhen::Always, nullptr}};
    static const std::vector<CtxItem> xmp{
        {6005, wxTRANSLATE("Add tag to workspace"), true, kAdd, CtxWhen::Always, &F::OnContext2WorkspaceXmp},
        kSep,
        {6006, wxTRANSLATE("Copy value to clipboard"), true, kCopy, CtxWhen::Always,
         &F::OnContextValue2ClipboardXmp}};
    static const std::vector<CtxItem> iptc{
        {6007, wxTRANSLATE("Add tag to workspace"), true, kAdd, CtxWhen::Always, &F::OnContext2WorkspaceIptc},
        kSep,
        {6008, wxTRANSLATE("Copy value to clipboard"), true, kCopy, CtxWhen::Always,
         &F::OnContextValue2ClipboardIptc}};
    // With no image open, both entries that need one drop out and the menu is Remove tag,
    // separator, Show details. With an image open but no default, only Fill in default value is
    // missing.
    static const std::vector<CtxItem> workspace{
        {6011, "Fill in default value", false, nullptr, CtxWhen::DefaultAndImageOpen,
         &F::OnContextWorkspaceFillInDefault},
        {6012, "Remove tag", false, nullptr, CtxWhen::Always, &F::OnContextWorkspaceRemoveTag},
        kSep,
        {6013, "Copy value to clipboard", false, nullptr, CtxWhen::ImageOpen, &F::OnContextWorkspaceCopy2Clipboard},
        {6014, "Show details", false, nullptr, CtxWhen::Always, &F::OnContextWorkspaceShowDetails}};
    static const std::vector<CtxItem> log{
        {6000, "Copy Log to clipboard", false, nullptr, CtxWhen::Always, &F::OnContextCopyLogOut},
        {6001, "Clear Log window", false, nullptr, CtxWhen::Always, &F::OnContextClearLogWindow}};
    static const std::vector<CtxItem> doSend{
        {6017, wxTRANSLATE("Clear DoSend"), true, nullptr, CtxWhen::Always, &F::OnContextClearDoSend}};
    static const std::vector<CtxItem> etOutput{
        {6018, wxTRANSLATE("Clear text"), true, nullptr, CtxWhen::Always, &F::OnContextClearExiftoolOutput}};
    static const std::vector<CtxItem> files{
        {6019, wxTRANSLATE("Copy path"), true, nullptr, CtxWhen::Always, &F::OnContextCopyPath}};
    switch (menu) {
        case CtxMenu::All: return all;
        case CtxMenu::Exif: return exif;
        case CtxMenu::Xmp: return xmp;
        case CtxMenu::Iptc: return iptc;
        case CtxMenu::Workspace: return workspace;
        case CtxMenu::Log: return log;
        case CtxMenu::DoSend: return doSend;
        case CtxMenu::EtOutput: return etOutput;
        // The file list leaves the switch and takes the return below it, so the function ends with
        // a valid table for a value outside the cases too.
        case CtxMenu::FilesList: break;
    }
    return files;
}

// The one hook shared by showing and setting. It starts empty, which CtxShowMenu takes as the sign
// to use the real popup.
CtxPopupHook& PopupHook() {
    static CtxPopupHook hook;
    return hook;
}

bool Present(CtxWhen when, const CtxState& s) {
    switch (when) {
        case CtxWhen::ImageOpen: return s.imageOpen;
        case CtxWhen::DefaultAndImageOpen: return s.imageOpen && s.hasDefault;
        case CtxWhen::Always: break;
    }
    return true;
}

}  // namespace

// The items are copied in table order, so the caller may keep or change the list without touching
// the shared tables.
std::vector<CtxItem> CtxMenuItems(CtxMenu menu, const CtxState& state) {
    std::vector<CtxItem> items;
    for (const CtxItem& i : Table(menu))
        if (Present(i.when, state)) items.push_back(i);
    return items;
}

// The caller owns the returned menu. Building it binds no handlers, so it can be made and
// inspected without a frame.
wxMenu* CtxBuildMenu(CtxMenu menu, const CtxState& state) {
    auto* m = new wxMenu;
    for (const CtxItem& i : CtxMenuItems(menu, state)) {
        if (!i.id) {
            m->AppendSeparator();
            continue;
        }
        // wxTRANSLATE in the table only marks a label for extraction. The lookup happens here, on
        // each build, so a menu follows the language in force when it is opened.
        auto* item = new wxMenuItem(m, i.id, i.translated ? wxGetTranslation(i.label) : wxString(i.label));
        // The bitmap is set before the item is appended, because wxGTK creates the native item on
        // appending and may not show a bitmap that comes later.
        if (i.art) item->SetBitmap(ContextMenuBitmap(i.art));
        m->Append(item);
        if (i.art) platform::ShowMenuItemPicture(item);
        if (!i.handler) item->Enable(false);  // nothing would happen
    }
    return m;
}

// Handlers are bound only while the menu is up. PopupMenu returns after the user has picked or
// dismissed, so the command has run by the time they are unbound; a hook has to send its command
// before it returns as well.
void CtxShowMenu(MyFrame* frame, CtxMenu menu, const CtxState& state, const wxPoint& at) {
    wxMenu* m = CtxBuildMenu(menu, state);
    // The same menu and state give the same items as the build did, so the bound ids are those in
    // the menu. Keeping the list makes the unbinding below mirror the binding exactly.
    const std::vector<CtxItem> items = CtxMenuItems(menu, state);
    for (const CtxItem& i : items)
        if (i.id && i.handler) frame->Bind(wxEVT_MENU, i.handler, frame, i.id);
    if (PopupHook())
        PopupHook()(frame, m, at);
    else
        frame->PopupMenu(m, at);
    // Without this, each showing would leave another set of bindings on the frame.
    for (const CtxItem& i : items)
        if (i.id && i.handler) frame->Unbind(wxEVT_MENU, i.handler, frame, i.id);
    delete m;
}

// Handing back the previous hook lets a caller restore it afterwards. An empty hook brings the
// real popup back.
CtxPopupHook CtxSetPopupHook(CtxPopupHook hook) {
    CtxPopupHook old = PopupHook();
    PopupHook() = std::move(hook);
    return old;
}

// With put false this only tries whether the clipboard can be opened and leaves its contents
// alone. The result answers that same question, so true does not mean that text was placed.
bool CtxCopyText(const wxString& text, bool box, bool put) {
    // The locker opens the clipboard and closes it again on every way out of the function.
    wxClipboardLocker lock;
    if (!lock) {
        wxBell();
        const wxString msg = _("Clipboard is not available!");
        // The setting silences only the box: the bell has already sounded, and the log line
        // follows in either case.
        if (box && !g_iniPrefs.data[IE_ERROR_FEEDBACK_AUDIO_ONLY].dataCurrent.bVal)
            wxQvMessageBox(msg, _("Error"), wxOK, nullptr);
        wxLogMessage("%s", msg);
        return false;
    }
    if (!put) return true;
    // X11 has two selections. This chooses the one used by Copy and Paste, not the one filled by
    // marking text with the mouse.
    wxTheClipboard->UsePrimarySelection(false);
    // The clipboard takes ownership of the data object, so it must not be deleted here.
    wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Flush();  // the copy outlives the program
    return true;
}

// ---- the panes ----

void MyFrame::OnContextMenuLogWindow(wxContextMenuEvent&) { CtxShowMenu(this, CtxMenu::Log, CtxState()); }
void MyFrame::OnContextMenuDoSend(wxContextMenuEvent&) { CtxShowMenu(this, CtxMenu::DoSend, CtxState()); }
void MyFrame::OnContextMenuExiftoolOutput(wxContextMenuEvent&) {
    CtxShowMenu(this, CtxMenu::EtOutput, CtxState());
}

void MyFrame::OnContextCopyLogOut(wxCommandEvent&) {
    // An empty pane puts nothing there.
    const wxString text = m_textCtrlLog->GetValue();
    // For an empty pane the clipboard is still tried, so a failure is reported, but what it held
    // before stays there.
    CtxCopyText(text, true, !text.empty());
}

void MyFrame::OnContextClearLogWindow(wxCommandEvent&) { m_textCtrlLog->Clear(); }
void MyFrame::OnContextClearDoSend(wxCommandEvent&) { m_textCtrlDoSend->Clear(); }
void MyFrame::OnContextClearExiftoolOutput(wxCommandEvent&) { m_textCtrlEtOutput->Clear(); }

// ---- the file list ----

long CtxListRowAt(wxListCtrl* list, const wxPoint& client) {
    // Row rectangles are in the list's client coordinates (below its
    // header); the generic list's own hit test counts from below the header.
    const long top = std::max(0L, list->GetTopItem());
    // The two extra rows cover those only partly visible at the bottom. With 100 rows, 10 on top
    // and 20 per page, rows 10 to 31 are tried; with 25 rows the loop ends at 24.
    const long end = std::min<long>(list->GetItemCount(), top + list->GetCountPerPage() + 2);
    for (long r = top; r < end; ++r) {
        wxRect rect;
        if (list->GetItemRect(r, rect) && rect.Contains(client)) return r;
    }
    return -1;
}

void MyFrame::OnFilesListContextMenu(wxContextMenuEvent& event) {
    // While a name is being edited, the event is passed on so that the edit control can offer its
    // own menu.
    if (m_listCtrlFiles->GetEditControl()) {
        event.Skip();
        return;
    }
    const wxPoint screen = event.GetPosition();
    wxPoint at;
    if (screen == wxDefaultPosition) {
        // From the keyboard: the frame's centre, and the row that has the focus.
        at = wxPoint(GetClientSize().x / 2, GetClientSize().y / 2);
        // GetNextItem gives -1 when no row has the focus, the same value as a click beside the
        // rows. The menu still opens then, and Copy path does nothing.
        m_lFilesContextRow = m_listCtrlFiles->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED);
    } else {
        at = ScreenToClient(screen);
        // The popup position is in the frame's coordinates but the row search needs the list's, so
        // the screen point is converted twice.
        m_lFilesContextRow = CtxListRowAt(m_listCtrlFiles, m_listCtrlFiles->ScreenToClient(screen));
    }
    ShowFilesListContextMenu(at);
}

void MyFrame::ShowFilesListContextMenu(const wxPoint& at) { CtxShowMenu(this, CtxMenu::FilesList, CtxState(), at); }

void MyFrame::OnContextCopyPath(wxCommandEvent&) {
    const long row = m_lFilesContextRow;
    // The row was stored before the menu opened, so it is checked against the list's present
    // length.
    if (row < 0 || row >= m_listCtrlFiles->GetItemCount()) return;
    // Column 0 is joined to the listed folder: "/pics" and "a.jpg" give "/pics/a.jpg".
    CtxCopyText(wxFileName(m_wsListedFolder, m_listCtrlFiles->GetItemText(row, 0)).GetFullPath(), true);
}
