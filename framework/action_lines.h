#pragma once

// User actions written as lines of text, one action a line: "tab N",
// "select ID POS" and "click ID", where the numbers are the controls' own and
// "#" starts a comment. brindle-calc --replay reads them from a file and the
// web face keeps them in its address, so both go through this one reader.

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

// Performs the action on a main window: "tab N" on its tab strip, "select" and
// "click" on a control of the window itself or of the page it shows. Returns
// why a user could not take it, as the user actions do; a line that names no
// action is refused the same way.
ActionRefusal PerformAction(Window& mainWindow, const std::vector<std::string>& words);

// The lines of the actions a backend sees a user take.
std::string TabActionLine(int index);
std::string SelectActionLine(int id, int position);
std::string ClickActionLine(int id);

// Lines in the short form that fits in a web address's fragment: words joined
// by ".", lines by "," ("tab.2,select.1082.2,click.1005"). Blank lines and
// comments are left out.
std::string ActionsToFragment(const std::vector<std::string>& lines);
std::vector<std::string> ActionsFromFragment(const std::string& fragment);
