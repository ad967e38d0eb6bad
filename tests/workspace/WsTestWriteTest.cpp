// The Add editor's ExifTool test with the real stay-open ExifTool: a test
// value of each type is written into a new MIE file and read back, and
// nothing typed can add an argument of its own.
#include "WsDialogTestSupport.h"

#include "platform/PrivateTemp.h"
#include "workspace/WsEditLogic.h"
#include "workspace/wxQvWorkspaceEditorAddDlg.h"

#include <wx/dir.h>

namespace {

// Drives the Add editor's test button against a live ExifTool child. Each test sets the type, tag
// and test value fields, clicks m_bmpFindTagDetails and then looks at the recorded message boxes
// and the result field, while LeftOver tells whether temporary files stayed behind. Input the
// dialog refuses and input ExifTool refuses take different paths, told apart by the caption: Error
// for the first, Errors for the second.
class WsTestWrite : public wsdlg::FrameTest {
protected:
    // The test files of ours that are left in the private temporary folder.
    static wxArrayString LeftOver() {
        wxArrayString files;
        wxString error;
        const wxString priv =
            platform::PrivateTempDir(g_iniPrefs.data[IE_TEMP_DIR_PATH].dataCurrent.wsVal, &error);
        if (!priv.empty()) wxDir::GetAllFiles(priv, &files, "wQv*", wxDIR_FILES);
        return files;
    }
};

TEST_F(WsTestWrite, EachTypeIsWrittenAndReadBackWithItsDescription) {
    // An empty value is replaced by one that fits the type: Testvalue for a string, T for a bag,
    // 2021:11:01 for a date and 0 for a number. For LangAlt the typed text is not used, so
    // "ignored" reads back as 0.
    struct Case {
        int type;
        const char* query;
        const char* value;
        const char* name;      // the description taken as the display name
        const char* readBack;  // in the result field
    } cases[] = {
        {kWsTypeString, "IFD0:Artist", "", "Artist", ": Testvalue"},
        {kWsTypeString, "IFD0:Artist", "Ann Example", "Artist", ": Ann Example"},
        {kWsTypeBag, "XMP-dc:Subject", "", "Subject", ": T"},
        {kWsTypeBag, "XMP-dc:Subject", "alpha", "Subject", ": alpha"},
        {kWsTypeLangAlt, "XMP-dc:Title", "ignored", "Title", ": 0"},
        {kWsTypeDate, "XMP-xmp:CreateDate", "", "Create Date", ": 2021:11:01"},
        {kWsTypeDate, "XMP-xmp:CreateDate", "2019:05:06 07:08:09", "Create Date", ": 2019:05:06 07:08:09"},
        {kWsTypeNumeric, "XMP-tiff:ImageWidth", "", "Image Width", ": 0"},
        {kWsTypeNumeric, "XMP-tiff:ImageWidth", "42", "Image Width", ": 42"},
    };
    MyWorkspaceEditorAddDlg dlg(frame);
    for (const Case& c : cases) {
        testsupport::Boxes().Clear();
        dlg.m_choiceTagType->SetSelection(c.type);
        dlg.m_textEtTagName->SetValue(c.query);
        dlg.m_textTestData->SetValue(c.value);
        // Display name and hint get text that a successful test must replace or empty, so the
        // checks below would fail if the click did nothing. One dialog serves all cases, which is
        // why this is done each time.
        dlg.m_textDisplayName->SetValue("before");
        dlg.m_textHint->SetValue("a hint");
        wsdlg::Click(dlg.m_bmpFindTagDetails);
        EXPECT_TRUE(testsupport::Boxes().seen.empty()) << c.query;
        EXPECT_EQ(dlg.m_textDisplayName->GetValue(), c.name) << c.query;
        const wxString result = dlg.m_textResult->GetValue();
        EXPECT_TRUE(result.StartsWith(" 0 search: ")) << result;
        EXPECT_TRUE(result.Contains(c.readBack)) << result;
        // A stay-open ExifTool ends each answer with {ready}, with a number before the closing
        // brace when the command had one; the match without that brace takes both forms.
        EXPECT_TRUE(result.Contains("search: {ready")) << result;
        EXPECT_EQ(dlg.m_textHint->GetValue(), "");
        EXPECT_TRUE(LeftOver().empty()) << c.query;
    }
}

TEST_F(WsTestWrite, TypedTextCannotBecomeAnArgument) {
    const wxString img = dir + "/keep.jpg";
    ASSERT_TRUE(testsupport::MakeImage(img));
    ASSERT_EQ(testsupport::Exiftool({"-overwrite_original", "-IFD0:Artist=Ann Example", img}).exitCode, 0);
    const wxString before = testsupport::ReadFile(img);
    MyWorkspaceEditorAddDlg dlg(frame);
    // ExifTool reads one argument per line here, so a line break in a field would start a new one.
    // The first value would end the command at -execute and then run -all= on keep.jpg, wiping its
    // tags. The other cases cover a carriage return, a leading dash, names with a meaning of their
    // own such as all and TagsFromFile, and types the button refuses.
    struct Case {
        int type;
        wxString query, value;
    } cases[] = {
        {kWsTypeString, "IFD0:Artist", "x\n-execute\n-all=\n-overwrite_original\n" + img},
        {kWsTypeString, "IFD0:Artist", "x\r-all="},
        {kWsTypeString, "IFD0:Artist\n-all=\n" + img, ""},
        {kWsTypeString, "-all= " + img, ""},
        {kWsTypeString, "all", ""},
        {kWsTypeString, "XMP-dc:all", ""},
        {kWsTypeString, "TagsFromFile", img},
        {kWsTypeUndefined, "IFD0:Artist", ""},
        {kWsTypeFloat, "IFD0:Artist", ""},
        {kWsTypeGps, "IFD0:Artist", ""},
        {kWsTypeSeparator, "GUI_SEP", ""},
    };
    for (const Case& c : cases) {
        testsupport::Boxes().Clear();
        frame->m_textCtrlDoSend->Clear();
        dlg.m_choiceTagType->SetSelection(c.type);
        dlg.m_textEtTagName->SetValue(c.query);
        dlg.m_textTestData->SetValue(c.value);
        dlg.m_textResult->SetValue("untouched");
        wsdlg::Click(dlg.m_bmpFindTagDetails);
        ASSERT_EQ(testsupport::Boxes().seen.size(), 1u) << c.query;
        EXPECT_EQ(testsupport::Boxes().seen[0].caption, "Error");
        EXPECT_EQ(dlg.m_textResult->GetValue(), "untouched");
    }
    EXPECT_EQ(testsupport::ReadFile(img), before);
    EXPECT_TRUE(LeftOver().empty());
    // The child still answers as before.
    wxArrayString out, err;
    // Reading the image through the same child shows that no stray command has put its answers out
    // of step.
    frame->RunExiftoolDirectGetStreams(wxArrayString(1, &img), out, err);
    EXPECT_TRUE(err.empty());
    EXPECT_TRUE(wxJoin(out, '\n').Contains("Ann Example"));
}

TEST_F(WsTestWrite, AnErrorOfTheWriteIsShownAndTheFieldsStay) {
    g_iniPrefs.data[IE_TEMP_FILES_DELETE].dataCurrent.bVal = false;
    MyWorkspaceEditorAddDlg dlg(frame);
    dlg.m_choiceTagType->SetSelection(kWsTypeString);
    // The group does not exist, but the text has an accepted form, so it passes the dialog's own
    // check and it is ExifTool that reports the error.
    dlg.m_textEtTagName->SetValue("NoSuchGroup:Artist");
    dlg.m_textHint->SetValue("a hint");
    dlg.m_textResult->SetValue("untouched");
    frame->m_textCtrlLog->Clear();
    wsdlg::Click(dlg.m_bmpFindTagDetails);
    ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
    EXPECT_EQ(testsupport::Boxes().seen[0].caption, "Errors");
    EXPECT_EQ(dlg.m_textHint->GetValue(), "a hint");
    EXPECT_EQ(dlg.m_textResult->GetValue(), "untouched");
    EXPECT_TRUE(frame->m_textCtrlLog->GetValue().Contains("std::err: "));
}

}  // namespace
