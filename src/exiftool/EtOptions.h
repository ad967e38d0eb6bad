// The twelve ExifTool option switches of the "ET Options" menu: their
// menu ids, preferences and the argument each adds to the metadata query.
#pragma once

#include <wx/string.h>

#include <functional>
#include <vector>

struct EtOptionSwitch {
    int menuId;           // check item of the "ET Options" menu
    int prefIndex;        // bool preference that keeps its state between runs
    const char* line;     // argument added to the metadata query, or nullptr
    int queryOrder;       // position of `line` in the query (1..8), 0 for none
};

// All twelve switches in menu order.
const std::vector<EtOptionSwitch>& EtOptionSwitches();

// The query's option arguments for the switches that `isChecked` reports as
// on, in the query's fixed order (not the menu's): -overwrite_original, -P,
// -m, -n, -sort, -e, -a, -u.
std::vector<wxString> EtOptionLines(const std::function<bool(int menuId)>& isChecked);
