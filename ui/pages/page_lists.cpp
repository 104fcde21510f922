#include "ui/pages/page_lists.h"

void AddItems(CComboBox& list, std::span<const ListItem> items) {
  for (const ListItem& item : items) AddItem(list, item.text, item.data);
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

void EnableRowLists(ChannelRow& row) {
  const BOOL enable = IsChecked(row.checkEnable) ? TRUE : FALSE;
  row.comboResolution.EnableWindow(enable);
  row.comboFps.EnableWindow(enable);
  row.comboQuality.EnableWindow(enable);
}
