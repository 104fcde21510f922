#include "plan/panel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "base/format.h"
#include "base/json_line.h"
#include "estimate/figures.h"
#include "framework/action_lines.h"
#include "framework/headless/headless_backend.h"
#include "plan/link_note.h"
#include "res/resource.h"

namespace {

// A figure's value read back from its text, so that a difference is taken of
// the figures as rounded for showing.
double ParseFigure(const std::string& figure) {
  return std::strtod(figure.c_str(), nullptr);
}

// A difference of two figures as they are shown, so that it agrees with
// them: "+1.2", "-0.34", or "0.0" when they are the same.
std::string Difference(const std::string& now, const std::string& kept, int decimals) {
  const double difference = ParseFigure(now) - ParseFigure(kept);
  const std::string magnitude = FormatText("%.*f", decimals, std::abs(difference));
  if (ParseFigure(magnitude) == 0.0) return magnitude;
  return (difference > 0 ? "+" : "-") + magnitude;
}

// The figures a comparison looks at, for each family: hours and days as
// shown, and Mbit/s, with the decimals the hours are shown with.
struct Shown {
  std::string hours;
  std::string days;
  std::string mbps;
  int hoursDecimals = 0;
};

std::vector<Shown> ShownFigures(const CalculationResult& result, int hoursPerDay) {
  std::vector<Shown> shown;
  for (const FamilyResult& family : result.families) {
    shown.push_back(Shown{HoursFigure(family), DaysFigure(family, hoursPerDay),
                          MbpsFigure(family.byteRate), family.hoursDecimals});
  }
  return shown;
}

// "+1.2", or "+1 (+3)" where both are figured in two families, NTSC and PAL.
std::string Differences(const std::vector<Shown>& now, const std::vector<Shown>& kept,
                        std::string Shown::*figure, int decimals) {
  std::vector<std::string> differences;
  for (std::size_t f = 0; f < now.size() && f < kept.size(); ++f) {
    differences.push_back(Difference(now[f].*figure, kept[f].*figure, decimals));
  }
  return Paired(differences);
}

// A part's figures, as members of the object being written.
void PartMembers(JsonLine& json, const PartFigures& figures) {
  json.Key("mbps");
  json.String(figures.mbps);
  json.Key("gib_per_day");
  json.String(figures.gigabytesPerDay);
  json.Key("share");
  json.String(figures.share);
}

void Part(JsonLine& json, const char* key, const PartFigures& figures) {
  json.Key(key);
  json.BeginObject();
  PartMembers(json, figures);
  json.EndObject();
}

// The days behind a result inside a sentence: "about 4.2 days".
std::string DaysInSentence(const CalculationResult& result, int hoursPerDay) {
  std::string days = DaysText(result, hoursPerDay);
  days[0] = 'a';  // of "About"
  return days;
}

void Needed(JsonLine& json, const PlanFigures& figures, const KeepQuestion& keep, int hoursPerDay) {
  json.Key("needed");
  json.BeginObject();
  json.Key("disk");
  const DiskResult* disk = FirstDiskKeeping(figures.disks, keep.days, hoursPerDay);
  json.String(disk != nullptr ? disk->disk : "");
  json.Key("text");
  const std::string schedule = " at " + std::to_string(hoursPerDay) + " hours a day";
  if (disk != nullptr) {
    json.String(disk->disk + " keeps " + keep.text + " days" + schedule + ": " +
                DaysInSentence(*disk->result, hoursPerDay) + ".");
  } else if (!figures.disks.empty() && figures.disks.back().result) {
    json.String("No Disk Size keeps " + keep.text + " days" + schedule + "; the largest, " +
                figures.disks.back().disk + ", keeps " +
                DaysInSentence(*figures.disks.back().result, hoursPerDay) + ".");
  } else {
    json.String("These settings cannot be estimated.");
  }
  json.EndObject();
}

// What the page's rules did to the channels, in the page's labels and its own
// reasons, the channels kept from recording for one reason together: "CH2
// does not record while channel 1 is at 1080p", "CH5, CH6, CH7 and CH8 do not
// record in 4ch RealTime Mode"; and, when no channel records, "No channel
// records"; what the other channels take from a channel's lists ("CH1 goes up
// to 15 fps at 1080p while channel 2 records") and a checked channel at 0 fps.
// brindle-calc notes the same facts after its own names.
void WriteChannelNotes(JsonLine& json, const PlanFigures& figures) {
  const std::vector<ChannelSettings>& channels = figures.channels;
  json.Key("channel_notes");
  json.BeginArray();
  for (std::size_t i = 0; i < channels.size(); ++i) {
    const std::string& why = channels[i].cannotRecord;
    std::size_t first = 0;
    while (channels[first].cannotRecord != why) ++first;
    if (why.empty() || first < i) continue;  // none, or named with the first
    std::string named;
    std::string last;
    for (std::size_t j = i; j < channels.size(); ++j) {
      if (channels[j].cannotRecord != why) continue;
      if (!last.empty()) named += (named.empty() ? "" : ", ") + last;
      last = "CH" + std::to_string(channels[j].channel);
    }
    json.String(named.empty() ? last + " does not record " + why
                              : named + " and " + last + " do not record " + why);
  }
  for (const ChannelSettings& channel : channels) {
    for (const std::string& effect : RuleEffectsOn(channel)) {
      json.String("CH" + std::to_string(channel.channel) + " " + effect);
    }
  }
  json.EndArray();
  if (!figures.records && !channels.empty()) {
    json.Key("nothing_records");
    json.String("No channel records");
  }
}

// The window's result label, which Calculation alone writes, and whether it
// shows what a Calculation would write now: after a change it shows a result
// from before, which the panel says beside its own figures.
void WriteLabel(JsonLine& json, const CBrindleDlg& main, const PlanFigures& now) {
  const std::optional<CalculationResult>& shown = main.ShownResult();
  json.Key("label");
  json.BeginObject();
  json.Key("shown");
  json.String(shown ? LabelOnOneLine(shown->text) : "");
  json.Key("current");
  json.Bool(shown && now.result && shown->text == now.result->text);
  json.EndObject();
}

constexpr const char* kPanelDaysAccepted =
    "a number of days above 0 and up to 100000, in plain digits such as 30, 7.5 or 7,5";

// Days to keep as typed on the panel, with a decimal comma read as a point:
// many installers write seven and a half days as 7,5, and the panel is for
// people rather than scripts. A comma before exactly three digits is also how
// English writes thousands (1,000): such a text is read neither way, and its
// other reading, the thousands, is kept to name in the note.
struct TypedDays {
  std::string text;          // with a point for the comma
  std::string otherReading;  // "1000" of "1,000"; empty when there is none
};

TypedDays DaysAsTyped(const std::string& text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string::npos || text.find_first_of(",.", comma + 1) != std::string::npos ||
      text.find('.') < comma) {
    return {text, ""};
  }
  TypedDays typed{text.substr(0, comma) + "." + text.substr(comma + 1), ""};
  const std::string after = text.substr(comma + 1);
  if (after.size() == 3 && after.find_first_not_of("0123456789") == std::string::npos) {
    typed.otherReading = text.substr(0, comma) + after;
  }
  return typed;
}

}  // namespace

PanelQuestion QuestionOf(const PlanSettings& settings) {
  PanelQuestion question;
  if (!settings.hours.empty()) {
    if (const std::optional<int> hours = HoursPerDayFrom(settings.hours)) {
      question.hoursPerDay = *hours;
    } else {
      question.notes.push_back("Hours per day \"" + ShownValue(settings.hours) +
                               "\" is not taken: " + kHoursPerDayAccepted + ".");
    }
  }
  if (!settings.keep.empty()) {
    const TypedDays typed = DaysAsTyped(settings.keep);
    const std::optional<double> days =
        typed.otherReading.empty() ? DaysToKeepFrom(typed.text) : std::nullopt;
    if (days) {
      question.keep = KeepQuestion{*days, typed.text};
    } else {
      std::string note = "Days to keep \"" + ShownValue(settings.keep) + "\" is not taken: ";
      if (typed.otherReading.empty()) {
        note += kPanelDaysAccepted;
      } else {
        note += "it may be ";
        note += typed.otherReading;
        note += " or ";
        note += typed.text;
        note += " days; type the one you mean";
      }
      note += '.';
      question.notes.push_back(std::move(note));
    }
  }
  return question;
}

void WriteChannelSettings(JsonLine& json, const ChannelSettings& channel) {
  json.Key("resolution");
  json.String(channel.resolution.shown);
  json.Key("fps");
  json.String(channel.fps.shown);
  json.Key("quality");
  json.String(channel.quality.shown);
  json.Key("audio");
  json.String(channel.audio ? "on" : "off");
}

void WritePlanFigures(JsonLine& json, const PlanFigures& figures, int hoursPerDay,
                      const KeepQuestion* keep) {
  json.BeginObject();
  json.Key("model");
  json.String(figures.model);
  json.Key("disk");
  json.String(figures.disk);
  WriteChannelNotes(json, figures);
  json.Key("estimated");
  json.Bool(figures.result.has_value());
  if (figures.result) {
    const CalculationResult& result = *figures.result;
    // Eight-channel recorders give each figure for NTSC, then PAL.
    json.Key("pal");
    json.Bool(result.families.size() > 1);
    json.Key("result");
    json.String(LabelOnOneLine(result.text));
    json.Key("days");
    json.String(DaysText(result, hoursPerDay));
    json.Key("mbps");
    json.String(FiguresOfPart(result, TotalRates(result), hoursPerDay).mbps);
    json.Key("video");
    json.String(VideoOnDiskText(figures.disk, result));
  }
  json.Key("disks");
  json.BeginArray();
  for (const DiskResult& disk : figures.disks) {
    json.BeginObject();
    json.Key("disk");
    json.String(disk.disk);
    json.Key("result");
    json.String(disk.result ? LabelOnOneLine(disk.result->text) : "");
    json.Key("days");
    json.String(disk.result ? DaysText(*disk.result, hoursPerDay) : "");
    json.EndObject();
  }
  json.EndArray();
  if (keep != nullptr) Needed(json, figures, *keep, hoursPerDay);
  if (figures.result) {
    const CalculationResult& result = *figures.result;
    json.Key("channels");
    json.BeginArray();
    const std::vector<RatePart> parts = RatePartsOf(figures.channels, result);
    for (const RatePart& rate : parts) {
      if (!rate.channel) continue;
      const ChannelSettings& channel = *rate.channel;
      json.BeginObject();
      json.Key("channel");
      json.String(rate.name);
      WriteChannelSettings(json, channel);
      PartMembers(json, FiguresOfPart(result, rate.parts, hoursPerDay));
      json.EndObject();
    }
    json.EndArray();
    for (const RatePart& rate : parts) {
      if (!rate.channel) {
        Part(json, rate.name.c_str(), FiguresOfPart(result, rate.parts, hoursPerDay));
      }
    }
  }
  json.EndObject();
}

PlanFigures PlanFiguresOf(const CBrindleDlg& dlg) {
  PlanFigures figures;
  RecorderState state = RecorderStateOf(dlg);
  if (state.recorder == nullptr) return figures;
  figures.model = state.model ? state.model->shown : state.recorder->tabText;
  figures.disks = ResultsForEveryDisk(dlg);
  figures.disk = state.disk.shown;
  const int selection = state.disk.selection;
  if (selection >= 0 && selection < static_cast<int>(figures.disks.size())) {
    figures.result = figures.disks[static_cast<size_t>(selection)].result;
  }
  figures.records = AnyChannelRecords(state);
  figures.channels = std::move(state.channels);
  return figures;
}

const PlanPanel::Kept& PlanPanel::KeptFor(const std::string& actions) {
  if (m_kept && m_kept->actions == actions) return *m_kept;
  Kept kept;
  kept.actions = actions;
  {
    HeadlessBackend headless;
    CBrindleDlg twin;
    twin.SetBackend(headless);
    twin.Create(IDD_BRINDLE_DIALOG);
    for (const std::string& line : ActionsFromFragment(actions)) {
      const std::vector<std::string> words = ActionWords(line);
      if (const ActionRefusal refusal = PerformAction(*twin.GetSafeHwnd(), words)) {
        kept.refused.push_back(LinkStepNote(twin, words, *refusal));
      }
    }
    kept.figures = PlanFiguresOf(twin);
  }
  m_kept = std::move(kept);
  return *m_kept;
}

std::string PlanPanel::Answer(const CBrindleDlg& main, PanelQuestion question,
                              const std::optional<std::string>& pin) {
  const PlanFigures now = PlanFiguresOf(main);
  const Kept* kept = pin ? &KeptFor(*pin) : nullptr;
  if (kept != nullptr) {
    for (const std::string& refused : kept->refused) {
      question.notes.push_back("Not taken into the kept configuration: " + refused + ".");
    }
  }
  const int hoursPerDay = question.hoursPerDay;
  const KeepQuestion* keep = question.keep ? &*question.keep : nullptr;

  JsonLine json;
  json.BeginObject();
  json.Key("hours_per_day");
  json.Integer(hoursPerDay);
  json.Key("keep_days");
  json.String(keep != nullptr ? keep->text : "");
  json.Key("notes");
  json.BeginArray();
  for (const std::string& note : question.notes) json.String(note);
  json.EndArray();
  WriteLabel(json, main, now);
  json.Key("now");
  WritePlanFigures(json, now, hoursPerDay, keep);
  if (kept != nullptr) {
    json.Key("kept");
    WritePlanFigures(json, kept->figures, hoursPerDay, keep);
    if (now.result && kept->figures.result) {
      const std::vector<Shown> a = ShownFigures(*now.result, hoursPerDay);
      const std::vector<Shown> b = ShownFigures(*kept->figures.result, hoursPerDay);
      json.Key("difference");
      json.BeginObject();
      json.Key("hours");
      // In whole hours where both count them so.
      const int decimals = std::max(a.front().hoursDecimals, b.front().hoursDecimals);
      json.String(Differences(a, b, &Shown::hours, decimals));
      json.Key("days");
      json.String(Differences(a, b, &Shown::days, 1));
      json.Key("mbps");
      json.String(Differences(a, b, &Shown::mbps, 2));
      json.EndObject();
    }
  }
  json.EndObject();
  return json.Text();
}
