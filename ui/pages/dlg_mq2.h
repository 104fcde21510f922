#pragma once

#include <string>
#include <vector>

#include "res/resource.h"
#include "ui/pages/small_model_page.h"

// The MQ2 device page: a VGA/720p/1080p channel and a D1 channel. The Video
// Type only renames CH2's top frame rates.
class CDlgMQ2 : public CSmallModelPage<IDC_MQ2_ROWS.size()> {
 public:
  CDlgMQ2();
  ~CDlgMQ2() override;

  // CH1's rates depend on CH2 ("on channel 1 while channel 2 records"); the
  // rest on the channel and the Video Type ("on channel 2 under PAL").
  std::string FpsListCondition(int channel) const override;
  // CH1 at 1080p gives up its top rate while CH2 records.
  std::vector<std::string> ListsCutByOtherChannels(int channel) const override;

  CStatic m_labelFps;
  CComboBox m_comboVideoType;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  void OnVideoTypeChange();

  // A rate the list cannot offer for now stays stored and comes back with it.
  void RefreshFpsLists() override;

  DECLARE_MESSAGE_MAP()
};
