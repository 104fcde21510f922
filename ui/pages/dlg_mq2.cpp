#include "ui/pages/dlg_mq2.h"

#include "base/format.h"
#include "res/resources.h"
#include "ui/pages/page_lists.h"

namespace {

constexpr std::size_t kCh1 = 0;
constexpr std::size_t kCh2 = 1;

constexpr DWORD kVideoTypeNtsc = 0;

constexpr ListItem kCh1Resolutions[] = {{"VGA", kResVga}, {"720p", kRes720p}, {"1080p", kRes1080p}};
constexpr ListItem kCh2Resolutions[] = {{"D1", kResD1}};
constexpr int kInitialResolutionPosition[CDlgMQ2::kChannelCount] = {1, 0};  // "720p", "D1"
constexpr ListItem kVideoTypes[] = {{"NTSC", 0}, {"PAL", 1}};

constexpr DWORD kRates[] = {0, 1, 2, 3, 4, 5, 10, 15, 30};
constexpr std::size_t kRatesWithoutTop = 8;
constexpr DWORD kInitialFps = 10;

// CH2's D1 camera is named by its own video family; the rate stored stays the
// NTSC one.
std::string RateText(DWORD rate, bool palNames) {
  if (palNames && rate == 30) return "25";
  if (palNames && rate == 15) return "12";
  return FormatText("%d", static_cast<int>(rate));
}

}  // namespace

const MessageMap* CDlgMQ2::GetThisMessageMap() {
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

CDlgMQ2::CDlgMQ2() : CDialogEx(IDD_DLG_MQ2, BrindleResources()) {}

CDlgMQ2::~CDlgMQ2() = default;

void CDlgMQ2::DoDataExchange(CDataExchange* pDX) {
  CDialogEx::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_MQ2_AUDIO, m_checkAudio);
  BindRows(pDX, IDC_MQ2_ROWS, m_rows);
  DDX_Control(pDX, IDC_MQ2_FPS_HEADER, m_labelFps);
  DDX_Control(pDX, IDC_MQ2_VIDEO_TYPE, m_comboVideoType);
}

BOOL CDlgMQ2::OnInitDialog() {
  CDialogEx::OnInitDialog();

  for (std::size_t k = 0; k < kChannelCount; ++k) {
    ChannelRow& row = m_rows[k];
    row.comboResolution.ResetContent();
    row.comboFps.ResetContent();
    row.comboQuality.ResetContent();
    if (k == kCh1) {
      AddItems(row.comboResolution, kCh1Resolutions);
    } else {
      AddItems(row.comboResolution, kCh2Resolutions);
    }
    row.checkEnable.SetCheck(k == kCh1 ? BST_CHECKED : BST_UNCHECKED);
    row.comboResolution.SetCurSel(kInitialResolutionPosition[k]);
    m_storedFps[k] = kInitialFps;
    AddItems(row.comboQuality, kSmallModelQualityItems);
    row.comboQuality.SetCurSel(0);
  }
  AddItems(m_comboVideoType, kVideoTypes);
  m_comboVideoType.SetCurSel(0);

  RefreshFpsLists();
  UpdateRowStates();
  return TRUE;
}

void CDlgMQ2::OnResolutionChange() {
  RefreshFpsLists();
}

void CDlgMQ2::OnVideoTypeChange() {
  RefreshFpsLists();
}

void CDlgMQ2::OnFpsChange(int id) {
  const std::size_t channel = ChannelOf(IDC_MQ2_ROWS, &ChannelRowIds::fps, id);
  m_storedFps[channel] = SelectedItemData(m_rows[channel].comboFps);
  RefreshFpsLists();
}

void CDlgMQ2::OnChannelCheck() {
  UpdateRowStates();
}

void CDlgMQ2::RefreshFpsLists() {
  const bool pal = SelectedItemData(m_comboVideoType) != kVideoTypeNtsc;
  m_labelFps.SetWindowText(pal ? "PAL\nFPS" : "NTSC\nFPS");

  for (std::size_t k = 0; k < kChannelCount; ++k) {
    if (!IsChecked(m_rows[k].checkEnable)) m_storedFps[k] = 0;
  }

  for (std::size_t k = 0; k < kChannelCount; ++k) {
    ChannelRow& row = m_rows[k];
    row.comboFps.ResetContent();
    // A 1080p stream on CH1 leaves the encoder no room for 30 frames per
    // second while CH2 records as well.
    std::size_t count = std::size(kRates);
    if (SelectedItemData(row.comboResolution) == kRes1080p) count = kRatesWithoutTop;
    if (k == kCh1 && !IsChecked(m_rows[kCh2].checkEnable)) count = std::size(kRates);
    for (std::size_t i = 0; i < count; ++i) {
      AddItem(row.comboFps, RateText(kRates[i], pal && k == kCh2), kRates[i]);
    }
    SelectItemByDataOrFirst(row.comboFps, m_storedFps[k]);
  }
}

void CDlgMQ2::UpdateRowStates() {
  for (ChannelRow& row : m_rows) EnableRowControls(row, IsChecked(row.checkEnable));
  RefreshFpsLists();
}

std::string CDlgMQ2::FpsListCondition(int channel) const {
  if (channel == 1 && IsChecked(m_rows[kCh2].checkEnable)) {
    return "on channel 1 while channel 2 records";
  }
  return "on channel " + std::to_string(channel) + " under " +
         m_comboVideoType.GetLBText(m_comboVideoType.GetCurSel());
}
