#pragma once

// The controls of one camera channel on a device page.

#include <string>

#include "framework/wnd.h"

// A channel of the four- and two-channel recorders, whose audio is one box for
// the whole recorder.
struct ChannelRow {
  CButton checkEnable;
  CComboBox comboResolution;
  CComboBox comboFps;
  CComboBox comboQuality;
};

// A channel of the eight-channel recorders, each with its own audio.
struct AudioChannelRow {
  CButton checkEnable;
  CComboBox comboResolution;
  CComboBox comboFps;
  CComboBox comboQuality;
  CButton checkAudio;
};

// The item data of every Resolution entry, the same on every page.
enum ResolutionCode : DWORD {
  kRes720p = 0,
  kResVga = 1,
  kResD1 = 3,
  kResHd1 = 4,
  kResCif = 5,
  kRes1080p = 6,
  kResWd1 = 7,
  kRes3M = 8,
  kRes4M = 9,
  kRes5M = 10,
};

// Appends an entry and stores its item data at the position it received.
void AddItem(CComboBox& list, const std::string& text, DWORD data);

// The item data of the selected entry; all bits set when nothing is selected,
// which matches no entry of any list.
DWORD SelectedItemData(const CComboBox& list);

bool IsChecked(const CButton& box);

// Selects the entry whose item data is `value`; failing that, the last entry
// whose item data is below it (compared as unsigned 32-bit numbers), or the
// first entry. An empty list keeps no selection.
void SelectItemByData(CComboBox& list, DWORD value);
