#include "ui/pages/dlg_mq2.h"

#include "base/format.h"

namespace {

constexpr std::size_t kCh1 = 0;
constexpr std::size_t kCh2 = 1;

constexpr ListItem kCh1Resolutions[] = {{"VGA", kResVga}, {"720p", kRes720p}, {"1080p", kRes1080p}};
constexpr ListItem kCh2Resolutions[] = {{"D1", kResD1}};
constexpr int kInitialResolutionPosition[CDlgMQ2::kChannelCount] = {1, 0};  // "720p", "D1"

// Counts from the front of kSmallModelRates, so it relies on the top rate being the last entry.
constexpr std::size_t kRatesWithoutTop = 8;

// CH2's D1 camera is named by its own video family; the rate stored stays the
// NTSC one.
std::string RateText(DWORD rate, bool palNames) {
  // Only the text changes: under PAL an entry reads "25" but carries 30 as its data, so a stored
  // 30 finds it again after the video type changes.
  if (palNames && rate == 30) return "25";
  if (palNames && rate == 15) return "12";
  return FormatText("%d", static_cast<int>(rate));
}

}  // namespace

const MessageMap* CDlgMQ2::GetThisMessageMap() {
  // Each range runs from CH1's control number to CH2's, so no unrelated control may have a number
  // in between.
  static constexpr MessageMapEntry entries[] = {
      MapCommandRange<&CDlgMQ2::OnResolutionChange>(CBN_SELCHANGE, IDC_MQ2_ROWS[kCh1].resolution,
                                                    IDC_MQ2_ROWS[kCh2].resolution),
      MapCommand<&CDlgMQ2::OnVideoTypeChange>(CBN_SELCHANGE, IDC_MQ2_VIDEO_TYPE),
      MapCommandRange<&CDlgMQ2::OnFpsChange>(CBN_SELCHANGE, IDC_MQ2_ROWS[kCh1].fps,
                                             IDC_MQ2_ROWS[kCh2].fps),
      MapCommandRange<&CDlgMQ2::OnChannelCheck>(BN_CLICKED, IDC_MQ2_ROWS[kCh1].check,
                                                IDC_MQ2_ROWS[kCh2].check),
  };
  static constexpr MessageMap map{&CDialogEx::GetThisMessageMap, entries};
  return &map;
}

const MessageMap* CDlgMQ2::GetMessageMap() const {
  return GetThisMessageMap();
}

CDlgMQ2::CDlgMQ2() : CSmallModelPage(IDD_DLG_MQ2, IDC_MQ2_ROWS, IDC_MQ2_AUDIO) {}

CDlgMQ2::~CDlgMQ2() = default;

void CDlgMQ2::DoDataExchange(CDataExchange* pDX) {
  CSmallModelPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_MQ2_FPS_HEADER, m_labelFps);
  DDX_Control(pDX, IDC_MQ2_VIDEO_TYPE, m_comboVideoType);
}

BOOL CDlgMQ2::OnInitDialog() {
  CDialogEx::OnInitDialog();

  for (std::size_t k = 0; k < kChannelCount; ++k) {
    InitRow(k, k == kCh1 ? std::span<const ListItem>(kCh1Resolutions) : kCh2Resolutions,
            kInitialResolutionPosition[k], k == kCh1, 0);
  }
  // The video type needs its entries and selection before RefreshFpsLists reads it.
  AddItems(m_comboVideoType, kSmallModelVideoTypes);
  m_comboVideoType.SetCurSel(0);

  RefreshFpsLists();
  UpdateRowStates();
  return TRUE;
}

void CDlgMQ2::OnVideoTypeChange() {
  RefreshFpsLists();
}

void CDlgMQ2::RefreshFpsLists() {
  const bool pal = IsPalSelected(m_comboVideoType);
  ShowRateFamily(m_labelFps, pal);

  StoreZeroForClearChannels();

  for (std::size_t k = 0; k < kChannelCount; ++k) {
    ChannelRow& row = m_rows[k];
    row.comboFps.ResetContent();
    // A 1080p stream on CH1 leaves the encoder no room for 30 frames per
    // second while CH2 records as well.
    std::size_t count = std::size(kSmallModelRates);
    if (SelectedData(row.comboResolution) == kRes1080p) count = kRatesWithoutTop;
    if (k == kCh1 && !IsChecked(m_rows[kCh2].checkEnable)) count = std::size(kSmallModelRates);
    for (std::size_t i = 0; i < count; ++i) {
      const DWORD rate = kSmallModelRates[i];
      AddItem(row.comboFps, RateText(rate, pal && k == kCh2), rate);
    }
    SelectItemByDataOrFirst(row.comboFps, m_storedFps[k]);
  }
}

std::string CDlgMQ2::FpsListCondition(int channel) const {
  // Tests only CH2's box, so the text names channel 2 even when CH1 is below 1080p and has its
  // full list.
  if (channel == 1 && IsChecked(m_rows[kCh2].checkEnable)) {
    return "on channel 1 while channel 2 records";
  }
  return FpsListConditionUnder(channel, m_comboVideoType);
}

std::vector<std::string> CDlgMQ2::ListsCutByOtherChannels(int channel) const {
  const CComboBox& rates = m_rows[kCh1].comboFps;
  if (channel != 1 || !IsChecked(m_rows[kCh2].checkEnable) ||
      SelectedData(m_rows[kCh1].comboResolution) != kRes1080p || rates.GetCount() == 0) {
    return {};
  }
  return {"goes up to " + rates.GetLBText(rates.GetCount() - 1) +
          " fps at 1080p while channel 2 records"};
}
