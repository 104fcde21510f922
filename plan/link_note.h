#pragma once

// A step of a link that the main window refused, in the page's own labels: a
// link's steps are the window's actions (plan/address.h), which name tabs and
// controls by number, and the people who open a link know the page by what it
// shows. brindle-calc --replay words the same refusals for the lines of its
// file (framework/action_lines.h).

#include <string>
#include <vector>

#include "ui/main/brindle_dlg.h"

// "the link asks for a tab that Brindle does not have (9)", "the link clicks a
// control that is not on the MQ4/MQ4X page", "the link clicks CH2, which is
// greyed out while channel 1 is at 1080p". `main` is as the refusal left it,
// which is as it was before the step; `refusal` is the window's own reason,
// for a refusal the page's labels cannot word.
std::string LinkStepNote(const CBrindleDlg& main, const std::vector<std::string>& words,
                         const std::string& refusal);
