/*
 * Builds the query's option arguments from one static table: rows without a line are left out, the
 * rest are ordered by queryOrder, and the caller's check then decides which of them are sent.
 */
#include "exiftool/EtOptions.h"

#include "core/IniPrefs.h"

#include <algorithm>

const std::vector<EtOptionSwitch>& EtOptionSwitches() {
    static const std::vector<EtOptionSwitch> table = {
        {1019, IE_OPTION_NO_BACKUP, "-overwrite_original", 1},
        {1021, IE_OPTION_KEEP_MOD_DATE, "-P", 2},
        {1022, IE_OPTION_IGN_MINOR_ERRS, "-m", 3},
        {1024, IE_OPTION_GPS_UNITS_DEC, "-n", 4},
        {1033, IE_OPTION_SORT_ITEMS, "-sort", 5},
        {1028, IE_OPTION_COMPOSITE_TAGS, "-e", 6},
        {1029, IE_OPTION_SHOW_DUPS, "-a", 7},
        {1051, IE_OPTION_TAGS_AS_NMBRS, nullptr, 0},
        {1034, IE_OPTION_PREFIX_TAG_ID, nullptr, 0},
        {1036, IE_OPTION_GRP_BY_INSTANCE, nullptr, 0},
        {1049, IE_OPTION_SHOW_UNKNOWNS, "-u", 8},
        {1043, IE_OPTION_X_DEFAULT, nullptr, 0},
    };
    return table;
}

std::vector<wxString> EtOptionLines(const std::function<bool(int menuId)>& isChecked) {
    std::vector<const EtOptionSwitch*> inQuery;
    for (const auto& s : EtOptionSwitches())
        if (s.line) inQuery.push_back(&s);
    // std::sort does not keep the order of equal elements, so each row with a line needs its own
    // queryOrder. With only -u (8) and -P (2) on, the result is -P, -u.
    std::sort(inQuery.begin(), inQuery.end(),
              [](const EtOptionSwitch* a, const EtOptionSwitch* b) { return a->queryOrder < b->queryOrder; });
    std::vector<wxString> lines;
    for (const auto* s : inQuery)
        if (isChecked(s->menuId)) lines.push_back(s->line);
    return lines;
}
