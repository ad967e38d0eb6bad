// The embedded pictures of the main window (and of the dialogs that share
// them): placed in the in-memory file system with an XML resource document
// that names them, then loaded into the program-wide XML resources.
#include "mainframe/MyFrameBase.h"

#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/xrc/xmlres.h>

#include <cstddef>

namespace {

struct EmbeddedBitmap {
    const char* name;  // resource name
    const char* file;  // file name, after "wxQvoBaseFrame_bitmaps$rc_"
    const char* mime;
    const unsigned char* data;
    std::size_t size;
};

#include "wxQvoBaseFrame_bitmaps_data.inc"

const char kFolder[] = "XRC_resource/";
const char kPrefix[] = "wxQvoBaseFrame_bitmaps$rc_";
const char kDocument[] = "XRC_resource/wxQvoBaseFrame_bitmaps.xrc";

// The resource document: one wxBitmap object per picture, in table order.
wxString ResourceDocument() {
    wxString xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<resource xmlns=\"http://www.wxwidgets.org/wxxrc\" version=\"2.5.3.0\">\n"
                   "<!-- Handler Generation is ON -->\n";
    for (const EmbeddedBitmap& b : kEmbeddedBitmaps)
        xml << "<object class=\"wxBitmap\" name=\"" << b.name << "\">" << kPrefix << b.file
            << "</object>\n";
    xml << "</resource>\n";
    return xml;
}

}  // namespace

void EnsureMemoryFsHandler() {
    const wxString dummy = wxString(kFolder) + "dummy_file";
    wxMemoryFSHandler::AddFile(dummy, wxString("dummy one"));
    wxFileSystem fsys;
    wxFSFile* probe = fsys.OpenFile("memory:" + dummy);
    wxMemoryFSHandler::RemoveFile(dummy);
    if (probe)
        delete probe;
    else
        wxFileSystem::AddHandler(new wxMemoryFSHandler);
}

void InitBaseFrameBitmapsResource() {
    EnsureMemoryFsHandler();

    for (const EmbeddedBitmap& b : kEmbeddedBitmaps)
        wxMemoryFSHandler::AddFileWithMimeType(wxString(kFolder) + kPrefix + b.file, b.data,
                                               b.size, b.mime);
    // The buffer may point into the string's own conversion: keep it alive.
    const wxString document = ResourceDocument();
    const wxScopedCharBuffer xml = document.utf8_str();
    wxMemoryFSHandler::AddFileWithMimeType(kDocument, xml.data(), xml.length(), "text/xml");
    wxXmlResource::Get()->Load(wxString("memory:") + kDocument);
}

bool GetBaseFrameBitmapData(const wxString& name, const unsigned char** data,
                            std::size_t* size, wxString* mime) {
    for (const EmbeddedBitmap& b : kEmbeddedBitmaps) {
        if (name != b.name) continue;
        *data = b.data;
        *size = b.size;
        *mime = b.mime;
        return true;
    }
    return false;
}
