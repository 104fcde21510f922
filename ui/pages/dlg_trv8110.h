#pragma once

#include <array>

#include "res/resource.h"
#include "ui/pages/channel_rows.h"
#include "ui/pages/device_page.h"

// The TRV8110 device page: eight channels, the first ones with the
// multi-megapixel resolutions, each resolution with its own top frame rate.
class CDlgTRV8110 : public CDevicePage {
 public:
  CDlgTRV8110();
  ~CDlgTRV8110() override;

  static constexpr int kChannelCount = static_cast<int>(IDC_TRV8110_ROWS.size());

  // Read directly by the Calculation command; index 0 is CH1.
  std::array<AudioChannelRow, kChannelCount> m_rows;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  void OnResolutionChange();
  void OnChannelCheck();

  void RefreshFpsLists();
  void UpdateRowStates();

  DECLARE_MESSAGE_MAP()
};
