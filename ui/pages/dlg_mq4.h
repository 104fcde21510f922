#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "framework/dialog.h"
#include "res/resource.h"
#include "ui/pages/channel_rows.h"

// The MQ4/MQ4X device page: four channels that share one encoder, so their
// frame rates come out of one budget, and a Model list that decides which
// resolutions each channel's input takes.
class CDlgMQ4 : public CDialogEx {
 public:
  static constexpr std::size_t kChannelCount = IDC_MQ4_ROWS.size();
  // The encoder's capacity, counted in D1 frames per second.
  static constexpr DWORD kFrameBudget = 120;

  // What a frame of this resolution costs the encoder, in D1 frames.
  static DWORD FrameWeight(DWORD resolutionCode);
  // The frame rates a channel may be offered under NTSC or PAL, ascending; a
  // channel's FPS list holds those that fit its share of the budget.
  static std::span<const DWORD> FpsCandidates(bool pal);

  CDlgMQ4();
  ~CDlgMQ4() override;

  // The estimate reads these controls directly.
  CButton m_checkAudio;
  CStatic m_labelFps;
  std::array<ChannelRow, kChannelCount> m_rows;
  CComboBox m_comboVideoType;
  CComboBox m_comboModel;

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
  void OnCh3Check();
  void OnModelChange();

  void FillResolutionLists();
  void FillCh2Resolutions();
  void RefreshFpsLists();
  void UpdateRowStates();

  // The frame rate each channel keeps across refills of its FPS list.
  StoredRates m_storedFps{};
  // The resolution code a refilled Resolution list returns to.
  std::array<std::int32_t, kChannelCount> m_defaultResolution{};

  DECLARE_MESSAGE_MAP()
};
