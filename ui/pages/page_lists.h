#pragma once

// What the pages do with their lists, in one place.

#include <span>
#include <string>

#include "framework/wnd.h"

struct ListItem {
  const char* text;
  DWORD data;
};

// The Quality list of the four- and two-channel recorders.
inline constexpr ListItem kSmallModelQualityItems[] = {{"Standard", 0}, {"High", 1}, {"Super", 2}};

// Appends an entry and stores its item data at the position it received.
void AddItem(CComboBox& list, const std::string& text, DWORD data);
void AddItems(CComboBox& list, std::span<const ListItem> items);

// Selects the entry whose item data is `value`; failing that, the last entry
// whose item data is below it (compared as unsigned 32-bit numbers), or the
// first entry. An empty list keeps no selection.
void SelectItemByData(CComboBox& list, DWORD value);

// Selects the entry whose item data is `value`, or the first entry.
void SelectItemByDataOrFirst(CComboBox& list, DWORD value);
