/*
 * Performs user actions given as words on a tree of windows, and writes the lines that name such
 * actions. PerformAction checks the verb and the word count, finds the target and hands it to a
 * function such as SelectTab or TypeText, whose refusal it passes on. The writers mirror the
 * readers: ReadControlName takes what ControlWord writes, and TextOfAction takes what ActionText
 * writes, so the two sides must change together. The fragment functions add a second, more compact
 * form on top of the same words.
 */
#include "framework/action_lines.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "base/format.h"
#include "base/percent.h"
#include "base/split.h"
#include "framework/backend.h"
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
  // The first visible dialog in child order wins, so the lookup relies on one page being visible
  // at a time.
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

void AppendEscaped(std::string& out, unsigned char byte) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  out += '%';
  out += kDigits[byte >> 4];
  out += kDigits[byte & 0xFu];
}

// A word of a line in the fragment, where "." and "," part words and lines.
std::string FragmentWord(const std::string& word) {
  // A "%" passes through unchanged, so bytes already escaped by ActionText are not escaped twice:
  // "a%20b.c" becomes "a%20b%2Ec".
  std::string out;
  for (const char ch : word) {
    if (ch == '.' || ch == ',') {
      AppendEscaped(out, static_cast<unsigned char>(ch));
    } else {
      out += ch;
    }
  }
  return out;
}

// The word of the line again; any other "%" sequence is the line's own.
std::string LineWord(const std::string& word) {
  std::string out;
  for (std::size_t i = 0; i < word.size(); ++i) {
    // Near the end of the word substr gives fewer than three characters, which match neither
    // sequence. After a match, i += 2 and the loop's own step together pass all three.
    const std::string_view next = std::string_view(word).substr(i, 3);
    if (next == "%2E" || next == "%2e") {
      out += '.';
      i += 2;
    } else if (next == "%2C" || next == "%2c") {
      out += ',';
      i += 2;
    } else {
      out += word[i];
    }
  }
  return out;
}

// The number of a control in an action: "1004", or "140:2" for control 2 of
// the modeless dialog made from template 140.
struct ControlName {
  // Empty for a control of the main window or of the page it shows.
  std::optional<int> dialog;
  int id = 0;
};

std::optional<ControlName> ReadControlName(const std::string& word) {
  const std::size_t colon = word.find(':');
  if (colon == std::string::npos) {
    const auto id = ActionNumber(word);
    if (!id) return std::nullopt;
    return ControlName{std::nullopt, *id};
  }
  // Both halves must be whole numbers: ":2" and "140:" fail on the empty half, and "1:2:3" fails
  // because only the first colon parts the word.
  const auto dialog = ActionNumber(word.substr(0, colon));
  const auto id = ActionNumber(word.substr(colon + 1));
  if (!dialog || !id) return std::nullopt;
  return ControlName{dialog, *id};
}

// A dialog made from template `id` that the window owns, or one of those owns.
Window* OwnedDialog(const Window& owner, int id) {
  // Goes depth first: an owned dialog is tested before the windows it owns, and those before its
  // next sibling. Hidden dialogs are found too.
  for (Window* owned : owner.OwnedWindows()) {
    if (owned->Kind() == WindowKind::Dialog && owned->Id() == id) return owned;
    if (Window* found = OwnedDialog(*owned, id)) return found;
  }
  return nullptr;
}

// The control an action names, or why there is none.
struct FoundControl {
  // nullptr exactly when `refusal` holds the reason, so callers test this field and return the
  // other.
  Window* control = nullptr;
  ActionRefusal refusal;
};

FoundControl FindControl(const Window& mainWindow, const std::string& word,
                         const ControlName& name) {
  if (!name.dialog) {
    if (Window* control = ActionControl(mainWindow, name.id)) return {control, std::nullopt};
    return {nullptr,
            "control " + ShownValue(word) + " is not on the main window or the visible page"};
  }
  const Window* dialog = OwnedDialog(mainWindow, *name.dialog);
  if (dialog == nullptr)
    return {nullptr, "dialog " + std::to_string(*name.dialog) + " is not open"};
  // The same search as on the main window, with the dialog in its place, so a control on the
  // dialog's own visible page is found as well.
  if (Window* control = ActionControl(*dialog, name.id)) return {control, std::nullopt};
  return {nullptr, "control " + std::to_string(name.id) + " is not on dialog " +
                       std::to_string(*name.dialog) + " or the page it shows"};
}

std::string NotANumber(const std::string& word) {
  return "\"" + ShownValue(word) + "\" is not a number";
}

// How many words each action takes, its own among them.
struct ActionForm {
  const char* verb;
  std::size_t least;
  std::size_t most;
  const char* takes;  // what it takes, for the refusal of a line that is short or long
};

// An action added here also needs its branch in PerformAction, where whatever is left at the end
// is taken as a click. If it names a control, it must join the namesControl test there too.
constexpr ActionForm kActionForms[] = {
    {"tab", 2, 2, "1 number"},   {"select", 3, 3, "2 numbers"},
    {"click", 2, 2, "1 number"}, {"type", 2, 3, "a control and a text"},
    {"row", 3, 3, "2 numbers"},  {"menu", 2, 2, "1 number"},
    {"close", 2, 2, "1 number"}, {"file", 1, 2, "a path or nothing"},
};

}  // namespace

std::optional<int> ActionNumber(const std::string& word) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word has to be used up, so "12a", "+5", an empty word and a number too large for int
  // are refused, while "-1" is read.
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

Window* ActionControl(const Window& mainWindow, int id) {
  // The window's own controls come before those of the page. Dialogs are skipped, since a page's
  // template number could equal the control number sought.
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
    // Without a further blank `end` is npos; the length is then huge and substr cuts it to the
    // rest of the line.
    words.push_back(line.substr(start, end - start));
    start = end == std::string::npos ? end : line.find_first_not_of(kBlanks, end);
  }
  // Only a "#" that starts the first word makes a comment; in "type 5 #a" it belongs to the text.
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
  const ActionForm* form = nullptr;
  for (const ActionForm& f : kActionForms) {
    if (verb == f.verb) form = &f;
  }
  if (form == nullptr) {
    // The actions on the main window's own controls, which its users meet.
    return "unknown action \"" + ShownValue(verb) +
           "\" (expected tab N, select ID POS or click ID)";
  }
  // This must come before the branches below, which index words[1] and words[2] relying on these
  // bounds.
  if (words.size() < form->least || words.size() > form->most) {
    return verb + " takes " + form->takes;
  }

  if (verb == "file") {
    std::optional<std::string> path;
    if (words.size() == 2) {
      path = TextOfAction(words[1]);
      // A word that fails to decode has to stop here: passed on, the empty path would cancel the
      // dialog instead.
      if (!path)
        return "\"" + ShownValue(words[1]) + "\" is not a path (\"%\" goes before two hex digits)";
    }
    if (!mainWindow.ShownBy().AnswerNextFileDialog(path)) {
      return std::string("a file dialog here is answered by its user");
    }
    return std::nullopt;
  }
  if (verb == "type") {
    const auto name = ReadControlName(words[1]);
    if (!name) return NotANumber(words[1]);
    // Starts as an empty text, not as none, so "type ID" empties the field and none is left to
    // mean a failed decoding.
    std::optional<std::string> text = std::string();
    if (words.size() == 3) text = TextOfAction(words[2]);
    if (!text)
      return "\"" + ShownValue(words[2]) + "\" is not a text (\"%\" goes before two hex digits)";
    const FoundControl found = FindControl(mainWindow, words[1], *name);
    if (found.control == nullptr) return found.refusal;
    return TypeText(*found.control, *text);
  }

  // The rest take numbers alone: the control's, then the entry's or the row's.
  std::optional<ControlName> name;
  std::vector<int> numbers;
  for (size_t i = 1; i < words.size(); ++i) {
    // Only these three may carry a dialog prefix; "close 140:2" is refused as not a number.
    const bool namesControl = i == 1 && (verb == "select" || verb == "click" || verb == "row");
    if (namesControl) {
      name = ReadControlName(words[i]);
      if (!name) return NotANumber(words[i]);
      // Holds the first place, so that numbers[1] is the entry or row for every action that has
      // one.
      numbers.push_back(name->id);
      continue;
    }
    const auto n = ActionNumber(words[i]);
    if (!n) return NotANumber(words[i]);
    numbers.push_back(*n);
  }
  if (verb == "tab") {
    Window* tabs = TabStrip(mainWindow);
    if (tabs == nullptr) return std::string("the window has no tab strip");
    return SelectTab(*tabs, numbers[0]);
  }
  if (verb == "menu") return ChooseMenuCommand(mainWindow, static_cast<unsigned int>(numbers[0]));
  if (verb == "close") {
    Window* dialog = OwnedDialog(mainWindow, numbers[0]);
    // OwnedDialog also finds hidden dialogs, and one of those counts as not open.
    if (dialog == nullptr || !dialog->IsShown()) {
      return "dialog " + std::to_string(numbers[0]) + " is not open";
    }
    return CloseDialog(*dialog);
  }
  // Only select, row and click get this far, and the loop has set `name` for each of them.
  const FoundControl found = FindControl(mainWindow, words[1], *name);
  if (found.control == nullptr) return found.refusal;
  if (verb == "select") return SelectListEntry(*found.control, numbers[1]);
  if (verb == "row") return ChooseListRow(*found.control, numbers[1]);
  return ClickButton(*found.control);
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

namespace {

// A control's name in an action (see ReadControlName).
std::string ControlWord(const Window& control) {
  const Window& top = TopLevelOf(control);
  const std::string id = std::to_string(control.Id());
  // An owned top-level window gives the prefix, even for a control on a page inside it: control 2
  // in dialog 140 becomes "140:2". A top-level window without an owner gives the bare number.
  return top.Owner() != nullptr ? std::to_string(top.Id()) + ":" + id : id;
}

}  // namespace

std::string SelectActionLine(const Window& list, int position) {
  return "select " + ControlWord(list) + " " + std::to_string(position);
}

std::string ClickActionLine(const Window& button) {
  return "click " + ControlWord(button);
}

std::string TypeActionLine(const Window& edit, const std::string& text) {
  std::string line = "type " + ControlWord(edit);
  // An empty text adds no word, and PerformAction reads the two-word line as emptying the field.
  if (!text.empty()) line += " " + ActionText(text);
  return line;
}

std::string RowActionLine(const Window& list, int row) {
  return "row " + ControlWord(list) + " " + std::to_string(row);
}

std::string MenuActionLine(unsigned int command) {
  return "menu " + std::to_string(command);
}

std::string CloseActionLine(const Window& dialog) {
  return "close " + std::to_string(dialog.Id());
}

std::string FileActionLine(const std::optional<std::string>& path) {
  // An empty path is written like no path at all, so both read back as a cancelled dialog.
  return path && !path->empty() ? "file " + ActionText(*path) : "file";
}

std::string ActionText(const std::string& text) {
  std::string word;
  for (const char ch : text) {
    // Unsigned, so that bytes from 0x80 up compare as large values and pass unescaped, which
    // leaves UTF-8 text as it is. "50% off" becomes "50%25%20off".
    const auto byte = static_cast<unsigned char>(ch);
    // Blanks part words; a "%" would read as the start of a byte.
    if (byte <= 0x20u || byte == 0x7Fu || ch == '%') {
      AppendEscaped(word, byte);
    } else {
      word += ch;
    }
  }
  return word;
}

std::optional<std::string> TextOfAction(const std::string& word) {
  return PercentDecoded(word);
}

std::string ActionsToFragment(const std::vector<std::string>& lines) {
  std::string fragment;
  for (const std::string& line : lines) {
    const std::vector<std::string> words = ActionWords(line);
    if (words.empty()) continue;
    // Comes after the skip above, so blank lines and comments leave no empty part between commas.
    if (!fragment.empty()) fragment += ',';
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (i > 0) fragment += '.';
      fragment += FragmentWord(words[i]);
    }
  }
  return fragment;
}

std::vector<std::string> ActionsFromFragment(const std::string& fragment) {
  std::vector<std::string> lines;
  for (const std::string& part : Split(fragment, ',')) {
    std::vector<std::string> words = ActionWords(Replaced(part, '.', ' '));
    // Escapes are undone only after the split at "." and ",": "type.5.a%2Eb" gives "type 5 a.b",
    // whereas decoding first would break the text into two words.
    for (std::string& word : words) word = LineWord(word);
    if (!words.empty()) lines.push_back(ActionLine(words));
  }
  return lines;
}
