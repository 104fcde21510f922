#pragma once

#include <array>
#include <string>

#include "framework/dialog.h"
#include "res/resource.h"
#include "ui/pages/channel_rows.h"

// The TRV8010 device page: eight channels and the recording Schema. A 1080p
// channel takes the encoder of the channel after it, and "4ch RealTime Mode"
// records on CH1 to CH4 only.
class CDlgTRV8010 : public CDialogEx {
 public:
  CDlgTRV8010();
  ~CDlgTRV8010() override;

  static constexpr int kChannelCount = static_cast<int>(IDC_TRV8010_ROWS.size());

  // Schema item data.
  static constexpr DWORD kSchema8ch = 0;
  static constexpr DWORD kSchema4chRealTime = 1;

  // Why channel `channel` (1 for CH1) cannot record now, as a user is told
  // ("in 4ch RealTime Mode", "while channel 1 is at 1080p"); empty when
  // nothing on this page keeps it from recording.
  std::string WhyChannelCannotRecord(int channel) const;
  // What, besides its resolution, decides the frame rates a channel is
  // offered: the Schema ("in 8ch Mode").
  std::string FpsListCondition() const;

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
