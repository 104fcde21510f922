#include "ui/pages/channel_rows.h"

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
