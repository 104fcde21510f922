#include "ui/pages/dlg_trv8110.h"

#include <span>

#include "res/resources.h"
#include "ui/pages/eight_channel_lists.h"

namespace {

// "3M" and "4M" on CH1 to CH4, "5M" on CH1 and CH2 only.
int ResolutionCount(int row) {
  if (row < 2) return 9;
  if (row < 4) return 8;
  return 6;
}

// The frame rates each resolution can be recorded at. The multi-megapixel
// lists show their rates as plain numbers, 15 included; the estimate still
// counts 15 as 12 in the PAL family.
constexpr FpsEntry kFps5M[] = {{1, "%d"}, {2, "%d"}, {3, "%d"}, {4, "%d"},
                               {5, "%d"}, {6, "%d"}, {12, "%d"}};
constexpr FpsEntry kFps3M[] = {{1, "%d"}, {2, "%d"}, {3, "%d"}, {4, "%d"},
                               {5, "%d"}, {6, "%d"}, {9, "%d"}, {18, "%d"}};
constexpr FpsEntry kFps4M[] = {{1, "%d"}, {2, "%d"}, {3, "%d"},  {4, "%d"},
                               {5, "%d"}, {6, "%d"}, {10, "%d"}, {15, "%d"}};

// CH5 to CH8 record 1080p at no more than 15 (12) frames per second.
std::span<const FpsEntry> FpsEntriesFor(DWORD resolution, int row) {
  switch (resolution) {
    case kRes5M: return kFps5M;
    case kRes3M: return kFps3M;
    case kRes4M: return kFps4M;
    case kRes1080p:
      if (row >= 4) return std::span(kEightChannelFpsTable).first(8);
      break;
    default: break;
  }
  return kEightChannelFpsTable;
}

}  // namespace

const MessageMap* CDlgTRV8110::GetThisMessageMap() {
  static constexpr MessageMapEntry entries[] = {
      MapCommandRange<&CDlgTRV8110::OnResolutionChange>(
          CBN_SELCHANGE, IDC_TRV8110_ROWS.front().resolution, IDC_TRV8110_ROWS.back().resolution),
      MapCommandRange<&CDlgTRV8110::OnChannelCheck>(BN_CLICKED, IDC_TRV8110_ROWS.front().check,
                                                    IDC_TRV8110_ROWS.back().check),
  };
  static constexpr MessageMap map{&CDialogEx::GetThisMessageMap, entries};
  return &map;
}

const MessageMap* CDlgTRV8110::GetMessageMap() const {
  return GetThisMessageMap();
}

CDlgTRV8110::CDlgTRV8110() : CDevicePage(IDD_DLG_TRV8110, BrindleResources()) {}

CDlgTRV8110::~CDlgTRV8110() = default;

void CDlgTRV8110::DoDataExchange(CDataExchange* pDX) {
  CDialogEx::DoDataExchange(pDX);
  BindRows(pDX, IDC_TRV8110_ROWS, m_rows);
}

BOOL CDlgTRV8110::OnInitDialog() {
  CDialogEx::OnInitDialog();

  for (int i = 0; i < kChannelCount; ++i) {
    InitEightChannelRow(m_rows[static_cast<size_t>(i)], ResolutionCount(i));
  }

  RefreshFpsLists();
  return TRUE;
}

void CDlgTRV8110::OnResolutionChange() {
  RefreshFpsLists();
}

void CDlgTRV8110::OnChannelCheck() {
  UpdateRowStates();
}

// Each row keeps its frame rate, or the fastest one below it that its new
// resolution still allows.
void CDlgTRV8110::RefreshFpsLists() {
  for (int i = 0; i < kChannelCount; ++i) {
    AudioChannelRow& row = m_rows[static_cast<size_t>(i)];
    const DWORD resolution = SelectedData(row.comboResolution);
    const DWORD rate = SelectedData(row.comboFps);
    row.comboFps.ResetContent();
    FillFpsList(row.comboFps, FpsEntriesFor(resolution, i));
    SelectItemByData(row.comboFps, rate);
  }
}

void CDlgTRV8110::UpdateRowStates() {
  for (AudioChannelRow& row : m_rows) EnableRowControls(row, IsChecked(row.checkEnable));
}
