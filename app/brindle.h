#pragma once

#include "framework/app.h"

// The application object: runs the main window as a modal dialog and ends.
class CBrindle : public CWinApp {
 public:
  CBrindle();

  BOOL InitInstance() override;
  int ExitInstance() override;

  DECLARE_MESSAGE_MAP()
};
