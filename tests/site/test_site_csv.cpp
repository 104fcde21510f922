// A site's CSV gives the figures brindle-calc's text and JSON give for the
// same recorder, rounded as they round them: every field of a row is checked
// against the result label, the days line, the breakdown's table and the
// JSON document, for both families of recorders.

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "base/format.h"
#include "cli/output.h"
#include "estimate/figures.h"
#include "session/session.h"
#include "session/settings.h"
#include "site/csv.h"
#include "ui/main/results.h"

namespace {

// One parameter of the suite: what SetUp asks of a recorder, and the hours a day the figures are
// then worked out for.
struct Configuration {
  // Also becomes part of the test's name, so it must consist of letters, digits and underscores.
  const char* model;
  std::optional<std::string> disk;
  std::optional<std::string> schema;
  std::optional<std::string> videoType;
  // The one Audio box of the recorder. The TRV rows ask for audio per channel instead, through the
  // last argument of On, because a model refuses the kind of box it does not have.
  bool audio = false;
  // A channel not listed keeps what the page starts it with; to have it not record, list it with
  // Off.
  std::vector<ChannelRequest> channels;
  // Not a setting of the recorder: it is left out of the request and handed to the output
  // functions, where it turns hours into days.
  int hoursPerDay = 24;
};

ChannelRequest On(int channel, const char* resolution, const char* fps, const char* quality,
                  bool audio = false) {
  // Designated initialisers have to follow the order in which ChannelRequest declares its members,
  // or this does not compile.
  return {.channel = channel,
          .records = true,
          .resolution = resolution,
          .fps = fps,
          .quality = quality,
          .audio = audio};
}
// Relies on a new ChannelRequest having records false; the other members are left at their
// defaults.
ChannelRequest Off(int channel) {
  ChannelRequest request;
  request.channel = channel;
  return request;
}

// Every row must be one its model accepts, since SetUp asserts that nothing is refused. The rows
// cover recorders with one figure and with an NTSC and PAL pair, and pages left as they start as
// well as changed ones. A row's position ends up in its test's name, so inserting one renames
// those after it.
const Configuration kConfigurations[] = {
    {"TRV8010", {}, {}, {}, false, {}, 24},
    {"TRV8010",
     "2TB",
     "4ch",
     {},
     false,
     {On(1, "720p", "30", "high", true), Off(2), Off(3), Off(4)},
     7},
    {"TRV8110", "3TB", {}, {}, false, {On(1, "5M", "12", "super", true), Off(2)}, 12},
    {"MQ4", "64GB", {}, {}, false, {On(1, "720p", "30", "high"), Off(2)}, 24},
    {"MQ4",
     "64GB",
     {},
     {},
     true,
     {On(1, "1080p", "15", "standard"), On(2, "720p", "10", "super"), On(3, "d1", "5", "high")},
     12},
    {"MQ4X", {}, {}, "PAL", true, {On(2, "720p", "12", "super")}, 5},
    {"MQ2", {}, {}, "PAL", true, {}, 1},
    {"LQ2", "128GB", {}, {}, true, {Off(2)}, 24},
    // Nothing records: the cap of 334 hours, every share of a total of zero.
    {"LQ2", "16GB", {}, {}, false, {Off(1), Off(2)}, 24},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Configuration; without it a failing parameter is printed as raw bytes. The row with LQ2 and
// Off(2) prints as "LQ2 CH2 off, 24 hours a day". Disk, schema, video type and the recorder's
// audio are not printed.
void PrintTo(const Configuration& configuration, std::ostream* out) {
  *out << configuration.model;
  for (const ChannelRequest& c : configuration.channels) {
    *out << " CH" << c.channel << " "
         << (c.records ? c.resolution + "," + c.fps + "," + c.quality : "off")
         << (c.audio ? " audio" : "");
  }
  *out << ", " << configuration.hoursPerDay << " hours a day";
}

// The fields of a record without quotes, and whether it ends in CRLF.
std::vector<std::string> Fields(const std::string& record) {
  // An EXPECT, because ASSERT macros need a function returning void. The last two characters are
  // cut below whether or not this holds.
  EXPECT_TRUE(record.ends_with("\r\n")) << record;
  // Starting with one empty field makes n commas give n + 1 fields, so empty columns count, also
  // at the end: "a,," gives "a", "" and "". Quotes are not understood, which is why the tests that
  // use this pass names without commas.
  std::vector<std::string> fields(1);
  for (const char c : record.substr(0, record.size() - 2)) {
    if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

// Splits the text into records and leaves each its CRLF, because Fields checks for it. An empty
// text gives no records.
std::vector<std::string> Records(const std::string& text) {
  std::vector<std::string> records;
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find("\r\n", at);
    // The rest without a CRLF is reported and dropped. The break is needed because the position
    // would not advance and the loop would never end.
    if (end == std::string::npos) {
      ADD_FAILURE() << "a record does not end in CRLF: " << text.substr(at);
      break;
    }
    // The 2 takes in the CRLF: for "a\r\nb\r\n" the first end is 1, three characters are taken and
    // the next record starts at 3.
    records.push_back(text.substr(at, end + 2 - at));
    at = end + 2;
  }
  return records;
}

// "NTSC (PAL)" figures as the text shows them: "3.41 (2.87)", or the one
// figure of a small recorder.
std::string AsText(const std::string& ntsc, const std::string& pal) {
  return pal.empty() ? ntsc : ntsc + " (" + pal + ")";
}

class SiteCsv : public ::testing::TestWithParam<Configuration> {
 protected:
  // Runs anew for each test and parameter. A failed ASSERT here keeps the test body from running,
  // so the bodies may use the session and the calculation unchecked.
  void SetUp() override {
    const Configuration& configuration = GetParam();
    const ModelInfo* model = FindModel(configuration.model);
    ASSERT_NE(model, nullptr);
    // Filled by position. The table's disk, schema and video type share one type, so swapping two
    // of them would still compile.
    const RecorderSettings request{model,
                                   configuration.disk,
                                   configuration.schema,
                                   configuration.videoType,
                                   configuration.audio,
                                   configuration.channels};
    m_session.emplace(*model);
    // Nothing may be refused, or the outputs would be compared for settings other than the row's.
    ASSERT_EQ(m_session->Apply(request), std::nullopt);
    // Calculated once, after the settings are in, so that each output compared in a test starts
    // from the same figures.
    m_calculation = m_session->Calculate();
    ASSERT_FALSE(m_calculation.label.empty());
  }

  // Optional because GoogleTest default-constructs the fixture, while a Session needs the model
  // that SetUp looks up. The output functions take it together with the calculation, so changing
  // its settings after Calculate would make the two disagree.
  std::optional<Session> m_session;
  Calculation m_calculation;
};

TEST_P(SiteCsv, RowGivesTheFiguresTheTextAndJsonGive) {
  const int hoursPerDay = GetParam().hoursPerDay;
  const CalculationResult& result = m_calculation.result;
  const std::vector<std::string> header = Fields(SiteCsvHeader());
  const std::vector<std::string> fields =
      Fields(SiteCsvRow("Front door", *m_session, m_calculation, hoursPerDay));
  // Has to be fatal: the lookup below walks the header and uses the same index in the fields.
  ASSERT_EQ(fields.size(), header.size());
  // Finds a field by its column's name, so these checks do not depend on the order of the columns.
  // A name not in the header fails the test and reads as empty.
  const auto field = [&](const std::string& name) {
    for (size_t i = 0; i < header.size(); ++i) {
      if (header[i] == name) return fields[i];
    }
    ADD_FAILURE() << "no column " << name;
    // Spelled as a std::string because both returns of the lambda must have the same type.
    return std::string();
  };
  const nlohmann::json json = ResultJson(*m_session, m_calculation, hoursPerDay);

  EXPECT_EQ(field("name"), "Front door");
  EXPECT_EQ(field("model"), json["model"]);
  EXPECT_EQ(field("disk"), json["disk"]);
  EXPECT_EQ(field("video_gib"), std::to_string(json["video_gib"].get<int>()));
  // The label can have two lines, as the pair below shows, and is joined into one for the row.
  EXPECT_EQ(field("result"), LabelLinesJoined(m_calculation.label));
  EXPECT_EQ(field("hours_per_day"), std::to_string(hoursPerDay));
  // The hours and days as the label and the days line show them.
  if (result.families.size() == 2) {  // NTSC and PAL
    // The label is rebuilt from the fields and compared whole, which checks the rounding as well
    // as the values. With a pair the hours are whole numbers; a single figure has one decimal.
    EXPECT_EQ(m_calculation.label,
              "NTSC (PAL)\nAbout " + field("hours") + " (" + field("pal_hours") + ") hours");
    EXPECT_EQ(DaysText(result, hoursPerDay),
              "About " + field("days") + " (" + field("pal_days") + ") days");
    EXPECT_EQ(field("hours"), std::to_string(json["ntsc_hours"].get<int>()));
    EXPECT_EQ(field("pal_hours"), std::to_string(json["pal_hours"].get<int>()));
    EXPECT_EQ(field("days"), FormatText("%.1f", json["ntsc_days"].get<double>()));
    EXPECT_EQ(field("pal_days"), FormatText("%.1f", json["pal_days"].get<double>()));
    EXPECT_EQ(field("mbps"), FormatText("%.2f", json["ntsc_mbps"].get<double>()));
    EXPECT_EQ(field("pal_mbps"), FormatText("%.2f", json["pal_mbps"].get<double>()));
  } else {
    EXPECT_EQ(m_calculation.label, "About " + field("hours") + " hours");
    EXPECT_EQ(DaysText(result, hoursPerDay), "About " + field("days") + " days");
    EXPECT_EQ(field("hours"), FormatText("%.1f", json["hours"].get<double>()));
    EXPECT_EQ(field("days"), FormatText("%.1f", json["days"].get<double>()));
    EXPECT_EQ(field("mbps"), FormatText("%.2f", json["mbps"].get<double>()));
    // A recorder with one figure keeps the PAL columns and leaves them empty, so every row has the
    // header's number of fields.
    for (const char* pal : {"pal_hours", "pal_days", "pal_mbps", "pal_gib_per_day"}) {
      EXPECT_EQ(field(pal), "") << pal;
    }
  }
  // The data rate as the breakdown's total line shows it.
  const PartFigures total = FiguresOfPart(result, TotalRates(result), hoursPerDay);
  // The total is formatted like any part of the breakdown. For the GiB per day this is the one
  // check in this test, as the JSON comparisons above do not include it.
  EXPECT_EQ(AsText(field("mbps"), field("pal_mbps")), total.mbps);
  EXPECT_EQ(AsText(field("gib_per_day"), field("pal_gib_per_day")), total.gigabytesPerDay);
}

// Takes the printed table apart into cells, strips what the CSV has no line for, and then compares
// the two row by row.
TEST_P(SiteCsv, BreakdownGivesTheTablesLines) {
  const int hoursPerDay = GetParam().hoursPerDay;
  const std::vector<std::string> header = Fields(BreakdownCsvHeader());
  const std::vector<std::string> rows =
      Records(BreakdownCsvRows(*m_session, m_calculation, hoursPerDay));
  // The text's table: a heading (two lines where the figures are pairs),
  // then a line for each row in the same order.
  std::vector<std::vector<std::string>> table;
  std::istringstream text(BreakdownText(*m_session, m_calculation, hoursPerDay));
  for (std::string line; std::getline(text, line);) {
    std::vector<std::string> cells;
    // Two or more spaces separate cells and a single one belongs to the cell, so "NTSC (PAL)"
    // stays whole. The last cell runs to the end of the line. An empty cell would vanish and shift
    // those after it, which the cell counts asserted below would show.
    for (size_t at = 0; at < line.size();) {
      const size_t start = line.find_first_not_of(' ', at);
      if (start == std::string::npos) break;
      size_t end = line.find("  ", start);
      if (end == std::string::npos) end = line.size();
      cells.push_back(line.substr(start, end - start));
      at = end;
    }
    table.push_back(cells);
  }
  // The second heading line stands over the three columns of figures. Once it is removed, row r of
  // the CSV is line r + 1 of the table for both kinds of recorder.
  if (m_calculation.result.families.size() == 2) {
    ASSERT_GT(table.size(), 1u);
    EXPECT_EQ(table[1], std::vector<std::string>(3, "NTSC (PAL)"));
    table.erase(table.begin() + 1);
  }
  // Under the table, the disk's video in the table's GB, as the JSON gives it.
  const nlohmann::json json = ResultJson(*m_session, m_calculation, hoursPerDay);
  ASSERT_FALSE(table.empty());
  // The sentence has no double spaces, so the splitting above leaves it as one cell.
  EXPECT_EQ(table.back(), std::vector<std::string>{json["disk"].get<std::string>() + ": " +
                                                   std::to_string(json["video_gib"].get<int>()) +
                                                   " GB of video; 1 GB = 1024\u00b3 bytes"});
  table.pop_back();
  // The table now holds one heading and the rows. Being fatal, this also keeps table[r + 1] within
  // bounds.
  ASSERT_EQ(rows.size() + 1, table.size());
  for (size_t r = 0; r < rows.size(); ++r) {
    SCOPED_TRACE(rows[r]);
    const std::vector<std::string> fields = Fields(rows[r]);
    ASSERT_EQ(fields.size(), header.size());
    const std::vector<std::string>& cells = table[r + 1];
    EXPECT_EQ(fields[0], cells.front());
    // Rows not starting with "CH" are the overhead and the total. A channel's number counts from 1
    // and the JSON's array from 0, so "CH3" is looked up at index 2.
    const bool channel = fields[0].starts_with("CH");
    if (channel) {
      // channel, resolution, fps, quality, audio, then the figures.
      ASSERT_EQ(cells.size(), 8u);
      for (size_t c = 1; c < 5; ++c) EXPECT_EQ(fields[c], cells[c]) << header[c];
    } else {
      // A name and three figures: the text leaves out the settings, while the CSV keeps their
      // columns empty.
      ASSERT_EQ(cells.size(), 4u);
      for (size_t c = 1; c < 5; ++c) EXPECT_EQ(fields[c], "") << header[c];
    }
    // The figures are the last three cells, so they start at 8 - 3 = 5 for a channel and at 4 - 3
    // = 1 for the other rows.
    const size_t figures = cells.size() - 3;
    EXPECT_EQ(AsText(fields[5], fields[6]), cells[figures]);
    EXPECT_EQ(AsText(fields[7], fields[8]), cells[figures + 1]);
    // The share: the JSON's fraction, with four decimals.
    const nlohmann::json& part =
        channel ? json["channels"][std::stoi(fields[0].substr(2)) - 1] : json["overhead"];
    // The total is neither a channel nor the overhead, so the part picked above is not its own and
    // its share is not compared.
    if (fields[0] != "total") {
      EXPECT_EQ(fields[9], FormatText("%.4f", part["share"].get<double>()));
      if (m_calculation.result.families.size() == 2) {
        EXPECT_EQ(fields[10], FormatText("%.4f", part["pal_share"].get<double>()));
      }
    }
    // Joined, the three PAL columns are empty only if each of them is.
    if (m_calculation.result.families.size() == 1) {
      EXPECT_EQ(fields[6] + fields[8] + fields[10], "");
    }
  }
}

TEST_P(SiteCsv, DiskRowGivesTheFiguresOfTheRow) {
  const int hoursPerDay = GetParam().hoursPerDay;
  // The site's columns are used by index here: 2 and 3 are disk and result, 4 and 5 the hours, 7
  // and 8 the days. Index 6, hours_per_day, has no counterpart in the disk row.
  const std::vector<std::string> site =
      Fields(SiteCsvRow("", *m_session, m_calculation, hoursPerDay));
  const std::vector<std::string> disk =
      Fields(DisksCsvRow(m_session->SelectedDisk(), m_calculation, hoursPerDay));
  ASSERT_EQ(disk.size(), Fields(DisksCsvHeader()).size());
  // disk,result,hours,pal_hours,days,pal_days against the site's columns.
  EXPECT_EQ(disk, (std::vector<std::string>{site[2], site[3], site[4], site[5], site[7], site[8]}));
}

// The index keeps the names unique where a model occurs more than once: the two MQ4 rows become
// MQ4_3 and MQ4_4.
INSTANTIATE_TEST_SUITE_P(Configurations, SiteCsv, ::testing::ValuesIn(kConfigurations),
                         [](const ::testing::TestParamInfo<Configuration>& info) {
                           return std::string(info.param.model) + "_" + std::to_string(info.index);
                         });

TEST(SiteCsvRows, NameIsQuotedAsRfc4180WantsAndAnErrorRowKeepsTheColumns) {
  // Fixes the order of the columns, which the lookup by name leaves open and the disk row's test
  // relies on.
  EXPECT_EQ(SiteCsvHeader(),
            "name,model,disk,result,hours,pal_hours,hours_per_day,days,pal_days,mbps,pal_mbps,"
            "video_gib,gib_per_day,pal_gib_per_day,error\r\n");
  // Fifteen columns need fourteen commas: the name comes first, the message last, and all between
  // are empty. The name is quoted and its quotes doubled; the message has no comma or quote and
  // stays bare.
  EXPECT_EQ(SiteCsvErrorRow("Gate, \"north\"", "line 2: --disk 3GB: not a disk size"),
            "\"Gate, \"\"north\"\"\",,,,,,,,,,,,,,line 2: --disk 3GB: not a disk size\r\n");
  // A quote alone, without a comma, is enough to have the message quoted.
  EXPECT_EQ(SiteCsvErrorRow("", "MODEL \"MQ8\": unknown"),
            ",,,,,,,,,,,,,,\"MODEL \"\"MQ8\"\": unknown\"\r\n");
  // No settings are applied, so this is the MQ4 as its page starts.
  Session session(*FindModel("MQ4"));
  const Calculation calculation = session.Calculate();
  // The comma has the name quoted, and its Korean letters pass unchanged. 69.5 hours at 24 a day
  // are 2.9 days. The row ends in two commas because both the PAL rate per day and the error are
  // empty.
  EXPECT_EQ(SiteCsvRow("정문, 1층", session, calculation, 24),
            "\"정문, 1층\",MQ4,64GB,About 69.5 hours,69.5,,24,2.9,,2.16,,63,21.8,,\r\n");
}

}  // namespace
