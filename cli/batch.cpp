#include "cli/batch.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/format.h"
#include "base/json_line.h"
#include "cli/io.h"
#include "cli/output.h"
#include "estimate/figures.h"
#include "framework/headless/headless_backend.h"
#include "framework/window.h"
#include "plan/report.h"
#include "session/session.h"
#include "session/text.h"
#include "site/csv.h"
#include "ui/main/results.h"

namespace {

constexpr std::size_t kMaxLineBytes = 4096;

// The windows a line changes: the backend of every session's window. Building
// the main window takes far longer than answering a line, so each model's
// window is built once and, after every line, the windows the line changed get
// their start state back.
class ChangeRecorder : public HeadlessBackend {
 public:
  void Changed(Window& window, Change what) override {
    if (m_restoring) return;
    switch (what) {
      case Change::Text:
      case Change::Visible:
      case Change::Enabled:
      case Change::Geometry:
      case Change::Entries:
      case Change::Selection:
      case Change::Check:
        // A list refilled reports every entry; once is enough.
        if (m_changed.empty() || m_changed.back() != &window) m_changed.push_back(&window);
        break;
      default: m_unrestorable = true; break;
    }
  }

  // The windows as they stand are the start state again.
  void Forget() {
    m_changed.clear();
    m_unrestorable = false;
  }

  std::vector<Window*> m_changed;
  bool m_unrestorable = false;  // a change the start state cannot be set back from
  bool m_restoring = false;
};

// What a window holds that a line can change.
struct WindowState {
  std::string text;
  bool visible = false;
  bool enabled = false;
  Rect rect;
  std::vector<ListEntry> entries;
  int selection = -1;
  int check = 0;
  int tabSelection = -1;
};

bool SameEntries(const std::vector<ListEntry>& a, const std::vector<ListEntry>& b) {
  return std::equal(
      a.begin(), a.end(), b.begin(), b.end(),
      [](const ListEntry& x, const ListEntry& y) { return x.data == y.data && x.text == y.text; });
}

// One model's main window in its start state (the tab selected and, for the
// MQ4X, the Model entry chosen), with everything needed to return to it.
class ReusedSession {
 public:
  ReusedSession(const ModelInfo& model, ChangeRecorder& recorder)
      : m_session(model, Session::Recording::None, &recorder),
        m_recorder(recorder) {
    m_recorder.Forget();
    Capture(*m_session.Dialog().GetSafeHwnd());
    m_hiddenState = Page().SaveHiddenState();
    m_activeTab = m_session.Dialog().ActiveTab();
  }

  Session& Get() { return m_session; }

  // Back to the start state; false when that cannot be done and the window
  // has to be built anew.
  bool Restore() {
    if (m_recorder.m_unrestorable || m_session.Dialog().ActiveTab() != m_activeTab) return false;
    std::vector<Window*>& changed = m_recorder.m_changed;
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    m_recorder.m_restoring = true;
    for (Window* window : changed) {
      const auto it = m_states.find(window);
      if (it == m_states.end()) {
        m_recorder.m_restoring = false;
        return false;
      }
      Restore(*window, it->second);
    }
    m_recorder.m_restoring = false;
    changed.clear();
    Page().RestoreHiddenState(m_hiddenState);
    return true;
  }

 private:
  // The one page the session's window builds: a line changes no other.
  CDevicePage& Page() { return m_session.Model().recorder->page(m_session.Dialog().Pages()); }

  void Capture(const Window& window) {
    WindowState& state = m_states[&window];
    state.text = window.Text();
    state.visible = window.IsVisibleFlag();
    state.enabled = window.IsEnabled();
    state.rect = window.Geometry();
    state.entries = window.Entries();
    state.selection = window.Selection();
    state.check = window.CheckState();
    state.tabSelection = window.TabSelection();
    for (const auto& child : window.Children()) Capture(*child);
  }

  static void Restore(Window& window, const WindowState& state) {
    if (window.Text() != state.text) window.SetText(state.text);
    window.SetVisible(state.visible);
    window.SetEnabled(state.enabled);
    window.SetGeometry(state.rect);
    if (!SameEntries(window.Entries(), state.entries)) {
      window.ClearEntries();
      for (const ListEntry& entry : state.entries) {
        window.SetEntryData(window.AppendEntry(entry.text), entry.data);
      }
    }
    window.SetSelection(state.selection);
    window.SetCheckState(state.check);
    if (state.tabSelection >= 0) window.SetTabSelection(state.tabSelection);
  }

  Session m_session;
  ChangeRecorder& m_recorder;
  std::unordered_map<const Window*, WindowState> m_states;
  CDevicePage::HiddenState m_hiddenState;
  int m_activeTab = 0;
};

class Sessions {
 public:
  Sessions() = default;
  Sessions(const Sessions&) = delete;
  Sessions& operator=(const Sessions&) = delete;

  // The model's window in its start state.
  Session& For(const ModelInfo& model) {
    std::unique_ptr<ReusedSession>& reused = m_sessions[&model];
    if (reused == nullptr) reused = std::make_unique<ReusedSession>(model, m_recorder);
    return reused->Get();
  }

  // After a line: the window it used returns to its start state.
  void Done(const ModelInfo& model) {
    std::unique_ptr<ReusedSession>& reused = m_sessions[&model];
    // A refused line leaves its window part way: it is built anew.
    if (reused != nullptr && (reused->Get().Refusal() || !reused->Restore())) reused.reset();
    m_recorder.Forget();
  }

 private:
  ChangeRecorder m_recorder;  // outlives the windows that report to it
  std::map<const ModelInfo*, std::unique_ptr<ReusedSession>> m_sessions;
};

// Neither blank nor a comment.
bool IsConfiguration(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t\r");
  return first != std::string_view::npos && line[first] != '#';
}

}  // namespace

std::vector<std::string> ShellWords(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == ' ' || c == '\t') {
      if (inWord) words.push_back(std::move(word));
      word.clear();
      inWord = false;
      continue;
    }
    inWord = true;
    if (c == '\'') {
      const std::size_t end = line.find('\'', i + 1);
      if (end == std::string::npos) throw InputError("a ' is not closed");
      word.append(line, i + 1, end - i - 1);
      i = end;
    } else if (c == '"') {
      for (++i;; ++i) {
        if (i >= line.size()) throw InputError("a \" is not closed");
        if (line[i] == '"') break;
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
          ++i;
        }
        word += line[i];
      }
    } else if (c == '\\' && i + 1 < line.size()) {
      word += line[++i];
    } else {
      word += c;
    }
  }
  if (inWord) words.push_back(std::move(word));
  return words;
}

namespace {

// The report's fields the header lines give, and whether they give any: the
// CSV has their columns then.
struct Header {
  ReportFields fields;
  bool given = false;
  int notesLines = 0;
};

// The columns a CSV row adds after its figures: the checks, then the
// report's fields when the header gives any.
std::vector<std::string> MoreColumns(const BatchAnswer& answer, const Header& header,
                                     const std::vector<RetentionCheck>* checks) {
  std::vector<std::string> more = RetentionCsvColumns(answer.retention, checks);
  if (header.given) {
    const std::vector<std::string> fields = ReportCsvColumns(header.fields);
    more.insert(more.end(), fields.begin(), fields.end());
  }
  return more;
}

std::string CsvHeader(const BatchAnswer& answer, const Header& header) {
  std::vector<std::string> heads = RetentionCsvHeads(answer.retention);
  if (header.given) {
    const std::vector<std::string> fields = ReportCsvHeads();
    heads.insert(heads.end(), fields.begin(), fields.end());
  }
  return SiteCsvHeader(false, heads);
}

// One configuration's answer in the batch's form.
std::string AnswerOf(Session& session, const SettingTexts& texts, const BatchAnswer& answer,
                     const Header& header, int hoursPerDay, const std::optional<std::string>& name,
                     JsonLine& record) {
  const Calculation calculation = Calculated(session, texts);
  std::optional<std::vector<RetentionCheck>> checks;
  if (!answer.retention.empty() && !calculation.label.empty()) {
    checks = CheckRetention(answer.retention, ResultsForEveryDisk(session.Dialog()),
                            session.SelectedDisk(), calculation.result, hoursPerDay);
  }
  const std::vector<RetentionCheck>* checked = checks ? &*checks : nullptr;
  switch (answer.form) {
    case BatchAnswer::Form::Json:
      WriteResultJson(record, session, calculation, hoursPerDay, name, nullptr, checked);
      return record.Text() + '\n';
    case BatchAnswer::Form::Csv:
      return SiteCsvRecord(SiteCsvFields(name.value_or(""), session, calculation, hoursPerDay),
                           MoreColumns(answer, header, checked));
    case BatchAnswer::Form::Text: break;
  }
  std::string text = LabelLinesJoined(calculation.label);
  if (answer.hoursPerDay) text += " / " + DaysLine(calculation.result, hoursPerDay);
  if (checks) {
    for (const RetentionCheck& check : *checks) text += " / " + check.text;
  }
  return text + '\n';
}

// What a refused line leaves in its place: an empty line, or a JSON object
// or CSV row that says why.
std::string RefusedLine(const BatchAnswer& answer, const Header& header,
                        const std::optional<std::string>& name, const std::string& error,
                        JsonLine& record) {
  switch (answer.form) {
    case BatchAnswer::Form::Csv:
      return SiteCsvErrorRow(name.value_or(""), error, false, MoreColumns(answer, header, nullptr));
    case BatchAnswer::Form::Json:
      record.Clear();
      record.BeginObject();
      if (name) {
        record.Key("name");
        record.String(*name);
      }
      record.Key("error");
      record.String(error);
      record.EndObject();
      return record.Text() + '\n';
    case BatchAnswer::Form::Text: break;
  }
  return "\n";
}

// The header line's key, when the line is one: the text before its first
// ":" is a key of kHeaderKeys, in any case. Its index there, or none.
std::optional<std::size_t> HeaderKeyOf(const std::string& line) {
  const std::size_t colon = line.find(':');
  if (colon == std::string::npos) return std::nullopt;
  std::string key = line.substr(0, colon);
  const std::size_t first = key.find_first_not_of(" \t");
  key = first == std::string::npos ? "" : key.substr(first, key.find_last_not_of(" \t") - first + 1);
  for (std::size_t i = 0; i < std::size(kHeaderKeys); ++i) {
    const std::string_view name = kHeaderKeys[i];
    if (key.size() == name.size() &&
        std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) ==
                 std::tolower(static_cast<unsigned char>(b));
        })) {
      return i;
    }
  }
  return std::nullopt;
}

// Takes a header line into the report's fields; throws InputError with why
// it cannot.
void TakeHeaderLine(const std::string& line, std::size_t key, Header& header) {
  std::string value = line.substr(line.find(':') + 1);
  const std::size_t first = value.find_first_not_of(" \t");
  value = first == std::string::npos ? "" : value.substr(first, value.find_last_not_of(" \t") - first + 1);
  std::string ReportFields::*const fields[] = {&ReportFields::title,    &ReportFields::location,
                                              &ReportFields::preparedBy, &ReportFields::date,
                                              &ReportFields::revision, &ReportFields::notes};
  std::string& field = header.fields.*fields[key];
  const std::string name = kHeaderKeys[key];
  if (fields[key] == &ReportFields::notes) {
    if (header.notesLines++ > 0) field += '\n';
    field += value;
  } else if (!field.empty()) {
    throw InputError(name + " is given twice (give it once)");
  } else if (fields[key] == &ReportFields::date && !IsIsoDate(value)) {
    throw InputError(name + " \"" + ShownValue(value) +
                     "\" is not a date as YYYY-MM-DD, such as 2025-03-31");
  } else {
    field = value;
  }
  header.given = true;
}

}  // namespace

int Batch(std::FILE* in, std::FILE* out, std::FILE* err, const BatchAnswer& answer,
          const BatchLineParser& parse) {
  const int hoursPerDay = answer.hoursPerDay.value_or(kDefaultHoursPerDay);
  Sessions sessions;
  bool anyBad = false;
  std::string line;
  JsonLine record;
  Header header;
  // The CSV's header follows the batch's header lines, which give it the
  // report's columns: it is written before the first row.
  bool csvHeaderWritten = answer.form != BatchAnswer::Form::Csv;
  const auto writeCsvHeader = [&] {
    if (!csvHeaderWritten) Write(out, CsvHeader(answer, header));
    csvHeaderWritten = true;
  };
  bool configurationSeen = false;
  for (long number = 1;; ++number) {
    LineRead read = LineRead::End;
    // A bad line: why on `err`, and in its place an empty line, or a JSON
    // object or CSV row that says why too.
    const auto refused = [&](const std::optional<std::string>& name, const std::string& why) {
      const std::string error = "line " + std::to_string(number) + ": " + why;
      Write(err, "brindle-calc: " + error + "\n");
      writeCsvHeader();
      Write(out, RefusedLine(answer, header, name, error, record));
    };
    try {
      read = ReadLine(in, line, kMaxLineBytes);
    } catch (const ReadError&) {
      Write(err, "brindle-calc: line " + std::to_string(number) + ": cannot be read\n");
      return 2;
    }
    if (read == LineRead::End) break;
    if (read == LineRead::TooLong) {
      refused(std::nullopt,
              "longer than " + std::to_string(kMaxLineBytes) + " bytes; the batch stops here");
      return 2;
    }
    if (number == 1 && !TakeByteOrderMark(line)) {
      refused(std::nullopt, kUtf16File);
      return 2;
    }
    // A line is read as text: it ends at a NUL byte.
    line.resize(std::char_traits<char>::length(line.c_str()));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!IsConfiguration(line)) continue;

    // A header line is no configuration: it leaves no line in the output.
    if (const std::optional<std::size_t> key = HeaderKeyOf(line)) {
      try {
        if (configurationSeen) {
          throw InputError(std::string(kHeaderKeys[*key]) +
                           " is a header line: header lines come before the first configuration");
        }
        TakeHeaderLine(line, *key, header);
      } catch (const InputError& e) {
        Write(err, "brindle-calc: line " + std::to_string(number) + ": " + e.what() + "\n");
        anyBad = true;
      }
      continue;
    }
    configurationSeen = true;
    writeCsvHeader();

    const ModelInfo* model = nullptr;
    std::optional<std::string> name;
    try {
      const CalcRequest request = parse(line, name);
      model = request.settings.model;
      Session& session = sessions.For(*model);
      Reach(session, request);
      for (const std::string& note : NotesOf(RecorderStateOf(session.Dialog()))) {
        Write(err, "brindle-calc: line " + std::to_string(number) + ": note: " + note + "\n");
      }
      Write(out, AnswerOf(session, request.texts, answer, header, hoursPerDay, name, record));
    } catch (const InputError& e) {
      refused(name, e.what());
      anyBad = true;
    }
    if (model != nullptr) sessions.Done(*model);
  }
  writeCsvHeader();
  return anyBad ? 2 : 0;
}
