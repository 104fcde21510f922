#include "ui/pages/dlg_lq2.h"

#include "base/format.h"
#include "res/resources.h"
#include "ui/pages/page_lists.h"

namespace {

constexpr ListItem kResolutions[] = {{"720p", kRes720p}, {"1080p", kRes1080p}};
constexpr int kInitialResolutionPosition = 1;  // "1080p"
constexpr int kInitialQualityPosition = 1;     // "High"

constexpr DWORD kRates[] = {0, 1, 2, 3, 4, 5, 10, 15, 30};
constexpr DWORD kInitialFps = 10;

}  // namespace

const MessageMap* CDlgLQ2::GetThisMessageMap() {
  static constexpr MessageMapEntry entries[] = {
      MapCommand<&CDlgLQ2::OnResolutionChange>(CBN_SELCHANGE, IDC_LQ2_ROWS[0].resolution),
      MapCommand<&CDlgLQ2::OnResolutionChange>(CBN_SELCHANGE, IDC_LQ2_ROWS[1].resolution),
      MapCommand<&CDlgLQ2::OnFpsChange>(CBN_SELCHANGE, IDC_LQ2_ROWS[0].fps),
      MapCommand<&CDlgLQ2::OnFpsChange>(CBN_SELCHANGE, IDC_LQ2_ROWS[1].fps),
      MapCommand<&CDlgLQ2::OnChannelCheck>(BN_CLICKED, IDC_LQ2_ROWS[0].check),
      MapCommand<&CDlgLQ2::OnChannelCheck>(BN_CLICKED, IDC_LQ2_ROWS[1].check),
  };
  static constexpr MessageMap map{&CDialogEx::GetThisMessageMap, entries};
  return &map;
}

const MessageMap* CDlgLQ2::GetMessageMap() const {
  return GetThisMessageMap();
}

CDlgLQ2::CDlgLQ2() : CDialogEx(IDD_DLG_LQ2, BrindleResources()) {}

CDlgLQ2::~CDlgLQ2() = default;

void CDlgLQ2::DoDataExchange(CDataExchange* pDX) {
  CDialogEx::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_LQ2_AUDIO, m_checkAudio);
  BindRows(pDX, IDC_LQ2_ROWS, m_rows);
}

BOOL CDlgLQ2::OnInitDialog() {
  CDialogEx::OnInitDialog();

  for (std::size_t k = 0; k < kChannelCount; ++k) {
    ChannelRow& row = m_rows[k];
    row.comboResolution.ResetContent();
    row.comboFps.ResetContent();
    row.comboQuality.ResetContent();
    AddItems(row.comboResolution, kResolutions);
    row.checkEnable.SetCheck(BST_CHECKED);
    row.comboResolution.SetCurSel(kInitialResolutionPosition);
    m_storedFps[k] = kInitialFps;
    AddItems(row.comboQuality, kSmallModelQualityItems);
    row.comboQuality.SetCurSel(kInitialQualityPosition);
  }

  RefreshFpsLists();
  UpdateRowStates();
  return TRUE;
}

void CDlgLQ2::OnResolutionChange() {
  RefreshFpsLists();
}

// A chosen rate is stored so that the next refill selects it again instead of
// the rate the page started with.
void CDlgLQ2::OnFpsChange(int id) {
  const std::size_t channel = ChannelOf(IDC_LQ2_ROWS, &ChannelRowIds::fps, id);
  m_storedFps[channel] = SelectedItemData(m_rows[channel].comboFps);
  RefreshFpsLists();
}

void CDlgLQ2::OnChannelCheck() {
  UpdateRowStates();
}

void CDlgLQ2::RefreshFpsLists() {
  for (std::size_t k = 0; k < kChannelCount; ++k) {
    if (!IsChecked(m_rows[k].checkEnable)) m_storedFps[k] = 0;
  }
  for (std::size_t k = 0; k < kChannelCount; ++k) {
    CComboBox& list = m_rows[k].comboFps;
    list.ResetContent();
    for (DWORD rate : kRates) AddItem(list, FormatText("%d", static_cast<int>(rate)), rate);
    SelectItemByDataOrFirst(list, m_storedFps[k]);
  }
}

void CDlgLQ2::UpdateRowStates() {
  for (ChannelRow& row : m_rows) EnableRowControls(row, IsChecked(row.checkEnable));
  RefreshFpsLists();
}
