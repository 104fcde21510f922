#pragma once

#include "framework/dialog.h"

// The MQ4 device page.
class CDlgMQ4 : public CDialogEx {
 public:
  CDlgMQ4();

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  DECLARE_MESSAGE_MAP()
};
