#include "ui/pages/dlg_mq4.h"

#include <algorithm>

namespace {

constexpr std::size_t kCh2 = 1;
constexpr std::size_t kCh3 = 2;

constexpr DWORD kModelMQ4X = 1;

// What every checked channel falls back to when a change overdraws the budget.
constexpr DWORD kResetFpsMQ4 = 10;
constexpr DWORD kResetFpsMQ4X = 5;

constexpr DWORD kPalRates[] = {0, 1, 2, 3, 4, 5, 10, 12, 25};
// A position in the rate list, whose entry must match kInitialFps.
constexpr int kInitialFpsPosition = 6;  // "10"

constexpr ListItem kResolutions[] = {{"D1", kResD1}, {"720p", kRes720p}, {"1080p", kRes1080p}};
constexpr ListItem kModels[] = {{"MQ4", 0}, {"MQ4X", 1}};

// Which of "D1", "720p", "1080p" each channel's input takes. The MQ4's CH2
// depends on CH3 as well (see FillCh2Resolutions), so it is left empty here.
struct Offer {
  bool d1;
  bool hd720;
  bool hd1080;
};
// With frame weights 4, 2 and 1, the heaviest MQ4 setup is 4 + 4 + 1 = 9 with CH3 off, or 4 + 2 +
// 2 + 1 = 9 with it on; the MQ4X reaches 4 + 2 + 2 + 2 = 10. A wider offer raises these sums, on
// which the reset rates depend.
constexpr Offer kMQ4Offers[CDlgMQ4::kChannelCount] = {
    {true, true, true}, {false, false, false}, {true, true, false}, {true, false, false}};
constexpr Offer kMQ4XOffers[CDlgMQ4::kChannelCount] = {
    {false, true, true}, {false, true, false}, {false, true, false}, {true, true, false}};

bool Offers(const Offer& offer, DWORD code) {
  switch (code) {
    case kResD1: return offer.d1;
    case kRes720p: return offer.hd720;
    case kRes1080p: return offer.hd1080;
    default: return false;
  }
}

// NTSC and PAL cameras run at 30/15 and 25/12 frames per second.
DWORD ToVideoType(DWORD fps, bool pal) {
  // The two families map onto each other, so 30 becomes 25 and returns to 30. Rates outside these
  // pairs are common to both and pass unchanged.
  if (pal) {
    if (fps == 30) return 25;
    if (fps == 15) return 12;
  } else {
    if (fps == 25) return 30;
    if (fps == 12) return 15;
  }
  return fps;
}

}  // namespace

// A 720p frame costs the encoder two D1 frames, a 1080p frame four.
DWORD CDlgMQ4::FrameWeight(DWORD resolutionCode) {
  if (resolutionCode == kRes1080p) return 4;
  if (resolutionCode == kRes720p) return 2;
  return 1;
}

std::span<const DWORD> CDlgMQ4::FpsCandidates(bool pal) {
  if (pal) return kPalRates;
  return kSmallModelRates;
}

const MessageMap* CDlgMQ4::GetThisMessageMap() {
  // CH3's box has an entry of its own because it also changes CH2's resolutions; that is why the
  // check range stops at CH2.
  static constexpr MessageMapEntry entries[] = {
      MapCommandRange<&CDlgMQ4::OnResolutionChange>(CBN_SELCHANGE, IDC_MQ4_ROWS[0].resolution,
                                                    IDC_MQ4_ROWS[3].resolution),
      MapCommand<&CDlgMQ4::OnVideoTypeChange>(CBN_SELCHANGE, IDC_MQ4_VIDEO_TYPE),
      MapCommandRange<&CDlgMQ4::OnFpsChange>(CBN_SELCHANGE, IDC_MQ4_ROWS[0].fps,
                                             IDC_MQ4_ROWS[3].fps),
      MapCommandRange<&CDlgMQ4::OnChannelCheck>(BN_CLICKED, IDC_MQ4_ROWS[0].check,
                                                IDC_MQ4_ROWS[1].check),
      MapCommand<&CDlgMQ4::OnCh3Check>(BN_CLICKED, IDC_MQ4_ROWS[2].check),
      MapCommand<&CDlgMQ4::OnChannelCheck>(BN_CLICKED, IDC_MQ4_ROWS[3].check),
      MapCommand<&CDlgMQ4::OnModelChange>(CBN_SELCHANGE, IDC_MQ4_MODEL),
  };
  static constexpr MessageMap map{&CDialogEx::GetThisMessageMap, entries};
  return &map;
}

const MessageMap* CDlgMQ4::GetMessageMap() const {
  return GetThisMessageMap();
}

CDlgMQ4::CDlgMQ4() : CSmallModelPage(IDD_DLG_MQ4, IDC_MQ4_ROWS, IDC_MQ4_AUDIO) {}

CDlgMQ4::~CDlgMQ4() = default;

void CDlgMQ4::DoDataExchange(CDataExchange* pDX) {
  CSmallModelPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_MQ4_FPS_HEADER, m_labelFps);
  DDX_Control(pDX, IDC_MQ4_VIDEO_TYPE, m_comboVideoType);
  DDX_Control(pDX, IDC_MQ4_MODEL, m_comboModel);
}

BOOL CDlgMQ4::OnInitDialog() {
  CDialogEx::OnInitDialog();

  for (std::size_t k = 0; k < kChannelCount; ++k) {
    ChannelRow& row = m_rows[k];
    row.comboFps.ResetContent();
    row.comboQuality.ResetContent();
    row.checkEnable.SetCheck(k <= kCh2 ? BST_CHECKED : BST_UNCHECKED);
    // The full list goes in first, since RefreshFpsLists takes each channel's rate from the list's
    // selection.
    AddRates(row.comboFps, kSmallModelRates);
    row.comboFps.SetCurSel(kInitialFpsPosition);
    m_storedFps[k] = kInitialFps;
    AddItems(row.comboQuality, kSmallModelQualityItems);
    row.comboQuality.SetCurSel(0);
  }
  AddItems(m_comboVideoType, kSmallModelVideoTypes);
  m_comboVideoType.SetCurSel(0);
  AddItems(m_comboModel, kModels);
  m_comboModel.SetCurSel(0);
  // Each of these is offered by both models, so switching the model always finds an entry to
  // select.
  m_defaultResolution = {kRes720p, kRes720p, kRes720p, kResD1};

  FillResolutionLists();
  FillCh2Resolutions();
  RefreshFpsLists();
  UpdateRowStates();
  return TRUE;
}

void CDlgMQ4::OnVideoTypeChange() {
  RefreshFpsLists();
}

void CDlgMQ4::OnCh3Check() {
  // CH2 gains or loses 1080p with this box.
  FillCh2Resolutions();
  UpdateRowStates();
}

// The FPS lists keep what they offer until the next refill.
void CDlgMQ4::OnModelChange() {
  FillResolutionLists();
  // Must follow FillResolutionLists, which leaves CH2's list empty on the MQ4.
  FillCh2Resolutions();
}

void CDlgMQ4::FillResolutionLists() {
  const bool mq4x = SelectedData(m_comboModel) == kModelMQ4X;
  for (std::size_t k = 0; k < kChannelCount; ++k) {
    CComboBox& list = m_rows[k].comboResolution;
    list.ResetContent();
    const Offer& offer = mq4x ? kMQ4XOffers[k] : kMQ4Offers[k];
    for (const ListItem& e : kResolutions) {
      if (Offers(offer, e.data)) AddItem(list, e.text, e.data);
    }
    SelectItemByData(list, static_cast<DWORD>(m_defaultResolution[k]));
  }
}

// On the MQ4, a 1080p stream on CH2 takes the input that CH3 would use.
void CDlgMQ4::FillCh2Resolutions() {
  if (SelectedData(m_comboModel) == kModelMQ4X) return;
  const bool ch3Records = IsChecked(m_rows[kCh3].checkEnable);
  CComboBox& list = m_rows[kCh2].comboResolution;
  list.ResetContent();
  AddItem(list, "D1", kResD1);
  AddItem(list, "720p", kRes720p);
  if (!ch3Records) AddItem(list, "1080p", kRes1080p);
  SelectItemByData(list, static_cast<DWORD>(m_defaultResolution[kCh2]));
}

void CDlgMQ4::RefreshFpsLists() {
  const bool pal = IsPalSelected(m_comboVideoType);
  const bool mq4x = SelectedData(m_comboModel) == kModelMQ4X;
  ShowRateFamily(m_labelFps, pal);

  std::array<DWORD, kChannelCount> weight{};
  for (std::size_t k = 0; k < kChannelCount; ++k) {
    ChannelRow& row = m_rows[k];
    m_storedFps[k] = SelectedData(row.comboFps);
    row.comboFps.ResetContent();
    if (!IsChecked(row.checkEnable)) {
      m_storedFps[k] = 0;
      weight[k] = 1;
    } else {
      m_storedFps[k] = ToVideoType(m_storedFps[k], pal);
      weight[k] = FrameWeight(SelectedData(row.comboResolution));
    }
  }

  DWORD load = 0;
  for (std::size_t k = 0; k < kChannelCount; ++k) load += m_storedFps[k] * weight[k];
  if (load > kFrameBudget) {
    for (std::size_t k = 0; k < kChannelCount; ++k) {
      const bool checked = IsChecked(m_rows[k].checkEnable);
      m_storedFps[k] = !checked ? 0 : (mq4x ? kResetFpsMQ4X : kResetFpsMQ4);
    }
  }

  // The weights of the checked channels add up to at most 9 on the MQ4 and 10
  // on the MQ4X, so after the reset no channel's share is overdrawn and each
  // stored rate is within its own room.
  const std::span<const DWORD> rates = FpsCandidates(pal);
  for (std::size_t k = 0; k < kChannelCount; ++k) {
    DWORD others = 0;
    for (std::size_t j = 0; j < kChannelCount; ++j) {
      if (j != k) others += m_storedFps[j] * weight[j];
    }
    const DWORD room = (kFrameBudget - others) / weight[k];
    CComboBox& list = m_rows[k].comboFps;
    for (DWORD rate : rates) {
      if (rate <= room) AddRate(list, rate);
    }
    SelectItemByDataOrFirst(list, m_storedFps[k]);
  }
}

DWORD CDlgMQ4::FrameLoadOf(const ChannelRow& row) const {
  if (!IsChecked(row.checkEnable) || row.comboFps.GetCurSel() < 0 ||
      row.comboResolution.GetCurSel() < 0) {
    return 0;
  }
  return SelectedData(row.comboFps) * FrameWeight(SelectedData(row.comboResolution));
}

DWORD CDlgMQ4::FrameLoad() const {
  DWORD load = 0;
  for (const ChannelRow& row : m_rows) load += FrameLoadOf(row);
  return load;
}

std::vector<std::string> CDlgMQ4::ListsCutByOtherChannels(int channel) const {
  std::vector<std::string> cut;
  const std::size_t k = static_cast<std::size_t>(channel - 1);
  if (k == kCh2 && SelectedData(m_comboModel) != kModelMQ4X &&
      IsChecked(m_rows[kCh3].checkEnable)) {
    cut.emplace_back("is offered no 1080p while channel 3 records");
  }
  // The rates offered are always the first of the candidates: fewer than all
  // of them is the budget's doing.
  const ChannelRow& row = m_rows[k];
  const int offered = row.comboFps.GetCount();
  const std::size_t candidates = FpsCandidates(IsPalSelected(m_comboVideoType)).size();
  if (offered > 0 && static_cast<std::size_t>(offered) < candidates) {
    const std::string limit = offered == 1
                                  ? "is offered only 0 fps"
                                  : "goes up to " + row.comboFps.GetLBText(offered - 1) + " fps";
    cut.push_back(limit + ": the other channels use " +
                  std::to_string(FrameLoad() - FrameLoadOf(row)) + " of the frame budget of " +
                  std::to_string(kFrameBudget) + " D1 frames per second");
  }
  return cut;
}

std::string CDlgMQ4::FpsListCondition(int channel) const {
  return FpsListConditionUnder(channel, m_comboVideoType);
}

std::string CDlgMQ4::FrameBudgetRefusal(int channel, std::uint32_t rate) const {
  const std::span<const DWORD> candidates = FpsCandidates(IsPalSelected(m_comboVideoType));
  if (std::find(candidates.begin(), candidates.end(), rate) == candidates.end()) return {};
  const ChannelRow& row = m_rows[static_cast<std::size_t>(channel - 1)];
  const DWORD load = FrameLoad() + rate * FrameWeight(SelectedData(row.comboResolution));
  return "the frame budget of " + std::to_string(kFrameBudget) +
         " D1 frames per second is exceeded (load " + std::to_string(load) + ")";
}
