// Search controls as the GTK toolkit makes them: one search for one Enter
// or one click of the search button, and no clear button on a control that
// is to show none.
#pragma once

class wxSearchCtrl;

namespace platform {

// Gives a search control the buttons its form asks for, working as they
// should, and one search for one Enter. GTK follows the text-enter event
// of a control that holds text with its own search event for the same
// Enter: that text-enter event stops at the control, so the handlers bound
// to both events run once. GTK's search entry draws the search button as a mere picture: a
// click on it now raises the control's search event (with the control's
// text), once per click. And GTK draws a clear button beside any text
// whatever the toolkit was told, a click on which empties the field and
// raises the cancel event: with `cancelButton` false it is taken away
// after every change of the text, so none is ever shown. Does only what
// the toolkit itself does for a control that is not GTK's entry or where
// the toolkit's functions are not found.
void SetUpSearchButtons(wxSearchCtrl* ctrl, bool cancelButton);

}  // namespace platform
