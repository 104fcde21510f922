#pragma once

// User actions written as lines of text, one action a line, where "#" starts
// a comment. brindle-calc --replay reads them from a file and the web face
// keeps them in its address, so both go through this one reader:
//
//   tab N            selects tab N of the main window's tab strip
//   select ID POS    picks entry POS of a drop-down list
//   click ID         clicks a button or a check box
//   type ID TEXT     leaves TEXT in an edit field, as typing does; without
//                    TEXT the field is emptied
//   row ID N         chooses row N of a list view
//   menu N           chooses command N of the main window's window menu
//   close D          the close box of the main window's modeless dialog D
//   file PATH        answers the next file dialog with PATH, where a backend
//                    takes answers beforehand (headless); without PATH the
//                    dialog is cancelled
//
// A control ID is a control of the main window or of the page it shows, by
// its number ("1004"), or a control of a modeless dialog that the main window
// owns, by the dialog's template number and its own ("140:2"): the numbers of
// different templates may meet (every dialog's Cancel is 2). TEXT and PATH
// are kept in one word: "%" followed by two hexadecimal digits stands for a
// byte, and blanks, "%" and other control characters are written so.

#include <optional>
#include <string>
#include <vector>

#include "framework/user_actions.h"

class Window;

// The words of a line, split at blanks (space, tab, line breaks); none for a
// blank line or a comment.
std::vector<std::string> ActionWords(const std::string& line);

// The words joined by single spaces, as an action is recorded.
std::string ActionLine(const std::vector<std::string>& words);

// A number of an action ("1082" of "select 1082 2"); none for a word that is
// not one.
std::optional<int> ActionNumber(const std::string& word);

// The control an action names by its number: one of the main window itself
// or of the page it shows; nullptr when neither has it.
Window* ActionControl(const Window& mainWindow, int id);

// Performs the action on a main window, or on a control of a modeless dialog
// it owns. Returns why a user could not take it, as the user actions do; a
// line that names no action is refused the same way.
ActionRefusal PerformAction(Window& mainWindow, const std::vector<std::string>& words);

// The lines of the actions a backend sees a user take. A control is named as
// PerformAction finds it: with its modeless dialog's number when it lies in
// one.
std::string TabActionLine(int index);
std::string SelectActionLine(int id, int position);
std::string ClickActionLine(int id);
std::string SelectActionLine(const Window& list, int position);
std::string ClickActionLine(const Window& button);
std::string TypeActionLine(const Window& edit, const std::string& text);
std::string RowActionLine(const Window& list, int row);
std::string MenuActionLine(unsigned int command);
std::string CloseActionLine(const Window& dialog);
std::string FileActionLine(const std::optional<std::string>& path);

// A text or a path as one word of a line, and back; none for a word with a
// "%" that is not followed by two hexadecimal digits.
std::string ActionText(const std::string& text);
std::optional<std::string> TextOfAction(const std::string& word);

// Lines in the short form that fits in a web address's fragment: words joined
// by ".", lines by "," ("tab.2,select.1082.2,click.1005"), a "." or "," within
// a word written as "%2E" or "%2C". Blank lines and comments are left out.
std::string ActionsToFragment(const std::vector<std::string>& lines);
std::vector<std::string> ActionsFromFragment(const std::string& fragment);
