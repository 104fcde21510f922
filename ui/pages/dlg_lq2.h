#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "framework/dialog.h"
#include "res/resource.h"
#include "ui/pages/channel_rows.h"

// The LQ2 device page: two 720p/1080p channels with fixed frame-rate lists.
class CDlgLQ2 : public CDialogEx {
 public:
  static constexpr std::size_t kChannelCount = IDC_LQ2_ROWS.size();

  CDlgLQ2();
  ~CDlgLQ2() override;

  // The estimate reads these controls directly.
  CButton m_checkAudio;
  std::array<ChannelRow, kChannelCount> m_rows;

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
  void OnFpsChange(int id);
  void OnChannelCheck();

  void RefreshFpsLists();
  void UpdateRowStates();

  // The frame rate a refill selects: the one last chosen, 0 once the
  // channel's box was found clear.
  StoredRates m_storedFps{};

  DECLARE_MESSAGE_MAP()
};
