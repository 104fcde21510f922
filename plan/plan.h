#pragma once

// The Plan beside the main window, the same in every face: the hours a day
// the recorder records, the days to keep, a configuration kept for comparison
// and a site of recorders (plan/settings.h), and what they answer for the
// window as it stands. A face only passes on what the user changes, by name,
// and shows the answers; every figure, rule and text is here. The address
// keeps the settings (plan/address.h): a face that has one writes it again
// after every change, from Address().
//
// The answers are texts ready to show: the panel's (plan/panel.h) and the
// site's (plan/site.h), which the web face reads as JSON (plan/answer_json.h).
// The estimates behind them are kept between answers, and between plans,
// since the questions they answer do not change.

#include <optional>
#include <string>
#include <vector>

#include "plan/panel.h"
#include "plan/settings.h"
#include "plan/site.h"
#include "ui/main/brindle_dlg.h"

struct PlanAnswer {
  PanelAnswer panel;
  SiteAnswer site;
};

class Plan {
 public:
  // The settings as an address brings them. The site's recorders that their
  // rules refuse go at once, each named in the site's notes.
  void Open(PlanSettings settings);

  const PlanSettings& Settings() const { return m_settings; }

  // An input (kPlanInputs) as the user gave it: &PlanSettings::hours, say.
  void SetInput(std::string PlanSettings::*input, std::string text);

  // Keeps for comparison the main window as its `actions` reach it from its
  // start, or lets go of what is kept.
  void Pin(const std::vector<std::string>& actions);
  void Unpin();

  // The site, its recorders counted as its answer shows them. Every change
  // lets go of the notes on what the site left out before, and of the
  // recorder removed before; a recorder whose rules refuse the window's
  // settings is not taken, and named in them. The window's recorder is added
  // under a name of its own, "Recorder N", and a recorder given the window's
  // settings; neither when the window shows no recorder, nor added to a site
  // of kMaxSiteRecorders. A name is taken up to kMaxSiteNameLength characters,
  // and one cut to them is named in the notes. The recorder last removed can
  // be put back where it was, until the site is next changed.
  void AddToSite(const CBrindleDlg& main);
  void RenameInSite(int index, std::string name);  // an empty name leaves it
  void UpdateInSite(int index, const CBrindleDlg& main);
  void RemoveFromSite(int index);
  void UndoRemoveFromSite();

  // The address, without its "#", that opens the site's recorder at `index`
  // with the plan; empty when there is no such recorder.
  std::string RecorderAddress(int index);

  // The address, without its "#", that reads back to the main window's
  // `actions` and the plan's settings.
  std::string Address(const std::vector<std::string>& actions) const;

  // The panel's answer and the site's, for the main window as it stands.
  PlanAnswer Answer(const CBrindleDlg& main);

 private:
  int HoursPerDay() const;
  // The site's recorders, as a change of the site finds them.
  std::vector<SiteEntry>& ChangeSite();
  // Whether the rules take the entry; when they do not, it is named in the
  // site's notes.
  bool Takes(const SiteEntry& entry);
  std::optional<std::size_t> Found(int index) const;

  PlanSettings m_settings;
  PlanPanel m_panel;
  Site m_site;
};
