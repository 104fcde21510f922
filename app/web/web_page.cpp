#include "app/web/web_page.h"

#include <emscripten.h>

#include <cstdlib>

#include "framework/action_lines.h"
#include "framework/window.h"
#include "plan/address.h"
#include "site/configuration.h"
#include "ui/main/brindle_dlg.h"

// The page's functions (web_page.js). Texts returned are the program's to free.
extern "C" {
// The address's fragment as it stands, percent-encoding and all.
char* brindle_page_fragment();
void brindle_page_set_fragment(const char* fragment);
// Opens the fragment as a new entry of the page's history.
void brindle_page_push_fragment(const char* fragment);
// Gives the Plan panel its inputs as the address brings them; returns whether
// the page has a panel.
int brindle_page_open_panel(const char* hours, const char* keep);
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
extern "C" EMSCRIPTEN_KEEPALIVE void brindle_panel_changed(int change, int index,
                                                           const char* text) {
  if (WebPage::Current() != nullptr) {
    WebPage::Current()->PanelChanged(static_cast<WebPage::PanelChange>(change), index, text);
  }
}

extern "C" EMSCRIPTEN_KEEPALIVE int brindle_address_changed() {
  return WebPage::Current() != nullptr && WebPage::Current()->AddressChanged() ? 1 : 0;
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
  // What the page knew of a window before this one goes with it: the address
  // is all this window starts from. The sites' and the Plan's estimates stay,
  // answers to questions that do not change.
  m_main = &mainWindow;
  m_recorded.clear();
  m_settings.reset();
  PlanAddress address = ReadPlanAddress(Taken(brindle_page_fragment()));
  const PanelSettings& panel = address.settings.panel;
  const std::string hours = panel.hours.empty() ? std::to_string(kDefaultHoursPerDay) : panel.hours;
  if (brindle_page_open_panel(hours.c_str(), panel.keep.c_str()) != 0) {
    m_settings = std::move(address.settings);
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

void WebPage::PanelChanged(PanelChange change, int index, const std::string& text) {
  // Once the window has ended to start again, the address is the next one's.
  if (!m_settings || m_reopening) return;
  PanelSettings& panel = m_settings->panel;
  switch (change) {
    case PanelChange::kHours: panel.hours = text; break;
    case PanelChange::kKeep: panel.keep = text; break;
    // What is kept is the window's actions as the program took them.
    case PanelChange::kPin: panel.pin = ActionsToFragment(m_recorded); break;
    case PanelChange::kUnpin: panel.pin.reset(); break;
    case PanelChange::kOpen: {
      const std::string address = m_site.RecorderAddress(*m_settings, index);
      if (address.empty() || !MainWindowOpen()) return;
      brindle_page_push_fragment(address.c_str());
      Reopen();
      return;
    }
    case PanelChange::kAdd:
    case PanelChange::kRename:
    case PanelChange::kUpdate:
    case PanelChange::kRemove: SiteChanged(change, index, text); break;
  }
  WriteAddress();
  AnswerPanel();
}

void WebPage::SiteChanged(PanelChange change, int index, const std::string& text) {
  m_settings->site = m_site.InAddress(*m_settings).site;
  std::vector<SiteEntry>& site = m_settings->site.entries;
  const bool found = index >= 0 && static_cast<std::size_t>(index) < site.size();
  const auto at = site.begin() + (found ? index : 0);
  // What the window shows, for Add and Update; empty when it shows no
  // recorder. An empty name or configuration leaves the one there is, which
  // the answer shows again.
  const CBrindleDlg* dlg = MainDialog();
  const std::string configuration = dlg != nullptr ? ConfigurationOf(*dlg) : "";
  if (change == PanelChange::kAdd && !configuration.empty() && site.size() < kMaxSiteRecorders) {
    site.push_back(SiteEntry{NewRecorderName(site), configuration});
  } else if (change == PanelChange::kRename && found && !text.empty()) {
    at->name = text;
  } else if (change == PanelChange::kUpdate && found && !configuration.empty()) {
    at->configuration = configuration;
  } else if (change == PanelChange::kRemove && found) {
    site.erase(at);
  }
}

bool WebPage::AddressChanged() {
  if (!MainWindowOpen()) return false;
  Reopen();
  return true;
}

void WebPage::Reopen() {
  m_reopening = true;
  if (auto* dlg = dynamic_cast<CDialogEx*>(m_main->Handler())) dlg->EndDialog(IDCANCEL);
  m_main = nullptr;
}

void WebPage::Closed(int exitCode) {
  m_main = nullptr;
  brindle_page_closed(exitCode);
}

bool WebPage::MainWindowOpen() {
  if (m_main != nullptr && DialogEnded(*m_main)) m_main = nullptr;
  return m_main != nullptr;
}

const CBrindleDlg* WebPage::MainDialog() {
  return MainWindowOpen() ? dynamic_cast<const CBrindleDlg*>(m_main->Handler()) : nullptr;
}

void WebPage::WriteAddress() {
  const PlanSettings settings = m_settings ? m_site.InAddress(*m_settings) : PlanSettings{};
  brindle_page_set_fragment(WritePlanAddress(m_recorded, settings).c_str());
}

void WebPage::AnswerPanel() {
  const CBrindleDlg* dlg = m_settings ? MainDialog() : nullptr;
  if (dlg == nullptr) return;
  brindle_page_show_panel(m_plan.Answer(*dlg, m_settings->panel).c_str());
  brindle_page_show_site(m_site.Answer(*dlg, *m_settings).c_str());
}

IconImages ProgramIconImages(HICON /*icon*/, int size) {
  // The program has one icon, put in the site at the sizes its pages use. The
  // page names those files: the build gives each a hash of its content in its
  // name.
  return IconImages{Taken(brindle_page_icon(size)), Taken(brindle_page_icon(2 * size))};
}
