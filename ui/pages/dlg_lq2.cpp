/*
 * Runs the LQ2 page, whose two channels start alike and share one fixed list of rates. Setup fills
 * each row, then builds the rate lists and sets the row states. The rate lists are rebuilt from
 * scratch on each refresh, so the chosen rate has to survive in m_storedFps.
 */
#include "ui/pages/dlg_lq2.h"

namespace {

constexpr ListItem kResolutions[] = {{"720p", kRes720p}, {"1080p", kRes1080p}};
// An index into kResolutions, not a ResolutionCode, so it must follow any change of order there.
constexpr int kInitialResolutionPosition = 1;  // "1080p"
constexpr int kInitialQualityPosition = 1;     // "High"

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

CDlgLQ2::CDlgLQ2() : CSmallModelPage(IDD_DLG_LQ2, IDC_LQ2_ROWS, IDC_LQ2_AUDIO) {}

CDlgLQ2::~CDlgLQ2() = default;

BOOL CDlgLQ2::OnInitDialog() {
  CDialogEx::OnInitDialog();

  for (std::size_t k = 0; k < kChannelCount; ++k) {
    InitRow(k, kResolutions, kInitialResolutionPosition, true, kInitialQualityPosition);
  }

  RefreshFpsLists();
  UpdateRowStates();
  return TRUE;
}

// Every channel is offered every rate, whatever its resolution.
void CDlgLQ2::RefreshFpsLists() {
  // Comes before the loop, which selects from m_storedFps.
  StoreZeroForClearChannels();
  for (std::size_t k = 0; k < kChannelCount; ++k) {
    CComboBox& list = m_rows[k].comboFps;
    list.ResetContent();
    AddRates(list, kSmallModelRates);
    // Emptying the list dropped its selection; a stored rate that is not in the list gives way to
    // the first entry.
    SelectItemByDataOrFirst(list, m_storedFps[k]);
  }
}
