/*
 * Takes the user's locale, then asks the C library for its codeset and replaces only the character
 * type category when that is not UTF-8.
 */
#include "platform/TextEncoding.h"

#include <wx/uilocale.h>

#include <clocale>
#include <cstring>
#include <langinfo.h>
#include <strings.h>

namespace platform {

bool CLibraryIsUtf8() {
    const char* cs = nl_langinfo(CODESET);
    return cs && (strcasecmp(cs, "UTF-8") == 0 || strcasecmp(cs, "UTF8") == 0);
}

void UseUtf8Locale() {
    wxUILocale::UseDefault();
    if (!CLibraryIsUtf8()) std::setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace platform
