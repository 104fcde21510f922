#pragma once

// One run of the main window without a display: brindle-calc (and the web
// face, for each recorder of a site) builds it as brindle does at start-up,
// with the requested recorder's page only, then does what a user would do to
// reach the requested settings, through the pages' own handlers. What the
// model has no place for, or the pages will not do, is refused as a
// SettingRefusal, in the pages' own reasons; brindle-calc and the site word it
// each for their readers. Nothing here throws: the web face's build cannot
// catch exceptions.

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
  // The window is shown by `backend` when one is given, by the session's own
  // headless backend otherwise; never by the process's.
  explicit Session(const ModelInfo& model, Recording recording = Recording::None,
                   Backend* backend = nullptr);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Reaches the requested settings of the session's model. The first
  // refusal is kept (Refusal()), and after it the session takes no more
  // actions.
  const std::optional<SettingRefusal>& Apply(const RecorderSettings& request);

  std::vector<std::string> DiskEntries() const;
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
  // Keeps the first refusal.
  void Fail(const SettingRefusal& refusal);
  // An action on the setting `where` names (its kind, channel and value);
  // the window's refusal of it is refused as that setting's.
  void Act(const SettingRefusal& where, const ActionRefusal& refusal);
  void Select(const SettingRefusal& where, Window& list, int position);
  void Click(const SettingRefusal& where, Window& button);
  // Selects the entry whose text is the value `where` gives, as `same` compares
  // texts; otherwise refuses with what the list offers.
  using TextMatch = bool (*)(std::string_view, std::string_view);
  void ChooseText(Window& list, const SettingRefusal& where, TextMatch same = SameIgnoringCase);
  // A setting of one channel's row, or of the recorder, for an action or a
  // refusal.
  SettingRefusal ChannelSetting(SettingRefusal::Setting setting, int channel,
                                const std::string& value) const;
  SettingRefusal RecorderSetting(SettingRefusal::Setting setting, const std::string& value) const;
  void ApplyBoxes(const RecorderSettings& request);
  void ApplyResolutions(const RecorderSettings& request);
  void ApplyFrameRates(const RecorderSettings& request);
  void ApplyQualitiesAndAudio(const RecorderSettings& request);
  void Verify(const RecorderSettings& request);
  int FindFps(const Window& list, const std::string& text) const;
  const CDevicePage& Page() const;
  void CannotRecord(const ChannelRequest& c);
  void FpsNotOffered(int channel, const std::string& fps);

  HeadlessBackend m_headless;  // before the window, which it may show
  CBrindleDlg m_dlg;
  const ModelInfo& m_model;
  PageControls m_controls;
  bool m_recording;
  std::optional<SettingRefusal> m_refusal;
  std::vector<std::string> m_actions;
};
