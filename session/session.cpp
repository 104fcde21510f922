/*
 * Sets up a recorder by working the controls of a main window as a user would, and reports the
 * outcome of its calculation. The constructor opens the window on the model's page; Apply then
 * carries a request through the lists and boxes in a fixed order, and Calculate presses the button
 * and reads the result. Select and Click do the steps after the constructor's tab choice and note
 * each one as an action line when recording. The first refusal is kept in m_refusal, and from then
 * on they do nothing, so a refused session stays as it was.
 */
#include "session/session.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "framework/action_lines.h"
#include "framework/user_actions.h"
#include "res/resource.h"
#include "session/text.h"

namespace {

std::vector<std::string> OfferedRates(const Window& list) {
  std::vector<std::string> rates;
  for (const ListEntry& e : list.Entries()) rates.push_back(LeadingNumber(e.text));
  return rates;
}

// At most five digits pass, so 99999 is a number and 100000 is not. That keeps std::stoul from
// throwing and its result within 32 bits.
bool IsNumber(const std::string& text) {
  return !text.empty() && text.size() < 6 &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// A channel's settings as one text, for a refusal of the row as a whole.
std::string Given(const ChannelRequest& c) {
  if (!c.records) return "off";
  return c.resolution + "," + c.fps + "," + c.quality + (c.audio ? ",audio" : "");
}

bool Records(const RowControls& row) {
  return IsChecked(row.enable);
}

using Setting = SettingRefusal::Setting;
using Problem = SettingRefusal::Problem;

}  // namespace

Session::Session(const ModelInfo& model, Recording recording, Backend* backend)
    : m_model(model), m_recording(recording == Recording::Actions) {
  // The backend and the single page to build are settled before Create, and the controls are
  // looked up after it, once their windows exist.
  m_dlg.SetBackend(backend != nullptr ? *backend : m_headless);
  m_dlg.BuildOnlyPageOf(model.tab);
  m_dlg.Create(IDD_BRINDLE_DIALOG);
  m_controls = ControlsOf(m_dlg, model);
  // The tab and the Model list choose the model.
  Act(RecorderSetting(Setting::Model, model.name),
      SelectTab(*m_dlg.GetSafeHwnd()->FindChild(IDC_TAB_MODELS), model.tab));
  if (m_recording) m_actions.push_back(TabActionLine(model.tab));
  // Only a page shared by several models has a list to choose from; elsewhere the tab has already
  // settled the model.
  if (model.modelEntry != nullptr) {
    ChooseText(*m_controls.model, RecorderSetting(Setting::Model, model.modelEntry));
  }
}

SettingRefusal Session::ChannelSetting(Setting setting, int channel,
                                       const std::string& value) const {
  SettingRefusal where = RecorderSetting(setting, value);
  where.channel = channel;
  return where;
}

// Gives the common part of a refusal. The problem starts as Refused, and callers with a more exact
// one overwrite it before Fail.
SettingRefusal Session::RecorderSetting(Setting setting, const std::string& value) const {
  SettingRefusal where = RefusalOf(setting, Problem::Refused, m_model);
  where.value = value;
  return where;
}

// Later refusals are dropped, since they may only follow from the first.
void Session::Fail(const SettingRefusal& refusal) {
  if (!m_refusal) m_refusal = refusal;
}

// The action has already run when this is entered, as its outcome is the argument; only a refusal
// leaves a trace here.
void Session::Act(const SettingRefusal& where, const ActionRefusal& refusal) {
  if (!refusal) return;
  SettingRefusal refused = where;
  refused.problem = Problem::Refused;
  refused.reason = *refusal;
  Fail(refused);
}

void Session::Select(const SettingRefusal& where, Window& list, int position) {
  // After a refusal the session takes no more actions.
  if (m_refusal) return;
  Act(where, SelectListEntry(list, position));
  if (m_recording) m_actions.push_back(SelectActionLine(list.Id(), position));
}

void Session::Click(const SettingRefusal& where, Window& button) {
  if (m_refusal) return;
  Act(where, ClickButton(button));
  if (m_recording) m_actions.push_back(ClickActionLine(button.Id()));
}

// The first entry that matches is selected. With no match nothing is touched, and the refusal
// carries the whole list as what is offered.
void Session::ChooseText(Window& list, const SettingRefusal& where, TextMatch same) {
  const auto& entries = list.Entries();
  for (size_t i = 0; i < entries.size(); ++i) {
    if (same(entries[i].text, where.value)) {
      Select(where, list, static_cast<int>(i));
      return;
    }
  }
  SettingRefusal refusal = where;
  refusal.problem = Problem::NotOffered;
  refusal.offered = EntryTexts(list);
  Fail(refusal);
}

const std::optional<SettingRefusal>& Session::Apply(const RecorderSettings& request) {
  if (m_refusal) return m_refusal;
  // Checked before any control is touched: the steps below use the schema and video type lists
  // without a null test and index rows by channel - 1, so they rely on it.
  if (auto refusal = NotOnModel(request)) {
    Fail(*refusal);
    return m_refusal;
  }
  if (request.schema) {
    // Any text but "4ch", in whatever case, leads to the 8ch entry.
    const std::string entry =
        SameIgnoringCase(*request.schema, "4ch") ? "4ch RealTime Mode" : "8ch Mode";
    ChooseText(*m_controls.schema, RecorderSetting(Setting::Schema, entry));
  }
  // Comes before the rows because the frame rates a channel offers can depend on the video type.
  if (request.videoType) {
    ChooseText(*m_controls.videoType, RecorderSetting(Setting::VideoType, *request.videoType));
  }
  // Each step goes on only while nothing was refused.
  for (void (Session::*step)(const RecorderSettings&) :
       {&Session::ApplyBoxes, &Session::ApplyResolutions, &Session::ApplyFrameRates,
        &Session::ApplyQualitiesAndAudio}) {
    if (m_refusal) return m_refusal;
    (this->*step)(request);
  }
  if (request.disk && !m_refusal) {
    ChooseText(*m_dlg.GetSafeHwnd()->FindChild(IDC_COMBO_DISK_SIZE),
               RecorderSetting(Setting::DiskSize, *request.disk), SameIgnoringCaseAndSpaces);
  }
  // Runs last, when no further setting can change a row.
  if (!m_refusal) Verify(request);
  return m_refusal;
}

const CDevicePage& Session::Page() const {
  return *m_dlg.PageOfTab(m_model.tab);
}

void Session::CannotRecord(const ChannelRequest& c) {
  SettingRefusal refusal = ChannelSetting(Setting::Channel, c.channel, Given(c));
  refusal.problem = Problem::CannotRecord;
  // The page may have no reason to give, which leaves this empty.
  refusal.reason = Page().WhyChannelCannotRecord(c.channel);
  Fail(refusal);
}

// A click toggles a box, so one that already stands as requested is left alone. Channels the
// request does not name keep their state.
void Session::ApplyBoxes(const RecorderSettings& request) {
  for (const ChannelRequest& c : request.channels) {
    const RowControls& row = m_controls.rows[static_cast<size_t>(c.channel - 1)];
    if (Records(row) == c.records) continue;
    if (!row.enable->AcceptsInput()) return CannotRecord(c);
    Click(ChannelSetting(Setting::Channel, c.channel, Given(c)), *row.enable);
  }
}

void Session::ApplyResolutions(const RecorderSettings& request) {
  for (const ChannelRequest& c : request.channels) {
    if (!c.records) continue;
    const RowControls& row = m_controls.rows[static_cast<size_t>(c.channel - 1)];
    // The box is tested again because a resolution set earlier in this loop can switch a later
    // channel off: 1080p on channel 1 may clear channel 2 before its turn.
    if (!Records(row) || !row.resolution->AcceptsInput()) return CannotRecord(c);
    ChooseText(*row.resolution, ChannelSetting(Setting::Resolution, c.channel, c.resolution));
  }
}

// Takes either the entry's whole text or just its leading number, and returns the first match, or
// -1 if there is none. Verify uses the same search, so both forms lead to the same position there.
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

void Session::FpsNotOffered(int channel, const std::string& fps) {
  const RowControls& row = m_controls.rows[static_cast<size_t>(channel - 1)];
  SettingRefusal refusal = ChannelSetting(Setting::Fps, channel, fps);
  refusal.offered = OfferedRates(*row.fps);
  // Only a plain number can be put to the frame budget. An empty answer means the budget is not
  // the obstacle, and the rate is reported as not offered.
  if (IsNumber(fps)) {
    refusal.reason =
        Page().FrameBudgetRefusal(channel, static_cast<std::uint32_t>(std::stoul(fps)));
    if (!refusal.reason.empty()) {
      refusal.problem = Problem::FrameBudget;
      return Fail(refusal);
    }
  }
  // What the list's rates follow: "720p on channel 1 under PAL".
  refusal.problem = Problem::NotOffered;
  refusal.reason = SelectedText(*row.resolution) + " " + Page().FpsListCondition(channel);
  Fail(refusal);
}

// On a page with a shared budget the rates are lowered, set and then restored. Say channels 1 and
// 2 stand at 30 and 15 and the request gives only channel 1 a rate of 10: before becomes {30, 15},
// both drop to 0, channel 1 gets 10, and channel 2 gets its 15 back.
void Session::ApplyFrameRates(const RecorderSettings& request) {
  const bool budget = Page().SharesFrameBudget();
  std::vector<DWORD> before(m_controls.rows.size(), 0);
  if (budget) {
    // Every checked rate drops to "0" first, so that the frame budget refuses
    // only what does not fit with all the requested rates together.
    for (size_t i = 0; i < m_controls.rows.size(); ++i) {
      const RowControls& row = m_controls.rows[i];
      if (!Records(row)) continue;
      before[i] = static_cast<DWORD>(SelectedData(*row.fps));
      const int channel = static_cast<int>(i) + 1;
      // Relies on the list's first entry being the rate 0.
      Select(ChannelSetting(Setting::Fps, channel, "0"), *row.fps, 0);
    }
  }
  std::vector<bool> named(m_controls.rows.size(), false);
  for (const ChannelRequest& c : request.channels) {
    // Marked even when the channel is to be off, so that the restoring loop passes over it.
    named[static_cast<size_t>(c.channel - 1)] = true;
    if (!c.records) continue;
    const RowControls& row = m_controls.rows[static_cast<size_t>(c.channel - 1)];
    const int position = FindFps(*row.fps, c.fps);
    if (position < 0) return FpsNotOffered(c.channel, c.fps);
    Select(ChannelSetting(Setting::Fps, c.channel, c.fps), *row.fps, position);
  }
  if (!budget) return;
  // Channels not named get back the rate the page gave them.
  for (size_t i = 0; i < m_controls.rows.size(); ++i) {
    const RowControls& row = m_controls.rows[i];
    // A remembered 0 stands for a row that was unchecked or already at rate 0, so there is nothing
    // to give back.
    if (named[i] || !Records(row) || before[i] == 0) continue;
    const auto& entries = row.fps->Entries();
    auto it = std::find_if(entries.begin(), entries.end(),
                           [&](const ListEntry& e) { return e.data == before[i]; });
    const int channel = static_cast<int>(i) + 1;
    const std::string rate = std::to_string(before[i]);
    // The list may have lost the old rate now that the named rates are set. The refusal then
    // concerns a channel the request did not mention.
    if (it == entries.end()) return FpsNotOffered(channel, rate);
    Select(ChannelSetting(Setting::Fps, channel, rate), *row.fps,
           static_cast<int>(it - entries.begin()));
  }
}

void Session::ApplyQualitiesAndAudio(const RecorderSettings& request) {
  for (const ChannelRequest& c : request.channels) {
    if (!c.records) continue;
    const RowControls& row = m_controls.rows[static_cast<size_t>(c.channel - 1)];
    ChooseText(*row.quality, ChannelSetting(Setting::Quality, c.channel, c.quality));
    // Rows without an Audio box of their own have nullptr here; those recorders use the single box
    // below.
    if (row.audio != nullptr && IsChecked(row.audio) != c.audio) {
      Click(ChannelSetting(Setting::ChannelAudio, c.channel, c.audio ? "on" : "off"), *row.audio);
    }
  }
  // The recorder's box is only switched on here; a request without audio leaves it as it stands.
  if (request.audio && m_controls.audio != nullptr && !IsChecked(m_controls.audio)) {
    Click(RecorderSetting(Setting::Audio, "on"), *m_controls.audio);
  }
}

// Compares the named channels' boxes, resolutions, rates and qualities with the request and stops
// at the first difference. Audio, disk, schema and video type are not compared.
void Session::Verify(const RecorderSettings& request) {
  // A later setting may undo an earlier one through the page's rules (a
  // 1080p channel switching off the next one, for example).
  for (const ChannelRequest& c : request.channels) {
    const RowControls& row = m_controls.rows[static_cast<size_t>(c.channel - 1)];
    if (Records(row) != c.records) return CannotRecord(c);
    if (!c.records) continue;
    // The rate is compared by position, as the request may hold only the number while the entry
    // has a longer text.
    const bool same = SameIgnoringCase(SelectedText(*row.resolution), c.resolution) &&
                      row.fps->Selection() == FindFps(*row.fps, c.fps) &&
                      SameIgnoringCase(SelectedText(*row.quality), c.quality);
    if (!same) {
      SettingRefusal refusal = ChannelSetting(Setting::Channel, c.channel, Given(c));
      refusal.problem = Problem::Changed;
      // States what the row shows now, next to the requested values in the refusal.
      refusal.reason = SelectedText(*row.resolution) + ", " + SelectedText(*row.fps) + ", " +
                       SelectedText(*row.quality);
      return Fail(refusal);
    }
  }
}

std::vector<std::string> Session::DiskEntries() const {
  return EntryTexts(*m_dlg.GetSafeHwnd()->FindChild(IDC_COMBO_DISK_SIZE));
}

// Takes a position counted from 0 in the order of DiskEntries(). A refusal names that position,
// not the entry's text.
void Session::SelectDiskPosition(int position) {
  Select(RecorderSetting(Setting::DiskSize, std::to_string(position)),
         *m_dlg.GetSafeHwnd()->FindChild(IDC_COMBO_DISK_SIZE), position);
}

std::string Session::SelectedDisk() const {
  return SelectedText(*m_dlg.GetSafeHwnd()->FindChild(IDC_COMBO_DISK_SIZE));
}

Calculation Session::Calculate() {
  Window& main = *m_dlg.GetSafeHwnd();
  // After an earlier refusal this click does nothing, and what follows reads the window as it
  // stands.
  Click(RecorderSetting(Setting::Calculation, {}), *main.FindChild(IDC_BUTTON_CALCULATION));
  const auto gigabytes =
      static_cast<std::uint32_t>(SelectedData(*main.FindChild(IDC_COMBO_DISK_SIZE)));
  return Calculation{
      main.FindChild(IDC_STATIC_RESULT)->Text(),
      m_dlg.ShownResult().value_or(NoResult(m_model.recorder->diskSizes, gigabytes))};
}
