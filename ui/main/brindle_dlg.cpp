#include "ui/main/brindle_dlg.h"

#include "estimate/calculation.h"
#include "estimate/disk_size.h"
#include "res/resource.h"
#include "ui/main/about_dlg.h"

namespace {

constexpr const char* kTabTexts[] = {"TRV8010", "TRV8110", "MQ4/MQ4X", "MQ2", "LQ2"};
constexpr int kTabCount = 5;

}  // namespace

const MessageMap* CBrindleDlg::GetThisMessageMap() {
  static constexpr MessageMapEntry entries[] = {
      MapMessage<&CBrindleDlg::OnSysCommand>(WM_SYSCOMMAND),
      MapMessage<&CBrindleDlg::OnPaint>(WM_PAINT),
      MapMessage<&CBrindleDlg::OnQueryDragIcon>(WM_QUERYDRAGICON),
      MapNotify<&CBrindleDlg::OnTabSelChange>(TCN_SELCHANGE, IDC_TAB_MODELS),
      MapNotify<&CBrindleDlg::OnTabSelChanging>(TCN_SELCHANGING, IDC_TAB_MODELS),
      MapMessage<&CBrindleDlg::OnClose>(WM_CLOSE),
      MapCommand<&CBrindleDlg::OnCalculation>(BN_CLICKED, IDC_BUTTON_CALCULATION),
  };
  static constexpr MessageMap map{&CDialogEx::GetThisMessageMap, entries};
  return &map;
}

const MessageMap* CBrindleDlg::GetMessageMap() const {
  return GetThisMessageMap();
}

CBrindleDlg::CBrindleDlg() : CDialogEx(IDD_BRINDLE_DIALOG), m_hIcon{IDR_MAINFRAME} {
  EnableActiveAccessibility();
}

void CBrindleDlg::DoDataExchange(CDataExchange* pDX) {
  CDialogEx::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_TAB_MODELS, m_tabModels);
  DDX_Control(pDX, IDC_COMBO_DISK_SIZE, m_comboDiskSize);
  DDX_Control(pDX, IDC_STATIC_RESULT, m_labelResult);
}

CDialogEx* CBrindleDlg::MutablePageOfTab(int tab) {
  switch (tab) {
    case 0: return &m_pageTRV8010;
    case 1: return &m_pageTRV8110;
    case 2: return &m_pageMQ4;
    case 3: return &m_pageMQ2;
    case 4: return &m_pageLQ2;
    default: return nullptr;
  }
}

const CDialogEx* CBrindleDlg::PageOfTab(int tab) const {
  return const_cast<CBrindleDlg*>(this)->MutablePageOfTab(tab);
}

BOOL CBrindleDlg::OnInitDialog() {
  CDialogEx::OnInitDialog();

  SetIcon(m_hIcon, TRUE);
  SetIcon(m_hIcon, FALSE);
  SetWindowText("Brindle");

  Rect tabArea;
  m_tabModels.GetClientRect(&tabArea);
  const int width = tabArea.Width();
  const int height = tabArea.Height();

  for (int tab = 0; tab < kTabCount; ++tab) m_tabModels.InsertItem(TCIF_TEXT, tab, kTabTexts[tab]);

  // The pages are created over the tab strip, then made siblings of it so that
  // they are placed in the main window's own coordinates.
  for (int tab = 0; tab < kTabCount; ++tab) {
    CDialogEx* page = MutablePageOfTab(tab);
    page->Create(page->GetTemplateId(), &m_tabModels);
    page->SetParent(this);
  }
  for (int tab = 0; tab < kTabCount; ++tab) {
    CDialogEx* page = MutablePageOfTab(tab);
    page->SetWindowPos(&wndTop, 8, 27, width - 4, height - 24, SWP_HIDEWINDOW);
    page->ShowWindow(tab == 0 ? SW_SHOW : SW_HIDE);
  }

  FillDiskSizeList();
  return TRUE;
}

void CBrindleDlg::OnSysCommand(UINT id, LPARAM lParam) {
  if ((id & 0xFFF0u) == IDM_ABOUTBOX) {
    CAboutDlg about;
    about.DoModal();
    return;
  }
  CDialogEx::OnSysCommand(id, lParam);
}

void CBrindleDlg::OnPaint() {
  if (IsIconic()) {
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, dc.GetSafeHdc(), 0);
    const int iconWidth = GetSystemMetrics(SM_CXICON);
    const int iconHeight = GetSystemMetrics(SM_CYICON);
    Rect client;
    GetClientRect(&client);
    const int x = (client.Width() - iconWidth + 1) / 2;
    const int y = (client.Height() - iconHeight + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
  } else {
    CDialogEx::OnPaint();
  }
}

HCURSOR CBrindleDlg::OnQueryDragIcon() {
  return m_hIcon;
}

void CBrindleDlg::OnTabSelChanging(NMHDR*, LRESULT* result) {
  *result = 0;
  m_activeTab = m_tabModels.GetCurSel();
  if (CDialogEx* page = MutablePageOfTab(m_activeTab)) page->ShowWindow(SW_HIDE);
}

void CBrindleDlg::OnTabSelChange(NMHDR*, LRESULT* result) {
  m_activeTab = m_tabModels.GetCurSel();
  FillDiskSizeList();
  if (CDialogEx* page = MutablePageOfTab(m_activeTab)) page->ShowWindow(SW_SHOW);
  *result = 0;
}

void CBrindleDlg::OnClose() {
  OnOK();
  CDialogEx::OnClose();
}

void CBrindleDlg::FillDiskSizeList() {
  m_comboDiskSize.ResetContent();
  for (const DiskSizeEntry& entry : DiskSizeEntries(m_activeTab)) {
    const int position = m_comboDiskSize.AddString(entry.text);
    m_comboDiskSize.SetItemData(position, entry.gigabytes);
  }
  m_comboDiskSize.SetCurSel(kDefaultDiskSizePosition);
  m_labelResult.SetWindowText("");
}

void CBrindleDlg::OnCalculation() {
  const DevicePages pages{m_pageTRV8010, m_pageTRV8110, m_pageMQ4, m_pageMQ2, m_pageLQ2};
  if (m_activeTab < 0 || m_activeTab >= kTabCount) return;
  const auto gigabytes =
      static_cast<std::uint32_t>(m_comboDiskSize.GetItemData(m_comboDiskSize.GetCurSel()));
  if (auto result = RunCalculation(m_activeTab, pages, gigabytes)) {
    m_labelResult.SetWindowText(result->text);
  }
}
