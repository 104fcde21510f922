#include "framework/action_lines.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "base/format.h"
#include "base/split.h"
#include "framework/window.h"

namespace {

Window* TabStrip(const Window& mainWindow) {
  for (const auto& child : mainWindow.Children()) {
    if (child->Kind() == WindowKind::TabControl) return child.get();
  }
  return nullptr;
}

// The page on view: a child dialog of the main window that is visible.
const Window* VisiblePage(const Window& mainWindow) {
  for (const auto& child : mainWindow.Children()) {
    if (child->Kind() == WindowKind::Dialog && child->IsVisibleFlag()) return child.get();
  }
  return nullptr;
}

std::string Replaced(std::string text, char from, char to) {
  for (char& ch : text) {
    if (ch == from) ch = to;
  }
  return text;
}

}  // namespace

std::optional<int> ActionNumber(const std::string& word) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

Window* ActionControl(const Window& mainWindow, int id) {
  for (const auto& child : mainWindow.Children()) {
    if (child->Kind() != WindowKind::Dialog && child->Id() == id) return child.get();
  }
  const Window* page = VisiblePage(mainWindow);
  return page != nullptr ? page->FindChild(id) : nullptr;
}

std::vector<std::string> ActionWords(const std::string& line) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  std::vector<std::string> words;
  for (std::size_t start = line.find_first_not_of(kBlanks); start != std::string::npos;) {
    const std::size_t end = line.find_first_of(kBlanks, start);
    words.push_back(line.substr(start, end - start));
    start = end == std::string::npos ? end : line.find_first_not_of(kBlanks, end);
  }
  if (!words.empty() && words.front()[0] == '#') words.clear();
  return words;
}

std::string ActionLine(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& w : words) line += (line.empty() ? "" : " ") + w;
  return line;
}

ActionRefusal PerformAction(Window& mainWindow, const std::vector<std::string>& words) {
  if (words.empty()) return std::string("no action");
  const std::string& verb = words.front();
  const size_t wanted = verb == "tab" || verb == "click" ? 2 : verb == "select" ? 3 : 0;
  if (wanted == 0) {
    return "unknown action \"" + ShownValue(verb) +
           "\" (expected tab N, select ID POS or click ID)";
  }
  if (words.size() != wanted) {
    return verb + " takes " + std::to_string(wanted - 1) + (wanted == 2 ? " number" : " numbers");
  }
  std::vector<int> numbers;
  for (size_t i = 1; i < words.size(); ++i) {
    const auto n = ActionNumber(words[i]);
    if (!n) return "\"" + ShownValue(words[i]) + "\" is not a number";
    numbers.push_back(*n);
  }
  if (verb == "tab") {
    Window* tabs = TabStrip(mainWindow);
    if (tabs == nullptr) return std::string("the window has no tab strip");
    return SelectTab(*tabs, numbers[0]);
  }
  Window* control = ActionControl(mainWindow, numbers[0]);
  if (control == nullptr) {
    return "control " + ShownValue(words[1]) + " is not on the main window or the visible page";
  }
  if (verb == "select") return SelectListEntry(*control, numbers[1]);
  return ClickButton(*control);
}

std::string TabActionLine(int index) {
  return "tab " + std::to_string(index);
}

std::string SelectActionLine(int id, int position) {
  return "select " + std::to_string(id) + " " + std::to_string(position);
}

std::string ClickActionLine(int id) {
  return "click " + std::to_string(id);
}

std::string ActionsToFragment(const std::vector<std::string>& lines) {
  std::string fragment;
  for (const std::string& line : lines) {
    const std::vector<std::string> words = ActionWords(line);
    if (words.empty()) continue;
    if (!fragment.empty()) fragment += ',';
    fragment += Replaced(ActionLine(words), ' ', '.');
  }
  return fragment;
}

std::vector<std::string> ActionsFromFragment(const std::string& fragment) {
  std::vector<std::string> lines;
  for (const std::string& part : Split(fragment, ',')) {
    const std::vector<std::string> words = ActionWords(Replaced(part, '.', ' '));
    if (!words.empty()) lines.push_back(ActionLine(words));
  }
  return lines;
}
