/*
 * Makes the embedded PNG pictures available by name through the program-wide XML resources. The
 * initialiser puts each picture into the in-memory file system, writes a resource document that
 * names them, and loads that document. GetWsDialogBitmap depends on this having run.
 */
#include "workspace/WsDialogBitmaps.h"

#include "mainframe/MemoryFs.h"

#include <wx/fs_mem.h>
#include <wx/image.h>
#include <wx/xrc/xh_bmp.h>
#include <wx/xrc/xmlres.h>

#include <cstddef>

namespace {

struct WsEmbeddedBitmap {
    const char* name;
    const unsigned char* data;
    std::size_t size;
};

#include "WsDialogBitmaps_data.inc"

const char kFolder[] = "XRC_resource/";
const char kPrefix[] = "wxQvWsDialog_bitmaps$";
const char kDocument[] = "XRC_resource/wxQvWsDialog_bitmaps.xrc";

}  // namespace

void InitWsDialogBitmapResources() {
    static bool done = false;
    if (done) return;
    done = true;
    // Needed to decode the pictures; the test avoids adding a second PNG handler.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    wxXmlResource::Get()->AddHandler(new wxBitmapXmlHandler);

    // The "memory:" address used in the load below works only with this handler in place.
    EnsureMemoryFsHandler();

    wxString xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<resource xmlns=\"http://www.wxwidgets.org/wxxrc\" version=\"2.5.3.0\">\n";
    for (const WsEmbeddedBitmap& b : kWsEmbeddedBitmaps) {
        const wxString file = wxString(kPrefix) + b.name + ".png";
        wxMemoryFSHandler::AddFileWithMimeType(wxString(kFolder) + file, b.data, b.size, "image/png");
        // The file name is relative to the document, which is why both lie in the same folder:
        // "edit" leads to XRC_resource/wxQvWsDialog_bitmaps$edit.png.
        xml << "<object class=\"wxBitmap\" name=\"" << b.name << "\">" << file << "</object>\n";
    }
    xml << "</resource>\n";
    const wxScopedCharBuffer utf8 = xml.utf8_str();
    wxMemoryFSHandler::AddFileWithMimeType(kDocument, utf8.data(), utf8.length(), "text/xml");
    wxXmlResource::Get()->Load(wxString("memory:") + kDocument);
}

wxBitmap GetWsDialogBitmap(const wxString& name) {
    // An unknown name gives an invalid bitmap, so callers should test IsOk().
    return wxXmlResource::Get()->LoadBitmap(name);
}
