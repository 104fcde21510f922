#pragma once

// One run of the main window without a display: brindle-calc (and the web
// face, for each recorder of a site) builds it as brindle does at start-up,
// with the requested recorder's page only, then does what a user would do to
// reach the requested settings, through the pages' own handlers.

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
  explicit Session(const ModelInfo& model, Recording recording = Recording::None);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Reaches the requested settings or throws InputError with the reason the
  // window cannot reach them.
  void Apply(const Request& request);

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
  const PageControls& Controls() const { return m_controls; }
  CBrindleDlg& Dialog() { return m_dlg; }
  const CBrindleDlg& Dialog() const { return m_dlg; }

 private:
  void Act(const std::string& context, const ActionRefusal& refusal) const;
  void Select(const std::string& context, Window& list, int position);
  void Click(const std::string& context, Window& button);
  void ChooseText(Window& list, const std::string& text, const std::string& argument,
                  const std::string& what);
  void ApplyBoxes(const Request& request);
  void ApplyResolutions(const Request& request);
  void ApplyFrameRates(const Request& request);
  void ApplyQualitiesAndAudio(const Request& request);
  void Verify(const Request& request) const;
  int FindFps(const Window& list, const std::string& text) const;
  std::string WhyCannotRecord(int channel) const;
  [[noreturn]] void FpsNotOffered(const ChannelRequest& c, const std::string& fps) const;
  unsigned FrameLoad() const;

  ScopedHeadlessBackend m_headless;  // before the window, which uses it
  CBrindleDlg m_dlg;
  const ModelInfo& m_model;
  PageControls m_controls;
  bool m_recording;
  std::vector<std::string> m_actions;
};
