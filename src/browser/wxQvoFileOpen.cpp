// What the user is looking at: clicks in the folder tree and the file list,
// File Open, Close and Rescan, opening, selecting, loading, reloading and
// closing an image, and the shared file chooser.
#include "browser/FileOpenRules.h"
#include "browser/MyScrolledImageComponent.h"
#include "browser/FilesListView.h"
#include "core/IniPrefs.h"
#include "core/wxQVO.h"
#include "mainframe/MyFrame.h"
#include "metadata/MetaPropGridFill.h"
#include "platform/BeforeRedraw.h"
#include "platform/MessageBox.h"

#include <wx/aui/auibook.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/settings.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <chrono>
#include <initializer_list>
#include <vector>

namespace {
wxString& Pref(int index) { return g_iniPrefs.data[index].dataCurrent.wsVal; }

// The notice for a path that names no regular file we can read (a FIFO or
// a device would block the reading for good).
void TellNotARegularFile(const wxString& path, wxStatusBar* bar) {
    const wxString text = wxString::Format(_("The file %s\ndoes not exist!"), path);
    wxLogMessage("%s", text);
    wxQvMessageBox(text, _("Error"), wxOK);
    if (bar) bar->SetStatusText(wxEmptyString, 0);
}

// The check and its notice; true when the path was refused.
bool RefusedAsNotARegularFile(const wxString& path, wxStatusBar* bar) {
    const fileopen::FileAccess& access = fileopen::ActiveFileAccess();
    if (access.isRegularFile(path) && access.isReadable(path)) return false;
    TellNotARegularFile(path, bar);
    return true;
}

wxString UnsupportedText(const wxString& path) {
    return wxString::Format(_("Files with extension:\n  '%s'\nare not supported!"),
                            fileopen::UpperExtension(path));
}

// `folder` with one trailing separator, as the listing is handed it.
wxString WithSeparator(const wxString& folder) {
    return folder.EndsWith("/") ? folder : folder + "/";
}

// Keeps the pages of the metadata notebooks and the keyboard focus as they
// were while an image loads. Filling the pages moves the focus, and a
// notebook selects the page that gets it, so the user would find another
// page (and the arrow keys would no longer step through the file list).
// The inner notebooks are put back first: restoring one moves the focus
// into it, and the outer one follows the focus.
class PagesAndFocusKeeper {
public:
    explicit PagesAndFocusKeeper(std::initializer_list<wxAuiNotebook*> innerThenOuter)
        : m_focus(wxWindow::FindFocus()) {
        for (wxAuiNotebook* book : innerThenOuter) m_pages.push_back({book, book->GetSelection()});
    }
    ~PagesAndFocusKeeper() {
        for (const Kept& k : m_pages)
            if (k.page != wxNOT_FOUND && k.book->GetSelection() != k.page) k.book->ChangeSelection(k.page);
        if (m_focus && wxWindow::FindFocus() != m_focus.get()) m_focus->SetFocus();
        for (const Kept& k : m_pages)
            if (k.page != wxNOT_FOUND && k.book->GetSelection() != k.page) k.book->ChangeSelection(k.page);
    }

private:
    struct Kept {
        wxAuiNotebook* book;
        int page;
    };
    std::vector<Kept> m_pages;
    wxWeakRef<wxWindow> m_focus;
};
}  // namespace

// ---- status, pages, hit lists ------------------------------------------------

namespace {
void SetStatus0(wxStatusBar* bar, const wxString& text) {
    if (bar) bar->SetStatusText(text, 0);
}

// Empties both find-bar hit lists and gives their storage back.
template <class Frame>
void ReleaseFindHits(Frame& f) {
    f.ClearFindHits();
    f.m_gridHits = wxVector<wxPGProperty*>();
    f.m_textHits = wxVector<long>();
}
}  // namespace

// ---- double clicks on folder rows ----------------------------------------------

namespace {
// When a click on a folder row lists that folder, the second click of a
// double click lands on whatever row of the new listing is under the mouse;
// its activation must not open that row.
long long g_rowListingTime = 0;

void NoteRowListing() { g_rowListingTime = fileopen::ActiveClock()(); }

bool IsSecondClickOfRowListing() {
    int ms = wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC);
    if (ms <= 0) ms = 500;
    return g_rowListingTime != 0 && fileopen::ActiveClock()() - g_rowListingTime <= ms;
}
}  // namespace

// ---- when a selected row is loaded -------------------------------------------

namespace {
// The end of the last row's load, on the steady clock in milliseconds.
long long g_rowLoadEnd = 0;

long long SteadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Rows selected one right after the other's load (a held arrow key) are
// loaded after the list has been redrawn, so that it shows the way the
// selection goes; a row selected on its own is loaded at once, before the
// redraw, so that its pages come as soon as they can.
bool RowLoadsFollowEachOther() {
    constexpr long long kApartMs = 100;
    return g_rowLoadEnd != 0 && SteadyMs() - g_rowLoadEnd < kApartMs;
}
}  // namespace

// ---- folder tree --------------------------------------------------------------

void MyFrame::OnDirTreeSelChanged(wxTreeEvent& event) {
    const wxTreeItemId item = event.GetItem();
    if (item.IsOk()) {
        const wxString path = m_dirCtrl->GetPath(item);
        if (wxDirExists(path)) DisplayDirContent(WithSeparator(path));
        // A new status text is drawn at once, with everything else waiting
        // to be drawn. While the start-up reopens the last folder, the tree
        // is still to be scrolled to it and the window still to be drawn:
        // the text is drawn with that one drawing rather than adding one.
        if (!m_bStarted && m_statusBar)
            m_statusBar->SetStatusTextWithNextRedraw(path, 0);
        else
            SetStatus0(m_statusBar, path);
        Pref(IE_LAST_IMAGE_FILE) = path;
    } else {
        SetStatus0(m_statusBar, wxEmptyString);
    }
    event.Skip();
}

void MyFrame::OnDirTreeItemActivated(wxTreeEvent& event) {
    SetStatus0(m_statusBar, m_dirCtrl->GetPath(event.GetItem()));
    event.Skip();
}

void MyFrame::OnDirTreeSelChanging(wxTreeEvent& event) { event.Skip(); }

// ---- file list rows -----------------------------------------------------------

void MyFrame::OnFilesListItemSelected(wxListEvent& event) {
    if (m_bMovingRowSelection) return;
    const wxString label = m_listCtrlFiles->GetItemText(event.GetIndex());
    const wxString full = fileopen::RowPath(m_wsListedFolder, label);
    if (!wxDirExists(full)) {
        // Loaded once the events that are waiting have been handled: a run
        // of selections (a held arrow key) loads only the row it ends on.
        const bool post = m_pendingRowPath.empty();
        m_pendingRowPath = full;
        if (post) {
            if (RowLoadsFollowEachOther())
                CallAfter([this] { LoadSelectedRow(); });
            else
                platform::CallBeforeRedraw(this, [this] { LoadSelectedRow(); });
        }
    } else if (label != "..") {
        // Listed right after this event: the list is not emptied inside the
        // handler of one of its own rows.
        NoteRowListing();
        CallAfter([this, full] { DisplayDirContent(WithSeparator(full)); });
    } else {
        event.Skip();
    }
}

void MyFrame::LoadSelectedRow() {
    const wxString path = m_pendingRowPath;
    m_pendingRowPath.clear();
    // Only while its row is still the selected one.
    const long row = m_listCtrlFiles->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (path.empty() || row < 0 ||
        fileopen::RowPath(m_wsListedFolder, m_listCtrlFiles->GetItemText(row)) != path)
        return;
    SelectImageFile(path);
    g_rowLoadEnd = SteadyMs();
}

void MyFrame::OnFilesListItemDeselected(wxListEvent&) {
    if (m_bMovingRowSelection) return;
    const PagesAndFocusKeeper keep{m_auiBookMetadataData, m_auiBookWorkspace, m_auiBookMetadataMain};
    m_textCtrlLog->Clear();
    ClearWorkspaceGridValues();
    ReleaseFindHits(*this);
    ClearImageAndMetadata();
    m_bImageOpen = false;
}

void MyFrame::OnFilesListItemActivated(wxListEvent& event) {
    if (IsSecondClickOfRowListing()) return;
    const wxString label = m_listCtrlFiles->GetItemText(event.GetIndex());
    const wxString full = fileopen::RowPath(m_wsListedFolder, label);
    if (wxDirExists(full) && label == "..") {
        const wxString up = fileopen::ParentFolder(m_wsListedFolder);
        CallAfter([this, up] {
            m_wsListedFolder = up;
            m_dirCtrl->SetPath(up);  // raises the tree's selection event: lists it
            ShowDirectory(up);
        });
        return;
    }
    if (wxDirExists(full)) {
        // A folder row: list it, as its selection does.
        CallAfter([this, full] { DisplayDirContent(WithSeparator(full)); });
        return;
    }
    SelectImageFile(full);
    event.Skip();
}

void MyFrame::ShowDirectory(const wxString& folder) {
    if (!wxDirExists(folder)) return;
    DisplayDirContent(WithSeparator(folder));
    SetStatus0(m_statusBar, folder);
    Pref(IE_LAST_IMAGE_FILE) = folder;
}

// ---- File menu ----------------------------------------------------------------

void MyFrame::OnMenuFileOpen(wxCommandEvent&) {
    wxString path = Pref(IE_LAST_IMAGE_FILE);
    // "All files" is "*": the chooser's "*.*" misses names without a dot.
    const wxString wildcard =
        _("All files (*.*)|*|JPEG files (*.jpg)|*.jpg|PNG files (*.png)|*.png|TIFF files "
          "(*.tif)|*.tif|PDF files (*.pdf)|*.pdf");
    if (!GetSpecialFileFromUser(path, wildcard, 0, true)) return;
    Pref(IE_LAST_IMAGE_FILE) = path;
    OpenImageFile(path);
    // The title names the file only when it is the one now open.
    if (m_bImageOpen && m_wsSelectedFileName == path) UpdateTitle(path);
}

void MyFrame::OnMenuFileClose(wxCommandEvent& event) {
    ClearImageAndMetadata();
    event.Skip();
}

void MyFrame::OnMenuFileRescan(wxCommandEvent&) { ReloadCurrentImage(); }

bool MyFrame::GetSpecialFileFromUser(wxString& path, const wxString& wildcard, int kind,
                                     bool open) {
    static const int prefOfKind[] = {IE_LAST_IMAGE_FILE, IE_LAST_WORKSPACE_FILE,
                                     IE_LAST_WORKSPACE_LOAD, IE_LAST_NEW_WORKSPACE,
                                     IE_XML_FILEPATH_LAST};
    wxString dir = ".", file;
    wxString source;
    if (kind >= 0 && kind <= 3) {
        source = Pref(prefOfKind[kind]);
    } else if (kind == 4) {
        source = path;
        if (source.empty()) dir = wxGetApp().m_wsDataDir;
    }
    if (!source.empty()) {
        if (wxDirExists(source)) {
            dir = source;
        } else {
            const wxFileName fn(source);
            dir = fn.GetPath();
            file = fn.GetFullName();
        }
    }
    wxFileDialog dlg(this, _("Choose a file"), dir, file, wildcard, open ? wxFD_OPEN : wxFD_SAVE);
    if (dlg.ShowModal() != wxID_OK) return false;
    path = dlg.GetPath();
    if (kind >= 0 && kind <= 4)
        Pref(prefOfKind[kind]) = path;
    else
        wxFAIL_MSG("should not get here");
    return true;
}

// ---- opening, selecting, loading ----------------------------------------------

void MyFrame::OpenImageFile(const wxString& path) {
    FrameWork work(*this);
    wxBusyCursor busy;
    const PagesAndFocusKeeper keep{m_auiBookMetadataData, m_auiBookWorkspace, m_auiBookMetadataMain};
    SetStatus0(m_statusBar, _("Opening file: ") + path);

    switch (fileopen::CheckFileForOpen(path, fileopen::ActiveFileAccess())) {
        case fileopen::OpenCheck::Unsupported:
            wxQvMessageBox(UnsupportedText(path), _("Notice"), wxOK);
            return;
        case fileopen::OpenCheck::Missing:
            TellNotARegularFile(path, m_statusBar);
            return;
        case fileopen::OpenCheck::ReadOnly: {
            const wxString text = wxString::Format(
                wxString(_("Cannot open the file %s for editing.\n")) +
                    _("It is likely open by another process!\n\nOpen it in read-only mode?"),
                path);
            wxLogMessage("%s", text);
            if (wxQvMessageBox(text, _("Warning"), wxYES_NO) != wxYES) {
                // The image open before (if any) stays open and shown.
                SetStatus0(m_statusBar, wxEmptyString);
                return;
            }
            m_bImageOpen = true;
            break;
        }
        case fileopen::OpenCheck::Ok:
            break;
    }

    if (m_bImageOpen) ClearImageAndMetadata();
    m_bImageOpen = true;
    ClearWorkspaceGridValues();
    ReleaseFindHits(*this);
    m_textCtrlEtOutput->Clear();
    if (wxGetApp().m_pFileHistory) wxGetApp().m_pFileHistory->AddFileToHistory(path);
    LoadImageFile(path);
    ListAndSelectFile(path);
}

bool MyFrame::ListAndSelectFile(const wxString& path) {
    DisplayDirContent(fileopen::FolderOfPath(path));
    const long row = fileslist::FindRowByExactName(m_listCtrlFiles, wxFileName(path).GetFullName());
    if (row < 0) return false;
    m_listCtrlFiles->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                  wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    m_listCtrlFiles->EnsureVisible(row);
    // A row the program selects itself is loaded within this call, as its
    // callers expect (what they show next follows the load).
    if (m_pendingRowPath.empty()) return false;
    LoadSelectedRow();
    return true;
}

void MyFrame::SelectImageFile(const wxString& path) {
    FrameWork work(*this);
    if (!fileopen::IsSupportedExtension(path)) {
        wxQvMessageBox(UnsupportedText(path), _("Notice"), wxOK);
        return;
    }
    if (RefusedAsNotARegularFile(path, m_statusBar)) return;
    const PagesAndFocusKeeper keep{m_auiBookMetadataData, m_auiBookWorkspace, m_auiBookMetadataMain};
    m_textCtrlLog->Clear();
    ClearWorkspaceGridValues();
    ReleaseFindHits(*this);
    m_textCtrlEtOutput->Clear();
    LoadImageFile(path);
}

void MyFrame::LoadImageFile(const wxString& path) {
    if (!fileopen::IsSupportedExtension(path)) return;
    // Neither the image reader nor ExifTool may ever open anything else.
    if (RefusedAsNotARegularFile(path, m_statusBar)) return;
    FrameWork work(*this);
    wxBusyCursor busy;
    const PagesAndFocusKeeper keep{m_auiBookMetadataData, m_auiBookWorkspace, m_auiBookMetadataMain};
    Pref(IE_LAST_IMAGE_FILE) = path;
    m_wsSelectedFileName = path;
    m_bImageOpen = true;
    UpdateTitle(m_wsSelectedFileName);

    // The fit, "ImageFit"/"Vertical" first; the view applies it to the new
    // picture when that is decoded.
    const ImageFit fit = PressedFit();
    if (fit != ImageFit::None) {
        m_toolBarImage->ToggleTool(ID_FIT_VERTICAL, fit == ImageFit::Height);
        m_toolBarImage->ToggleTool(ID_FIT_HORIZONTAL, fit == ImageFit::Width);
    }
    ShowImageFile(m_wsSelectedFileName, fit);
    if (fit != ImageFit::None) {
        m_toolBarImage->Refresh();
        m_panelThumbnail->PostSizeEvent();
    }
    QueryImageMetadata(m_wsSelectedFileName, MetaQueryListJoin());
    SetStatus0(m_statusBar, wxEmptyString);
    // No yield here: the window repaints when the handler returns, and a
    // nested event loop would let the next selection in half-way.
}

void MyFrame::ReloadCurrentImage() {
    if (!m_bImageOpen) return;
    // The image that is open, whatever the tree made of the last place since.
    const wxString path = m_wsSelectedFileName;
    if (path.empty()) return;
    FrameWork work(*this);
    wxBusyCursor busy;
    m_textCtrlLog->Clear();
    ReleaseFindHits(*this);
    LoadImageFile(path);
}

void MyFrame::ClearImageAndMetadata() {
    m_bImageOpen = false;
    // Nothing may act later on an image that is no longer shown, and the
    // title names none.
    m_wsSelectedFileName.clear();
    UpdateTitle(wxEmptyString);
    m_imageComponent->ClearImage();
    ClearPropGridManager(m_pgMgrMetaExif);
    ClearPropGridManager(m_pgMgrMetaXmp);
    ClearPropGridManager(m_pgMgrMetaIptc);
    ClearPropGridManager(m_pgMgrMetaAll);
    // Rebuilt only when there is a Workspace page: without a workspace there
    // are no rows to reset (and the rebuild insists on a page).
    if (m_pgMgrMetaWorkspace->GetPageCount() > 0) UpdateMainWorkspace();
    fileslist::DeselectAllRows(m_listCtrlFiles);
}
