#include "ui/pages/dlg_trv8010.h"

#include <span>

#include "res/resources.h"
#include "ui/pages/eight_channel_lists.h"

namespace {

// In "8ch Mode" the encoder cannot run a 720p or 1080p channel faster than 15
// frames per second, so those rows lose the last entry (30).
constexpr int kFullFpsCount = 9;
constexpr int kCappedFpsCount = 8;

// Only the odd channels (CH1, CH3, CH5, CH7) can run at 1080p.
bool Offers1080p(int row) {
  return row % 2 == 0;
}

// In "4ch RealTime Mode" the recorder runs CH1 to CH4 only.
constexpr int kRealTimeChannels = 4;

}  // namespace

const MessageMap* CDlgTRV8010::GetThisMessageMap() {
  static constexpr MessageMapEntry entries[] = {
      MapCommandRange<&CDlgTRV8010::OnResolutionChange>(
          CBN_SELCHANGE, IDC_TRV8010_ROWS.front().resolution, IDC_TRV8010_ROWS.back().resolution),
      MapCommand<&CDlgTRV8010::OnSchemaChange>(CBN_SELCHANGE, IDC_TRV8010_SCHEMA),
      MapCommandRange<&CDlgTRV8010::OnChannelCheck>(BN_CLICKED, IDC_TRV8010_ROWS.front().check,
                                                    IDC_TRV8010_ROWS.back().check),
  };
  static constexpr MessageMap map{&CDialogEx::GetThisMessageMap, entries};
  return &map;
}

const MessageMap* CDlgTRV8010::GetMessageMap() const {
  return GetThisMessageMap();
}

CDlgTRV8010::CDlgTRV8010() : CDevicePage(IDD_DLG_TRV8010, BrindleResources()) {}

CDlgTRV8010::~CDlgTRV8010() = default;

void CDlgTRV8010::DoDataExchange(CDataExchange* pDX) {
  CDialogEx::DoDataExchange(pDX);
  BindRows(pDX, IDC_TRV8010_ROWS, m_rows);
  DDX_Control(pDX, IDC_TRV8010_SCHEMA, m_comboSchema);
}

BOOL CDlgTRV8010::OnInitDialog() {
  CDialogEx::OnInitDialog();

  for (int i = 0; i < kChannelCount; ++i) {
    InitEightChannelRow(m_rows[static_cast<size_t>(i)], Offers1080p(i) ? 6 : 5);
  }

  AddItem(m_comboSchema, "8ch Mode", kSchema8ch);
  AddItem(m_comboSchema, "4ch RealTime Mode", kSchema4chRealTime);
  m_comboSchema.SetCurSel(0);

  RefreshFpsLists();
  return TRUE;
}

void CDlgTRV8010::OnResolutionChange() {
  RefreshFpsLists();
}

void CDlgTRV8010::OnChannelCheck() {
  UpdateRowStates();
}

void CDlgTRV8010::OnSchemaChange() {
  RefreshFpsLists();
  UpdateRowStates();
  const bool realTime = SelectedData(m_comboSchema) != kSchema8ch;
  for (int i = kRealTimeChannels; i < kChannelCount; ++i) {
    CButton& check = m_rows[static_cast<size_t>(i)].checkEnable;
    // Back in "8ch Mode" these channels may record again, but only once the
    // user switches them on.
    if (realTime) check.SetCheck(BST_UNCHECKED);
    check.EnableWindow(realTime ? FALSE : TRUE);
  }
}

// The frame-rate lists keep the selected position; a row that loses 30 falls
// back to 15, the last entry left.
void CDlgTRV8010::RefreshFpsLists() {
  const DWORD schema = SelectedData(m_comboSchema);
  for (int i = 0; i < kChannelCount; ++i) {
    AudioChannelRow& row = m_rows[static_cast<size_t>(i)];
    const DWORD resolution = SelectedData(row.comboResolution);
    const int position = row.comboFps.GetCurSel();

    const bool capped = schema == kSchema8ch && (resolution == kRes720p || resolution == kRes1080p);
    const int count = capped ? kCappedFpsCount : kFullFpsCount;
    row.comboFps.ResetContent();
    FillFpsList(row.comboFps, std::span(kEightChannelFpsTable).first(count));
    row.comboFps.SetCurSel(position == kFullFpsCount - 1 && capped ? count - 1 : position);

    if (i + 1 == kChannelCount) continue;
    CButton& next = m_rows[static_cast<size_t>(i) + 1].checkEnable;
    if (resolution == kRes1080p) {
      // A 1080p stream takes the encoder of the next channel, so that channel
      // is switched off and cannot be switched on.
      next.SetCheck(BST_UNCHECKED);
      UpdateRowStates();
      next.EnableWindow(FALSE);
    } else if (schema == kSchema8ch || i + 1 < kRealTimeChannels) {
      // The channel may record again, once the user switches it on.
      next.EnableWindow(TRUE);
    }
  }
}

void CDlgTRV8010::UpdateRowStates() {
  const bool realTime = SelectedData(m_comboSchema) != kSchema8ch;
  for (int i = 0; i < kChannelCount; ++i) {
    AudioChannelRow& row = m_rows[static_cast<size_t>(i)];
    const bool active = IsChecked(row.checkEnable) && !(realTime && i >= kRealTimeChannels);
    if (!active && SelectedData(row.comboResolution) == kRes1080p) {
      // A channel that does not record holds no encoder in reserve. Its frame
      // rates and its neighbour wait for the next rebuild of the lists.
      int fallback = 0;
      for (int k = 0; k < row.comboResolution.GetCount(); ++k) {
        if (static_cast<DWORD>(row.comboResolution.GetItemData(k)) == kRes720p) {
          fallback = k;
          break;
        }
      }
      row.comboResolution.SetCurSel(fallback);
    }
    EnableRowControls(row, active);
  }
}

std::string CDlgTRV8010::WhyChannelCannotRecord(int channel) const {
  const int row = channel - 1;
  if (SelectedData(m_comboSchema) != kSchema8ch && row >= kRealTimeChannels) {
    return "in " + m_comboSchema.GetLBText(m_comboSchema.GetCurSel());
  }
  if (row > 0 && row < kChannelCount &&
      SelectedData(m_rows[static_cast<size_t>(row - 1)].comboResolution) == kRes1080p) {
    return "while channel " + std::to_string(channel - 1) + " is at 1080p";
  }
  return {};
}

std::string CDlgTRV8010::FpsListCondition(int) const {
  return "in " + m_comboSchema.GetLBText(m_comboSchema.GetCurSel());
}
