#pragma once

// Text helpers for settings given as text, and the messages about them.

#include <string>
#include <string_view>
#include <vector>

// Text equality ignoring case; and ignoring case and spaces.
bool SameIgnoringCase(std::string_view a, std::string_view b);
bool SameIgnoringCaseAndSpaces(std::string_view a, std::string_view b);

// The text without the blanks (spaces, tabs) at its ends.
std::string Trim(const std::string& text);

// "a, b, c": what is offered, in a message.
std::string CommaList(const std::vector<std::string>& texts);
// "8ch or 4ch": the forms a text may take, in a message.
std::string OrList(const std::vector<std::string>& texts);

// The figure at the start of an FPS entry's text: "30" of "30 (25)".
std::string LeadingNumber(const std::string& text);
