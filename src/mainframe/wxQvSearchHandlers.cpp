// The find bar's handlers on the main frame: searching the log and ExifTool
// output panes as text and the property grids by label, stepping through
// the hits, the counter and the resets. The logic is in wxQvSearch.cpp.
#include "core/IniPrefs.h"
#include "mainframe/MyFrame.h"
#include "mainframe/wxQvSearch.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/propgrid/manager.h>
#include <wx/utils.h>

namespace {
// Read anew on each call, so a changed preference applies from the next message on.
long Verbosity() { return g_iniPrefs.data[IE_LOG_VERBOSITY].dataCurrent.lVal; }

// Whether `p` is still one of the properties of `grid` (compared as
// pointers, never followed), so a hit whose page was rebuilt is not used.
bool IsLiveProperty(wxPropertyGridManager* grid, wxPGProperty* p) {
    if (!grid || !p) return false;
    for (size_t i = 0; i < grid->GetPageCount(); ++i) {
        wxPropertyGridPage* page = grid->GetPage(i);
        // Iterating over all items includes hidden ones and those in collapsed categories, so a
        // hit is not taken for dead just because it is folded away.
        for (wxPropertyGridIterator it = page->GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it)
            if (*it == p) return true;
    }
    return false;
}
}  // namespace

// The index, the search text and the searched pane are kept. The step commands then do nothing,
// because each checks its list before using the index, and the counter shows dashes.
void MyFrame::ClearFindHits() {
    m_gridHits.clear();
    m_textHits.clear();
}

// Starts a search in the pane picked in the choice control. Both targets are reset first and at
// most one is set again; the step functions rely on this to tell which hit list is in use. An
// empty text is stored before the early return, and the four step commands return at once while it
// is empty.
void MyFrame::OnSearch(wxCommandEvent& event) {
    m_findText = event.GetString();
    if (m_findText.empty()) return;
    wxBusyCursor busy;
    m_findGrid = nullptr;
    m_findTextCtrl = nullptr;
    ClearFindHits();
    m_findStart = 0;
    m_findIndex = 0;
    wxPropertyGridManager* const grids[] = {m_pgMgrMetaExif, m_pgMgrMetaXmp, m_pgMgrMetaIptc,
                                            m_pgMgrMetaAll, m_pgMgrMetaWorkspace};
    // The numbers follow the order in which SetInitialData fills the choice: 0 is the log, 1 to 5
    // are the grids and 6 is the ExifTool output. Selection 3, IPTC, therefore uses grids[2].
    // Reordering the choice means changing the array and the cases too.
    const int pane = m_choiceSearchPane ? m_choiceSearchPane->GetSelection() : wxNOT_FOUND;
    switch (pane) {
        case 0:
        case 6: {
            wxTextCtrl* text = pane == 0 ? m_textCtrlLog : m_textCtrlEtOutput;
            // An empty pane leaves both targets null, so no later step can reach a pane from the
            // previous search.
            if (!text || text->IsEmpty()) return;
            m_findTextCtrl = text;
            // The event counts as handled only when a hit was found; otherwise it is passed on.
            if (!DoFindText()) event.Skip();
            return;
        }
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
            m_findGrid = grids[pane - 1];
            DoFindInPropGrid();
            event.Skip();
            return;
        default:
            return;
    }
}

void MyFrame::OnSearchCancel(wxCommandEvent& event) { event.Skip(); }

// Collects all hits in the text control at once and selects the first; later steps only walk the
// list. Returns false without a target or a hit, and the view is then left scrolled to the top.
bool MyFrame::DoFindText() {
    m_findIndex = 0;
    m_findStart = 0;
    ClearFindHits();
    if (!m_findTextCtrl) return false;
    m_findTextCtrl->ShowPosition(0);
    const wxString value = m_findTextCtrl->GetValue();
    for (long pos : findbar::FindAll(value, m_findText, m_bMatchCase)) {
        m_textHits.push_back(pos);
        if (Verbosity() > 4) {
            long col = 0, line = 0;
            // If the control cannot convert the position, the line is counted from the text and
            // the column stays 0.
            if (!m_findTextCtrl->PositionToXY(pos, &col, &line)) line = findbar::LineOfPosition(value, pos);
            wxLogMessage(_("Pos; %2ld Line: %ld, Col: %ld"), pos, line, col);
        }
        // After the loop this is the end of the last hit: a two-character text last found at 10
        // leaves 12.
        m_findStart = pos + static_cast<long>(m_findText.length());
    }
    if (m_textHits.empty()) return false;
    const long hit = m_textHits[m_findIndex];
    m_findTextCtrl->ShowPosition(hit);
    m_findTextCtrl->SetSelection(hit, hit + static_cast<long>(m_findText.length()));
    m_findTextCtrl->SetFocus();
    // Pending events run here, and their handlers may clear the hits. Nothing after this line may
    // therefore use the list.
    wxYieldIfNeeded();
    return true;
}

// A text target takes precedence over the grid. On the last hit nothing moves and the selection
// stays; the search does not wrap around to the first.
void MyFrame::FindNextHit() {
    if (m_findTextCtrl) {
        if (!findbar::StepForward(m_findIndex, m_textHits.size())) return;
        const long hit = m_textHits[m_findIndex];
        m_findTextCtrl->ShowPosition(hit);
        m_findTextCtrl->SetSelection(hit, hit + static_cast<long>(m_findText.length()));
        m_findTextCtrl->SetFocus();
        return;
    }
    if (!findbar::StepForward(m_findIndex, m_gridHits.size())) return;
    SelectGridHit(m_findGrid);
}

// Mirrors FindNextHit and stops at the first hit. The test for an empty list is needed here
// because StepBack knows only the index, which can still be above 0 after the hits were cleared.
void MyFrame::FindPrevHit() {
    if (m_findTextCtrl) {
        if (m_textHits.empty() || !findbar::StepBack(m_findIndex)) return;
        const long hit = m_textHits[m_findIndex];
        m_findTextCtrl->ShowPosition(hit);
        m_findTextCtrl->SetSelection(hit, hit + static_cast<long>(m_findText.length()));
        m_findTextCtrl->SetFocus();
        return;
    }
    if (m_gridHits.empty() || !findbar::StepBack(m_findIndex)) return;
    SelectGridHit(m_findGrid);
}

// Both select the text hit at m_findIndex and report its line.
void MyFrame::FindFirstInText(wxTextCtrl* ctrl, long length) {
    // The hits can be cleared while the index keeps its old value, so the index is checked before
    // every access.
    if (!ctrl || m_findIndex >= m_textHits.size()) return;
    const long hit = m_textHits[m_findIndex];
    ctrl->ShowPosition(hit);
    ctrl->SetSelection(hit, hit + length);
    ctrl->SetFocus();
    long col = 0, line = 0;
    if (!ctrl->PositionToXY(hit, &col, &line)) line = findbar::LineOfPosition(ctrl->GetValue(), hit);
    // Field 3 is the fourth field, hence the test for more than three. The reported line counts
    // from 0 when it comes from LineOfPosition.
    if (m_statusBar && m_statusBar->GetFieldsCount() > 3)
        m_statusBar->SetStatusText(wxString::Format("Line: %ld", line), 3);
}

// OnFindLast has already set the index to the last hit, so selecting and reporting work exactly as
// for the first.
void MyFrame::FindLastInText(wxTextCtrl* ctrl, long length) { FindFirstInText(ctrl, length); }

void MyFrame::SelectGridHit(wxPropertyGridManager* grid) {
    if (!grid || m_findIndex >= m_gridHits.size()) return;
    wxPGProperty* p = m_gridHits[m_findIndex];
    // The stored pointer may belong to a property that was deleted, so it is looked up in the grid
    // before any call uses it.
    if (!IsLiveProperty(grid, p)) {
        // The page was rebuilt behind the list's back: its hits are gone.
        ClearFindHits();
        return;
    }
    grid->EnsureVisible(p);  // changes the grid's page when needed
    // A selection event would reach the grid's selection handler below, which clears the hits, and
    // stepping would end after one hit.
    grid->SelectProperty(p, true);  // sends no selection event
}

// Jumps straight to index 0 whatever the current position is, and selects that hit again even if
// it is already current.
void MyFrame::OnFindFirst(wxCommandEvent&) {
    if (m_findText.empty()) return;
    if (m_findTextCtrl && !m_textHits.empty()) {
        m_findIndex = 0;
        FindFirstInText(m_findTextCtrl, static_cast<long>(m_findText.length()));
    }
    if (m_findGrid && !m_gridHits.empty()) {
        m_findIndex = 0;
        SelectGridHit(m_findGrid);
    }
}

void MyFrame::OnFindLast(wxCommandEvent&) {
    if (m_findText.empty()) return;
    if (m_findTextCtrl && !m_textHits.empty()) {
        // The list was just found not to be empty, so the subtraction cannot wrap. Five hits give
        // index 4.
        m_findIndex = static_cast<unsigned>(m_textHits.size() - 1);
        FindLastInText(m_findTextCtrl, static_cast<long>(m_findText.length()));
    }
    if (m_findGrid && !m_gridHits.empty()) {
        m_findIndex = static_cast<unsigned>(m_gridHits.size() - 1);
        SelectGridHit(m_findGrid);
    }
}

void MyFrame::OnFindNext(wxCommandEvent&) {
    // With a text target an empty list is let through, since the step function itself then does
    // nothing.
    if (m_findText.empty() || (!m_findTextCtrl && m_gridHits.empty())) return;
    FindNextHit();
}

void MyFrame::OnFindPrev(wxCommandEvent&) {
    if (m_findText.empty() || (!m_findTextCtrl && m_gridHits.empty())) return;
    FindPrevHit();
}

void MyFrame::OnFindMatchCase(wxCommandEvent& event) {
    // With a toolbar the tool's own toggle state decides; without one the check state carried by
    // the event is used.
    m_bMatchCase = m_toolBarSearch ? m_toolBarSearch->GetToolToggled(event.GetId())
                                   : event.IsChecked();
    // Nothing is searched again here; a text search uses the new setting the next time DoFindText
    // runs.
    m_findIndex = 0;
    m_gridHits.clear();
}

// The tool shows the flag the search uses, from the stored preference on.
void MyFrame::OnUpdateUiFindMatchCase(wxUpdateUIEvent& event) { event.Check(m_bMatchCase); }

void MyFrame::OnUpdateUiFindCounter(wxUpdateUIEvent& event) {
    // Runs on each UI update, so clearing the lists is enough to bring the dashes back.
    event.SetText(findbar::CounterLabel(m_findIndex, m_textHits.size(), m_gridHits.size()));
}

namespace {
// Computed from the current members on each update, so the code that changes the hits or the index
// need not enable or disable tools itself.
findbar::ToolStates StepStates(const MyFrame& f) {
    return findbar::StepToolStates(f.m_bImageOpen, f.m_findIndex, f.m_textHits.size(),
                                   f.m_gridHits.size());
}
}  // namespace

void MyFrame::OnUpdateUiFindFirst(wxUpdateUIEvent& event) { event.Enable(StepStates(*this).first); }
void MyFrame::OnUpdateUiFindPrev(wxUpdateUIEvent& event) { event.Enable(StepStates(*this).prev); }
void MyFrame::OnUpdateUiFindNext(wxUpdateUIEvent& event) { event.Enable(StepStates(*this).next); }
void MyFrame::OnUpdateUiFindLast(wxUpdateUIEvent& event) { event.Enable(StepStates(*this).last); }

// Resets: a page change of the log notebook ends there; clicks into the text
// panes and selections in the grids pass on.
void MyFrame::OnLogNotebookPageChanged(wxAuiNotebookEvent&) { ClearFindHits(); }

// A click in a text pane drops the hits and so ends the stepping; a new search is needed to go on.
void MyFrame::OnExiftoolOutputLeftUp(wxMouseEvent& event) { ClearFindHits(); event.Skip(); }
void MyFrame::OnLogWindowLeftUp(wxMouseEvent& event) { ClearFindHits(); event.Skip(); }
void MyFrame::OnTestArgsLeftUp(wxMouseEvent& event) { ClearFindHits(); event.Skip(); }
void MyFrame::OnTestLogLeftUp(wxMouseEvent& event) { ClearFindHits(); event.Skip(); }
// Selecting a property in any of the five grids drops the text hits as well as the grid hits.
void MyFrame::OnExifPropGridSelected(wxPropertyGridEvent& event) { ClearFindHits(); event.Skip(); }
void MyFrame::OnXmpPropGridSelected(wxPropertyGridEvent& event) { ClearFindHits(); event.Skip(); }
void MyFrame::OnIptcPropGridSelected(wxPropertyGridEvent& event) { ClearFindHits(); event.Skip(); }
void MyFrame::OnAllPropGridSelected(wxPropertyGridEvent& event) { ClearFindHits(); event.Skip(); }
void MyFrame::OnWsPropGridSelected(wxPropertyGridEvent& event) { ClearFindHits(); event.Skip(); }

// A click alone keeps the hits; in the grids it is the selection event that clears them.
void MyFrame::OnExifPageLeftUp(wxMouseEvent& event) { event.Skip(); }
void MyFrame::OnExifPropGridLeftUp(wxMouseEvent& event) { event.Skip(); }
void MyFrame::OnXmpPropGridLeftUp(wxMouseEvent& event) { event.Skip(); }
void MyFrame::OnIptcPropGridLeftUp(wxMouseEvent& event) { event.Skip(); }
void MyFrame::OnAllPropGridLeftUp(wxMouseEvent& event) { event.Skip(); }
void MyFrame::OnWsPropGridLeftUp(wxMouseEvent& event) { event.Skip(); }
