#include "cli/replay.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "framework/headless/headless_backend.h"
#include "framework/user_actions.h"
#include "res/resource.h"
#include "ui/main/brindle_dlg.h"

namespace {

using Json = nlohmann::ordered_json;

// An action's text comes from the file as it is: bytes that are not UTF-8
// are written as U+FFFD rather than making the line unwritable.
std::string Line(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

std::optional<int> Number(const std::string& word) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

class ReplaySession {
 public:
  ReplaySession() { m_dlg.Create(IDD_BRINDLE_DIALOG); }

  bool Closed() const { return m_dlg.IsEnded(); }

  // Performs one action; the reason when a user could not take it.
  ActionRefusal Perform(const std::vector<std::string>& words) {
    const std::string& verb = words.front();
    const size_t wanted = verb == "tab" || verb == "click" ? 2 : verb == "select" ? 3 : 0;
    if (wanted == 0) {
      return "unknown action \"" + verb + "\" (expected tab N, select ID POS or click ID)";
    }
    if (words.size() != wanted) {
      return verb + " takes " + std::to_string(wanted - 1) + (wanted == 2 ? " number" : " numbers");
    }
    std::vector<int> numbers;
    for (size_t i = 1; i < words.size(); ++i) {
      const auto n = Number(words[i]);
      if (!n) return "\"" + words[i] + "\" is not a number";
      numbers.push_back(*n);
    }
    if (verb == "tab") return SelectTab(*Main().FindChild(IDC_TAB_MODELS), numbers[0]);
    Window* control = Reachable(numbers[0]);
    if (control == nullptr) {
      return "control " + words[1] + " is not on the main window or the visible page";
    }
    if (verb == "select") return SelectListEntry(*control, numbers[1]);
    return ClickButton(*control);
  }

  Json State() const {
    Json state;
    state["tab"] = m_dlg.ActiveTab();
    Json visible = Json::array();
    for (const RecorderModel& recorder : Recorders()) {
      if (m_dlg.PageOfTab(recorder.tab)->GetSafeHwnd()->IsVisibleFlag()) {
        visible.push_back(static_cast<int>(recorder.tab));
      }
    }
    state["visible"] = visible;
    state["label"] = Main().FindChild(IDC_STATIC_RESULT)->Text();
    Json controls = Json::object();
    AddControl(controls, *Main().FindChild(IDC_COMBO_DISK_SIZE));
    if (const Window* page = VisiblePage()) {
      std::vector<const Window*> numbered;
      for (const auto& child : page->Children()) {
        if (child->Id() > 0) numbered.push_back(child.get());
      }
      std::sort(numbered.begin(), numbered.end(),
                [](const Window* a, const Window* b) { return a->Id() < b->Id(); });
      for (const Window* w : numbered) AddControl(controls, *w);
    }
    state["controls"] = controls;
    return state;
  }

 private:
  Window& Main() const { return *m_dlg.GetSafeHwnd(); }

  const Window* VisiblePage() const {
    for (const RecorderModel& recorder : Recorders()) {
      const Window* page = m_dlg.PageOfTab(recorder.tab)->GetSafeHwnd();
      if (page->IsVisibleFlag()) return page;
    }
    return nullptr;
  }

  // A control of the main window itself or of the page on view.
  Window* Reachable(int id) const {
    for (const auto& child : Main().Children()) {
      if (child->Kind() != WindowKind::Dialog && child->Id() == id) return child.get();
    }
    const Window* page = VisiblePage();
    return page != nullptr ? page->FindChild(id) : nullptr;
  }

  static void AddControl(Json& controls, const Window& w) {
    Json state;
    switch (w.Kind()) {
      case WindowKind::ComboBox: {
        Json items = Json::array();
        for (const ListEntry& e : w.Entries()) items.push_back(Json::array({e.text, e.data}));
        state["items"] = items;
        state["sel"] = w.Selection();
        state["enabled"] = w.IsEnabled();
        break;
      }
      case WindowKind::CheckBox:
        state["checked"] = w.CheckState() != BST_UNCHECKED;
        state["enabled"] = w.IsEnabled();
        break;
      case WindowKind::Static: state["text"] = w.Text(); break;
      default: return;
    }
    controls[std::to_string(w.Id())] = state;
  }

  ScopedHeadlessBackend m_headless;
  CBrindleDlg m_dlg;
};

}  // namespace

void Replay(std::istream& in, std::ostream& out) {
  ReplaySession session;
  Json start;
  start["step"] = 0;
  start["action"] = "start";
  start.update(session.State());
  out << Line(start) << "\n";

  int step = 0;
  for (std::string line; !session.Closed() && std::getline(in, line);) {
    const std::vector<std::string> words = Words(line);
    if (words.empty() || words.front()[0] == '#') continue;
    std::string action;
    for (const std::string& w : words) action += (action.empty() ? "" : " ") + w;

    Json record;
    record["step"] = ++step;
    record["action"] = action;
    if (const ActionRefusal refusal = session.Perform(words)) {
      record["refused"] = *refusal;
    } else {
      record.update(session.State());
    }
    out << Line(record) << "\n";
  }
}
