// Stand-in bodies of MyFrame members whose real bodies belong to another
// subsystem. Each block is replaced piece by piece by its owner; until then
// a stand-in does nothing harmful (handlers pass their event on).
#include "mainframe/MyFrame.h"

#include <wx/log.h>
#include <wx/stdpaths.h>

// ---- exiftool ----
// (all members have their bodies in src/exiftool/)

// ---- browser ----
// (real bodies in src/browser/)

// ---- metadata ----

// ---- workspace ----

// ---- tagdb ----
wxDEFINE_EVENT(wxEVT_DATA_LOADING, wxThreadEvent);
wxDEFINE_EVENT(wxEVT_DATA_LOADING_CANCELLED, wxThreadEvent);

void MyFrame::OnXmlThreadUpdate(wxThreadEvent&) {}
void MyFrame::OnXmlThreadDone(wxThreadEvent&) {}
void MyFrame::OnDataLoading(wxThreadEvent&) {}
void MyFrame::OnDataLoadingCancelled(wxThreadEvent&) {}
void MyFrame::OnXmlLoadTimer(wxTimerEvent&) { m_xmlLoadTimer.Stop(); }
void MyFrame::OnNewXml(wxCommandEvent& event) { event.Skip(); }
void MyFrame::OnImportXml(wxCommandEvent& event) { event.Skip(); }
void MyFrame::OnStopDataLoading(wxCommandEvent& event) { event.Skip(); }

// ---- dialogs ----
void MyFrame::OnAbout(wxCommandEvent& event) { event.Skip(); }
