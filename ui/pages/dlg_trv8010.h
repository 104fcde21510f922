#pragma once

#include <array>
#include <string>

#include "res/resource.h"
#include "ui/pages/channel_rows.h"
#include "ui/pages/device_page.h"

// The TRV8010 device page: eight channels and the recording Schema. A 1080p
// channel takes the encoder of the channel after it, and "4ch RealTime Mode"
// records on CH1 to CH4 only.
class CDlgTRV8010 : public CDevicePage {
 public:
  CDlgTRV8010();
  ~CDlgTRV8010() override;

  static constexpr int kChannelCount = static_cast<int>(IDC_TRV8010_ROWS.size());

  // Schema item data.
  static constexpr DWORD kSchema8ch = 0;
  static constexpr DWORD kSchema4chRealTime = 1;

  // "in 4ch RealTime Mode" for CH5 to CH8, "while channel 1 is at 1080p" for
  // the channel after a 1080p one.
  std::string WhyChannelCannotRecord(int channel) const override;
  // The Schema decides, the same on every channel ("in 8ch Mode").
  std::string FpsListCondition(int channel) const override;

  // Read directly by the Calculation command; index 0 is CH1.
  std::array<AudioChannelRow, kChannelCount> m_rows;
  CComboBox m_comboSchema;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  void OnResolutionChange();
  void OnSchemaChange();
  void OnChannelCheck();

  void RefreshFpsLists();
  void UpdateRowStates();

  DECLARE_MESSAGE_MAP()
};
