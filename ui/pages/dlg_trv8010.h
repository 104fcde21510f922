#pragma once

#include "framework/dialog.h"

// The TRV8010 device page.
class CDlgTRV8010 : public CDialogEx {
 public:
  CDlgTRV8010();

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  DECLARE_MESSAGE_MAP()
};
