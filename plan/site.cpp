#include "plan/site.h"

#include <algorithm>
#include <optional>

#include "base/format.h"
#include "base/json_line.h"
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
  std::optional<double> shortestDays;
  std::string shortestName;

  void Add(const std::string& name, const CalculationResult& result, int hoursPerDay) {
    const std::size_t families = result.families.size();
    if (families == 0) return;
    if (families > rates.size()) rates.resize(families, rates.empty() ? 0.0 : rates.back());
    for (std::size_t f = 0; f < rates.size(); ++f) {
      rates[f] += result.families[std::min(f, families - 1)].byteRate;
    }
    const double days = ShownDays(result, hoursPerDay);
    if (!shortestDays || days < *shortestDays) {
      shortestDays = days;
      shortestName = name;
    }
  }
};

// A recorder's hours, days and gigabytes a day, as the label and the days
// line show them.
void WriteShownFigures(JsonLine& json, const CalculationResult& result, int hoursPerDay) {
  json.Key("hours");
  json.String(Paired(result, [](const FamilyResult& f) { return HoursFigure(f); }));
  json.Key("day_count");
  json.String(Paired(result, [&](const FamilyResult& f) { return DaysFigure(f, hoursPerDay); }));
  json.Key("gib_per_day");
  json.String(FiguresOfPart(result, TotalRates(result), hoursPerDay).gigabytesPerDay);
}

void WriteChoices(JsonLine& json, const std::vector<std::pair<std::string, std::string>>& choices) {
  json.Key("choices");
  json.BeginArray();
  for (const auto& [name, value] : choices) {
    json.BeginObject();
    json.Key("name");
    json.String(name);
    json.Key("value");
    json.String(value);
    json.EndObject();
  }
  json.EndArray();
}

void WriteChannelSettingsList(JsonLine& json, const std::vector<ChannelSettings>& channels) {
  json.Key("settings");
  json.BeginArray();
  for (const ChannelSettings& channel : channels) {
    json.BeginObject();
    json.Key("channel");
    json.String("CH" + std::to_string(channel.channel));
    json.Key("records");
    json.String(channel.records ? "yes" : "no");
    WriteChannelSettings(json, channel);
    json.EndObject();
  }
  json.EndArray();
}

void WriteTotal(JsonLine& json, const SiteTotal& total, int hoursPerDay) {
  json.Key("total");
  json.BeginObject();
  std::vector<std::string> mbps, gigabytes;
  for (const double rate : total.rates) {
    mbps.push_back(MbpsFigure(rate));
    gigabytes.push_back(GigabytesPerDayFigure(rate, hoursPerDay));
  }
  json.Key("mbps");
  json.String(Paired(mbps));
  json.Key("gib_per_day");
  json.String(Paired(gigabytes));
  json.Key("shortest_days");
  json.String(DaysFigure(*total.shortestDays));
  json.Key("shortest_name");
  json.String(total.shortestName);
  json.EndObject();
}

// The model's own choices beside its channels, as the report lists them.
std::vector<std::pair<std::string, std::string>> ChoicesOf(const RecorderState& state) {
  std::vector<std::pair<std::string, std::string>> choices;
  if (state.schema) choices.emplace_back("Schema", state.schema->shown);
  if (state.videoType) choices.emplace_back("Video Type", state.videoType->shown);
  if (state.audio) choices.emplace_back("Audio", *state.audio ? "on" : "off");
  return choices;
}

}  // namespace

std::string NewRecorderName(const std::vector<SiteEntry>& entries) {
  for (std::size_t n = entries.size() + 1;; ++n) {
    const std::string name = "Recorder " + std::to_string(n);
    if (std::none_of(entries.begin(), entries.end(),
                     [&](const SiteEntry& entry) { return entry.name == name; })) {
      return name;
    }
  }
}

const Site::Estimated& Site::RecorderFor(const SiteEntry& entry, int hoursPerDay) {
  const std::string key =
      entry.name + '\n' + entry.configuration + '\n' + std::to_string(hoursPerDay);
  if (auto found = m_recorders.find(key); found != m_recorders.end()) return found->second;
  // Twice a full site's worth is plenty for renaming and changing the hours.
  if (m_recorders.size() > 2 * kMaxSiteRecorders) m_recorders.clear();

  Estimated recorder;
  OpenedConfiguration opened = OpenConfiguration(entry.configuration, Session::Recording::Actions);
  if (!opened.session) {
    recorder.refusal = opened.refusal;
  } else {
    Session& session = *opened.session;
    const Calculation calculation = session.Calculate();
    recorder.actions = session.Actions();
    recorder.figures = PlanFiguresOf(session.Dialog());
    recorder.choices = ChoicesOf(RecorderStateOf(session.Dialog()));
    recorder.csvRow = SiteCsvRow(entry.name, session, calculation, hoursPerDay);
  }
  return m_recorders.emplace(key, std::move(recorder)).first->second;
}

void Site::Take(SiteText& site, int hoursPerDay) {
  std::vector<SiteEntry> taken;
  for (SiteEntry& entry : site.entries) {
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
  if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) return "";
  return WritePlanAddress(
      RecorderFor(entries[static_cast<std::size_t>(index)], hoursPerDay).actions, settings);
}

void Site::WriteRecorder(JsonLine& json, const SiteEntry& entry, const Estimated& recorder,
                         int hoursPerDay, const PlanSettings& settings) {
  json.BeginObject();
  json.Key("name");
  json.String(entry.name);
  json.Key("configuration");
  json.String(entry.configuration);
  json.Key("actions");
  json.String(ActionsToFragment(recorder.actions));
  json.Key("address");
  json.String(WritePlanAddress(recorder.actions, settings));
  if (const std::optional<CalculationResult>& result = recorder.figures.result) {
    WriteShownFigures(json, *result, hoursPerDay);
  }
  WriteChoices(json, recorder.choices);
  WriteChannelSettingsList(json, recorder.figures.channels);
  json.Key("figures");
  WritePlanFigures(json, recorder.figures, hoursPerDay);
  json.EndObject();
}

std::string Site::Answer(const CBrindleDlg& main, const PlanSettings& settings, int hoursPerDay) {
  JsonLine json;
  json.BeginObject();
  const std::string configuration = ConfigurationOf(main);
  json.Key("configuration");
  json.String(configuration);
  // Why "Add to site" cannot add the window's recorder; empty when it can.
  json.Key("cannot_add");
  json.String(configuration.empty() ? "The window shows no recorder to add."
              : settings.site.entries.size() >= kMaxSiteRecorders
                  ? "A site holds up to " + std::to_string(kMaxSiteRecorders) + " recorders."
                  : "");
  json.Key("hours_per_day");
  json.Integer(hoursPerDay);
  json.Key("version");
  json.String(BRINDLE_VERSION);

  std::string csv = SiteCsvHeader();
  SiteTotal total;
  json.Key("recorders");
  json.BeginArray();
  for (const SiteEntry& entry : settings.site.entries) {
    const Estimated& recorder = RecorderFor(entry, hoursPerDay);
    csv += recorder.csvRow;
    if (recorder.figures.result) total.Add(entry.name, *recorder.figures.result, hoursPerDay);
    WriteRecorder(json, entry, recorder, hoursPerDay, settings);
  }
  json.EndArray();

  if (total.shortestDays) WriteTotal(json, total, hoursPerDay);
  json.Key("notes");
  json.BeginArray();
  for (const std::string& note : settings.site.notes) json.String(note);
  json.EndArray();
  if (!settings.site.beforeRemoval.empty()) {
    json.Key("removed");
    json.String(settings.site.removed);
  }
  json.Key("csv");
  json.String(csv);
  json.Key("plan_address");
  json.String(WritePlanAddress({}, settings));
  json.EndObject();
  return json.Text();
}
