/*
 * Keeps the device page, the disk size list and the result label in step with the selected tab.
 * The shared state is m_activeTab: the tab notifications set it, and the page on view, the list's
 * contents and the calculation are chosen by it through the recorder catalogue. OnInitDialog
 * creates the pages and fills the list before it tells the follower, if there is one, that the
 * window has started. Calculate works out an answer without touching the label, and OnCalculation
 * shows that answer and stores it.
 */
#include "ui/main/brindle_dlg.h"

#include "estimate/disk_size.h"
#include "res/resource.h"
#include "res/resources.h"
#include "ui/main/about_dlg.h"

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

CBrindleDlg::CBrindleDlg()
    : CDialogEx(IDD_BRINDLE_DIALOG, BrindleResources()), m_hIcon{IDR_MAINFRAME} {
  EnableActiveAccessibility();
}

void CBrindleDlg::DoDataExchange(CDataExchange* pDX) {
  CDialogEx::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_TAB_MODELS, m_tabModels);
  DDX_Control(pDX, IDC_COMBO_DISK_SIZE, m_comboDiskSize);
  DDX_Control(pDX, IDC_STATIC_RESULT, m_labelResult);
}

CDevicePage* CBrindleDlg::MutablePageOfTab(int tab) {
  const Recorder* recorder = RecorderOfTab(tab);
  return recorder != nullptr ? &recorder->page(m_pages) : nullptr;
}

const CDevicePage* CBrindleDlg::PageOfTab(int tab) const {
  // The cast lets one lookup serve both methods; the page goes back out as const.
  return const_cast<CBrindleDlg*>(this)->MutablePageOfTab(tab);
}

BOOL CBrindleDlg::OnInitDialog() {
  CDialogEx::OnInitDialog();

  SetIcon(m_hIcon, TRUE);
  SetIcon(m_hIcon, FALSE);
  SetWindowText("Brindle");
  // This desktop's window menus are not the program's to extend; the layer's
  // backend offers the command where its desktop expects it.
  AddWindowMenuCommand(IDM_ABOUTBOX, LoadResourceString(IDS_ABOUTBOX));
  if (m_follower != nullptr) {
    AddWindowMenuCommand(IDM_PLAN, LoadResourceString(IDS_PLAN), {FCONTROL | FSHIFT, 'P'});
  }

  Rect tabArea;
  m_tabModels.GetClientRect(&tabArea);
  const int width = tabArea.Width();
  const int height = tabArea.Height();

  for (const Recorder& recorder : Recorders()) {
    m_tabModels.InsertItem(TCIF_TEXT, recorder.tab, recorder.tabText);
  }

  // The pages are created over the tab strip, then made siblings of it so that
  // they are placed in the main window's own coordinates.
  for (const Recorder& recorder : Recorders()) {
    if (!Builds(recorder)) continue;
    CDialogEx& page = recorder.page(m_pages);
    page.Create(page.GetTemplateId(), &m_tabModels);
    page.SetParent(this);
  }
  for (const Recorder& recorder : Recorders()) {
    // A page skipped in the loop above was never created, so it must be skipped here too.
    if (!Builds(recorder)) continue;
    CDialogEx& page = recorder.page(m_pages);
    // The size comes from the tab strip's client area: 400 by 300 gives a page of 396 by 276.
    // Pages are placed hidden, then only the active tab's page is shown.
    page.SetWindowPos(&wndTop, 8, 27, width - 4, height - 24, SWP_HIDEWINDOW);
    page.ShowWindow(recorder.tab == m_activeTab ? SW_SHOW : SW_HIDE);
  }

  FillDiskSizeList();
  // Comes last because the follower may replay user actions inside this call, and those need the
  // pages and the list in place.
  if (m_follower != nullptr) m_follower->MainWindowStarted(*this);
  return TRUE;
}

void CBrindleDlg::OnSysCommand(UINT id, LPARAM lParam) {
  // Windows uses the low four bits of a system command id itself, so they are masked off before
  // comparing: 0x0013 counts as 0x0010.
  if ((id & 0xFFF0u) == IDM_ABOUTBOX) {
    CAboutDlg about;
    about.DoModal();
    return;
  }
  if ((id & 0xFFF0u) == IDM_PLAN && m_follower != nullptr) {
    m_follower->Show();
    return;
  }
  CDialogEx::OnSysCommand(id, lParam);
}

void CBrindleDlg::UserActionTaken(const std::string& line) {
  if (m_follower != nullptr) m_follower->MainWindowActed(line);
}

void CBrindleDlg::OnPaint() {
  if (IsIconic()) {
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, dc.GetSafeHdc(), 0);
    const int iconWidth = GetSystemMetrics(SM_CXICON);
    const int iconHeight = GetSystemMetrics(SM_CYICON);
    Rect client;
    GetClientRect(&client);
    // Centres the icon, rounding an odd gap up: a client width of 41 and an icon of 32 give (41 -
    // 32 + 1) / 2 = 5.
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
  // The change is still pending here, so GetCurSel gives the tab being left and its page is
  // hidden. The zero result lets the change go ahead.
  m_activeTab = m_tabModels.GetCurSel();
  if (CDialogEx* page = MutablePageOfTab(m_activeTab)) page->ShowWindow(SW_HIDE);
}

void CBrindleDlg::OnTabSelChange(NMHDR*, LRESULT* result) {
  // Must be set before FillDiskSizeList, which picks the sizes by it.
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
  // A tab outside the catalogue gets the eight-channel sizes, the list's first
  // variant.
  const Recorder* recorder = RecorderOfTab(m_activeTab);
  const DiskSizeFamily family =
      recorder != nullptr ? recorder->diskSizes : DiskSizeFamily::EightChannel;
  for (const DiskSizeEntry& entry : DiskSizeEntries(family)) {
    const int position = m_comboDiskSize.AddString(entry.text);
    // Attached at the position AddString returned, so text and gigabytes stay paired wherever the
    // entry lands. Calculate reads the selected entry's data, not its text.
    m_comboDiskSize.SetItemData(position, entry.gigabytes);
  }
  m_comboDiskSize.SetCurSel(kDefaultDiskSizePosition);
  m_labelResult.SetWindowText("");
  // Cleared together with the label, so ShownResult never describes a result that is no longer on
  // view.
  m_shownResult.reset();
}

std::optional<CalculationResult> CBrindleDlg::Calculate() const {
  const Recorder* recorder = RecorderOfTab(m_activeTab);
  if (recorder == nullptr) return std::nullopt;
  return recorder->calculate(m_pages, SelectedData(m_comboDiskSize));
}

void CBrindleDlg::OnCalculation() {
  // An empty answer leaves the earlier label and stored result as they were. The text is shown
  // first, because the move below gives the result away.
  if (std::optional<CalculationResult> result = Calculate()) {
    m_labelResult.SetWindowText(result->text);
    m_shownResult = std::move(result);
  }
}
