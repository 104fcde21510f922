#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "res/resource.h"
#include "ui/pages/small_model_page.h"

// The MQ4/MQ4X device page: four channels that share one encoder, so their
// frame rates come out of one budget, and a Model list that decides which
// resolutions each channel's input takes.
class CDlgMQ4 : public CSmallModelPage<IDC_MQ4_ROWS.size()> {
 public:
  // The encoder's capacity, counted in D1 frames per second.
  static constexpr DWORD kFrameBudget = 120;

  // What a frame of this resolution costs the encoder, in D1 frames.
  static DWORD FrameWeight(DWORD resolutionCode);
  // The frame rates a channel may be offered under NTSC or PAL, ascending; a
  // channel's FPS list holds those that fit its share of the budget.
  static std::span<const DWORD> FpsCandidates(bool pal);

  CDlgMQ4();
  ~CDlgMQ4() override;

  // "on channel 2 under PAL".
  std::string FpsListCondition(int channel) const override;
  // CH2 gives up 1080p while CH3 records on the MQ4, and a channel's rates
  // stop where the other channels' frames fill the budget.
  std::vector<std::string> ListsCutByOtherChannels(int channel) const override;
  bool SharesFrameBudget() const override { return true; }
  // A rate the Video Type offers that the channels recording now leave no
  // room for.
  std::string FrameBudgetRefusal(int channel, std::uint32_t rate) const override;

  CStatic m_labelFps;
  CComboBox m_comboVideoType;
  CComboBox m_comboModel;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  void OnVideoTypeChange();
  void OnCh3Check();
  void OnModelChange();

  void FillResolutionLists();
  void FillCh2Resolutions();
  void RefreshFpsLists() override;

  // The resolution code a refilled Resolution list returns to.
  std::array<std::int32_t, kChannelCount> m_defaultResolution{};

  DECLARE_MESSAGE_MAP()

 private:
  // What the channels that record cost the encoder at the rates they show.
  DWORD FrameLoad() const;
  // What one channel costs it, 0 for one that does not record.
  DWORD FrameLoadOf(const ChannelRow& row) const;
};
