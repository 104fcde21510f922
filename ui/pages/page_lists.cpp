#include "ui/pages/page_lists.h"

void AddItem(CComboBox& list, const std::string& text, DWORD data) {
  const int index = list.AddString(text);
  list.SetItemData(index, data);
}

void AddItems(CComboBox& list, std::span<const ListItem> items) {
  for (const ListItem& item : items) AddItem(list, item.text, item.data);
}

DWORD SelectedItemData(const CComboBox& list) {
  return static_cast<DWORD>(list.GetItemData(list.GetCurSel()));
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

bool IsChecked(const CButton& box) {
  return box.GetCheck() != BST_UNCHECKED;
}

void EnableRowLists(ChannelRow& row) {
  const BOOL enable = IsChecked(row.checkEnable) ? TRUE : FALSE;
  row.comboResolution.EnableWindow(enable);
  row.comboFps.EnableWindow(enable);
  row.comboQuality.EnableWindow(enable);
}
