#pragma once

// The main window: the tab strip of recorder models with one device page per
// tab, the Disk Size list, "Calculation" and the result label.

#include <string>

#include "framework/dialog.h"
#include "ui/main/recorders.h"

class CBrindleDlg;

// What follows the main window from beside it, as the desktop's Plan window
// does (ui/main/dlg_plan.h): the window's menu offers "Plan..." to show it,
// and it hears of the window's start and of every user action taken in the
// window. The web face's page follows the window its own way, and the
// windows that brindle-calc and the Plan estimate in have none.
class MainWindowFollower {
 public:
  // The window has made its pages and filled its lists (the end of its
  // OnInitDialog); it is not on the screen yet.
  virtual void MainWindowStarted(CBrindleDlg& main) = 0;
  // A user action was taken in the window: `line` is its action line.
  virtual void MainWindowActed(const std::string& line) = 0;
  // The window menu's "Plan..." (or its shortcut).
  virtual void Show() = 0;
  // Whether the window ended to be made again, as the follower asked it to
  // (to show a site's recorder in it); asked once it has ended, answered
  // once.
  virtual bool TakeReopening() = 0;

 protected:
  ~MainWindowFollower() = default;
};

class CBrindleDlg : public CDialogEx {
 public:
  CBrindleDlg();

  // Before Create or DoModal: the window that follows this one, which its
  // window menu then offers.
  void FollowedBy(MainWindowFollower& follower) { m_follower = &follower; }

  // Before Create: build the device page of `tab` only. A window that answers
  // for one recorder, as brindle-calc's does, needs no other page: a page
  // takes part in nothing but its own tab's answer, and building the other
  // four is most of a short run. Their tabs stay on the strip.
  void BuildOnlyPageOf(int tab) { m_onlyPageTab = tab; }

  // What the Calculation command and the tests read.
  int ActiveTab() const { return m_activeTab; }
  const DevicePages& Pages() const { return m_pages; }
  DevicePages& Pages() { return m_pages; }
  // The device page of a tab, or nullptr outside the tab strip.
  const CDevicePage* PageOfTab(int tab) const;
  // What "Calculation" would show now, with the figures behind it; empty
  // when the active page cannot be estimated.
  std::optional<CalculationResult> Calculate() const;
  // The figures behind the result label as it shows now: those of the last
  // "Calculation", until a new Disk Size list empties the label.
  const std::optional<CalculationResult>& ShownResult() const { return m_shownResult; }

  void FillDiskSizeList();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnSysCommand(UINT id, LPARAM lParam);
  void OnPaint();
  HCURSOR OnQueryDragIcon();
  void OnTabSelChange(NMHDR* header, LRESULT* result);
  void OnTabSelChanging(NMHDR* header, LRESULT* result);
  void OnClose();
  void OnCalculation();
  void UserActionTaken(const std::string& line) override;

  HICON m_hIcon;
  CTabCtrl m_tabModels;
  DevicePages m_pages;
  int m_activeTab = 0;
  CComboBox m_comboDiskSize;
  CStatic m_labelResult;

  DECLARE_MESSAGE_MAP()

 private:
  CDevicePage* MutablePageOfTab(int tab);
  bool Builds(const Recorder& recorder) const {
    return m_onlyPageTab < 0 || recorder.tab == m_onlyPageTab;
  }

  int m_onlyPageTab = -1;  // every page
  MainWindowFollower* m_follower = nullptr;
  std::optional<CalculationResult> m_shownResult;
};
