#include "dialogs/wxQvAboutDlg.h"

#include "core/DialogGeometry.h"
#include "core/wxQVO.h"
#include "dialogs/AboutTexts.h"
#include "mainframe/MyFrame.h"

#include <wx/display.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/platinfo.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/version.h>
#include <wx/wxsqlite3.h>

#include <algorithm>

namespace {
const wxString& LiveString(int index) { return g_iniPrefs.data[index].dataCurrent.wsVal; }
}  // namespace

wxQvAboutDlg::wxQvAboutDlg(MyFrame* frame)
    : wxQvAboutDlgBase(frame, wxID_ANY, _("About wxQVO"), wxDefaultPosition, wxSize(-1, -1),
                       wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER),
      m_pFrame(frame) {
    // The copy starts empty (version 0) until the opener fills it.
    m_iniPrefs.iVersion = 0;
}

wxQvAboutDlg::~wxQvAboutDlg() = default;

bool wxQvAboutDlg::TransferDataToWindow() {
    FillHeader();
    FillSystemPage();
    const long page = m_iniPrefs.data[IE_ABOUTDLG_CUR_PAGE].dataCurrent.lVal;
    if (page >= 0 && page < static_cast<long>(m_notebookData->GetPageCount()))
        m_notebookData->SetSelection(static_cast<size_t>(page));
    FillExiftoolTexts();
    FillDbPage();
    FillLicensePage();
    Layout();
    // The filled header and pages are longer than the form's placeholders:
    // the dialog fits them as it is shown, not at some later event.
    GrowToFit();
    return true;
}

bool wxQvAboutDlg::TransferDataFromWindow() {
    m_iniPrefs.data[IE_ABOUTDLG_CUR_PAGE].dataCurrent.lVal = m_notebookData->GetSelection();
    return true;
}

void wxQvAboutDlg::OnIdle(wxIdleEvent& event) {
    if (m_idleCount++ < 2) {
        // The third idle event comes without waiting for the user's next input.
        event.RequestMore();
        return;
    }
    m_panelSystem->SendSizeEvent();
    // The DB page's nested group boxes settle late in the same way.
    m_panelDb->SendSizeEvent();
    // Grown once shown, when the toolkit has measured the filled texts in
    // their group boxes.
    GrowToFit();
    DisconnectIdle();
}

void wxQvAboutDlg::GrowToFit() {
    // The filled texts are longer than the form's placeholders: grow the
    // dialog so that none of them is cut off, but not beyond the screen.
    wxSize size = GetSize();
    size.IncTo(GetSizer()->ComputeFittingWindowSize(this));
    if (size != GetSize()) {
        SetSize(size);
        Layout();
    }
    // The notebook's fixed minimum width keeps the sizer from asking for
    // what its pages need: add what they lack.
    const wxSize lack = m_notebookData->GetBestSize() - m_notebookData->GetSize();
    size.IncBy(std::max(0, lack.x), std::max(0, lack.y));
    size.DecTo(wxDisplay(this).GetClientArea().GetSize());
    if (size != GetSize()) SetSize(size);
    // Grown from where the smaller form was centred: still whole on screen.
    ApplyStoredDialogGeometry(this, geometry::StoredGeometry());
}

void wxQvAboutDlg::FillHeader() {
    m_staticTextTitle->SetLabelText(wxTheApp->GetAppDisplayName());
    m_staticTextCompiler->SetLabel(AboutCompilerText());

    wxString buildDate, buildYear;
    if (!wxGetApp().RetrieveLinkerTimestamp(&buildDate, &buildYear)) {
        wxFAIL_MSG("RetrieveLinkerTimestamp() failed");
        buildYear.clear();
    }
    const wxString format = m_staticTextCopyright->GetLabel();
    wxASSERT_MSG(!format.empty() && !format.StartsWith(_("Static")), "Missing Copyright format string");
    m_staticTextCopyright->SetLabel(
        AboutCopyrightLine(format, AboutYearSpan(kAboutFirstYear, buildYear)));

    m_staticTextVersion->SetLabel(m_staticTextVersion->GetLabel() +
                                  wxString::Format(_(" %d.%d - Build: %d - %s"), g_verMajor,
                                                   g_verMinor, g_verBuild, buildDate));
    m_staticTextBuild->SetLabel(m_staticTextBuild->GetLabel() + AboutBuildBitness());
}

void wxQvAboutDlg::FillSystemPage() {
    m_staticTextWxVersion->SetLabel(
        wxString::Format(_("%d.%d.%d"), wxMAJOR_VERSION, wxMINOR_VERSION, wxRELEASE_NUMBER));

    const wxPlatformInfo info = wxPlatformInfo::Get();
    // The distribution as it names itself; the version is the kernel's.
    wxString system = info.GetLinuxDistributionInfo().Description;
    if (system.empty()) system = info.GetOperatingSystemDescription();
    m_staticTextOs->SetLabelText(wxString::Format(_("%s (%d.%d)"), system,
                                                  info.GetOSMajorVersion(), info.GetOSMinorVersion()));
    m_staticTextArch->SetLabel(
        wxString::Format(_("%s-Bit Arch."), info.GetBitness() == wxBITNESS_64 ? "64" : "32"));
    m_staticTextDebuggerLabel->Hide();
    m_staticTextDebugger->Hide();
    m_staticTextPort->SetLabel(wxString::Format(
        _("%s - Port: %s - %s"), info.GetEndiannessName(),
        wxPlatformInfo::GetPortIdName(info.GetPortId(), info.IsUsingUniversalWidgets()), ""));
    if (m_pFrame->m_pLocale)
        m_staticTextLocale->SetLabelText(wxString::Format(
            _("%s - %s"), m_pFrame->m_pLocale->GetLocale(), m_pFrame->m_pLocale->GetName()));

    const MyApp& app = wxGetApp();
    m_staticTextConfigFile->SetLabelText(
        wxFileName(app.m_wsDataDir, app.GetAppDisplayName() + ".ini").GetFullPath());

    const AboutLogFolder log = AboutLogFolderText(
        g_iniPrefs.data[IE_LOG_FILE_WANTED].dataCurrent.bVal, LiveString(IE_LOG_DIR_PATH));
    m_staticTextLogDir->SetLabelText(log.text);
    m_staticTextLogDir->Enable(log.enabled);

    wxString wsFolder, wsName;
    AboutSplitWorkspacePath(LiveString(IE_LAST_WORKSPACE_FILE), &wsFolder, &wsName);
    m_staticTextWsFolder->SetLabelText(wsFolder);
    m_staticTextWsName->SetLabelText(wsName);
}

void wxQvAboutDlg::FillExiftoolTexts() {
    const wxString path = LiveString(IE_EXIFTOOL_PATH);
    wxString version, packager, error;
    if (!wxGetApp().GetExiftoolInfo(path, &version, &packager, &error))
        wxLogMessage("%s", wxString::Format(_("Could not get Exiftool version\n ** Error: %s\nExiting"),
                                            error));
    m_staticTextEtVersion->SetLabelText(version);
    m_staticTextEtPackage->SetLabelText(packager);
    m_staticTextEtPath->SetLabelText(path);
    m_staticTextDbEtVersion->SetLabelText(version);
    m_staticTextDbEtPackage->SetLabelText(packager);
}

void wxQvAboutDlg::FillDbPage() {
    const bool connected = m_pFrame->m_bDbOpen;
    long count = 0;
    const bool countOk = connected && m_pFrame->GetNumberItemsInTable("Tags", count);
    const AboutDbTexts db =
        AboutDbGroupTexts(connected, LiveString(IE_LAST_DATABASE_FILE), countOk, count);
    m_staticTextDbName->SetLabelText(db.database);
    m_staticTextDbPath->SetLabelText(db.path);
    m_staticTextTagCount->SetLabelText(db.tagCount);

    m_textCtrlCompileOptions->Clear();
    const bool open = m_pFrame->m_pDb && m_pFrame->m_pDb->IsOpen();
    const AboutSqliteTexts sq = AboutSqliteGroupTexts(
        open, wxSQLite3Database::GetWrapperVersion(), wxSQLite3Database::GetVersion(),
        [](int i) { return wxSQLite3Database::GetCompileOptionName(i); });
    m_staticTextWxSqlite->SetLabelText(sq.wrapperVersion);
    m_staticTextSqlite->SetLabelText(sq.sqliteVersion);
    m_textCtrlCompileOptions->AppendText(sq.compileOptions);
}

void wxQvAboutDlg::FillLicensePage() {
    m_textCtrlLicense->SetDefaultStyle(wxTextAttr());
    const wxString path = wxFileName(wxGetApp().m_wsDataDir, "wxQvo-License.txt").GetFullPath();
    wxASSERT_MSG(wxFileName::FileExists(path), _("Looking for: ") + path);
    wxString text;
    if (!AboutReadLicenceFile(path, &text)) return;
    m_textCtrlLicense->Clear();
    m_textCtrlLicense->AppendText(text);
    m_textCtrlLicense->ShowPosition(0);  // read from the top, not where appending left off
}

void MyFrame::OnAbout(wxCommandEvent&) {
    wxQvAboutDlg dlg(this);
    // A stored -1 keeps the size the form fitted; the place is where the
    // form centred it, moved only as far as the screen needs.
    geometry::StoredGeometry stored;
    stored.width = g_iniPrefs.data[IE_ABOUTDLG_W].dataCurrent.lVal;
    stored.height = g_iniPrefs.data[IE_ABOUTDLG_H].dataCurrent.lVal;
    ApplyStoredDialogGeometry(&dlg, stored);
    MyApp::CopyIniPrefs(&g_iniPrefs, &dlg.m_iniPrefs);
    // Without a Cancel button, Escape and the close box press OK too.
    if (dlg.ShowModal() == wxID_OK) MyApp::CopyIniPrefs(&dlg.m_iniPrefs, &g_iniPrefs);
    const geometry::StoredGeometry size = DialogGeometryToStore(&dlg);
    g_iniPrefs.data[IE_ABOUTDLG_W].dataCurrent.lVal = size.width;
    g_iniPrefs.data[IE_ABOUTDLG_H].dataCurrent.lVal = size.height;
}
