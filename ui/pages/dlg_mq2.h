#pragma once

#include "framework/dialog.h"

// The MQ2 device page.
class CDlgMQ2 : public CDialogEx {
 public:
  CDlgMQ2();

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  DECLARE_MESSAGE_MAP()
};
