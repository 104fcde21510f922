#pragma once

// What a user can do to the window, as the one path by which anything is
// notified. Each function changes the state as the user's action does (an
// automatic check box toggles first), then sends the notification through the
// owning dialog's message map. A backend calls these for real input; tests and
// the command line call them directly. An action a user could not take (a
// hidden or disabled control, an entry that does not exist) changes nothing
// and returns the reason.

#include <optional>
#include <string>

class Window;

// Empty when the action was taken; otherwise why a user could not take it.
using ActionRefusal = std::optional<std::string>;

// Picks entry `position` of a drop-down list. Picking the entry that is already
// selected leaves the selection as it is and notifies nothing.
ActionRefusal SelectListEntry(Window& list, int position);

// Clicks a push button or a check box.
ActionRefusal ClickButton(Window& button);

// Selects tab `index` of a tab strip: TCN_SELCHANGING, then (unless refused by
// its handler) the change and TCN_SELCHANGE. The selected tab changes nothing.
ActionRefusal SelectTab(Window& tabs, int index);

// The window's close box (or Alt+F4): WM_CLOSE to the dialog.
ActionRefusal CloseDialog(Window& dialog);

// A system command to a top-level dialog (the About entry, for example).
ActionRefusal SendSystemCommand(Window& dialog, unsigned int command);

// Chooses a command of the dialog's window menu, from the menu or by its
// shortcut: WM_SYSCOMMAND with its number. A number the menu does not offer
// is refused.
ActionRefusal ChooseMenuCommand(Window& dialog, unsigned int id);

// The user's typing leaves this text in an edit field: the field's text is
// replaced, then EN_CHANGE goes to its dialog; the same text again changes
// nothing. Refused on a read-only field, a non-digit in a number-only field
// (ES_NUMBER), a line break (the field has one line) and a text longer than
// the field's limit: the real field would not take the keys, and a text cut
// to fit would not be what the action says.
ActionRefusal TypeText(Window& edit, const std::string& text);

// Chooses row `row` of a list view: LVN_ITEMCHANGED for the row that loses
// the selection, if any, then for the row that gains it. Choosing the chosen
// row changes nothing.
ActionRefusal ChooseListRow(Window& list, int row);

// Escape in a dialog is its Cancel button: nothing while that button is
// disabled or hidden. A dialog without one gets the close box's rule.
ActionRefusal PressEscape(Window& dialog);
