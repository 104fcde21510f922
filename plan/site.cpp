/*
 * Works out everything shown of a site from its recorders' stored settings. RecorderFor opens a
 * recorder's configuration in its own session, estimates it and caches the outcome, and the public
 * methods draw on that cache. Take comes first, dropping refused entries and noting why; Answer
 * then gathers rows, totals, CSV and addresses from the entries left. The addresses are written
 * afresh each time because they also carry the plan's other settings.
 */
#include "plan/site.h"

#include <algorithm>
#include <optional>

#include "base/format.h"
#include "estimate/figures.h"
#include "framework/action_lines.h"
#include "framework/version.h"
#include "plan/address.h"
#include "session/text.h"
#include "site/configuration.h"
#include "site/csv.h"
#include "site/refusal_note.h"

namespace {

// What the site's total adds up over the recorders that have a result.
struct SiteTotal {
  // Bytes per second for each family the site's recorders are figured in,
  // as many as the recorder with the most has: a recorder with fewer counts
  // its last family's rate in the rest (a small recorder's one rate in both
  // the NTSC and the PAL total).
  std::vector<double> rates;
  // Unset until a recorder with at least one family is added; Answer takes that as the sign that
  // there is a total to show.
  std::optional<double> shortestDays;
  std::string shortestName;

  void Add(const std::string& name, const CalculationResult& result, int hoursPerDay) {
    const std::size_t families = result.families.size();
    if (families == 0) return;
    // When a recorder brings more families than seen so far, the new totals start from the last
    // one, which already holds the earlier recorders' single rates. Rates of 100, then 200 and
    // 180, go from [100] to [100, 100] to [300, 280].
    if (families > rates.size()) rates.resize(families, rates.empty() ? 0.0 : rates.back());
    for (std::size_t f = 0; f < rates.size(); ++f) {
      // The opposite case: a recorder with fewer families repeats its last rate.
      rates[f] += result.families[std::min(f, families - 1)].byteRate;
    }
    const double days = ShownDays(result, hoursPerDay);
    // On a tie the earlier recorder keeps its place as the shortest.
    if (!shortestDays || days < *shortestDays) {
      shortestDays = days;
      shortestName = name;
    }
  }
};

// A recorder's hours, days and gigabytes a day, as the label and the days
// line show them.
SiteRecorderFigures ShownFiguresOf(const CalculationResult& result, int hoursPerDay) {
  return {Paired(result, [](const FamilyResult& f) { return HoursFigure(f); }),
          Paired(result, [&](const FamilyResult& f) { return DaysFigure(f, hoursPerDay); }),
          FiguresOfPart(result, TotalRates(result), hoursPerDay).gigabytesPerDay};
}

std::vector<SiteChannelRow> ChannelRowsOf(const std::vector<ChannelSettings>& channels) {
  std::vector<SiteChannelRow> rows;
  for (const ChannelSettings& channel : channels) {
    rows.push_back({"CH" + std::to_string(channel.channel), channel.records ? "yes" : "no",
                    SettingTextsOf(channel)});
  }
  return rows;
}

// Call this only once shortestDays is set, as it is dereferenced without a test.
SiteTotalAnswer TotalOf(const SiteTotal& total, int hoursPerDay) {
  std::vector<std::string> mbps, gigabytes;
  for (const double rate : total.rates) {
    mbps.push_back(MbpsFigure(rate));
    gigabytes.push_back(GigabytesPerDayFigure(rate, hoursPerDay));
  }
  return {Paired(mbps), Paired(gigabytes), DaysFigure(*total.shortestDays), total.shortestName};
}

// The model's own choices beside its channels, as the report lists them.
std::vector<std::pair<std::string, std::string>> ChoicesOf(const RecorderState& state) {
  std::vector<std::pair<std::string, std::string>> choices;
  if (state.schema) choices.emplace_back("Schema", state.schema->shown);
  if (state.videoType) choices.emplace_back("Video Type", state.videoType->shown);
  // An audio choice that is off is still listed; only a model without one leaves the row out.
  if (state.audio) choices.emplace_back("Audio", *state.audio ? "on" : "off");
  return choices;
}

}  // namespace

std::string NewRecorderName(const std::vector<SiteEntry>& entries) {
  // Counting up from one past the size skips names still in use: with "Recorder 2" and "Recorder
  // 3" left, 3 is taken and the result is "Recorder 4". The list is finite, so the loop ends.
  for (std::size_t n = entries.size() + 1;; ++n) {
    const std::string name = "Recorder " + std::to_string(n);
    if (std::none_of(entries.begin(), entries.end(),
                     [&](const SiteEntry& entry) { return entry.name == name; })) {
      return name;
    }
  }
}

// The reference points into the cache and lasts until a later call clears it, so use it before
// asking for another recorder.
const Site::Estimated& Site::RecorderFor(const SiteEntry& entry, int hoursPerDay) {
  // The key holds all that the cached texts depend on: the name appears in the answer and the CSV
  // row, and the hours change the figures.
  const std::string key =
      entry.name + '\n' + entry.configuration + '\n' + std::to_string(hoursPerDay);
  if (auto found = m_recorders.find(key); found != m_recorders.end()) return found->second;
  // Twice a full site's worth is plenty for renaming and changing the hours.
  if (m_recorders.size() > 2 * kMaxSiteRecorders) m_recorders.clear();

  Estimated recorder;
  OpenedConfiguration opened = OpenConfiguration(entry.configuration, Session::Recording::Actions);
  PlanFigures figures;
  SiteRecorderAnswer& answer = recorder.answer;
  // A refused recorder is cached as well, with its refusal, no result and an empty CSV row, so
  // asking again does not reopen it.
  if (!opened.session) {
    recorder.refusal = opened.refusal;
  } else {
    Session& session = *opened.session;
    const Calculation calculation = session.Calculate();
    recorder.actions = session.Actions();
    figures = PlanFiguresOf(session.Dialog());
    answer.choices = ChoicesOf(RecorderStateOf(session.Dialog()));
    recorder.csvRow = SiteCsvRow(entry.name, session, calculation, hoursPerDay);
  }
  recorder.result = figures.result;
  answer.name = entry.name;
  answer.configuration = entry.configuration;
  answer.actions = ActionsToFragment(recorder.actions);
  if (figures.result) answer.shown = ShownFiguresOf(*figures.result, hoursPerDay);
  answer.settings = ChannelRowsOf(figures.channels);
  answer.figures = FiguresAnswerOf(figures, hoursPerDay);
  return m_recorders.emplace(key, std::move(recorder)).first->second;
}

void Site::Take(SiteText& site, int hoursPerDay) {
  std::vector<SiteEntry> taken;
  for (SiteEntry& entry : site.entries) {
    // The entry is moved only after the check has read it; those taken keep their order.
    if (std::optional<std::string> note = NoteIfRefused(entry, hoursPerDay)) {
      site.notes.push_back(std::move(*note));
    } else {
      taken.push_back(std::move(entry));
    }
  }
  site.entries = std::move(taken);
}

std::optional<std::string> Site::NoteIfRefused(const SiteEntry& entry, int hoursPerDay) {
  const Estimated& recorder = RecorderFor(entry, hoursPerDay);
  if (!recorder.refusal) return std::nullopt;
  return RefusalNote(entry.name, *recorder.refusal);
}

std::string Site::RecorderAddress(const PlanSettings& settings, int index, int hoursPerDay) {
  const std::vector<SiteEntry>& entries = settings.site.entries;
  // The sign is tested before the cast, which would turn a negative index into a huge one.
  if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) return "";
  return WritePlanAddress(
      RecorderFor(entries[static_cast<std::size_t>(index)], hoursPerDay).actions, settings);
}

SiteAnswer Site::Answer(const CBrindleDlg& main, const PlanSettings& settings, int hoursPerDay) {
  SiteAnswer answer;
  answer.configuration = ConfigurationOf(main);
  // The missing configuration is reported ahead of a full site when both hold.
  answer.cannotAdd =
      answer.configuration.empty() ? "The window shows no recorder to add."
      : settings.site.entries.size() >= kMaxSiteRecorders
          ? "A site holds up to " + std::to_string(kMaxSiteRecorders) + " recorders."
          : "";
  answer.hoursPerDay = hoursPerDay;
  answer.version = BRINDLE_VERSION;

  answer.csv = SiteCsvHeader();
  SiteTotal total;
  for (const SiteEntry& entry : settings.site.entries) {
    const Estimated& recorder = RecorderFor(entry, hoursPerDay);
    answer.csv += recorder.csvRow;
    // A recorder without a result is still listed, but leaves the totals alone.
    if (recorder.result) total.Add(entry.name, *recorder.result, hoursPerDay);
    answer.recorders.push_back(recorder.answer);
    // Set on the answer's copy, so the cached recorder never holds an address made from outdated
    // settings.
    answer.recorders.back().address = WritePlanAddress(recorder.actions, settings);
  }
  if (total.shortestDays) answer.total = TotalOf(total, hoursPerDay);
  answer.notes = settings.site.notes;
  // Whether a removal can be undone is decided by the saved entries, not by the name.
  if (!settings.site.beforeRemoval.empty()) answer.removed = settings.site.removed;
  // With no actions, the address carries the plan's settings alone.
  answer.planAddress = WritePlanAddress({}, settings);
  return answer;
}
