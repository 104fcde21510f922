#pragma once

#include "framework/dialog.h"

// The LQ2 device page.
class CDlgLQ2 : public CDialogEx {
 public:
  CDlgLQ2();

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  DECLARE_MESSAGE_MAP()
};
