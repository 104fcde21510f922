#include "ui/pages/page_lists.h"

void AddItem(CComboBox& list, const std::string& text, DWORD data) {
  list.SetItemData(list.AddString(text), data);
}

void AddItems(CComboBox& list, std::span<const ListItem> items) {
  for (const ListItem& item : items) AddItem(list, item.text, item.data);
}

void SelectItemByData(CComboBox& list, DWORD value) {
  const int count = list.GetCount();
  int below = -1;
  for (int i = 0; i < count; ++i) {
    const auto data = static_cast<DWORD>(list.GetItemData(i));
    if (data == value) {
      list.SetCurSel(i);
      return;
    }
    // The last smaller entry wins, not the largest, so only an ascending list yields the nearest
    // lower value: 30 sought in 1 to 6, 12 selects 12.
    if (data < value) below = i;
  }
  if (count > 0) list.SetCurSel(below >= 0 ? below : 0);
}

void SelectItemByDataOrFirst(CComboBox& list, DWORD value) {
  const int count = list.GetCount();
  for (int i = 0; i < count; ++i) {
    if (static_cast<DWORD>(list.GetItemData(i)) == value) {
      list.SetCurSel(i);
      return;
    }
  }
  list.SetCurSel(0);
}
