#pragma once

#include "framework/app.h"
#include "ui/main/brindle_dlg.h"

// The application object: runs the main window as a modal dialog and ends.
class CBrindle : public CWinApp {
 public:
  CBrindle();

  // Before the program runs: the window that follows the main window, which
  // the desktop's faces give it (the Plan window). The main window is made
  // again for as long as its follower asks.
  void FollowMainWindowWith(MainWindowFollower& follower) { m_follower = &follower; }

  BOOL InitInstance() override;
  int ExitInstance() override;

  DECLARE_MESSAGE_MAP()

 private:
  MainWindowFollower* m_follower = nullptr;
};
