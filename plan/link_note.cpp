/*
 * Words one refused step of a link as a phrase about "the link". LinkStepNote first tests whether
 * the step can be read, then looks for the tab or control it names, and then tries the possible
 * reasons in turn until one fits. LabelOf turns the control into the page's label and a channel
 * number, and the channel lets the note say why a row is greyed out.
 */
#include "plan/link_note.h"

#include "base/format.h"
#include "framework/action_lines.h"
#include "framework/window.h"
#include "res/resource.h"
#include "session/text.h"
#include "ui/main/recorders.h"

namespace {

// A control as the page labels it, and the channel whose row it is on (0 for
// none).
struct Labelled {
  std::string label;
  int channel = 0;
};

// An id of 0 or below is not compared with the page's ids, and such a control goes by its own
// text. The fps list of the third row gives "CH3 FPS" and 3; that row's box adds no column text
// and gives "CH3" and 3.
Labelled LabelOf(const Recorder* recorder, const Window& control) {
  const int id = control.Id();
  if (id == IDC_COMBO_DISK_SIZE) return {"Disk Size"};
  if (recorder != nullptr && id > 0) {
    const PageControlIds& ids = recorder->controls;
    int channel = 0;
    for (const ChannelRowIds& row : ids.rows) {
      ++channel;
      const char* column = id == row.check        ? ""
                           : id == row.resolution ? " Resolution"
                           : id == row.fps        ? " FPS"
                           : id == row.quality    ? " Quality"
                           : id == row.audio      ? " Audio"
                                                  : nullptr;
      if (column != nullptr) return {"CH" + std::to_string(channel) + column, channel};
    }
    if (id == ids.model) return {"Model"};
    if (id == ids.schema) return {"Schema"};
    if (id == ids.videoType) return {"Video Type"};
  }
  // A button and a box are labelled by their own text ("Calculation", the
  // recorder's "Audio").
  return {control.Text().empty() ? "a control" : control.Text()};
}

}  // namespace

std::string LinkStepNote(const CBrindleDlg& main, const std::vector<std::string>& words,
                         const std::string& refusal) {
  const std::string verb = words.empty() ? "" : words.front();
  // "jump 4" fails here, having two words where an unknown verb is allowed 0.
  bool readable = words.size() == (verb == "select" ? 3u : verb == "tab" || verb == "click" ? 2u : 0u);
  std::string step;
  for (const std::string& word : words) {
    // The verb comes while step is still empty, so no number is asked of it. The words after it
    // must be numbers, which the dereference of ActionNumber(words[1]) below relies on.
    readable = readable && (step.empty() || ActionNumber(word));
    if (!step.empty()) step += '.';
    step += word;
  }
  std::string note = "the link ";
  if (!readable) {
    note += "holds \"";
    note += ShownValue(step);
    note += "\", which is not a step Brindle takes";
    return note;
  }
  if (verb == "tab") {
    note += "asks for a tab that Brindle does not have (";
    note += words[1];
    note += ')';
    return note;
  }

  const Recorder* recorder = RecorderOfTab(main.ActiveTab());
  const CDevicePage* page = recorder != nullptr ? main.PageOfTab(recorder->tab) : nullptr;
  std::string where = " the window";
  if (page != nullptr) where = std::string(" the ") + recorder->tabText + " page";
  const bool click = verb == "click";
  note += click ? "clicks " : "chooses from ";
  const Window* control = ActionControl(*main.GetSafeHwnd(), *ActionNumber(words[1]));
  if (control == nullptr) {
    note += click ? "a control" : "a list";
    note += " that is not on";
    note += where;
    return note;
  }

  const auto [label, channel] = LabelOf(recorder, *control);
  note += label;
  const WindowKind kind = control->Kind();
  // The tests go from the control's kind to its state and the first that holds gives the reason,
  // so a list both hidden and greyed out is reported as not shown.
  if (!click && kind != WindowKind::ComboBox) {
    note += ", which is not a list";
  } else if (click && kind != WindowKind::PushButton && kind != WindowKind::CheckBox) {
    note += ", which is not a button or a box";
  } else if (!control->IsShown()) {
    note += ", which is not shown on";
    note += where;
  } else if (!control->AcceptsInput()) {
    // A row's controls are greyed out while the page's rules keep its
    // channel from recording, and its lists while its box is off.
    note += ", which is greyed out";
    if (page != nullptr && channel > 0) {
      const Window* box = page->GetSafeHwnd()->FindChild(
          recorder->controls.rows[static_cast<std::size_t>(channel - 1)].check);
      std::string why = page->WhyChannelCannotRecord(channel);
      // The page's own rule wins when it gives a reason. A box that is off explains its row's
      // lists, but not a refusal of the box itself.
      if (why.empty() && box != control && !IsChecked(box)) {
        why = "while CH" + std::to_string(channel) + " is off";
      }
      if (!why.empty()) note += " " + why;
    }
  } else if (!click) {
    // Replaces the note rather than adding to it, since this wording does not follow from "chooses
    // from".
    note = "the link chooses an entry that " + label + " does not have (it has ";
    note += CommaList(EntryTexts(*control));
    note += ')';
  } else {
    note += ", which Brindle refuses: ";
    note += refusal;
  }
  return note;
}
