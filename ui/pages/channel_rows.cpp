#include "ui/pages/channel_rows.h"

void AddItem(CComboBox& list, const std::string& text, DWORD data) {
  list.SetItemData(list.AddString(text), data);
}

DWORD SelectedItemData(const CComboBox& list) {
  return static_cast<DWORD>(list.GetItemData(list.GetCurSel()));
}

bool IsChecked(const CButton& box) {
  return box.GetCheck() != BST_UNCHECKED;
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
    if (data < value) below = i;
  }
  if (count > 0) list.SetCurSel(below >= 0 ? below : 0);
}
