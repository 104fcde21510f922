/*
 * Turns the site's text from the panel's settings into the JSON answer, and a list of entries back
 * into text. Answer has ReadSite split the text into entries, then asks RecorderFor for each one,
 * which opens and estimates its configuration or returns what it kept from an earlier answer. A
 * recorder that opens goes to the CSV, the "recorders" array and, if it has a result, the
 * SiteTotal; a refused one leaves only a note. The JSON is written front to back, so the totals
 * and notes, which the loop over the recorders gathers, come after it.
 */
#include "site/site.h"

#include <algorithm>
#include <optional>

#include "base/format.h"
#include "base/json_line.h"
#include "base/percent.h"
#include "estimate/plan.h"
#include "framework/action_lines.h"
#include "framework/version.h"
#include "session/text.h"
#include "site/configuration.h"
#include "site/csv.h"

namespace {

// The value of `key` in the panel's settings ("hours=12&site=..."), if given.
std::optional<std::string> SettingOf(const std::string& settings, const std::string& key) {
  // The last pair has no "&" after it: find gives npos, min turns that into the size, and start
  // then lands one past the end, which stops the loop.
  for (std::size_t start = 0; start < settings.size();) {
    const std::size_t end = std::min(settings.find('&', start), settings.size());
    const std::string pair = settings.substr(start, end - start);
    start = end + 1;
    // The "=" is part of the comparison, so "hours" does not match a longer key that begins with
    // it. For "hours=12" the first six characters match and "12" is returned. The first match
    // wins, and the value comes back as written, still percent-encoded.
    if (pair.compare(0, key.size() + 1, key + "=") == 0) return pair.substr(key.size() + 1);
  }
  return std::nullopt;
}

// A figure as the window shows it: an eight-channel recorder's NTSC one with
// the PAL one in parentheses.
std::string BothFigures(const std::string& ntsc, const std::optional<std::string>& pal) {
  // "120" with a PAL figure of "144" gives "120 (144)"; without one it stays "120".
  return pal ? ntsc + " (" + *pal + ")" : ntsc;
}

// The panel's hours per day, or the default when it gives none it can take.
int HoursPerDayIn(const std::string& panelSettings) {
  // A missing "hours" and one that HoursPerDayFrom does not take both end at the default.
  if (const auto hours = SettingOf(panelSettings, "hours")) {
    return HoursPerDayFrom(*hours).value_or(kDefaultHoursPerDay);
  }
  return kDefaultHoursPerDay;
}

// What the site's total adds up over the recorders that have a result.
struct SiteTotal {
  // Both sums cover the whole site: a recorder with a single rate counts with it in each. One
  // small recorder at 4 Mbit/s and an eight-channel one at 10 NTSC and 8 PAL make 14 and 12.
  double ntsc = 0.0, pal = 0.0;  // bytes per second
  // One eight-channel recorder is enough for the totals to show a PAL figure.
  bool anyEightChannel = false;
  // Empty until the first Add, which is also how Answer knows whether there is a total to write.
  std::optional<double> shortestDays;
  std::string shortestName;

  void Add(const std::string& name, const CalculationResult& result, int hoursPerDay) {
    const bool both = result.eightChannel;
    anyEightChannel = anyEightChannel || both;
    ntsc += TotalRate(result);
    pal += both ? PalTotalRate(result) : TotalRate(result);
    const double days = ShownDays(result, hoursPerDay);
    // The comparison is strict, so of recorders with equal days the earliest in the site keeps its
    // name here.
    if (!shortestDays || days < *shortestDays) {
      shortestDays = days;
      shortestName = name;
    }
  }
};

// A recorder's hours, days and gigabytes a day, as the label and the days
// line show them.
void WriteShownFigures(JsonLine& json, const CalculationResult& result, int hoursPerDay) {
  const bool both = result.eightChannel;
  const ResultFigures shown = ResultFiguresOf(result, hoursPerDay);
  json.Key("hours");
  json.String(BothFigures(shown.hours, both ? std::optional(shown.palHours) : std::nullopt));
  json.Key("day_count");
  json.String(BothFigures(shown.days, both ? std::optional(shown.palDays) : std::nullopt));
  // The whole recorder is passed as the part, with its own total rates, to get its gigabytes a
  // day.
  const PartFigures whole =
      FiguresOfPart(result, TotalRate(result), PalTotalRate(result), hoursPerDay);
  json.Key("gb_per_day");
  json.String(whole.gigabytesPerDay);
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

// Every channel gets an object, also one that does not record, which is marked "no".
// WriteChannelSettings adds its keys to the object opened here.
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

// Call only after at least one Add: shortestDays is read without a check.
void WriteTotal(JsonLine& json, const SiteTotal& total, int hoursPerDay) {
  json.Key("total");
  json.BeginObject();
  const auto both = [&](const std::string& ntscFigure, const std::string& palFigure) {
    return BothFigures(ntscFigure, total.anyEightChannel ? std::optional(palFigure) : std::nullopt);
  };
  json.Key("mbps");
  json.String(both(MbpsFigure(total.ntsc), MbpsFigure(total.pal)));
  json.Key("gb_per_day");
  json.String(both(GigabytesPerDayFigure(total.ntsc, hoursPerDay),
                   GigabytesPerDayFigure(total.pal, hoursPerDay)));
  json.Key("shortest_days");
  json.String(DaysFigure(*total.shortestDays));
  json.Key("shortest_name");
  json.String(total.shortestName);
  json.EndObject();
}

}  // namespace

SiteText ReadSite(const std::string& text) {
  SiteText site;
  std::size_t count = 0;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find(';', start), text.size());
    const std::string entry = text.substr(start, end - start);
    start = end + 1;
    // Empty entries are skipped before the count, so a trailing ";" gives no note, and in "A:x;;B"
    // the "B" is reported as entry 2.
    if (entry.empty()) continue;
    ++count;
    const std::size_t colon = entry.find(':');
    // Only the first ":" splits, and the name is decoded after the splitting, so a "%3A" or "%3B"
    // in it cannot be taken for a separator. The configuration is kept undecoded.
    const std::optional<std::string> name =
        colon == std::string::npos ? std::nullopt : PercentDecoded(entry.substr(0, colon));
    if (!name) {
      // The limit below is checked against the entries kept, so an unreadable one takes no place
      // among the 32.
      site.notes.push_back("Site entry " + std::to_string(count) + " \"" + ShownValue(entry) +
                           "\" is not NAME:SETTINGS and is left out.");
    } else if (site.entries.size() == kMaxSiteRecorders) {
      site.notes.push_back("\"" + ShownValue(*name) + "\" is left out: a site holds up to " +
                           std::to_string(kMaxSiteRecorders) + " recorders.");
    } else {
      site.entries.push_back(SiteEntry{*name, entry.substr(colon + 1)});
    }
  }
  return site;
}

namespace {

using Setting = SettingRefusal::Setting;
using Problem = SettingRefusal::Problem;

// The page's label of a setting, after its channel's row for one of a row's
// own: "Disk Size", "CH3 Resolution", "CH3".
std::string PageLabel(const SettingRefusal& r) {
  const std::string row = "CH" + std::to_string(r.channel);
  switch (r.setting) {
    // Channel 0 means the refusal is of no single row; the label is then empty, and PageWording
    // leaves out the label and what would separate it.
    case Setting::Format: return r.channel > 0 ? row : "";
    case Setting::Model: return "Model";
    case Setting::DiskSize: return "Disk Size";
    case Setting::Schema: return "Schema";
    case Setting::VideoType: return "Video Type";
    case Setting::Audio: return "Audio";
    case Setting::Channel: return row;
    case Setting::Resolution: return row + " Resolution";
    case Setting::Fps: return row + " FPS";
    case Setting::Quality: return row + " Quality";
    case Setting::ChannelAudio: return row + " Audio";
    case Setting::Calculation: return "Calculation";
  }
  return row;
}

// A setting the model has no place for, and what it has instead.
std::string NotOnModel(const SettingRefusal& r, const std::string& label,
                       const std::string& value) {
  const std::string offeredOn = " is not offered on " + r.model;
  switch (r.setting) {
    case Setting::Schema:
    case Setting::VideoType: return label + " " + value + offeredOn + ", which has no " + label;
    case Setting::Audio: return label + offeredOn + ", which has an Audio box on every channel";
    case Setting::ChannelAudio:
      return label + offeredOn + ", which has one Audio box for the recorder";
    case Setting::Channel:
      // The model's channels are counted from the offered list: four offered give "CH1 to CH4".
      return label + offeredOn + ", which has CH1 to CH" + std::to_string(r.offered.size());
    default: return label + offeredOn;
  }
}

// The refusal as one sentence in the page's labels, without its full stop.
std::string PageWording(const SettingRefusal& r) {
  const std::string label = PageLabel(r);
  // An empty value is shown as a pair of quotes, so that the sentence does not have a gap where it
  // belongs.
  const std::string value = r.value.empty() ? "\"\"" : ShownValue(r.value);
  const std::string offered = " (offered: " + CommaList(r.offered) + ")";
  const std::string on = r.model.empty() ? "" : " on " + r.model;
  switch (r.problem) {
    case Problem::NotOffered:
      // For FPS the reason says what the offered list holds for, so it stands between the model
      // and the list.
      if (r.setting == Setting::Fps) {
        return label + " " + value + " is not offered" + on + " for " + r.reason + offered;
      }
      return label + " " + value + " is not offered" + on + offered;
    case Problem::NotOnModel: return NotOnModel(r, label, value);
    case Problem::Unreadable:
      if (r.setting == Setting::Quality) {
        return label + " " + value + " names no one entry of " + CommaList(r.offered);
      }
      // Quotes are added here around r.value itself, not `value`, which already has its own quotes
      // when the text is empty.
      if (r.setting == Setting::Format) {
        // The row's text as a whole, or the words on what is wrong with it.
        if (!r.reason.empty()) return label.empty() ? r.reason : label + ": " + r.reason;
        const std::string row = label.empty() ? "" : label + " ";
        return row + "\"" + ShownValue(r.value) + "\" is not " + OrList(r.offered);
      }
      return label + " " + value + " is not " + OrList(r.offered);
    case Problem::Missing: return label + " is missing";
    case Problem::NamedTwice: return label + " is named twice";
    case Problem::CannotRecord:
      return label + " cannot record " + (r.reason.empty() ? "with these settings" : r.reason);
    case Problem::FrameBudget:
      return label + " " + value + " is not offered" + on + ": " + r.reason;
    case Problem::Changed: return "The other settings change " + label + " to " + r.reason;
    case Problem::Refused: return label + " cannot be set: " + r.reason;
  }
  return label + ": " + r.reason;
}

}  // namespace

std::string RefusalNote(const std::string& name, const SettingRefusal& refusal) {
  return ShownValue(name) + ": " + PageWording(refusal) + ". It is left out of the site.";
}

// The inverse of ReadSite. Names are encoded, but configurations are written as they are, so one
// must not contain ";". After the first entry the text holds at least its ":", so testing for
// empty text is enough to place the separators.
std::string WriteSite(const std::vector<SiteEntry>& entries) {
  std::string text;
  for (const SiteEntry& entry : entries) {
    if (!text.empty()) text += ';';
    text += PercentEncoded(entry.name) + ":" + entry.configuration;
  }
  return text;
}

// The reference points into m_recorders. A later call may clear the map, so use it up before
// asking for the next recorder, as Answer's loop does.
const Site::Recorder& Site::RecorderFor(const SiteEntry& entry, int hoursPerDay) {
  // The name and the hours belong to the key because the stored CSV row contains both; a renamed
  // recorder is therefore estimated anew.
  const std::string key =
      entry.name + '\n' + entry.configuration + '\n' + std::to_string(hoursPerDay);
  if (auto found = m_recorders.find(key); found != m_recorders.end()) return found->second;
  // Twice a full site's worth is plenty for renaming and changing the hours.
  if (m_recorders.size() > 2 * kMaxSiteRecorders) m_recorders.clear();

  Recorder recorder;
  OpenedConfiguration opened = OpenConfiguration(entry.configuration, Session::Recording::Actions);
  // A refusal is stored like a result, with the other fields left at their defaults, so settings
  // that are refused are not opened again on each answer.
  if (!opened.session) {
    recorder.refusal = opened.refusal;
  } else {
    Session& session = *opened.session;
    const Calculation calculation = session.Calculate();
    recorder.actions = ActionsToFragment(session.Actions());
    recorder.figures = PlanFiguresOf(session.Dialog());
    const PageControls& controls = session.Controls();
    // A control that is null is left out, so the choices list only what this model's page has.
    if (controls.schema != nullptr) {
      recorder.choices.emplace_back("Schema", SelectedText(*controls.schema));
    }
    if (controls.videoType != nullptr) {
      recorder.choices.emplace_back("Video Type", SelectedText(*controls.videoType));
    }
    if (controls.audio != nullptr) {
      recorder.choices.emplace_back("Audio", IsChecked(controls.audio) ? "on" : "off");
    }
    // Written without the measured columns, to match the plain SiteCsvHeader() that Answer puts
    // above the rows.
    recorder.csvRow = SiteCsvRow(entry.name, session, calculation, hoursPerDay);
  }
  return m_recorders.emplace(key, std::move(recorder)).first->second;
}

void Site::WriteRecorder(JsonLine& json, const SiteEntry& entry, const Recorder& recorder,
                         int hoursPerDay) {
  json.BeginObject();
  json.Key("name");
  json.String(entry.name);
  json.Key("configuration");
  json.String(entry.configuration);
  json.Key("actions");
  json.String(recorder.actions);
  // Without a result the keys hours, day_count and gb_per_day are missing altogether, while
  // everything else about the recorder is still written.
  if (const std::optional<CalculationResult>& result = recorder.figures.result) {
    WriteShownFigures(json, *result, hoursPerDay);
  }
  WriteChoices(json, recorder.choices);
  WriteChannelSettingsList(json, recorder.figures.channels);
  json.Key("figures");
  WritePlanFigures(json, recorder.figures, hoursPerDay);
  json.EndObject();
}

std::string Site::Answer(const CBrindleDlg& main, const std::string& panelSettings) {
  const int hoursPerDay = HoursPerDayIn(panelSettings);
  // Not const: the loop below appends its refusals to the notes from reading, so those on
  // unreadable entries come first, whatever the order in the site.
  SiteText site = ReadSite(SettingOf(panelSettings, "site").value_or(""));

  JsonLine json;
  json.BeginObject();
  json.Key("configuration");
  json.String(ConfigurationOf(main));
  json.Key("hours_per_day");
  json.Integer(hoursPerDay);
  json.Key("version");
  json.String(BRINDLE_VERSION);

  // The header is there even for an empty site, so "csv" is never empty.
  std::string csv = SiteCsvHeader();
  SiteTotal total;
  json.Key("recorders");
  json.BeginArray();
  for (const SiteEntry& entry : site.entries) {
    const Recorder& recorder = RecorderFor(entry, hoursPerDay);
    if (recorder.refusal) {
      site.notes.push_back(RefusalNote(entry.name, *recorder.refusal));
      continue;
    }
    csv += recorder.csvRow;
    // A recorder without a result keeps its CSV row and its place in the array, but does not touch
    // the sums or the shortest days.
    if (recorder.figures.result) total.Add(entry.name, *recorder.figures.result, hoursPerDay);
    WriteRecorder(json, entry, recorder, hoursPerDay);
  }
  json.EndArray();

  // With no result in the site, "total" is left out rather than written as zeros.
  if (total.shortestDays) WriteTotal(json, total, hoursPerDay);
  json.Key("notes");
  json.BeginArray();
  for (const std::string& note : site.notes) json.String(note);
  json.EndArray();
  json.Key("csv");
  json.String(csv);
  json.EndObject();
  return json.Text();
}
