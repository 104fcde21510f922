#pragma once

// One run of the main window without a display: brindle-calc (and the web
// face, for each recorder of a site) builds it as brindle does at start-up,
// with the requested recorder's page only, then does what a user would do to
// reach the requested settings, through the pages' own handlers.

#include <optional>
#include <string>
#include <vector>

#include "settings/models.h"
#include "settings/settings.h"
#include "settings/text.h"
#include "estimate/calculation.h"
#include "framework/headless/headless_backend.h"
#include "framework/user_actions.h"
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
  // With Refusals::Keep a refusal does not throw: the session keeps the first
  // one (Refusal()) and takes no more actions. The web face's build, which
  // cannot catch exceptions, asks for that.
  enum class Refusals { Throw, Keep };
  explicit Session(const ModelInfo& model, Recording recording = Recording::None,
                   Refusals refusals = Refusals::Throw);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Reaches the requested settings or throws InputError with the reason the
  // window cannot reach them.
  void Apply(const RecorderSettings& request);

  std::vector<std::string> DiskEntries() const;
  // Selects a Disk Size entry by its text, ignoring case and spaces; throws
  // InputError naming the entries offered.
  void SelectDisk(const std::string& text);
  void SelectDiskPosition(int position);
  std::string SelectedDisk() const;

  // Presses "Calculation": the result label's text and the figures behind
  // it, from the one estimate the button ran.
  Calculation Calculate();

  const ModelInfo& Model() const { return m_model; }
  const std::vector<std::string>& Actions() const { return m_actions; }
  const std::optional<std::string>& Refusal() const { return m_refusal; }
  const PageControls& Controls() const { return m_controls; }
  CBrindleDlg& Dialog() { return m_dlg; }
  const CBrindleDlg& Dialog() const { return m_dlg; }

 private:
  // Throws InputError with the message, or keeps it as the refusal.
  void Fail(const std::string& message);
  void Act(const std::string& context, const ActionRefusal& refusal);
  void Select(const std::string& context, Window& list, int position);
  void Click(const std::string& context, Window& button);
  void ChooseText(Window& list, const std::string& text, const std::string& argument,
                  const std::string& what);
  void ApplyBoxes(const RecorderSettings& request);
  void ApplyResolutions(const RecorderSettings& request);
  void ApplyFrameRates(const RecorderSettings& request);
  void ApplyQualitiesAndAudio(const RecorderSettings& request);
  void Verify(const RecorderSettings& request);
  int FindFps(const Window& list, const std::string& text) const;
  const CDevicePage& Page() const;
  std::string WhyCannotRecord(int channel) const;
  void FpsNotOffered(const ChannelRequest& c, const std::string& fps);

  ScopedHeadlessBackend m_headless;  // before the window, which uses it
  CBrindleDlg m_dlg;
  const ModelInfo& m_model;
  PageControls m_controls;
  bool m_recording;
  bool m_throws;
  std::optional<std::string> m_refusal;
  std::vector<std::string> m_actions;
};
