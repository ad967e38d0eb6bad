// The context menus of the metadata pages, the log, DoSend and ExifTool
// output panes and the file list, written once as a table: which items each
// menu holds, when, with which picture and handler. A menu is built anew
// for every right click and its items are bound only while it is shown.
#pragma once

#include <wx/event.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <functional>
#include <vector>

class MyFrame;
class wxMenu;
class wxListCtrl;
class wxPGProperty;

enum class CtxMenu { All, Exif, Xmp, Iptc, Workspace, Log, DoSend, EtOutput, FilesList };

// When an item is part of its menu.
enum class CtxWhen { Always, ImageOpen, DefaultAndImageOpen };

struct CtxItem {
    int id;              // 0: a separator line
    const char* label;
    bool translated;     // the label goes through the message catalog
    const char* art;     // picture (a name for ContextMenuBitmap), or null
    CtxWhen when;
    void (MyFrame::*handler)(wxCommandEvent&);  // null: shown disabled
};

// What the conditions of the items depend on.
struct CtxState {
    bool imageOpen = false;
    bool hasDefault = false;  // the Workspace row's entry has a default
};

// The items of `menu` present for `state`, in menu order (separators too).
std::vector<CtxItem> CtxMenuItems(CtxMenu menu, const CtxState& state);

// A new menu of those items (the caller owns it); items without a handler
// are disabled.
wxMenu* CtxBuildMenu(CtxMenu menu, const CtxState& state);

// Builds the menu, binds its items to their handlers on `frame`, shows it
// at `at` of the frame (wxDefaultPosition: the mouse) and waits; then
// unbinds the items and destroys the menu.
void CtxShowMenu(MyFrame* frame, CtxMenu menu, const CtxState& state,
                 const wxPoint& at = wxDefaultPosition);

// For tests: while set, CtxShowMenu hands the built menu (its items bound)
// and the place to `hook` instead of showing it. Returns the previous hook.
using CtxPopupHook = std::function<void(MyFrame* frame, wxMenu* menu, const wxPoint& at)>;
CtxPopupHook CtxSetPopupHook(CtxPopupHook hook);

// Puts `text` on the clipboard as plain text, kept after the program ends.
// A clipboard that cannot be opened: beep, the box "Clipboard is not
// available!" (when `box` and not audio-only) and a log message; false.
// With `put` false the clipboard is only opened (and its failure reported).
bool CtxCopyText(const wxString& text, bool box, bool put = true);

// `prop` and every row below it, parents first.
std::vector<wxPGProperty*> WsRowAndDescendants(wxPGProperty* prop);

// The row of a report list at a point in the list's client coordinates; -1
// for none.
long CtxListRowAt(wxListCtrl* list, const wxPoint& client);
