/*
 * Turns typed lines into arguments for one run; a line holding spaces stays one argument, and the
 * image path goes last.
 */
#include "mainframe/wxQvTestPage.h"

#include <wx/tokenzr.h>

namespace testpage {

wxArrayString BuildArgs(const wxString& typed, const wxString& imagePath) {
    wxArrayString args = wxStringTokenize(typed, "\n", wxTOKEN_STRTOK);  // no empty tokens
    if (!imagePath.empty()) args.push_back(imagePath);
    return args;
}

}  // namespace testpage
