/*
 * Drives a dialog on the headless backend until its controls hold the requested settings. Apply
 * works in a fixed order: schema and video type, boxes, resolutions, frame rates, qualities and
 * audio, disk, then a check of the outcome. Selections and clicks pass through Select and Click,
 * which act on the control and, when recording, append an action line. Refusals end in Fail, which
 * throws or keeps the first one in m_refusal; once that is set, Select and Click do nothing, so a
 * caller in Keep mode must look at Refusal() before using the results.
 */
#include "settings/session.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "settings/text.h"
#include "framework/action_lines.h"
#include "framework/user_actions.h"
#include "res/resource.h"

namespace {

// Rates for a refusal's list, in the short form that FindFps accepts as well.
std::vector<std::string> OfferedRates(const Window& list) {
  std::vector<std::string> rates;
  for (const ListEntry& e : list.Entries()) rates.push_back(LeadingNumber(e.text));
  return rates;
}

// The limit of five digits keeps std::stoul from throwing and its result, at most 99999, within 32
// bits. An empty text is no number.
bool IsNumber(const std::string& text) {
  return !text.empty() && text.size() < 6 &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

bool Records(const RowControls& row) {
  return IsChecked(row.enable);
}

}  // namespace

// The session keeps a reference to the model, which must outlive it. The page is chosen before
// Create, and the controls are looked up after it, once the dialog exists. The tab's action line
// is recorded ahead of any other, since a replay needs the tab first.
Session::Session(const ModelInfo& model, Recording recording, Refusals refusals)
    : m_model(model),
      m_recording(recording == Recording::Actions),
      m_throws(refusals == Refusals::Throw) {
  m_dlg.BuildOnlyPageOf(model.tab);
  m_dlg.Create(IDD_BRINDLE_DIALOG);
  m_controls = ControlsOf(m_dlg, model);
  Act("tab " + std::to_string(model.tab),
      SelectTab(*m_dlg.GetSafeHwnd()->FindChild(IDC_TAB_MODELS), model.tab));
  if (m_recording) m_actions.push_back(TabActionLine(model.tab));
  // m_controls.model is dereferenced just for a model with a modelEntry; other models have nothing
  // to choose here.
  if (model.modelEntry != nullptr) {
    ChooseText(*m_controls.model, model.modelEntry, model.name, "model");
  }
}

// With Refusals::Keep this returns normally, so a caller that must stop has to return after it.
// The first refusal stays, as later ones may merely follow from it.
void Session::Fail(const std::string& message) {
  if (m_throws) throw InputError(message);
  if (!m_refusal) m_refusal = message;
}

// An empty refusal means the action was taken. Otherwise the context, such as the --ch argument as
// given, leads the message.
void Session::Act(const std::string& context, const ActionRefusal& refusal) {
  if (refusal) Fail(context + ": " + *refusal);
}

void Session::Select(const std::string& context, Window& list, int position) {
  // After a refusal the session takes no more actions.
  if (m_refusal) return;
  Act(context, SelectListEntry(list, position));
  if (m_recording) m_actions.push_back(SelectActionLine(list.Id(), position));
}

void Session::Click(const std::string& context, Window& button) {
  if (m_refusal) return;
  Act(context, ClickButton(button));
  if (m_recording) m_actions.push_back(ClickActionLine(button.Id()));
}

// Compares whole entry texts, ignoring case, and selects the first match. If there is none, the
// refusal lists what the control offers at this moment, which may depend on settings made earlier.
void Session::ChooseText(Window& list, const std::string& text, const std::string& argument,
                         const std::string& what) {
  const auto& entries = list.Entries();
  for (size_t i = 0; i < entries.size(); ++i) {
    if (SameIgnoringCase(entries[i].text, text)) {
      Select(argument, list, static_cast<int>(i));
      return;
    }
  }
  Fail(argument + ": " + what + " \"" + ShownValue(text) +
                   "\" is not offered (offered: " + CommaList(EntryTexts(list)) + ")");
}

// The order counts: a setting may change what later controls accept, and Verify has to see the
// final state.
void Session::Apply(const RecorderSettings& request) {
  if (request.schema) {
    // Anything but "4ch" becomes "8ch Mode" here; RequestRefusal has already turned away texts
    // other than these two.
    const std::string entry =
        SameIgnoringCase(*request.schema, "4ch") ? "4ch RealTime Mode" : "8ch Mode";
    ChooseText(*m_controls.schema, entry, "--schema " + *request.schema, "schema");
  }
  if (request.videoType) {
    ChooseText(*m_controls.videoType, *request.videoType, "--video-type " + *request.videoType,
               "video type");
  }
  // Each step goes on only while nothing was refused.
  for (void (Session::*step)(const RecorderSettings&) :
       {&Session::ApplyBoxes, &Session::ApplyResolutions, &Session::ApplyFrameRates,
        &Session::ApplyQualitiesAndAudio}) {
    if (m_refusal) return;
    (this->*step)(request);
  }
  if (request.disk && !m_refusal) SelectDisk(*request.disk);
  if (!m_refusal) Verify(request);
}

const CDevicePage& Session::Page() const {
  return *m_dlg.PageOfTab(m_model.tab);
}

// The page's own reason is preferred; the general wording serves when it gives none.
std::string Session::WhyCannotRecord(int channel) const {
  const std::string why = Page().WhyChannelCannotRecord(channel);
  return "channel " + std::to_string(channel) + " cannot record " +
         (why.empty() ? "with these settings" : why);
}

// A click toggles a box, so each box is read just before deciding whether to click it. Indexing by
// channel - 1 relies on ParseChannel having limited the channel to 1 up to the model's count.
void Session::ApplyBoxes(const RecorderSettings& request) {
  for (const ChannelRequest& c : request.channels) {
    const RowControls& row = m_controls.rows[static_cast<size_t>(c.channel - 1)];
    // This test comes before AcceptsInput so that "3=off" succeeds when box 3 is already clear,
    // even if it is disabled.
    if (Records(row) == c.records) continue;
    if (!row.enable->AcceptsInput()) return Fail(c.argument + ": " + WhyCannotRecord(c.channel));
    Click(c.argument, *row.enable);
  }
}

void Session::ApplyResolutions(const RecorderSettings& request) {
  for (const ChannelRequest& c : request.channels) {
    if (!c.records) continue;
    const RowControls& row = m_controls.rows[static_cast<size_t>(c.channel - 1)];
    // The box is read again because a resolution chosen for an earlier channel may have switched
    // this one off since ApplyBoxes.
    if (!Records(row) || !row.resolution->AcceptsInput()) {
      return Fail(c.argument + ": " + WhyCannotRecord(c.channel));
    }
    ChooseText(*row.resolution, c.resolution, c.argument,
               "channel " + std::to_string(c.channel) + " of " + m_model.name + ": resolution");
  }
}

// Accepts the whole entry text, ignoring case and spaces, or exactly its leading figure: "30 (25)"
// is found by "30(25)" and by "30". Returns the first matching position, or -1.
int Session::FindFps(const Window& list, const std::string& text) const {
  const auto& entries = list.Entries();
  for (size_t i = 0; i < entries.size(); ++i) {
    if (SameIgnoringCaseAndSpaces(entries[i].text, text) ||
        LeadingNumber(entries[i].text) == text) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// For a plain number the page is asked first whether the frame budget is the obstacle, as that
// says more than a list of rates. Other texts, and numbers the budget does not refuse, get the
// list offered for the channel's current resolution.
void Session::FpsNotOffered(const ChannelRequest& c, const std::string& fps) {
  const RowControls& row = m_controls.rows[static_cast<size_t>(c.channel - 1)];
  const std::string resolution = SelectedText(*row.resolution);
  if (IsNumber(fps)) {
    const std::string refusal =
        Page().FrameBudgetRefusal(c.channel, static_cast<std::uint32_t>(std::stoul(fps)));
    if (!refusal.empty()) {
      return Fail(c.argument + ": channel " + std::to_string(c.channel) + " at " + fps + ": " +
                  refusal);
    }
  }
  Fail(c.argument + ": frame rate " + ShownValue(fps) + " is not offered for " + resolution + " " +
       Page().FpsListCondition(c.channel) + " (offered: " + CommaList(OfferedRates(*row.fps)) +
       ")");
}

// Suppose channels share 40 frames and two of them start at 20 each. Asking for 30 and 10 would
// fail on the first if the second still held its 20; starting both from 0 lets the pair fit.
void Session::ApplyFrameRates(const RecorderSettings& request) {
  const bool budget = Page().SharesFrameBudget();
  std::vector<DWORD> before(m_controls.rows.size(), 0);
  if (budget) {
    // Every checked rate drops to "0" first, so that the frame budget refuses
    // only what does not fit with all the requested rates together.
    for (size_t i = 0; i < m_controls.rows.size(); ++i) {
      const RowControls& row = m_controls.rows[i];
      if (!Records(row)) continue;
      // The rate's data value is kept, not its position, because the list may hold other entries
      // by the time the rate is restored.
      before[i] = static_cast<DWORD>(SelectedData(*row.fps));
      Select("frame rate of channel " + std::to_string(i + 1), *row.fps, 0);
    }
  }
  std::vector<bool> named(m_controls.rows.size(), false);
  for (const ChannelRequest& c : request.channels) {
    // Set for channels named as off too, so the last loop leaves them alone.
    named[static_cast<size_t>(c.channel - 1)] = true;
    if (!c.records) continue;
    const RowControls& row = m_controls.rows[static_cast<size_t>(c.channel - 1)];
    // Looked up just before selecting, since rates given to earlier channels may have changed this
    // list.
    const int position = FindFps(*row.fps, c.fps);
    if (position < 0) return FpsNotOffered(c, c.fps);
    Select(c.argument, *row.fps, position);
  }
  // Without a shared budget no rate was lowered, so there is nothing to restore.
  if (!budget) return;
  // Channels not named get back the rate the page gave them.
  for (size_t i = 0; i < m_controls.rows.size(); ++i) {
    const RowControls& row = m_controls.rows[i];
    // A zero in before means the channel was not recording or already stood at rate 0.
    if (named[i] || !Records(row) || before[i] == 0) continue;
    const auto& entries = row.fps->Entries();
    auto it = std::find_if(entries.begin(), entries.end(),
                           [&](const ListEntry& e) { return e.data == before[i]; });
    // FpsNotOffered reads just the channel and argument of this request. The argument tells the
    // reader why a channel they did not mention is refused, and how to set it.
    ChannelRequest unnamed;
    unnamed.channel = static_cast<int>(i) + 1;
    unnamed.argument = "channel " + std::to_string(i + 1) +
                       " was not named and keeps its start rate (set it with --ch " +
                       std::to_string(i + 1) + "=...)";
    if (it == entries.end()) return FpsNotOffered(unnamed, std::to_string(before[i]));
    Select(unnamed.argument, *row.fps, static_cast<int>(it - entries.begin()));
  }
}

void Session::ApplyQualitiesAndAudio(const RecorderSettings& request) {
  for (const ChannelRequest& c : request.channels) {
    if (!c.records) continue;
    const RowControls& row = m_controls.rows[static_cast<size_t>(c.channel - 1)];
    ChooseText(*row.quality, c.quality, c.argument,
               "channel " + std::to_string(c.channel) + ": quality");
    // A row without its own audio box has a null pointer here. Where there is one, it is cleared
    // as well as checked to match the request.
    if (row.audio != nullptr && IsChecked(row.audio) != c.audio) {
      Click(c.argument, *row.audio);
    }
  }
  // Unlike the row boxes, this one is only switched on: a request without audio leaves it as the
  // page has it.
  if (request.audio && m_controls.audio != nullptr && !IsChecked(m_controls.audio)) {
    Click("--audio", *m_controls.audio);
  }
}

void Session::Verify(const RecorderSettings& request) {
  // A later setting may undo an earlier one through the page's rules (a
  // 1080p channel switching off the next one, for example).
  for (const ChannelRequest& c : request.channels) {
    const RowControls& row = m_controls.rows[static_cast<size_t>(c.channel - 1)];
    if (Records(row) != c.records) return Fail(c.argument + ": " + WhyCannotRecord(c.channel));
    if (!c.records) continue;
    // Rates are compared by position, so a request for "30" agrees with a selected "30 (25)".
    const bool same = SameIgnoringCase(SelectedText(*row.resolution), c.resolution) &&
                      row.fps->Selection() == FindFps(*row.fps, c.fps) &&
                      SameIgnoringCase(SelectedText(*row.quality), c.quality);
    if (!same) {
      return Fail(c.argument + ": the other settings change channel " +
                       std::to_string(c.channel) + " to " + SelectedText(*row.resolution) + ", " +
                       SelectedText(*row.fps) + ", " + SelectedText(*row.quality));
    }
  }
}

std::vector<std::string> Session::DiskEntries() const {
  return EntryTexts(*m_dlg.GetSafeHwnd()->FindChild(IDC_COMBO_DISK_SIZE));
}

// Spaces are ignored, so "2TB" would match an entry "2 TB".
void Session::SelectDisk(const std::string& text) {
  Window& list = *m_dlg.GetSafeHwnd()->FindChild(IDC_COMBO_DISK_SIZE);
  const auto& entries = list.Entries();
  for (size_t i = 0; i < entries.size(); ++i) {
    if (SameIgnoringCaseAndSpaces(entries[i].text, text)) {
      Select("--disk " + ShownValue(text), list, static_cast<int>(i));
      return;
    }
  }
  Fail("--disk " + ShownValue(text) + ": not a disk size of " + m_model.name +
                   " (offered: " + CommaList(EntryTexts(list)) + ")");
}

// The position is not checked here; if SelectListEntry refuses it, that goes through Fail.
void Session::SelectDiskPosition(int position) {
  Select("disk size", *m_dlg.GetSafeHwnd()->FindChild(IDC_COMBO_DISK_SIZE), position);
}

std::string Session::SelectedDisk() const {
  return SelectedText(*m_dlg.GetSafeHwnd()->FindChild(IDC_COMBO_DISK_SIZE));
}

// After a kept refusal the click is skipped, and the label and figures are those the dialog
// already had. With no shown result the figures are a default CalculationResult.
Calculation Session::Calculate() {
  Window& main = *m_dlg.GetSafeHwnd();
  Click("Calculation", *main.FindChild(IDC_BUTTON_CALCULATION));
  return Calculation{main.FindChild(IDC_STATIC_RESULT)->Text(),
                     m_dlg.ShownResult().value_or(CalculationResult{})};
}
