#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/dialog.h"
#include "res/resource.h"
#include "ui/pages/channel_rows.h"

// The MQ2 device page: a VGA/720p/1080p channel and a D1 channel. The Video
// Type only renames CH2's top frame rates.
class CDlgMQ2 : public CDialogEx {
 public:
  static constexpr std::size_t kChannelCount = IDC_MQ2_ROWS.size();

  CDlgMQ2();
  ~CDlgMQ2() override;

  // What, besides its resolution, decides the frame rates channel `channel`
  // (1 for CH1) is offered, as a user is told: "on channel 1 while channel 2
  // records", or the channel and the Video Type ("on channel 2 under PAL").
  std::string FpsListCondition(int channel) const;

  // The estimate reads these controls directly.
  CButton m_checkAudio;
  CStatic m_labelFps;
  std::array<ChannelRow, kChannelCount> m_rows;
  CComboBox m_comboVideoType;

  // What the page keeps beyond its controls: the rate stored per channel. A
  // page reused from its start state (brindle-calc --batch) gets its start
  // rates back through these.
  using StoredRates = std::array<std::uint32_t, kChannelCount>;
  const StoredRates& StoredFps() const { return m_storedFps; }
  void RestoreStoredFps(const StoredRates& rates) { m_storedFps = rates; }

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  void OnResolutionChange();
  void OnVideoTypeChange();
  void OnFpsChange(int id);
  void OnChannelCheck();

  void RefreshFpsLists();
  void UpdateRowStates();

  // The frame rate last chosen per channel, 0 once its box was found clear. A
  // rate the list cannot offer for now stays stored and comes back with it.
  StoredRates m_storedFps{};

  DECLARE_MESSAGE_MAP()
};
