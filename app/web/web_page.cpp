#include "app/web/web_page.h"

#include <emscripten.h>

#include <cstdlib>

#include "framework/action_lines.h"
#include "framework/window.h"
#include "site/address.h"
#include "ui/main/brindle_dlg.h"

// The page's functions (web_page.js). Texts returned are the program's to free.
extern "C" {
// The address's fragment as it stands, percent-encoding and all.
char* brindle_page_fragment();
void brindle_page_set_fragment(const char* fragment);
// Gives the Plan panel its settings from the address; returns them as the panel
// took them, or null when the page has no panel.
char* brindle_page_open_panel(const char* settings);
void brindle_page_show_panel(const char* answer);
void brindle_page_show_site(const char* answer);
void brindle_page_notice(const char* text);
void brindle_page_closed(int exitCode);
// Where the site keeps the program's icon drawn `pixels` wide, or null when the
// page does not say.
char* brindle_page_icon(int pixels);
}

namespace {

WebPage* thePage = nullptr;

std::string Taken(char* text) {
  std::string taken = text != nullptr ? text : "";
  std::free(text);
  return taken;
}

}  // namespace

// What the page's script calls while the program waits for the user.
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* brindle_window_actions() {
  static std::string actions;
  actions = WebPage::Current() != nullptr ? WebPage::Current()->WindowActions() : "";
  return actions.c_str();
}

EMSCRIPTEN_KEEPALIVE void brindle_panel_changed(const char* settings) {
  if (WebPage::Current() != nullptr) WebPage::Current()->PanelChanged(settings);
}
}

WebPage::WebPage() {
  thePage = this;
}

WebPage::~WebPage() {
  thePage = nullptr;
}

WebPage* WebPage::Current() {
  return thePage;
}

BrowserHooks WebPage::Hooks() {
  BrowserHooks hooks;
  hooks.mainLoopStarting = [this](Window& mainWindow) { Start(mainWindow); };
  hooks.actionTaken = [this](Window& topLevel, const std::string& line) {
    ActionTaken(topLevel, line);
  };
  hooks.settled = [this] { Settled(); };
  hooks.iconImages = ProgramIconImages;
  return hooks;
}

void WebPage::Start(Window& mainWindow) {
  m_main = &mainWindow;
  const PlanAddress address = ReadPlanAddress(Taken(brindle_page_fragment()));
  if (char* taken = brindle_page_open_panel(address.settings.c_str())) {
    m_panelSettings = Taken(taken);
  }

  std::string skipped;
  for (const std::string& line : address.actions) {
    if (!MainWindowOpen()) break;
    if (const ActionRefusal refusal = PerformAction(*m_main, ActionWords(line))) {
      skipped += line + ": " + *refusal + "\n";
    } else if (MainWindowOpen()) {
      m_recorded.push_back(line);
    }
  }
  WriteAddress();
  if (!skipped.empty()) {
    brindle_page_notice(
        ("Not taken from the link:\n" + skipped.substr(0, skipped.size() - 1)).c_str());
  }
}

void WebPage::ActionTaken(Window& topLevel, const std::string& line) {
  // The address replays the main window alone: a modal box's actions (the
  // About box's OK) and the action that closes the window are not in it.
  if (&topLevel != m_main || !MainWindowOpen()) return;
  m_recorded.push_back(line);
  WriteAddress();
}

void WebPage::Settled() {
  AnswerPanel();
}

std::string WebPage::WindowActions() const {
  return ActionsToFragment(m_recorded);
}

void WebPage::PanelChanged(const std::string& settings) {
  if (!m_panelSettings) return;
  m_panelSettings = settings;
  WriteAddress();
  AnswerPanel();
}

void WebPage::Closed(int exitCode) {
  m_main = nullptr;
  brindle_page_closed(exitCode);
}

bool WebPage::MainWindowOpen() {
  if (m_main != nullptr && DialogEnded(*m_main)) m_main = nullptr;
  return m_main != nullptr;
}

void WebPage::WriteAddress() {
  std::string fragment = ActionsToFragment(m_recorded);
  if (m_panelSettings && !m_panelSettings->empty()) fragment += "&" + *m_panelSettings;
  brindle_page_set_fragment(fragment.c_str());
}

void WebPage::AnswerPanel() {
  if (!m_panelSettings || !MainWindowOpen()) return;
  const auto* dlg = dynamic_cast<const CBrindleDlg*>(m_main->Handler());
  if (dlg == nullptr) return;
  brindle_page_show_panel(m_plan.Answer(*dlg, *m_panelSettings).c_str());
  brindle_page_show_site(m_site.Answer(*dlg, *m_panelSettings).c_str());
}

IconImages ProgramIconImages(HICON /*icon*/, int size) {
  // The program has one icon, put in the site at the sizes its pages use. The
  // page names those files: the build gives each a hash of its content in its
  // name.
  return IconImages{Taken(brindle_page_icon(size)), Taken(brindle_page_icon(2 * size))};
}
