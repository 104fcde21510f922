#pragma once

// What the pages of the four- and two-channel recorders (MQ4/MQ4X, MQ2, LQ2)
// share: one Audio box for the whole recorder, channel rows whose frame rate
// is kept across refills of their FPS lists, and the same rates and video
// types. Each page keeps its own rule for what its FPS lists offer.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "framework/dialog.h"
#include "res/resource.h"
#include "res/resources.h"
#include "ui/pages/channel_rows.h"
#include "ui/pages/device_page.h"
#include "ui/pages/page_lists.h"

// The frame rates these recorders offer under NTSC, ascending; a channel at 0
// records nothing.
inline constexpr DWORD kSmallModelRates[] = {0, 1, 2, 3, 4, 5, 10, 15, 30};

inline constexpr ListItem kSmallModelVideoTypes[] = {{"NTSC", 0}, {"PAL", 1}};

// Appends an entry for a rate, named by its number.
void AddRate(CComboBox& list, DWORD rate);
void AddRates(CComboBox& list, std::span<const DWORD> rates);

bool IsPalSelected(const CComboBox& videoType);
// The header above the FPS lists names the family their rates belong to.
void ShowRateFamily(CStatic& header, bool pal);

template <std::size_t N>
class CSmallModelPage : public CDevicePage {
 public:
  static constexpr std::size_t kChannelCount = N;

  // The estimate reads these controls directly.
  CButton m_checkAudio;
  std::array<ChannelRow, N> m_rows;

  // The rate stored per channel.
  HiddenState SaveHiddenState() const override {
    return HiddenState(m_storedFps.begin(), m_storedFps.end());
  }
  void RestoreHiddenState(const HiddenState& state) override {
    std::copy_n(state.begin(), std::min(state.size(), N), m_storedFps.begin());
  }

 protected:
  // Every channel of these recorders starts at 10 frames per second.
  static constexpr DWORD kInitialFps = 10;

  CSmallModelPage(UINT templateId, const std::array<ChannelRowIds, N>& rowIds, int audioId)
      : CDevicePage(templateId, BrindleResources()), m_rowIds(rowIds), m_audioId(audioId) {}

  void DoDataExchange(CDataExchange* pDX) override {
    CDevicePage::DoDataExchange(pDX);
    DDX_Control(pDX, m_audioId, m_checkAudio);
    BindRows(pDX, m_rowIds, m_rows);
  }

  // Channel k's start: its Resolution list holds `resolutions` with the one at
  // `resolutionPosition` selected, its rate is the start rate, and its FPS
  // list stays empty until the first refill.
  void InitRow(std::size_t k, std::span<const ListItem> resolutions, int resolutionPosition,
               bool records, int qualityPosition) {
    ChannelRow& row = m_rows[k];
    row.comboResolution.ResetContent();
    row.comboFps.ResetContent();
    row.comboQuality.ResetContent();
    AddItems(row.comboResolution, resolutions);
    row.checkEnable.SetCheck(records ? BST_CHECKED : BST_UNCHECKED);
    row.comboResolution.SetCurSel(resolutionPosition);
    m_storedFps[k] = kInitialFps;
    AddItems(row.comboQuality, kSmallModelQualityItems);
    row.comboQuality.SetCurSel(qualityPosition);
  }

  void OnResolutionChange() { RefreshFpsLists(); }

  // A chosen rate is stored so that the next refill selects it again instead
  // of the rate the page started with.
  void OnFpsChange(int id) {
    const std::size_t channel = ChannelOf(m_rowIds, &ChannelRowIds::fps, id);
    m_storedFps[channel] = SelectedData(m_rows[channel].comboFps);
    RefreshFpsLists();
  }

  void OnChannelCheck() { UpdateRowStates(); }

  // Refills every FPS list by the page's rule and selects the stored rate, or
  // the list's first entry where that rate is not offered.
  virtual void RefreshFpsLists() = 0;

  void UpdateRowStates() {
    for (ChannelRow& row : m_rows) EnableRowControls(row, IsChecked(row.checkEnable));
    RefreshFpsLists();
  }

  // A channel whose box is found clear stores 0, the rate it comes back at.
  void StoreZeroForClearChannels() {
    for (std::size_t k = 0; k < N; ++k) {
      if (!IsChecked(m_rows[k].checkEnable)) m_storedFps[k] = 0;
    }
  }

  // "on channel 2 under PAL": the Video Type names the rates of that channel.
  std::string FpsListConditionUnder(int channel, const CComboBox& videoType) const {
    return CDevicePage::FpsListCondition(channel) + " under " +
           videoType.GetLBText(videoType.GetCurSel());
  }

  // The frame rate each channel's list selects when it is refilled: the one
  // last chosen, unless the page's rules have set it since.
  using StoredRates = std::array<std::uint32_t, N>;
  StoredRates m_storedFps{};

 private:
  const std::array<ChannelRowIds, N>& m_rowIds;
  int m_audioId;
};
