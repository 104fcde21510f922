#pragma once

// Text helpers of brindle-calc, and what it reads off the window's controls.

#include <string>
#include <string_view>
#include <vector>

#include "framework/window.h"

// Text equality ignoring case; and ignoring case and spaces.
bool SameIgnoringCase(std::string_view a, std::string_view b);
bool SameIgnoringCaseAndSpaces(std::string_view a, std::string_view b);

// "a, b, c".
std::string Joined(const std::vector<std::string>& texts);

// A list's entry texts; the text and item data of its selected entry ("" and
// 0 when nothing is selected).
std::vector<std::string> EntryTexts(const Window& list);
std::string SelectedText(const Window& list);
DWORD_PTR SelectedData(const Window& list);

// A box that is there and checked.
bool IsChecked(const Window* box);

// The figure at the start of an FPS entry's text: "30" of "30 (25)".
std::string LeadingNumber(const std::string& text);
