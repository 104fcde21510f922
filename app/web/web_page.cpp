#include "app/web/web_page.h"

#include <emscripten.h>

#include <cstdlib>

#include "base/json_line.h"
#include "framework/action_lines.h"
#include "framework/window.h"
#include "plan/address.h"
#include "plan/answer_json.h"
#include "plan/link_note.h"
#include "ui/main/brindle_dlg.h"

// The page's functions (web_page.js). Texts returned are the program's to free.
extern "C" {
// The address's fragment as it stands, percent-encoding and all.
char* brindle_page_fragment();
void brindle_page_set_fragment(const char* fragment);
// Opens the fragment as a new entry of the page's history.
void brindle_page_push_fragment(const char* fragment);
// A main window starts from the address: what the page showed of the one
// before goes, and the Plan panel takes its inputs as the address brings
// them, a JSON object of their texts by key. Returns whether the page has a
// panel.
int brindle_page_starting(const char* inputs);
// Shows the Plan's answers: the panel's and the site's.
void brindle_page_show(const char* panel, const char* site);
void brindle_page_notice(const char* text);
void brindle_page_closed(int exitCode);
// Where the site keeps the program's icon drawn `pixels` wide, or null when the
// page does not say.
char* brindle_page_icon(int pixels);
}

namespace {

// An address holds the steps the page records on the main window's own
// controls (tab, select, click); any other line is none. A window-menu command
// could open a modal dialog while the page starts, when nothing can wait for
// the user.
bool IsAddressStep(const std::vector<std::string>& words) {
  return !words.empty() && (words[0] == "tab" || words[0] == "select" || words[0] == "click");
}

WebPage* thePage = nullptr;

std::string Taken(char* text) {
  std::string taken = text != nullptr ? text : "";
  std::free(text);
  return taken;
}

}  // namespace

// What the page's script calls while the program waits for the user
// (web_page.js), each change of the Plan panel by a function of its own.
extern "C" {
EMSCRIPTEN_KEEPALIVE void brindle_set_input(const char* key, const char* text) {
  if (WebPage* page = WebPage::Current()) page->SetInput(key, text);
}
EMSCRIPTEN_KEEPALIVE void brindle_pin(int keep) {
  if (WebPage* page = WebPage::Current()) page->Pin(keep != 0);
}
EMSCRIPTEN_KEEPALIVE void brindle_site_add() {
  if (WebPage* page = WebPage::Current()) page->AddToSite();
}
EMSCRIPTEN_KEEPALIVE void brindle_site_rename(int index, const char* name) {
  if (WebPage* page = WebPage::Current()) page->RenameInSite(index, name);
}
EMSCRIPTEN_KEEPALIVE void brindle_site_update(int index) {
  if (WebPage* page = WebPage::Current()) page->UpdateInSite(index);
}
EMSCRIPTEN_KEEPALIVE void brindle_site_remove(int index) {
  if (WebPage* page = WebPage::Current()) page->RemoveFromSite(index);
}
EMSCRIPTEN_KEEPALIVE void brindle_site_undo_remove() {
  if (WebPage* page = WebPage::Current()) page->UndoRemoveFromSite();
}
EMSCRIPTEN_KEEPALIVE void brindle_site_open(int index) {
  if (WebPage* page = WebPage::Current()) page->OpenInSite(index);
}
EMSCRIPTEN_KEEPALIVE int brindle_address_changed() {
  WebPage* page = WebPage::Current();
  return page != nullptr && page->AddressChanged() ? 1 : 0;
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
  // What the page knew of a window before this one goes with it: the address
  // is all this window starts from. The sites' and the Plan's estimates stay,
  // answers to questions that do not change.
  m_main = &mainWindow;
  m_recorded.clear();
  PlanAddress address = ReadPlanAddress(Taken(brindle_page_fragment()));
  JsonLine inputs;
  inputs.BeginObject();
  for (const PlanInput& input : kPlanInputs) {
    inputs.Key(input.key);
    inputs.String(ShownText(address.settings, input));
  }
  inputs.EndObject();
  m_panel = brindle_page_starting(inputs.Text().c_str()) != 0;
  m_plan.Open(m_panel ? std::move(address.settings) : PlanSettings{});

  std::string skipped;
  for (const std::string& line : address.actions) {
    if (!MainWindowOpen()) break;
    const std::vector<std::string> words = ActionWords(line);
    const ActionRefusal refusal = IsAddressStep(words)
                                      ? PerformAction(*m_main, words)
                                      : ActionRefusal("not a step an address holds");
    if (refusal) {
      if (const CBrindleDlg* dlg = MainDialog()) skipped += LinkStepNote(*dlg, words, *refusal) + "\n";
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

void WebPage::SetInput(const std::string& key, std::string text) {
  const PlanInput* input = PlanInputOf(key);
  if (input == nullptr || !Changing()) return;
  m_plan.SetInput(input->text, std::move(text));
  Changed();
}

void WebPage::Pin(bool keep) {
  if (!Changing()) return;
  // What is kept is the window's actions as the program took them.
  if (keep) {
    m_plan.Pin(m_recorded);
  } else {
    m_plan.Unpin();
  }
  Changed();
}

void WebPage::AddToSite() {
  if (!Changing()) return;
  if (const CBrindleDlg* dlg = MainDialog()) m_plan.AddToSite(*dlg);
  Changed();
}

void WebPage::RenameInSite(int index, std::string name) {
  if (!Changing()) return;
  m_plan.RenameInSite(index, std::move(name));
  Changed();
}

void WebPage::UpdateInSite(int index) {
  if (!Changing()) return;
  if (const CBrindleDlg* dlg = MainDialog()) m_plan.UpdateInSite(index, *dlg);
  Changed();
}

void WebPage::RemoveFromSite(int index) {
  if (!Changing()) return;
  m_plan.RemoveFromSite(index);
  Changed();
}

void WebPage::UndoRemoveFromSite() {
  if (!Changing()) return;
  m_plan.UndoRemoveFromSite();
  Changed();
}

void WebPage::OpenInSite(int index) {
  if (!Changing()) return;
  const std::string address = m_plan.RecorderAddress(index);
  if (address.empty() || !MainWindowOpen()) return;
  brindle_page_push_fragment(address.c_str());
  Reopen();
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

bool WebPage::Changing() const {
  return m_panel && !m_reopening;
}

void WebPage::Changed() {
  WriteAddress();
  AnswerPanel();
}

void WebPage::WriteAddress() {
  brindle_page_set_fragment(m_plan.Address(m_recorded).c_str());
}

void WebPage::AnswerPanel() {
  const CBrindleDlg* dlg = m_panel ? MainDialog() : nullptr;
  if (dlg == nullptr) return;
  const PlanAnswer answer = m_plan.Answer(*dlg);
  brindle_page_show(PanelJson(answer.panel).c_str(), SiteJson(answer.site).c_str());
}

IconImages ProgramIconImages(HICON /*icon*/, int size) {
  // The program has one icon, put in the site at the sizes its pages use. The
  // page names those files: the build gives each a hash of its content in its
  // name.
  return IconImages{Taken(brindle_page_icon(size)), Taken(brindle_page_icon(2 * size))};
}
