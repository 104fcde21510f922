#pragma once

// The page around the web face's window (web/index.html), as the program sees
// it: what the browser backend leaves to the application.
//
// The address is the share link (the address's format: README, "The
// address"), and the program is its one reader and writer (plan/address.h).
// It is read once, as the main window starts: the actions go through the
// window's rules, and one the rules refuse is left out and named in a notice.
// From then on it is written again after every action the user takes on the
// main window and every change of the Plan panel's inputs or its site, so that
// it always replays to what is shown.
//
// Opening an address while the page is open (a recorder of the site, a link
// followed, Back) starts the window again without reloading the page: the
// main window ends, and the next one is made in its start state and reads the
// address as the first did, so that it shows what a fresh load of the
// address would, notices and all (web_main.cpp runs the application again
// for as long as TakeReopening()).
//
// The Plan panel and its site are the Plan's (plan/plan.h), answered after
// every event and every change the page tells, for as long as the main window
// is open. The page's own script shows all of it and tells each change as it
// is made, each through a function of its own; web_page.js is the bridge both
// ways.

#include <string>
#include <utility>
#include <vector>

#include "framework/web/web_backend.h"
#include "plan/plan.h"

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

  // What the user changed on the page's Plan panel: each is made on the Plan,
  // put in the address and answered at once. `index` counts the recorders
  // the site's answer shows.
  void SetInput(const std::string& key, std::string text);  // kPlanInputs' key
  void Pin(bool keep);  // the window as it stands kept, or what is kept let go
  void AddToSite();
  void RenameInSite(int index, std::string name);
  void UpdateInSite(int index);
  void RemoveFromSite(int index);
  void UndoRemoveFromSite();  // the recorder last removed, back in its place
  // The site's recorder opened in the window, the address before it kept in
  // the page's history.
  void OpenInSite(int index);

  // The address was changed outside the program (a link followed, Back):
  // the window starts again from it. False when there is no window to start
  // again, and the page is to load the address itself.
  bool AddressChanged();

  // Whether the main window ended to be made again for the address; asked
  // once it has ended, and answered once.
  bool TakeReopening() { return std::exchange(m_reopening, false); }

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
  const CBrindleDlg* MainDialog();
  // Whether the Plan takes a change the page tells: not when the page has no
  // panel, nor once the window has ended to start again (the address is the
  // next one's then). Once changed, the address and the answers.
  bool Changing() const;
  void Changed();
  void WriteAddress();
  void AnswerPanel();
  // Ends the main window, to be made again for the address as it stands.
  void Reopen();

  Window* m_main = nullptr;
  std::vector<std::string> m_recorded;  // the main window's actions taken
  bool m_panel = false;                 // whether the page has a Plan panel
  Plan m_plan;
  bool m_reopening = false;
};

// Where the program's icon is in the site, at `size` CSS pixels.
IconImages ProgramIconImages(HICON icon, int size);
