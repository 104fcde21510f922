/*
 * Puts a calculation into words and JSON, and lists what the models offer. For JSON,
 * WriteResultJson takes the recorder's state from the session's dialog and passes it with the
 * calculation to one writer per section; the order of those calls is the order of the keys.
 * ResultJson parses that same text, so the two forms cannot drift apart. The breakdown table also
 * joins the dialog's settings to the calculation's figures, so the session must still hold the
 * settings the calculation was made from.
 */
#include "cli/output.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <vector>

#include "base/format.h"
#include "estimate/figures.h"
#include "session/text.h"
#include "ui/main/results.h"

namespace {

std::string Entries(const ListState& list) {
  return CommaList(list.entries);
}

// The keys of a family's figures: those of the first family of a result
// are plain, the others' start with the family's name ("pal_mbps"); a
// result's totals name every family they hold ("ntsc_hours", "pal_hours").
std::string LowerName(const FamilyResult& family) {
  std::string name = family.name;
  // tolower is defined only for EOF and the values of an unsigned char; a plain char may be
  // negative, hence the cast.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}
// The first family's name is not looked at, so its keys stay plain even when it has one. Any other
// index must be within the result's families.
std::string PartKey(const CalculationResult& result, std::size_t f, const char* key) {
  return (f == 0 ? "" : LowerName(result.families[f]) + "_") + key;
}
// Here the name decides, not the position: an empty one adds no prefix, so the key is "hours" by
// itself. The name is dereferenced and must not be null.
std::string TotalKey(const FamilyResult& family, const char* key) {
  return (*family.name == '\0' ? "" : LowerName(family) + "_") + key;
}

// A part of the data rate, for each family of the result.
void WriteParts(JsonLine& line, const CalculationResult& result, const std::vector<double>& parts,
                int hoursPerDay) {
  // Adds keys to an object the caller has opened. parts[f] belongs to families[f], and the loop
  // ends with the shorter list, so empty parts write no figures at all rather than zeros.
  for (std::size_t f = 0; f < result.families.size() && f < parts.size(); ++f) {
    const double total = result.families[f].byteRate;
    line.Key(PartKey(result, f, "mbps"));
    line.Double(Mbps(parts[f]));
    line.Key(PartKey(result, f, "gib_per_day"));
    line.Double(GigabytesPerDay(parts[f], hoursPerDay));
    line.Key(PartKey(result, f, "share"));
    // A part of 250000 in a total of 1000000 is a share of 0.25. A total of zero gives 0 instead
    // of a division whose result JSON has no number for.
    line.Double(total > 0.0 ? parts[f] / total : 0.0);
  }
}

// What the window shows of the configuration: the model, the disk and the
// label, and the page's own choices.
void WriteChosen(JsonLine& line, const Session& session, const RecorderState& state,
                 const Calculation& calculation) {
  line.Key("model");
  line.String(session.Model().name);
  line.Key("disk");
  line.String(session.SelectedDisk());
  line.Key("video_gib");
  line.Unsigned(calculation.result.videoGigabytes);
  line.Key("result");
  line.String(calculation.label);
  // A choice the state does not hold leaves its key out instead of writing null, so a reader has
  // to test for the key.
  if (state.schema) {
    line.Key("schema");
    line.String(state.schema->shown);
  }
  if (state.videoType) {
    line.Key("video_type");
    line.String(state.videoType->shown);
  }
}

// A channel's row as its controls hold it and, when the channel has a part
// of the data rate, that part.
void WriteChannel(JsonLine& line, const ChannelSettings& channel, const CalculationResult& details,
                  size_t i, int hoursPerDay) {
  // The index i counts from 0 and picks the channel's entry in each family's channelParts, so
  // these must be in the order of the state's channels. The number written counts from 1.
  line.BeginObject();
  line.Key("channel");
  line.Unsigned(i + 1);
  line.Key("records");
  line.Bool(channel.records);
  line.Key("resolution");
  line.String(channel.resolution.shown);
  // The rate goes out twice: as a number to compute with and as the text its control shows.
  line.Key("fps");
  line.Unsigned(channel.fps.data);
  line.Key("fps_text");
  line.String(channel.fps.shown);
  line.Key("quality");
  line.String(channel.quality.shown);
  if (channel.ownAudio) {
    line.Key("audio");
    line.Bool(channel.audio);
  }
  std::vector<double> parts;
  for (const FamilyResult& family : details.families) {
    // WriteParts pairs parts with families by position, so the families have to agree on which
    // channels they cover. A channel beyond the end of all their lists gets its settings and no
    // figures.
    if (i < family.channelParts.size()) parts.push_back(family.channelParts[i]);
  }
  WriteParts(line, details, parts, hoursPerDay);
  line.EndObject();
}

// The result's totals, each figure for every family side by side, after the
// Audio box of the whole recorder where it has one.
void WriteTotals(JsonLine& line, const RecorderState& state, const CalculationResult& details,
                 int hoursPerDay) {
  if (state.audio) {
    line.Key("audio");
    line.Bool(*state.audio);
  }
  for (const FamilyResult& family : details.families) {
    // The key is not just prefixed: an unnamed family has "total_byte_rate", while one named PAL
    // has "pal_total".
    line.Key(*family.name == '\0' ? "total_byte_rate" : TotalKey(family, "total"));
    line.Unsigned(family.byteRate);
  }
  for (const FamilyResult& family : details.families) {
    line.Key(TotalKey(family, "hours"));
    // Hours with no decimals are written as a JSON integer. The cast cuts off a fraction, so it
    // relies on such hours being whole already.
    if (family.hoursDecimals == 0) {
      line.Integer(static_cast<std::int64_t>(family.hours));
    } else {
      line.Double(family.hours);
    }
  }
  for (const FamilyResult& family : details.families) {
    line.Key(TotalKey(family, "mbps"));
    line.Double(Mbps(family.byteRate));
  }
  for (const FamilyResult& family : details.families) {
    line.Key(TotalKey(family, "days"));
    line.Double(Days(family.hours, hoursPerDay));
  }
}

// What belongs to no channel, as a part of the data rate.
void WriteOverhead(JsonLine& line, const CalculationResult& details, int hoursPerDay) {
  line.Key("overhead");
  line.BeginObject();
  std::vector<double> parts;
  // One part per family, in the families' order, which gives the overhead object the same figure
  // keys as a channel.
  for (const FamilyResult& family : details.families) parts.push_back(family.Overhead());
  WriteParts(line, details, parts, hoursPerDay);
  line.EndObject();
}

}  // namespace

// No line break at the end, here or in MeasuredDaysLine; WrittenLines adds its own.
std::string DaysLine(const CalculationResult& result, int hoursPerDay) {
  return DaysText(result, hoursPerDay) + " at " + std::to_string(hoursPerDay) + " hours a day";
}

std::string MeasuredDaysLine(const std::string& disk, double days, int hoursPerDay) {
  return "At the measured rate " + disk + " keeps about " + DaysFigure(days) + " days at " +
         std::to_string(hoursPerDay) + " hours a day";
}

std::string WrittenLines(const Written& written, const CalculationResult& result,
                         const std::string& disk, int hoursPerDay) {
  const WrittenFigures figures = FiguresOfWritten(written, result, hoursPerDay);
  return "Measured: " + WrittenSummary(written, figures, result, hoursPerDay) + "\n" +
         MeasuredDaysLine(disk, figures.days, hoursPerDay) + "\n";
}

// All rows are gathered as text before any is laid out, because a column's width is known only
// once its longest cell is. The first five columns are settings and the last three are figures.
std::string BreakdownText(const Session& session, const Calculation& calculation, int hoursPerDay) {
  const CalculationResult& details = calculation.result;
  std::vector<std::string> families;
  for (const FamilyResult& family : details.families) families.emplace_back(family.name);

  std::vector<std::vector<std::string>> rows;
  const std::string named = Paired(families);
  rows.push_back({"channel", "resolution", "fps", "quality", "audio", "Mbit/s", "GB/day", "share"});
  // Each figure of an eight-channel recorder is a pair, which a second
  // heading names above every figure column.
  if (!named.empty()) rows.push_back({"", "", "", "", "", named, named, named});
  for (const RatePart& rate : RatePartsOf(RecorderStateOf(session.Dialog()).channels, details)) {
    // The settings must fill exactly five cells: the figures are appended after them, and both the
    // headings and the alignment below count on that.
    std::vector<std::string> cells = SettingColumnsOf(rate);
    const PartFigures shown = FiguresOfPart(details, rate.parts, hoursPerDay);
    cells.insert(cells.end(), {shown.mbps, shown.gigabytesPerDay, shown.share});
    rows.push_back(cells);
  }

  // Texts left-aligned, figures right-aligned, two spaces between columns.
  std::vector<size_t> widths(rows.front().size(), 0);
  for (const auto& row : rows) {
    for (size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
  }
  std::string text;
  for (const auto& row : rows) {
    std::string line;
    for (size_t c = 0; c < row.size(); ++c) {
      // The width is the largest size in the column, so the subtraction cannot go below zero. In a
      // column six wide, "4.10" gets two blanks in front as a figure, or behind as a text.
      const std::string pad(widths[c] - row[c].size(), ' ');
      if (c > 0) line += "  ";
      line += c < 5 ? row[c] + pad : pad + row[c];
    }
    // Blanks are left at the end where the last cells are empty. For a line of blanks only,
    // find_last_not_of gives npos, and npos + 1 is 0, so the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + "\n";
  }
  return text + VideoOnDiskText(session.SelectedDisk(), details) + "\n";
}

// What the recorder really wrote, against the model's figures: the amount
// and days given, the measured rate in Mbit/s and GiB a day, its ratio to
// each family's total, and the days the disk keeps at it.
void WriteWritten(JsonLine& line, const WrittenQuestion& question, const CalculationResult& result,
                  int hoursPerDay) {
  const Written& written = question.written;
  const WrittenFigures figures = FiguresOfWritten(written, result, hoursPerDay);
  line.Key("wrote");
  line.BeginObject();
  line.Key("gib");
  line.Double(written.gigabytes);
  line.Key("days");
  line.Integer(written.days);
  line.Key("mbps");
  line.Double(Mbps(figures.byteRate));
  line.Key("gib_per_day");
  line.Double(GigabytesPerDay(figures.byteRate, hoursPerDay));
  for (std::size_t f = 0; f < result.families.size(); ++f) {
    line.Key(PartKey(result, f, "ratio"));
    // Needs one ratio per family, in the families' order; there is no check of the length here.
    line.Double(figures.ratios[f]);
  }
  line.Key("days_on_disk");
  line.Double(figures.days);
  // Without a number of days to keep, both keys are absent. With one, "disk_keeping" is there in
  // any case, and null says the question holds no disk for it.
  if (question.keepDays) {
    line.Key("need_days");
    line.Double(*question.keepDays);
    line.Key("disk_keeping");
    if (question.diskKeeping) {
      line.String(*question.diskKeeping);
    } else {
      line.Null();
    }
  }
  line.EndObject();
}

namespace {

void WriteChecks(JsonLine& line, const std::vector<RetentionCheck>& checks) {
  line.Key("checks");
  line.BeginArray();
  for (const RetentionCheck& check : checks) {
    line.BeginObject();
    line.Key("rule");
    // Whatever is neither Keep nor AtLeast is written as "at_most", so a new rule needs its own
    // branch here.
    line.String(check.rule == RetentionRule::Keep      ? "keep"
                : check.rule == RetentionRule::AtLeast ? "at_least"
                                                       : "at_most");
    line.Key("days");
    // The check holds its days as text: "7.5" becomes the number 7.5. std::stod throws when the
    // text does not begin with a number.
    line.Double(std::stod(check.days));
    line.Key("met");
    line.Bool(check.met);
    line.Key("disk");
    if (check.disk.empty()) {
      line.Null();
    } else {
      line.String(check.disk);
    }
    line.Key("text");
    line.String(check.text);
    line.EndObject();
  }
  line.EndArray();
}

}  // namespace

void WriteResultJson(JsonLine& line, const Session& session, const Calculation& calculation,
                     int hoursPerDay, const std::optional<std::string>& name,
                     const WrittenQuestion* written, const std::vector<RetentionCheck>* checks) {
  const CalculationResult& details = calculation.result;

  // Clearing first lets a caller use one JsonLine for result after result; what it held before is
  // lost.
  line.Clear();
  line.BeginObject();
  if (name) {
    line.Key("name");
    line.String(*name);
  }
  const RecorderState state = RecorderStateOf(session.Dialog());
  WriteChosen(line, session, state, calculation);
  line.Key("channels");
  line.BeginArray();
  for (size_t i = 0; i < state.channels.size(); ++i) {
    WriteChannel(line, state.channels[i], details, i, hoursPerDay);
  }
  line.EndArray();
  WriteTotals(line, state, details, hoursPerDay);
  line.Key("hours_per_day");
  line.Integer(hoursPerDay);
  WriteOverhead(line, details, hoursPerDay);
  // A calculation with an empty label gets no "wrote" object, even when the question was asked.
  if (written != nullptr && !calculation.label.empty()) {
    WriteWritten(line, *written, details, hoursPerDay);
  }
  if (checks != nullptr) WriteChecks(line, *checks);
  if (const std::vector<std::string> notes = NotesOf(state); !notes.empty()) {
    line.Key("notes");
    line.BeginArray();
    for (const std::string& note : notes) line.String(note);
    line.EndArray();
  }
  line.EndObject();
}

// Notes follow the channels' order, and one channel can give several: why it does not record comes
// first, then each rule's effect on it. The note about the whole recorder comes last, and not for
// a state without channels.
std::vector<std::string> NotesOf(const RecorderState& state) {
  std::vector<std::string> notes;
  for (const ChannelSettings& channel : state.channels) {
    if (!channel.cannotRecord.empty()) {
      notes.push_back("channel " + std::to_string(channel.channel) + " does not record " +
                      channel.cannotRecord);
    }
    for (const std::string& effect : RuleEffectsOn(channel)) {
      notes.push_back("channel " + std::to_string(channel.channel) + " " + effect);
    }
  }
  if (!state.channels.empty() && !AnyChannelRecords(state)) notes.emplace_back("no channel records");
  return notes;
}

nlohmann::ordered_json ResultJson(const Session& session, const Calculation& calculation,
                                  int hoursPerDay, const WrittenQuestion* written) {
  // Goes through text so that the keys are named in one place only; ordered_json keeps them in the
  // order written. The result carries neither a name nor checks.
  JsonLine line;
  WriteResultJson(line, session, calculation, hoursPerDay, std::nullopt, written);
  return nlohmann::ordered_json::parse(line.Text());
}

std::string ListText(const ModelInfo* model) {
  std::string text;
  if (model == nullptr) {
    for (const ModelInfo& m : Models()) {
      text += std::string(m.name) + "\t" + std::to_string(m.channels) + " channels\n";
    }
    return text;
  }
  // A new session, untouched by any setting, so the selections listed below are the ones the model
  // starts with.
  Session session(*model);
  const RecorderState state = RecorderStateOf(session.Dialog());
  text += std::string(model->name) + ", " + std::to_string(model->channels) + " channels\n";
  if (state.schema) text += "schema: " + Entries(*state.schema) + "\n";
  if (state.videoType) text += "video type: " + Entries(*state.videoType) + "\n";
  if (state.audio) text += std::string("audio: ") + (*state.audio ? "on" : "off") + "\n";
  text +=
      "disk: " + CommaList(session.DiskEntries()) + " (default " + session.SelectedDisk() + ")\n";
  for (const ChannelSettings& channel : state.channels) {
    text += "channel " + std::to_string(channel.channel) + ": " + (channel.records ? "on" : "off") +
            ", " + channel.resolution.shown + ", " + channel.fps.shown + ", " +
            channel.quality.shown;
    // A channel whose own audio box is off adds nothing here, and so reads the same as a channel
    // without such a box.
    if (channel.ownAudio) text += channel.audio ? ", audio" : "";
    text += "\n  resolution: " + Entries(channel.resolution) + "\n  fps: " + Entries(channel.fps) +
            "\n  quality: " + Entries(channel.quality) + "\n";
  }
  return text;
}
