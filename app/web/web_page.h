#pragma once

// The page around the web face's window (web/index.html), as the program sees
// it: what the browser backend leaves to the application.
//
// The address is the share link: its fragment replays the main window's
// actions, as action lines (framework/action_lines.h), and after the first "&"
// carries the Plan panel's settings:
// "#tab.2,select.1082.2,click.1005&hours=12&keep=7&pin=tab.2". It is read once,
// as the main window starts: the actions go through the window's rules, and
// one the rules refuse is left out and named in a notice. From then on it is
// written again after every action the user takes on the main window and every
// change of the panel's settings, so that it always replays to what is shown.
//
// The Plan panel (ui/main/plan_panel.h) and its site (site/site.h) are
// answered after every event and every change of the panel's settings, for as
// long as the main window is open. The address is read by ReadPlanAddress
// (site/address.h).
//
// The page's own script shows all of it; web_page.js is the bridge both ways.

#include <optional>
#include <string>
#include <vector>

#include "framework/web/web_backend.h"
#include "site/site.h"
#include "ui/main/plan_panel.h"

class WebPage {
 public:
  // The page's script reaches the one page while it exists.
  WebPage();
  ~WebPage();
  WebPage(const WebPage&) = delete;
  WebPage& operator=(const WebPage&) = delete;

  static WebPage* Current();

  // What the browser backend is to tell this page.
  BrowserHooks Hooks();

  // The main window's actions so far, in the address's form: what the Plan
  // keeps for comparison.
  std::string WindowActions() const;
  // The Plan's settings changed on the page (in the address's form).
  void PanelChanged(const std::string& settings);
  // The program has ended with this exit code: the page says the window is
  // closed.
  void Closed(int exitCode);

 private:
  void Start(Window& mainWindow);
  void ActionTaken(Window& topLevel, const std::string& line);
  void Settled();
  // Whether the main window is open; once it has ended it is let go, before
  // it is destroyed.
  bool MainWindowOpen();
  void WriteAddress();
  void AnswerPanel();

  Window* m_main = nullptr;
  std::vector<std::string> m_recorded;         // the main window's actions taken
  std::optional<std::string> m_panelSettings;  // none: the page has no panel
  PlanPanel m_plan;
  Site m_site;
};

// Where the program's icon is in the site, at `size` CSS pixels.
IconImages ProgramIconImages(HICON icon, int size);
