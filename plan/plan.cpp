/*
 * Applies the user's changes to the plan's settings and answers from them, leaving the figures to
 * the panel and the site. Inputs are stored as raw text, and QuestionOf parses them again whenever
 * the hours or an answer are needed. Methods that edit the site call ChangeSite before they touch
 * an entry or add a note, because it drops the earlier notes and the copy kept for undo.
 */
#include "plan/plan.h"

#include <utility>

#include "base/format.h"
#include "framework/action_lines.h"
#include "plan/address.h"
#include "site/configuration.h"

void Plan::Open(PlanSettings settings) {
  // Stored first, because HoursPerDay reads the schedule from m_settings for the site's check.
  m_settings = std::move(settings);
  m_site.Take(m_settings.site, HoursPerDay());
}

void Plan::SetInput(std::string PlanSettings::*input, std::string text) {
  m_settings.*input = std::move(text);
}

void Plan::Pin(const std::vector<std::string>& actions) {
  m_settings.pin = ActionsToFragment(actions);
}

void Plan::Unpin() {
  m_settings.pin.reset();
}

void Plan::AddToSite(const CBrindleDlg& main) {
  std::vector<SiteEntry>& site = ChangeSite();
  SiteEntry entry{NewRecorderName(site), ConfigurationOf(main)};
  // Takes comes last because it writes a note when it refuses, and an empty configuration or a
  // full site should not cause one.
  if (!entry.configuration.empty() && site.size() < kMaxSiteRecorders && Takes(entry)) {
    site.push_back(std::move(entry));
  }
}

void Plan::RenameInSite(int index, std::string name) {
  std::vector<SiteEntry>& site = ChangeSite();
  const std::optional<std::size_t> at = Found(index);
  if (!at || name.empty()) return;
  // Counted in characters, not bytes, and cut between two of them.
  std::size_t characters = 0;
  std::size_t cut = 0;
  // In UTF-8 a byte of the form 10xxxxxx continues a character and is passed without being
  // counted: "é" is the two bytes C3 A9 and counts once. At the limit the loop still takes in the
  // last character's remaining bytes.
  while (cut < name.size() && (characters < kMaxSiteNameLength ||
                               (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)) {
    if ((static_cast<unsigned char>(name[cut]) & 0xC0) != 0x80) ++characters;
    ++cut;
  }
  if (cut < name.size()) {
    const std::string limit = std::to_string(kMaxSiteNameLength);
    std::string note = "A name holds up to " + limit + " characters: \"";
    note += ShownValue(name);
    note += "\" is cut to its first ";
    note += limit;
    note += '.';
    m_settings.site.notes.push_back(std::move(note));
    name.resize(cut);
  }
  site[*at].name = std::move(name);
}

void Plan::UpdateInSite(int index, const CBrindleDlg& main) {
  std::vector<SiteEntry>& site = ChangeSite();
  const std::optional<std::size_t> at = Found(index);
  const std::string configuration = ConfigurationOf(main);
  if (!at || configuration.empty()) return;
  SiteEntry updated{site[*at].name, configuration};
  if (Takes(updated)) {
    site[*at] = std::move(updated);
  } else {
    site.erase(site.begin() + static_cast<std::ptrdiff_t>(*at));
  }
}

void Plan::RemoveFromSite(int index) {
  std::vector<SiteEntry>& site = ChangeSite();
  if (const std::optional<std::size_t> at = Found(index)) {
    // The whole list is copied, so an undo also restores the recorder's place. This has to come
    // after ChangeSite, which empties the copy, and before the erase.
    m_settings.site.beforeRemoval = site;
    m_settings.site.removed = site[*at].name;
    site.erase(site.begin() + static_cast<std::ptrdiff_t>(*at));
  }
}

void Plan::UndoRemoveFromSite() {
  // Moved out before ChangeSite clears it. A second undo in a row finds it empty and leaves the
  // entries as they are.
  std::vector<SiteEntry> before = std::move(m_settings.site.beforeRemoval);
  std::vector<SiteEntry>& site = ChangeSite();
  if (!before.empty()) site = std::move(before);
}

std::string Plan::RecorderAddress(int index) {
  return m_site.RecorderAddress(m_settings, index, HoursPerDay());
}

std::string Plan::Address(const std::vector<std::string>& actions) const {
  return WritePlanAddress(actions, m_settings);
}

PlanAnswer Plan::Answer(const CBrindleDlg& main) {
  PanelQuestion question = QuestionOf(m_settings);
  // The hours and the retention are read before question is moved into the panel's answer.
  const int hoursPerDay = question.hoursPerDay;
  const std::vector<RetentionAsked> retention = question.Retention();
  PlanAnswer answer;
  answer.panel = m_panel.Answer(main, std::move(question), m_settings.pin);
  answer.site = m_site.Answer(main, m_settings, hoursPerDay, retention, Today());
  return answer;
}


int Plan::HoursPerDay() const {
  return QuestionOf(m_settings).hoursPerDay;
}

std::vector<SiteEntry>& Plan::ChangeSite() {
  m_settings.site.notes.clear();
  m_settings.site.beforeRemoval.clear();
  return m_settings.site.entries;
}

bool Plan::Takes(const SiteEntry& entry) {
  std::optional<std::string> note = m_site.NoteIfRefused(entry, HoursPerDay());
  if (note) m_settings.site.notes.push_back(std::move(*note));
  return !note;
}

std::optional<std::size_t> Plan::Found(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= m_settings.site.entries.size()) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(index);
}
