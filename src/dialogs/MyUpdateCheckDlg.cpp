/*
 * Builds the update notice as one vertical column of controls, all of it in the constructor.
 * Before the first control is created, a guarded set-up makes the memory file system usable,
 * installs the XRC handlers and loads a resource document that defines no objects. The controls
 * are children of the dialog and are deleted with it; the member pointers only give access to
 * them.
 */
#include "dialogs/MyUpdateCheckDlg.h"

#include <wx/intl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include <cstring>
#include <memory>

void InitUpdateCheckDlgBitmapResources() {
    // The memory file system must be there before anything is put into it.
    wxMemoryFSHandler::AddFile("XRC_resource/dummy_file", "dummy one");
    wxFileSystem fsys;
    // Opening the dummy is a probe: its data is already stored, so a failed open means that no
    // handler serves "memory:" names yet. A handler is added only then, which avoids a second one,
    // and wxFileSystem takes ownership of it.
    std::unique_ptr<wxFSFile> f(fsys.OpenFile("memory:XRC_resource/dummy_file"));
    if (!f) wxFileSystem::AddHandler(new wxMemoryFSHandler);
    // Closes the probe's stream before the entry it reads from is removed.
    f.reset();
    wxMemoryFSHandler::RemoveFile("XRC_resource/dummy_file");

    wxXmlResource::Get()->InitAllHandlers();

    static const char xrc[] =
        "<?xml version=\"1.0\"?>"
        "<resource xmlns=\"http://www.wxwidgets.org/wxxrc\" version=\"2.5.3.0\">"
        "<!-- the update-check dialogs use no bitmaps -->"
        "</resource>";
    wxMemoryFSHandler::AddFileWithMimeType("XRC_resource/wxQvUpdateCheckDlgBase.xrc", xrc,
                                           std::strlen(xrc), "text/xml");
    wxXmlResource::Get()->Load("memory:XRC_resource/wxQvUpdateCheckDlgBase.xrc");
}

void EnsureUpdateCheckDlgResources() {
    static bool done = false;
    if (done) return;
    // Set before the call, so every later call returns at once; storing the same memory file name
    // twice would be reported as an error by the toolkit.
    done = true;
    InitUpdateCheckDlgBitmapResources();
}

MyUpdateCheckDlg::MyUpdateCheckDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                                   const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style) {
    EnsureUpdateCheckDlgResources();
    const int b = FromDIP(5);

    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    // The label keeps its three %d as plain text: the constructor has no version numbers to put
    // in.
    m_staticTextVersion = new wxStaticText(this, wxID_ANY, _("Version %d.%d.%d is available for download!"));
    sizer->Add(m_staticTextVersion, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP, b);

    wxBoxSizer* visit = new wxBoxSizer(wxHORIZONTAL);
    m_staticTextVisit = new wxStaticText(this, wxID_ANY, _("Visit the"));
    visit->Add(m_staticTextVisit, 0, wxALL, b);
    m_hyperLink = new wxHyperlinkCtrl(this, wxID_ANY, _("wxQVO"), wxString(), wxDefaultPosition,
                                      wxDefaultSize, wxHL_DEFAULT_STYLE);
    m_hyperLink->SetNormalColour(wxColour("#0000FF"));
    // Same blue as the normal state, so the link does not change colour under the pointer; only a
    // visited link turns red.
    m_hyperLink->SetHoverColour(wxColour("#0000FF"));
    m_hyperLink->SetVisitedColour(wxColour("#FF0000"));
    visit->Add(m_hyperLink, 0, wxALL, b);
    m_staticTextWebSite = new wxStaticText(this, wxID_ANY, _("web site"));
    visit->Add(m_staticTextWebSite, 0, wxALL, b);
    sizer->Add(visit, 0, wxALIGN_CENTER_HORIZONTAL, 0);

    m_staticTextLatest = new wxStaticText(this, wxID_ANY, _("for the latest version"));
    sizer->Add(m_staticTextLatest, 0, wxALIGN_CENTER_HORIZONTAL, 0);
    m_staticLine1 = new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
    sizer->Add(m_staticLine1, 0, wxEXPAND | wxALL, b);
    m_staticTextNote = new wxStaticText(this, wxID_ANY, _("Please note:"));
    sizer->Add(m_staticTextNote, 0, wxALIGN_CENTER_HORIZONTAL, 0);
    m_staticTextAuto1 = new wxStaticText(this, wxID_ANY, _("Automatic checking for updates at startup can"));
    sizer->Add(m_staticTextAuto1, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT, b);
    m_staticTextAuto2 = new wxStaticText(this, wxID_ANY, _("be enabled or disabled in the 'Options' dialog"));
    sizer->Add(m_staticTextAuto2, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT, b);

    wxBoxSizer* check = new wxBoxSizer(wxVERTICAL);
    m_checkBoxAtStartup = new wxCheckBox(this, wxID_ANY, _("Check at startup"));
    check->Add(m_checkBoxAtStartup, 0, wxALL, b);
    sizer->Add(check, 0, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM, b);

    m_staticLine2 = new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
    sizer->Add(m_staticLine2, 0, wxEXPAND | wxALL, b);
    m_stdBtnSizer = new wxStdDialogButtonSizer();
    m_buttonOk = new wxButton(this, wxID_OK);
    m_stdBtnSizer->AddButton(m_buttonOk);
    // Realize arranges the buttons added so far, so it has to follow AddButton.
    m_stdBtnSizer->Realize();
    sizer->Add(m_stdBtnSizer, 1, wxALIGN_CENTER_HORIZONTAL, 0);

    SetName("MyUpdateCheckDlg");
    SetSizer(sizer);
    SetSize(wxDefaultSize);
    // Fit replaces the size passed in by what the sizer needs, and the centring, which needs that
    // final size, then replaces the position. A longer label set afterwards is not covered by this
    // fit.
    sizer->Fit(this);
    CentreOnParent(wxBOTH);
}
