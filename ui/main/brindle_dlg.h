#pragma once

// The main window: the tab strip of recorder models with one device page per
// tab, the Disk Size list, "Calculation" and the result label.

#include "framework/dialog.h"
#include "ui/pages/dlg_lq2.h"
#include "ui/pages/dlg_mq2.h"
#include "ui/pages/dlg_mq4.h"
#include "ui/pages/dlg_trv8010.h"
#include "ui/pages/dlg_trv8110.h"

class CBrindleDlg : public CDialogEx {
 public:
  CBrindleDlg();

  // What the Calculation command and the tests read.
  int ActiveTab() const { return m_activeTab; }
  const CDlgTRV8010& PageTRV8010() const { return m_pageTRV8010; }
  const CDlgTRV8110& PageTRV8110() const { return m_pageTRV8110; }
  const CDlgMQ4& PageMQ4() const { return m_pageMQ4; }
  const CDlgMQ2& PageMQ2() const { return m_pageMQ2; }
  const CDlgLQ2& PageLQ2() const { return m_pageLQ2; }
  // The device page of a tab, or nullptr outside 0 to 4.
  const CDialogEx* PageOfTab(int tab) const;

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

  HICON m_hIcon;
  CTabCtrl m_tabModels;
  CDlgTRV8010 m_pageTRV8010;
  CDlgTRV8110 m_pageTRV8110;
  CDlgMQ4 m_pageMQ4;
  CDlgMQ2 m_pageMQ2;
  CDlgLQ2 m_pageLQ2;
  int m_activeTab = 0;
  CComboBox m_comboDiskSize;
  CStatic m_labelResult;

  DECLARE_MESSAGE_MAP()

 private:
  CDialogEx* MutablePageOfTab(int tab);
};
