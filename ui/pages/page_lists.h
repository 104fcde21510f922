#pragma once

// What the small-model pages do with their lists and boxes, in one place.

#include <span>
#include <string>

#include "framework/wnd.h"
#include "ui/pages/channel_rows.h"

struct ListItem {
  const char* text;
  DWORD data;
};

inline constexpr ListItem kSmallModelQualities[] = {{"Standard", 0}, {"High", 1}, {"Super", 2}};

void AddItems(CComboBox& list, std::span<const ListItem> items);

// Selects the entry whose item data is `value`, or the first entry.
void SelectItemByDataOrFirst(CComboBox& list, DWORD value);

// A channel's lists take input only while its box is set; the box itself
// always does.
void EnableRowLists(ChannelRow& row);
