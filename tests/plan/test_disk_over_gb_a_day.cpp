// The disk's GB of video divided by the GB a day are the days shown, in
// every face: brindle-calc's text (--breakdown), its JSON and its CSV, and
// the Plan panel's answer, for every model and every Disk Size, at the
// page's start settings and a few others, and at several hours a day. Each
// face is read as a reader reads it: the video from its line or field, the
// GB a day and the days as it shows them.
//
// What "to the digit shown" allows:
// - The text, the CSV and the panel show GB a day and days with one
//   decimal. The GB a day behind a shown 0.7 lie anywhere from 0.65 to 0.75,
//   so the quotient of the shown figures agrees with the days only to what
//   that half digit allows: the days shown must lie within it, widened by
//   the days' own half digit. The JSON gives both unrounded.
// - A small recorder figures its hours from the bytes of video, unrounded
//   (in single precision), so there the quotient is the days.
// - An eight-channel recorder counts whole hours, rounded down: the disk
//   holds up to one hour more than it shows, so the quotient may exceed the
//   days shown by up to 1/H days at H hours a day (a whole day at 1 hour a
//   day). The test allows that hour and no more, and counts the rows whose
//   quotient, rounded to the digit shown, is not the days shown, naming the
//   cause: that hour, or the GB a day's one decimal. It prints the counts;
//   it does not hide them in a tolerance.
// - Where the recorder caps its hours (334 on a small recorder, 1667 on an
//   eight-channel one), and where nothing records, the days are the cap's:
//   the disk would hold at least as many, and the quotient may only be
//   larger.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli/calc.h"
#include "cli/request.h"
#include "estimate/hours.h"
#include "plan/answer_json.h"
#include "plan/panel.h"
#include "session/session.h"
#include "tests/support/calc_in_process.h"

namespace {

using nlohmann::json;

// A configuration as brindle-calc's options give it, without its disk.
struct Setting {
  const char* model;
  std::optional<std::string> schema;
  std::optional<std::string> videoType;
  bool audio;
  std::vector<std::string> channels;  // as after --ch
};

// The start settings of every model, and a few others: high and low data
// rates, PAL, audio, and one recorder on which nothing records.
const Setting kSettings[] = {
    {"TRV8010", {}, {}, false, {}},
    {"TRV8010", "4ch", {}, false, {"1=720p,30,high", "2=off", "3=off", "4=off"}},
    {"TRV8010",
     {},
     {},
     false,
     {"1=cif,1,normal", "2=off", "3=off", "4=off", "5=off", "6=off", "7=off", "8=off"}},
    {"TRV8110", {}, {}, false, {}},
    {"TRV8110", {}, {}, false, {"1=5M,12,super,audio", "2=off"}},
    {"TRV8110", {}, {}, false, {"1=1080p,15,high", "3=720p,15,super,audio"}},
    {"MQ4", {}, {}, false, {}},
    {"MQ4", {}, {}, true, {"1=1080p,15,standard", "2=720p,10,super", "3=d1,5,high"}},
    {"MQ4X", {}, {}, false, {}},
    {"MQ4X", {}, "PAL", true, {"2=720p,12,super"}},
    {"MQ2", {}, {}, false, {}},
    {"MQ2", {}, "PAL", true, {}},
    {"LQ2", {}, {}, false, {}},
    {"LQ2", {}, {}, true, {"1=720p,15,high", "2=off"}},
    {"LQ2", {}, {}, false, {"1=720p,1,standard", "2=off"}},
    {"LQ2", {}, {}, false, {"1=off", "2=off"}},
};

constexpr int kHoursPerDay[] = {24, 7, 1};

// One face's figures of one configuration, one entry a family (NTSC, PAL).
struct Shown {
  std::string disk;
  std::optional<std::int64_t> videoGigabytes;
  std::vector<double> hours;
  std::vector<double> gigabytesPerDay;
  std::vector<double> days;
};

// "175.7 (207.7)" or "25.1": the figure of each family.
std::vector<double> Figures(const std::string& paired) {
  std::vector<double> figures;
  static const std::regex kNumber(R"(\d+(\.\d+)?)");
  for (auto it = std::sregex_iterator(paired.begin(), paired.end(), kNumber);
       it != std::sregex_iterator(); ++it) {
    figures.push_back(std::stod(it->str()));
  }
  return figures;
}

// "64GB: 63 GB of video; 1 GB = 1024³ bytes": the disk and its video.
void ReadVideoLine(const std::string& line, Shown& shown) {
  static const std::regex kLine("(.+): (\\d+) GB of video; 1 GB = 1024\u00b3 bytes");
  std::smatch match;
  if (!std::regex_match(line, match, kLine)) {
    ADD_FAILURE() << "not a video line: " << line;
    return;
  }
  EXPECT_EQ(match[1].str(), shown.disk) << line;
  shown.videoGigabytes = std::stoll(match[2].str());
}

// The text between `before` and `after` in `text`, the first time.
std::string Between(const std::string& text, const std::string& before, const std::string& after) {
  const std::size_t start = text.find(before);
  if (start == std::string::npos) return "";
  const std::size_t end = text.find(after, start + before.size());
  if (end == std::string::npos) return "";
  return text.substr(start + before.size(), end - start - before.size());
}

std::vector<std::string> Lines(const std::string& text, const std::string& end = "\n") {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t next = text.find(end, at);
    if (next == std::string::npos) next = text.size();
    lines.push_back(text.substr(at, next - at));
    at = next + end.size();
  }
  return lines;
}

// brindle-calc in this process; its standard output.
std::string Calc(const std::vector<std::string>& args) {
  const CalcRun run = RunCalcInProcess(args);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return run.out;
}

std::vector<std::string> Arguments(const Setting& setting, const std::string& disk, int hours) {
  std::vector<std::string> args{setting.model, "--disk", disk, "--hours-per-day",
                                std::to_string(hours)};
  if (setting.schema) args.insert(args.end(), {"--schema", *setting.schema});
  if (setting.videoType) args.insert(args.end(), {"--video-type", *setting.videoType});
  if (setting.audio) args.emplace_back("--audio");
  for (const std::string& channel : setting.channels) args.insert(args.end(), {"--ch", channel});
  return args;
}

// --breakdown: the label, the days line, the table and, under it, the video.
Shown TextFace(const Setting& setting, const std::string& disk, int hours) {
  std::vector<std::string> args = Arguments(setting, disk, hours);
  args.emplace_back("--breakdown");
  const std::vector<std::string> lines = Lines(Calc(args));
  Shown shown;
  shown.disk = disk;
  if (lines.size() < 4) {
    ADD_FAILURE() << "too few lines";
    return shown;
  }
  for (const std::string& line : lines) {
    if (line.starts_with("About ") && line.ends_with(" hours")) {
      shown.hours = Figures(line);
    } else if (line.starts_with("About ") && line.find(" days at ") != std::string::npos) {
      shown.days = Figures(Between(line, "About ", " days at "));
    } else if (line.starts_with("total ")) {
      // total, Mbit/s, GB/day, share: the columns are two spaces apart.
      std::vector<std::string> cells;
      for (std::size_t at = 0; at < line.size();) {
        const std::size_t start = line.find_first_not_of(' ', at);
        if (start == std::string::npos) break;
        std::size_t end = line.find("  ", start);
        if (end == std::string::npos) end = line.size();
        cells.push_back(line.substr(start, end - start));
        at = end;
      }
      EXPECT_EQ(cells.size(), 4u) << line;
      if (cells.size() == 4) shown.gigabytesPerDay = Figures(cells[2]);
    }
  }
  ReadVideoLine(lines.back(), shown);
  return shown;
}

// --json: video_gib, and the GB a day of the channels' parts and the
// overhead added up, as a script would; every figure unrounded.
Shown JsonFace(const Setting& setting, const std::string& disk, int hours) {
  std::vector<std::string> args = Arguments(setting, disk, hours);
  args.emplace_back("--json");
  const json result = json::parse(Calc(args));
  Shown shown;
  shown.disk = result["disk"].get<std::string>();
  shown.videoGigabytes = result["video_gib"].get<std::int64_t>();
  const bool pal = result.contains("pal_hours");
  for (const char* prefix :
       pal ? std::vector<const char*>{"ntsc_", "pal_"} : std::vector<const char*>{""}) {
    const std::string family = prefix;
    shown.hours.push_back(result[family + "hours"].get<double>());
    shown.days.push_back(result[family + "days"].get<double>());
    const std::string key = (family == "pal_" ? "pal_" : "") + std::string("gib_per_day");
    double perDay = result["overhead"][key].get<double>();
    for (const json& channel : result["channels"]) perDay += channel[key].get<double>();
    shown.gigabytesPerDay.push_back(perDay);
  }
  return shown;
}

// --csv: the site's row, by its header's names.
Shown CsvFace(const Setting& setting, const std::string& disk, int hours) {
  std::vector<std::string> args = Arguments(setting, disk, hours);
  args.emplace_back("--csv");
  const std::vector<std::string> records = Lines(Calc(args), "\r\n");
  Shown shown;
  shown.disk = disk;
  if (records.size() != 2) {
    ADD_FAILURE() << records.size() << " records";
    return shown;
  }
  // No field of these rows is quoted: names are empty, results hold no comma.
  const std::vector<std::string> header = Lines(records[0], ",");
  const std::vector<std::string> row = Lines(records[1], ",");
  std::map<std::string, std::string> field;
  for (std::size_t i = 0; i < header.size() && i < row.size(); ++i) field[header[i]] = row[i];
  EXPECT_EQ(field["disk"], disk);
  shown.videoGigabytes = std::stoll(field["video_gib"]);
  for (const char* prefix : {"", "pal_"}) {
    const std::string family = prefix;
    if (field[family + "days"].empty()) continue;
    shown.hours.push_back(std::stod(field[family + "hours"]));
    shown.days.push_back(std::stod(field[family + "days"]));
    shown.gigabytesPerDay.push_back(std::stod(field[family + "gib_per_day"]));
  }
  return shown;
}

// The Plan panel's answer for the window at these settings: its line on the
// disk's video, the total line's GB a day, the days.
Shown PanelFace(const Setting& setting, const std::string& disk, int hours) {
  const ModelInfo* model = FindModel(setting.model);
  Session session(*model);
  EXPECT_EQ(session.Apply(SettingsOf(*model, {.model = setting.model,
                                              .disk = disk,
                                              .schema = setting.schema,
                                              .videoType = setting.videoType,
                                              .audio = setting.audio,
                                              .channels = setting.channels})),
            std::nullopt);
  PlanPanel panel;
  PanelQuestion question;
  question.hoursPerDay = hours;
  const json now = json::parse(PanelJson(panel.Answer(session.Dialog(), question, std::nullopt)))["now"];
  Shown shown;
  shown.disk = now["disk"].get<std::string>();
  EXPECT_EQ(shown.disk, disk);
  ReadVideoLine(now["video"].get<std::string>(), shown);
  shown.hours = Figures(Between(now["result"].get<std::string>(), "About ", " hours"));
  shown.days = Figures(Between(now["days"].get<std::string>(), "About ", " days"));
  shown.gigabytesPerDay = Figures(now["total"]["gib_per_day"].get<std::string>());
  return shown;
}

struct Face {
  const char* name;
  Shown (*read)(const Setting&, const std::string&, int);
  bool rounded;  // GB a day and days with one decimal; the JSON's are not
};

const Face kFaces[] = {
    {"brindle-calc --breakdown", TextFace, true},
    {"brindle-calc --json", JsonFace, false},
    {"brindle-calc --csv", CsvFace, true},
    {"the Plan panel", PanelFace, true},
};

// Why the disk's video over a face's GB a day, rounded to the digit the days
// are shown with, is not the days shown.
enum class Cause { None, Cap, WholeHours, OneDecimal };

// Checks one family's figures of one face: `video` GB, `perDay` GB a day,
// `days` and `hours` as the face gives them, one decimal where `rounded`.
Cause CheckFigures(double video, double perDay, double days, double hours, bool eightChannel,
                   int hoursPerDay, bool rounded) {
  const double cap = eightChannel ? kEightChannelHoursCap : kSmallModelHoursCap;
  // The disk holds what the recorder keeps: up to an hour more on an
  // eight-channel recorder, which shows whole hours.
  const double wholeHour = eightChannel ? 1.0 / hoursPerDay : 0.0;
  const double half = rounded ? 0.05 : 0.0;
  const double slack = 1e-6 * days;  // single-precision hours, decimal texts
  // The quotients that the GB a day behind the figure shown allow.
  const double least = video / (perDay + half);
  const double most =
      perDay > half ? video / (perDay - half) : std::numeric_limits<double>::infinity();
  const std::string shown = std::to_string(video) + " GB / " + std::to_string(perDay) +
                            " GB a day = " + std::to_string(video / perDay) + " days, shown " +
                            std::to_string(days);
  if (hours >= cap) {
    // The days are the cap's; the disk would hold at least those.
    EXPECT_GE(most, days - half - slack) << shown;
    return Cause::Cap;
  }
  EXPECT_GT(perDay, 0.0);
  EXPECT_GE(most, days - half - slack) << shown;
  EXPECT_LE(least, days + half + wholeHour + slack) << shown;
  if (!rounded) return Cause::None;
  char quotient[32];
  char figure[32];
  std::snprintf(quotient, sizeof quotient, "%.1f", video / perDay);
  std::snprintf(figure, sizeof figure, "%.1f", days);
  if (std::string(quotient) == figure) return Cause::None;
  // Would the GB a day's half digit account for it without the whole hour?
  return least <= days + half + slack ? Cause::OneDecimal : Cause::WholeHours;
}

TEST(DiskOverGigabytesADay, IsTheDaysShownInEveryFace) {
  // For each rounded face and hours a day: the figures, and how many of them
  // have each cause.
  std::map<std::string, std::map<Cause, int>> found;
  for (const Setting& setting : kSettings) {
    const ModelInfo* model = FindModel(setting.model);
    ASSERT_NE(model, nullptr) << setting.model;
    for (const std::string& disk : Session(*model).DiskEntries()) {
      for (const int hoursPerDay : kHoursPerDay) {
        std::optional<std::int64_t> video;
        for (const Face& face : kFaces) {
          std::ostringstream where;
          where << face.name << ":";
          for (const std::string& a : Arguments(setting, disk, hoursPerDay)) where << ' ' << a;
          SCOPED_TRACE(where.str());
          const Shown shown = face.read(setting, disk, hoursPerDay);
          ASSERT_TRUE(shown.videoGigabytes.has_value());
          // Every face says the same video, what the hours are figured from.
          if (!video) video = shown.videoGigabytes;
          EXPECT_EQ(shown.videoGigabytes, video);
          const std::size_t families = shown.days.size();
          ASSERT_TRUE(families == 1 || families == 2);
          ASSERT_EQ(shown.hours.size(), families);
          ASSERT_EQ(shown.gigabytesPerDay.size(), families);
          for (std::size_t f = 0; f < families; ++f) {
            SCOPED_TRACE(f == 0 ? "the first family" : "PAL");
            const Cause cause =
                CheckFigures(static_cast<double>(*video), shown.gigabytesPerDay[f], shown.days[f],
                             shown.hours[f], families == 2, hoursPerDay, face.rounded);
            if (face.rounded) {
              std::map<Cause, int>& causes = found[std::string(face.name) + " at " +
                                                   std::to_string(hoursPerDay) + " hours a day"];
              ++causes[cause];
            }
          }
        }
      }
    }
  }
  for (auto& [face, causes] : found) {
    int figures = 0;
    for (const auto& [cause, count] : causes) figures += count;
    std::cout << face << ": of " << figures << " figures, " << causes[Cause::Cap]
              << " are the recorder's cap; video / GB a day rounds to other days than shown in "
              << causes[Cause::WholeHours] << " for the eight-channel whole hours and "
              << causes[Cause::OneDecimal] << " for the GB a day's one decimal\n";
  }
}

}  // namespace
