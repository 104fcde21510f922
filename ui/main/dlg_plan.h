#pragma once

// The Plan window: the desktop's face of the Plan (plan/plan.h), a modeless
// dialog beside the main window, whose window menu opens it ("Plan...",
// Ctrl+Shift+P). It follows the main window as the web face's panel does:
// after every action taken in the window, and every change of its own
// inputs, it shows the Plan's answer again, laid out from the answer's texts
// (PanelAnswer, SiteAnswer) with the web panel's words around them, and it
// says when the window's label is from before the last change. What is its
// own is the layout, the link to the web face (the address after a web
// address the user can set) and the site's CSV written to a file.
//
// The Plan and the window's actions outlive the main window: "Open" shows a
// site's recorder in the window by making the window again and taking its
// actions from the start, as the web face opens a recorder's address, and the
// Plan window comes back beside the new one.

#include <optional>
#include <string>
#include <vector>

#include "framework/dialog.h"
#include "plan/plan.h"
#include "ui/main/brindle_dlg.h"

class CDlgPlan : public CDialogEx, public MainWindowFollower {
 public:
  // The web face's address the link starts with until the user gives
  // another: where `make web` serves the page, the one address every copy of
  // the web face has.
  static constexpr const char* kDefaultWebAddress = "http://localhost:8080/";

  CDlgPlan();

  void MainWindowStarted(CBrindleDlg& main) override;
  void MainWindowActed(const std::string& line) override;
  void Show() override;
  bool TakeReopening() override;

  // The Plan's settings as a link brings them (plan/address.h), in place of
  // the ones it has; its fields show the inputs.
  void Open(PlanSettings settings);

  const Plan& GetPlan() const { return m_plan; }
  // The answer on view; empty before the window was first shown.
  const PlanAnswer& Answer() const { return m_answer; }
  // The web face's address of the window and the Plan as they stand: the
  // web address, then "#" and the address's fragment (plan/address.h).
  std::string Link() const;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  // Enter in a field presses nothing: the answer follows the typing.
  void OnOK() override {}

  void OnHoursChange();
  void OnKeepChange();
  void OnPin();
  void OnUnpin();
  void OnWebAddressChange();
  void OnCopyLink();
  void OnSiteRowChanged(NMHDR* header, LRESULT* result);
  void OnSiteAdd();
  void OnSiteRename();
  void OnSiteOpen();
  void OnSiteUpdate();
  void OnSiteRemove();
  void OnSiteUndo();
  void OnSaveCsv();

  CEdit m_editHours;
  CEdit m_editKeep;
  CButton m_buttonUnpin;
  CStatic m_labelNeeded;
  CStatic m_labelStale;
  CStatic m_labelNotes;
  CListCtrl m_listSummary;
  CListCtrl m_listDisks;
  CStatic m_labelChannelFamily;
  CListCtrl m_listChannels;
  CStatic m_labelRules;
  CStatic m_labelVideo;
  CEdit m_editWebAddress;
  CEdit m_editLink;
  CStatic m_labelMessage;
  CStatic m_labelSiteFamily;
  CEdit m_editName;
  CButton m_buttonAdd;
  CButton m_buttonRename;
  CButton m_buttonOpen;
  CButton m_buttonUpdate;
  CButton m_buttonRemove;
  CStatic m_labelRemoved;
  CButton m_buttonUndo;
  CStatic m_labelAddWhy;
  CStatic m_labelSiteNotes;
  CListCtrl m_listSite;
  CButton m_buttonCsv;

  DECLARE_MESSAGE_MAP()

 private:
  bool IsShown() const;
  // The Plan's inputs in their fields, as its settings hold them.
  void ShowInputs();
  // The Plan's answer for the window as it stands, on view.
  void ShowAnswer();
  void ShowPanel(const PanelAnswer& panel);
  void ShowSite(const SiteAnswer& site);
  void ShowLink();
  // The site's recorder chosen in its table; -1 when none (or the total).
  int ChosenRecorder() const;
  void ChooseRecorder(int index);
  void EnableRecorderButtons();

  Plan m_plan;
  PlanAnswer m_answer;
  CBrindleDlg* m_main = nullptr;
  // The main window's actions since it started, as the address keeps them.
  std::vector<std::string> m_actions;
  std::string m_webAddress = kDefaultWebAddress;
  // Whether the main window ended to show a site's recorder, what the next
  // one is to take from its start, and whether this window comes back
  // beside it.
  bool m_reopen = false;
  std::optional<std::vector<std::string>> m_reopening;
  bool m_showAfterReopening = false;
};
