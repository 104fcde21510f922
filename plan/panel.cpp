#include "plan/panel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "base/format.h"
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

// The days behind a result inside a sentence: "about 4.2 days".
std::string DaysInSentence(const CalculationResult& result, int hoursPerDay) {
  std::string days = DaysText(result, hoursPerDay);
  days[0] = 'a';  // of "About"
  return days;
}

NeededDisk Needed(const PlanFigures& figures, const KeepQuestion& keep, int hoursPerDay) {
  const DiskResult* disk = FirstDiskKeeping(figures.disks, keep.days, hoursPerDay);
  const std::string schedule = " at " + std::to_string(hoursPerDay) + " hours a day";
  if (disk != nullptr) {
    return {disk->disk, disk->disk + " keeps " + keep.text + " days" + schedule + ": " +
                            DaysInSentence(*disk->result, hoursPerDay) + "."};
  }
  if (!figures.disks.empty() && figures.disks.back().result) {
    return {"", "No Disk Size keeps " + keep.text + " days" + schedule + "; the largest, " +
                    figures.disks.back().disk + ", keeps " +
                    DaysInSentence(*figures.disks.back().result, hoursPerDay) + "."};
  }
  return {"", "These settings cannot be estimated."};
}

// What the page's rules did to the channels, in the page's labels and its own
// reasons, the channels kept from recording for one reason together: "CH2
// does not record while channel 1 is at 1080p", "CH5, CH6, CH7 and CH8 do not
// record in 4ch RealTime Mode"; and, when no channel records, "No channel
// records". brindle-calc notes the same facts after its own names.
void WriteChannelNotes(FiguresAnswer& answer, const PlanFigures& figures) {
  const std::vector<ChannelSettings>& channels = figures.channels;
  std::vector<std::string>& notes = answer.channelNotes;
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
    notes.push_back(named.empty() ? last + " does not record " + why
                                  : named + " and " + last + " do not record " + why);
  }
  if (!figures.records && !channels.empty()) answer.nothingRecords = "No channel records";
}

LabelAnswer LabelOf(const CBrindleDlg& main, const PlanFigures& now) {
  const std::optional<CalculationResult>& shown = main.ShownResult();
  return {shown ? LabelOnOneLine(shown->text) : "",
          shown && now.result && shown->text == now.result->text};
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

ChannelSettingTexts SettingTextsOf(const ChannelSettings& channel) {
  return {channel.resolution.shown, channel.fps.shown, channel.quality.shown,
          channel.audio ? "on" : "off"};
}

FiguresAnswer FiguresAnswerOf(const PlanFigures& figures, int hoursPerDay,
                              const KeepQuestion* keep) {
  FiguresAnswer answer;
  answer.model = figures.model;
  answer.disk = figures.disk;
  WriteChannelNotes(answer, figures);
  answer.estimated = figures.result.has_value();
  if (figures.result) {
    const CalculationResult& result = *figures.result;
    // Eight-channel recorders give each figure for NTSC, then PAL.
    answer.pal = result.families.size() > 1;
    answer.result = LabelOnOneLine(result.text);
    answer.days = DaysText(result, hoursPerDay);
    answer.mbps = FiguresOfPart(result, TotalRates(result), hoursPerDay).mbps;
    answer.video = VideoOnDiskText(figures.disk, result);
  }
  for (const DiskResult& disk : figures.disks) {
    answer.disks.push_back({disk.disk, disk.result ? LabelOnOneLine(disk.result->text) : "",
                            disk.result ? DaysText(*disk.result, hoursPerDay) : ""});
  }
  if (keep != nullptr) answer.needed = Needed(figures, *keep, hoursPerDay);
  if (figures.result) {
    const CalculationResult& result = *figures.result;
    for (const RatePart& rate : RatePartsOf(figures.channels, result)) {
      PartRow row{rate.name, rate.channel ? SettingTextsOf(*rate.channel) : ChannelSettingTexts{},
                  FiguresOfPart(result, rate.parts, hoursPerDay)};
      (rate.channel ? answer.channels : answer.sums).push_back(std::move(row));
    }
  }
  return answer;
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

PanelAnswer PlanPanel::Answer(const CBrindleDlg& main, PanelQuestion question,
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

  PanelAnswer answer;
  answer.hoursPerDay = hoursPerDay;
  answer.keepDays = keep != nullptr ? keep->text : "";
  answer.notes = std::move(question.notes);
  answer.label = LabelOf(main, now);
  answer.now = FiguresAnswerOf(now, hoursPerDay, keep);
  if (kept != nullptr) {
    answer.kept = FiguresAnswerOf(kept->figures, hoursPerDay, keep);
    if (now.result && kept->figures.result) {
      const std::vector<Shown> a = ShownFigures(*now.result, hoursPerDay);
      const std::vector<Shown> b = ShownFigures(*kept->figures.result, hoursPerDay);
      // In whole hours where both count them so.
      const int decimals = std::max(a.front().hoursDecimals, b.front().hoursDecimals);
      answer.difference = DifferenceAnswer{Differences(a, b, &Shown::hours, decimals),
                                           Differences(a, b, &Shown::days, 1),
                                           Differences(a, b, &Shown::mbps, 2)};
    }
  }
  return answer;
}
