#pragma once

// The controls of one camera channel on a device page, bound to their
// template's numbers in one place for every page.

#include <array>
#include <cstddef>

#include "framework/dialog.h"
#include "framework/wnd.h"
#include "res/resource.h"

// A channel of the four- and two-channel recorders, whose audio is one box for
// the whole recorder.
struct ChannelRow {
  CButton checkEnable;
  CComboBox comboResolution;
  CComboBox comboFps;
  CComboBox comboQuality;
};

// A channel of the eight-channel recorders, each with its own audio.
struct AudioChannelRow : ChannelRow {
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

void BindRow(CDataExchange* pDX, const ChannelRowIds& ids, ChannelRow& row);
void BindRow(CDataExchange* pDX, const ChannelRowIds& ids, AudioChannelRow& row);

template <class Row, std::size_t N>
void BindRows(CDataExchange* pDX, const std::array<ChannelRowIds, N>& ids,
              std::array<Row, N>& rows) {
  for (std::size_t k = 0; k < N; ++k) BindRow(pDX, ids[k], rows[k]);
}

// The channel (0 for CH1) whose control `column` has number `id`; a message
// map entry for that column guarantees there is one.
template <std::size_t N>
std::size_t ChannelOf(const std::array<ChannelRowIds, N>& ids, int ChannelRowIds::*column, int id) {
  std::size_t k = 0;
  while (k + 1 < N && ids[k].*column != id) ++k;
  return k;
}

// A channel's lists, and its Audio box where it has one, take input only while
// the channel records; its own box always does.
void EnableRowControls(ChannelRow& row, bool records);
void EnableRowControls(AudioChannelRow& row, bool records);
