/*
 * Plays a text of user actions on a headless main window and answers with JSON Lines. The record
 * for step 0 shows the window as opened; then a line is read, split into words and performed, and
 * its record is written and flushed before the next line is read. The session object owns the
 * backend, the Plan window and the main window, and the state is read back from the windows
 * themselves. The run stops at the end of the input or once the main window has ended for good.
 */
#include "cli/replay.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/format.h"
#include "base/json_line.h"
#include "cli/io.h"
#include "framework/action_lines.h"
#include "framework/headless/headless_backend.h"
#include "framework/user_actions.h"
#include "res/resource.h"
#include "ui/main/brindle_dlg.h"
#include "ui/main/dlg_plan.h"

namespace {

// The next line of `in` without its line break; false at the end of the input.
bool ReadActionLine(std::FILE* in, int lineNumber, std::string& line) {
  try {
    switch (ReadLine(in, line, kMaxReplayLine)) {
      case LineRead::Read:
        // A byte order mark can stand only at the very start of the input, so later lines are not
        // looked at. The ReplayError thrown here is no ReadError and passes the catch below
        // unchanged.
        if (lineNumber == 1 && !TakeByteOrderMark(line)) {
          throw ReplayError("line 1: " + std::string(kUtf16File));
        }
        return true;
      case LineRead::End: return false;
      case LineRead::TooLong: break;
    }
  } catch (const ReadError& e) {
    throw ReplayError("cannot read line " + std::to_string(lineNumber) + " (" + e.what() + ")");
  }
  throw ReplayError("line " + std::to_string(lineNumber) + " is longer than " +
                    std::to_string(kMaxReplayLine) + " bytes (one action a line)");
}

// The main window as brindle opens it, with the Plan window that its menu
// opens; made again when the Plan asks (to show a site's recorder in it).
class ReplaySession {
 public:
  ReplaySession() { Start(); }

  // Perform has already replaced a window that ended for a reopening, so true here means that the
  // replay is over.
  bool Closed() const { return m_dlg->IsEnded(); }

  // Performs one action; the reason when a user could not take it.
  ActionRefusal Perform(const std::vector<std::string>& words) {
    // The refusal is held by value because Start() below destroys the window that the action was
    // performed on.
    const ActionRefusal refusal = PerformAction(Main(), words);
    // The window ended to show a site's recorder: the next one shows it.
    if (m_dlg->IsEnded() && m_plan.TakeReopening()) Start();
    return refusal;
  }

  // The window's state as the members of a JSON object.
  void WriteState(JsonLine& line) const {
    line.Key("tab");
    line.Integer(m_dlg->ActiveTab());
    line.Key("visible");
    line.BeginArray();
    for (const Recorder& recorder : Recorders()) {
      if (m_dlg->PageOfTab(recorder.tab)->GetSafeHwnd()->IsVisibleFlag()) {
        line.Integer(static_cast<int>(recorder.tab));
      }
    }
    line.EndArray();
    line.Key("label");
    line.String(Main().FindChild(IDC_STATIC_RESULT)->Text());
    line.Key("controls");
    line.BeginObject();
    // Looked up from the main window and not from a page, so Disk Size is written even when no
    // page is on view.
    WriteControl(line, *Main().FindChild(IDC_COMBO_DISK_SIZE));
    if (const Window* page = VisiblePage()) {
      for (const Window* w : Numbered(*page)) WriteControl(line, *w);
    }
    // A modeless dialog on view (the Plan window), its controls named as the
    // actions name them ("140:1200"), its buttons too: whether they are
    // enabled is what changes on it.
    for (const Window* dialog : Main().OwnedWindows()) {
      if (!dialog->IsVisibleFlag()) continue;
      for (const Window* w : Numbered(*dialog)) {
        WriteControl(line, *w, std::to_string(dialog->Id()) + ":");
      }
    }
    line.EndObject();
  }

 private:
  // Serves both the constructor and a reopening. The old window is destroyed before the new one is
  // built; assigning alone would leave both alive for a moment, sharing m_headless and m_plan.
  // Both are attached before Create() builds the window.
  void Start() {
    m_dlg.reset();
    m_dlg = std::make_unique<CBrindleDlg>();
    m_dlg->SetBackend(m_headless);
    m_dlg->FollowedBy(m_plan);
    m_dlg->Create(IDD_BRINDLE_DIALOG);
  }

  Window& Main() const { return *m_dlg->GetSafeHwnd(); }

  const Window* VisiblePage() const {
    for (const Recorder& recorder : Recorders()) {
      const Window* page = m_dlg->PageOfTab(recorder.tab)->GetSafeHwnd();
      if (page->IsVisibleFlag()) return page;
    }
    return nullptr;
  }

  // A window's numbered children, by number.
  static std::vector<const Window*> Numbered(const Window& parent) {
    // The pointers are borrowed from the parent. Sorting by number keeps the order of the output
    // free from the order in which the children were made.
    std::vector<const Window*> numbered;
    for (const auto& child : parent.Children()) {
      if (child->Id() > 0) numbered.push_back(child.get());
    }
    std::sort(numbered.begin(), numbered.end(),
              [](const Window* a, const Window* b) { return a->Id() < b->Id(); });
    return numbered;
  }

  // Writes one member, with the control's number as its key, or nothing for a kind not listed. The
  // test comes before the key, since a key without a value would spoil the JSON. A non-empty
  // `dialog` is both the key's prefix and what lets push buttons through.
  static void WriteControl(JsonLine& line, const Window& w, const std::string& dialog = "") {
    const bool inDialog = !dialog.empty();
    if (w.Kind() != WindowKind::ComboBox && w.Kind() != WindowKind::CheckBox &&
        w.Kind() != WindowKind::Static && w.Kind() != WindowKind::Edit &&
        w.Kind() != WindowKind::ListView && !(inDialog && w.Kind() == WindowKind::PushButton)) {
      return;
    }
    char id[16];
    // to_chars writes no terminating null, so the length is taken from the end pointer it returns.
    line.Key(dialog +
             std::string(std::string_view(id, std::to_chars(id, id + sizeof id, w.Id()).ptr - id)));
    line.BeginObject();
    switch (w.Kind()) {
      case WindowKind::ComboBox:
        line.Key("items");
        line.BeginArray();
        for (const ListEntry& e : w.Entries()) {
          line.BeginArray();
          line.String(e.text);
          line.Unsigned(e.data);
          line.EndArray();
        }
        line.EndArray();
        line.Key("sel");
        line.Integer(w.Selection());
        line.Key("enabled");
        line.Bool(w.IsEnabled());
        break;
      case WindowKind::CheckBox:
        line.Key("checked");
        line.Bool(IsChecked(&w));
        line.Key("enabled");
        line.Bool(w.IsEnabled());
        break;
      case WindowKind::PushButton:
        line.Key("enabled");
        line.Bool(w.IsEnabled());
        break;
      case WindowKind::Edit:
        line.Key("text");
        line.String(w.Text());
        line.Key("enabled");
        line.Bool(w.IsEnabled());
        break;
      case WindowKind::ListView:
        line.Key("columns");
        line.BeginArray();
        for (const ListColumn& column : w.Columns()) line.String(column.heading);
        line.EndArray();
        line.Key("rows");
        line.BeginArray();
        for (const ListRow& row : w.Rows()) {
          line.BeginArray();
          for (const std::string& text : row.texts) line.String(text);
          line.EndArray();
        }
        line.EndArray();
        line.Key("sel");
        line.Integer(w.RowSelection());
        break;
      // Static is the one kind that passes the test above and has no case of its own.
      default:
        line.Key("text");
        line.String(w.Text());
        break;
    }
    line.EndObject();
  }

  HeadlessBackend m_headless;  // before the windows, which it shows
  CDlgPlan m_plan;             // before the main window, which it outlives
  std::unique_ptr<CBrindleDlg> m_dlg;
};

}  // namespace

int Replay(std::FILE* in, std::FILE* out) {
  ReplaySession session;
  JsonLine record;
  record.BeginObject();
  record.Key("step");
  record.Integer(0);
  record.Key("action");
  record.String("start");
  session.WriteState(record);
  record.EndObject();
  Write(out, record.Text() + "\n");
  Flush(out);

  int step = 0;
  int refused = 0;
  int lineNumber = 0;
  for (std::string line; !session.Closed() && ReadActionLine(in, ++lineNumber, line);) {
    const std::vector<std::string> words = ActionWords(line);
    if (words.empty()) continue;
    const std::string action = ActionLine(words);

    record.Clear();
    record.BeginObject();
    record.Key("step");
    record.Integer(++step);
    record.Key("action");
    record.String(ShownValue(action));
    // A refused action still takes a step number, and its record carries the reason instead of the
    // state.
    if (const ActionRefusal refusal = session.Perform(words)) {
      record.Key("refused");
      record.String(*refusal);
      ++refused;
    } else {
      session.WriteState(record);
    }
    record.EndObject();
    Write(out, record.Text() + "\n");
    Flush(out);
  }
  return refused;
}
