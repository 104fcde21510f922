#pragma once

// One run of the main window without a display: brindle-calc (and the web
// face, for each recorder of a site) builds it as brindle does at start-up,
// with the requested recorder's page only, then does what a user would do to
// reach the requested settings, through the pages' own handlers. What the
// pages will not do is refused as a SettingRefusal, in the pages' own reasons;
// brindle-calc and the site word it each for their readers.

#include <optional>
#include <string>
#include <vector>

#include "estimate/calculation.h"
#include "framework/headless/headless_backend.h"
#include "framework/user_actions.h"
#include "session/models.h"
#include "session/settings.h"
#include "session/text.h"
#include "ui/main/brindle_dlg.h"

struct Calculation {
  std::string label;
  CalculationResult result;
};

class Session {
 public:
  // With Recording::Actions the session keeps every action it takes as an
  // action line (framework/action_lines.h), from the tab on: replayed on a
  // window as it starts, they reach the same settings.
  enum class Recording { None, Actions };
  // With Refusals::Throw a refusal throws InputError in brindle-calc's words.
  // With Refusals::Keep it does not throw: the session keeps the first one
  // (Refusal()) and takes no more actions. The web face's build, which cannot
  // catch exceptions, asks for that.
  enum class Refusals { Throw, Keep };
  // The window is shown by `backend` when one is given, by the session's own
  // headless backend otherwise; never by the process's.
  explicit Session(const ModelInfo& model, Recording recording = Recording::None,
                   Refusals refusals = Refusals::Throw, Backend* backend = nullptr);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Reaches the requested settings or throws InputError with the reason the
  // window cannot reach them.
  void Apply(const RecorderSettings& request);

  std::vector<std::string> DiskEntries() const;
  // Selects a Disk Size entry by its text, ignoring case and spaces; refuses
  // a text that is none of them, with the entries offered.
  void SelectDisk(const std::string& text);
  void SelectDiskPosition(int position);
  std::string SelectedDisk() const;

  // Presses "Calculation": the result label's text and the figures behind
  // it, from the one estimate the button ran.
  Calculation Calculate();

  const ModelInfo& Model() const { return m_model; }
  const std::vector<std::string>& Actions() const { return m_actions; }
  const std::optional<SettingRefusal>& Refusal() const { return m_refusal; }
  const PageControls& Controls() const { return m_controls; }
  CBrindleDlg& Dialog() { return m_dlg; }
  const CBrindleDlg& Dialog() const { return m_dlg; }

 private:
  // Throws InputError with the refusal, or keeps it.
  void Fail(const SettingRefusal& refusal);
  // An action on the setting `where` names (its kind, channel, value and
  // argument); the window's refusal of it is refused as that setting's.
  void Act(const SettingRefusal& where, const ActionRefusal& refusal);
  void Select(const SettingRefusal& where, Window& list, int position);
  void Click(const SettingRefusal& where, Window& button);
  // Selects the entry of `list` that is `where`'s value, ignoring case.
  // Selects the entry whose text is the value `where` gives, as `same` compares
  // texts; otherwise refuses with what the list offers.
  using TextMatch = bool (*)(std::string_view, std::string_view);
  void ChooseText(Window& list, const SettingRefusal& where, TextMatch same = SameIgnoringCase);
  // A setting of one channel's row, or of the recorder, for an action or a
  // refusal.
  SettingRefusal ChannelSetting(SettingRefusal::Setting setting, int channel,
                                const std::string& value, const std::string& argument) const;
  SettingRefusal RecorderSetting(SettingRefusal::Setting setting, const std::string& value,
                                 const std::string& argument) const;
  void ApplyBoxes(const RecorderSettings& request);
  void ApplyResolutions(const RecorderSettings& request);
  void ApplyFrameRates(const RecorderSettings& request);
  void ApplyQualitiesAndAudio(const RecorderSettings& request);
  void Verify(const RecorderSettings& request);
  int FindFps(const Window& list, const std::string& text) const;
  const CDevicePage& Page() const;
  void CannotRecord(const ChannelRequest& c);
  void FpsNotOffered(const ChannelRequest& c, const std::string& fps);

  HeadlessBackend m_headless;  // before the window, which it may show
  CBrindleDlg m_dlg;
  const ModelInfo& m_model;
  PageControls m_controls;
  bool m_recording;
  bool m_throws;
  std::optional<SettingRefusal> m_refusal;
  std::vector<std::string> m_actions;
};
