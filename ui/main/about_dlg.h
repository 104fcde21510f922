#pragma once

#include "framework/dialog.h"

// The About box.
class CAboutDlg : public CDialogEx {
 public:
  CAboutDlg();

  DECLARE_MESSAGE_MAP()
};
