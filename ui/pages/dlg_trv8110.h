#pragma once

#include "framework/dialog.h"

// The TRV8110 device page.
class CDlgTRV8110 : public CDialogEx {
 public:
  CDlgTRV8110();

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  DECLARE_MESSAGE_MAP()
};
