#pragma once

// Brindle's dialog templates and string table, as the window layer reads them,
// in the user's language.

#include <string_view>

#include "framework/dialog_template.h"

// The languages of the texts that are not the recorders' own: the About box,
// its menu entry and the main window's hidden Cancel button. The result label,
// the tabs, the lists and the other buttons read the same in every language.
enum class Language { English, Korean };

// The language a locale name such as "ko_KR.UTF-8" asks for: Korean for
// Korean locales, English for every other (and for "C" or an empty name).
Language LanguageOfLocale(std::string_view locale);
// The language of the user's messages: the first of LC_ALL, LC_MESSAGES and
// LANG that is set and not empty decides.
Language LanguageFromEnvironment();

// The language BrindleResources() and LoadResourceString() give; English until
// the program chooses at start-up.
void SetResourceLanguage(Language language);
Language ResourceLanguage();

const ResourceModule& BrindleResources();
const ResourceModule& BrindleResources(Language language);

// An entry of the string table; an empty string if there is none.
const char* LoadResourceString(int id);
const char* LoadResourceString(Language language, int id);
