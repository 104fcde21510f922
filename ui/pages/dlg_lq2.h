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
  std::array<std::uint32_t, kChannelCount> m_storedFps{};

  DECLARE_MESSAGE_MAP()
};
