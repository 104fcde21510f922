#pragma once

// The lists both eight-channel pages build. The estimate reads the Resolution
// and Quality lists by position, so the order here is also the order of the
// rate table's rows and columns.

#include <span>

#include "base/format.h"
#include "framework/wnd.h"
#include "ui/pages/channel_rows.h"
#include "ui/pages/page_lists.h"

struct ResolutionEntry {
  const char* text;
  ResolutionCode code;
};

// A row that offers fewer resolutions stops earlier in this order.
inline constexpr ResolutionEntry kEightChannelResolutions[] = {
    {"CIF", kResCif},     {"HD1", kResHd1}, {"D1", kResD1}, {"WD1", kResWd1}, {"720p", kRes720p},
    {"1080p", kRes1080p}, {"3M", kRes3M},   {"4M", kRes4M}, {"5M", kRes5M},
};

inline constexpr const char* kEightChannelQualities[] = {"Normal", "High", "Super"};

// A frame rate as offered: the item data is always the NTSC rate; the format
// adds the PAL rate where the two families differ (15 with 12, 30 with 25).
struct FpsEntry {
  DWORD rate;
  const char* format;
};

inline constexpr FpsEntry kEightChannelFpsTable[] = {
    {1, "%d"}, {2, "%d"},  {3, "%d"},       {4, "%d"},       {5, "%d"},
    {6, "%d"}, {10, "%d"}, {15, "%d (12)"}, {30, "%d (25)"},
};

// A channel starts at 720p, 10 frames per second and "High".
inline constexpr int kDefaultFpsPosition = 6;         // 10
inline constexpr int kDefaultResolutionPosition = 4;  // "720p"
inline constexpr int kDefaultQualityPosition = 1;     // "High"

inline void FillResolutionList(CComboBox& list, int count) {
  for (const ResolutionEntry& entry : std::span(kEightChannelResolutions).first(count)) {
    AddItem(list, entry.text, entry.code);
  }
}

inline void FillQualityList(CComboBox& list) {
  DWORD quality = 0;
  for (const char* text : kEightChannelQualities) AddItem(list, text, quality++);
}

inline void FillFpsList(CComboBox& list, std::span<const FpsEntry> entries) {
  for (const FpsEntry& entry : entries) {
    AddItem(list, FormatText(entry.format, static_cast<int>(entry.rate)), entry.rate);
  }
}

// Before a page's own rule rebuilds them, the frame-rate lists start as the
// plain rates of the full table.
inline void FillPlainFpsList(CComboBox& list) {
  for (const FpsEntry& entry : kEightChannelFpsTable) {
    AddItem(list, FormatText("%d", static_cast<int>(entry.rate)), entry.rate);
  }
}

// A channel starts recording, without audio, at 720p, 10 frames per second and
// "High"; `resolutions` says how far down kEightChannelResolutions its
// Resolution list goes.
inline void InitEightChannelRow(AudioChannelRow& row, int resolutions) {
  row.comboResolution.ResetContent();
  row.comboFps.ResetContent();
  row.comboQuality.ResetContent();
  row.checkEnable.SetCheck(BST_CHECKED);
  row.checkAudio.SetCheck(BST_UNCHECKED);

  FillResolutionList(row.comboResolution, resolutions);
  row.comboResolution.SetCurSel(kDefaultResolutionPosition);
  FillPlainFpsList(row.comboFps);
  row.comboFps.SetCurSel(kDefaultFpsPosition);
  FillQualityList(row.comboQuality);
  row.comboQuality.SetCurSel(kDefaultQualityPosition);
}
