#include "ui/pages/dlg_trv8010.h"

#include <span>

#include "res/resource.h"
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
      MapCommandRange<&CDlgTRV8010::OnResolutionChange>(CBN_SELCHANGE, kIdResolution,
                                                        kIdResolution + kChannelCount - 1),
      MapCommand<&CDlgTRV8010::OnSchemaChange>(CBN_SELCHANGE, kIdSchema),
      MapCommandRange<&CDlgTRV8010::OnChannelCheck>(BN_CLICKED, kIdCheckEnable,
                                                    kIdCheckEnable + kChannelCount - 1),
  };
  static constexpr MessageMap map{&CDialogEx::GetThisMessageMap, entries};
  return &map;
}

const MessageMap* CDlgTRV8010::GetMessageMap() const {
  return GetThisMessageMap();
}

CDlgTRV8010::CDlgTRV8010() : CDialogEx(IDD_DLG_TRV8010) {}

CDlgTRV8010::~CDlgTRV8010() = default;

void CDlgTRV8010::DoDataExchange(CDataExchange* pDX) {
  CDialogEx::DoDataExchange(pDX);
  for (int i = 0; i < kChannelCount; ++i) {
    AudioChannelRow& row = m_rows[static_cast<size_t>(i)];
    DDX_Control(pDX, kIdCheckEnable + i, row.checkEnable);
    DDX_Control(pDX, kIdResolution + i, row.comboResolution);
    DDX_Control(pDX, kIdFps + i, row.comboFps);
    DDX_Control(pDX, kIdQuality + i, row.comboQuality);
    DDX_Control(pDX, kIdAudio + i, row.checkAudio);
  }
  DDX_Control(pDX, kIdSchema, m_comboSchema);
}

BOOL CDlgTRV8010::OnInitDialog() {
  CDialogEx::OnInitDialog();

  for (int i = 0; i < kChannelCount; ++i) {
    AudioChannelRow& row = m_rows[static_cast<size_t>(i)];
    row.comboFps.ResetContent();
    row.comboQuality.ResetContent();
    row.comboResolution.ResetContent();
    row.checkEnable.SetCheck(BST_CHECKED);
    row.checkAudio.SetCheck(BST_UNCHECKED);

    FillResolutionList(row.comboResolution, Offers1080p(i) ? 6 : 5);
    row.comboResolution.SetCurSel(kDefaultResolutionPosition);
    FillPlainFpsList(row.comboFps);
    row.comboFps.SetCurSel(kDefaultFpsPosition);
    FillQualityList(row.comboQuality);
    row.comboQuality.SetCurSel(kDefaultQualityPosition);
  }

  m_comboSchema.SetItemData(m_comboSchema.AddString("8ch Mode"), kSchema8ch);
  m_comboSchema.SetItemData(m_comboSchema.AddString("4ch RealTime Mode"), kSchema4chRealTime);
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
  const bool realTime = SelectedItemData(m_comboSchema) != kSchema8ch;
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
  const DWORD schema = SelectedItemData(m_comboSchema);
  for (int i = 0; i < kChannelCount; ++i) {
    AudioChannelRow& row = m_rows[static_cast<size_t>(i)];
    const DWORD resolution = SelectedItemData(row.comboResolution);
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
  const bool realTime = SelectedItemData(m_comboSchema) != kSchema8ch;
  for (int i = 0; i < kChannelCount; ++i) {
    AudioChannelRow& row = m_rows[static_cast<size_t>(i)];
    const bool active =
        row.checkEnable.GetCheck() != BST_UNCHECKED && !(realTime && i >= kRealTimeChannels);
    if (!active && SelectedItemData(row.comboResolution) == kRes1080p) {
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
    const BOOL enable = active ? TRUE : FALSE;
    row.comboResolution.EnableWindow(enable);
    row.comboFps.EnableWindow(enable);
    row.comboQuality.EnableWindow(enable);
    row.checkAudio.EnableWindow(enable);
  }
}
