// What the report says of the plan: its fields kept in the address exactly
// as typed, whatever characters they hold, and its date, given in ISO 8601
// or today's.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/percent.h"
#include "plan/address.h"
#include "plan/report.h"

namespace {

// Every free text field of the report, and where it is kept.
const std::pair<const char*, std::string PlanSettings::*> kFields[] = {
    {"title", &PlanSettings::title},       {"location", &PlanSettings::location},
    {"by", &PlanSettings::preparedBy},     {"date", &PlanSettings::date},
    {"rev", &PlanSettings::revision},      {"notes", &PlanSettings::notes},
};

TEST(ReportFieldsInTheAddress, ComeBackAsTypedWhateverTheyHold) {
  const std::string longName =
      "Riverside Logistics Park, warehouse 3, loading docks 1 to 12 and the north gate's "
      "barrier, phase two of four";
  ASSERT_GT(longName.size(), 100u);
  const std::vector<std::string> texts = {
      "Smith & Sons",
      "Gate #2 = 50% done; A:B",
      "%41 %2526 %",
      "\xEC\xA0\x95\xEB\xAC\xB8 1\xEC\xB8\xB5 (\xEB\xB6\x80\xEC\x82\xB0)",  // 정문 1층 (부산)
      longName,
      "First line\nsecond line, \"quoted\"\r\n\ttabbed",
      "+ plus, 'quote' and a slash/",
  };
  for (const auto& [key, field] : kFields) {
    for (const std::string& text : texts) {
      PlanAddress address{{"tab 4"}, {.hours = "12", .site = {{{"A&B", "LQ2.64GB.-.-"}}, {}}}};
      address.settings.*field = text;
      const std::string written = WritePlanAddress(address);
      SCOPED_TRACE(std::string(key) + ": " + written);
      // Only the address's own separators are left as they are: a browser
      // keeps the rest as written, and drops no line break.
      const std::size_t at = written.find(std::string("&") + key + "=");
      ASSERT_NE(at, std::string::npos);
      const std::string value = written.substr(at + std::string(key).size() + 2,
                                               written.find('&', at + 1) - at - std::string(key).size() - 2);
      EXPECT_EQ(value.find_first_of(" &=#;\"\n\r\t"), std::string::npos) << value;

      const PlanAddress read = ReadPlanAddress(written);
      EXPECT_EQ(read.actions, address.actions);
      EXPECT_EQ(read.settings.*field, text);
      EXPECT_EQ(read.settings.hours, "12");
      EXPECT_EQ(read.settings.site.entries, address.settings.site.entries);
      EXPECT_EQ(WritePlanAddress(read), written);

      // A messenger that encodes the link whole once more.
      EXPECT_EQ(ReadPlanAddress(PercentEncoded(written)).settings.*field, text);
    }
  }
}

TEST(ReportFieldsInTheAddress, TakeTheirPlaceAfterTheLimitsAndBeforeTheKeptConfiguration) {
  const PlanSettings settings{.hours = "12",
                              .keep = "30",
                              .atLeast = "7",
                              .atMost = "31",
                              .title = "Mall",
                              .location = "Busan",
                              .preparedBy = "J. Kim",
                              .date = "2025-03-31",
                              .revision = "B",
                              .notes = "Mast",
                              .pin = "tab.4",
                              .site = {{{"Gate", "LQ2.64GB.-.-"}}, {}}};
  EXPECT_EQ(WritePlanAddress({}, settings),
            "&hours=12&keep=30&min=7&max=31&title=Mall&location=Busan&by=J.%20Kim&date=2025-03-31"
            "&rev=B&notes=Mast&pin=tab.4&site=Gate:LQ2.64GB.-.-");
  EXPECT_EQ(ReadPlanAddress(WritePlanAddress({}, settings)).settings, settings);
  // Empty, each is left out.
  EXPECT_EQ(WritePlanAddress({}, PlanSettings{.title = "", .notes = ""}), "");
  // A text that is not percent-encoded is read as it stands; the last of a
  // field given twice counts.
  EXPECT_EQ(ReadPlanAddress("&title=50%&title=A%ZZ").settings.title, "A%ZZ");
}

TEST(ReportDate, IsACalendarDateInIsoForm) {
  const struct {
    const char* text;
    bool date;
  } cases[] = {
      {"2025-03-31", true},  {"2024-02-29", true},  {"2000-02-29", true},
      {"1900-02-29", false}, {"2025-02-29", false}, {"2025-04-31", false},
      {"2025-12-31", true},  {"2025-13-01", false}, {"2025-00-10", false},
      {"2025-03-00", false}, {"2025-3-31", false},  {"2025/03/31", false},
      {"20250331", false},   {"31.03.2025", false}, {"2025-03-31T12", false},
      {"", false},           {"2025-03-3a", false}, {"+025-03-31", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsIsoDate(c.text), c.date) << c.text;
  EXPECT_TRUE(IsIsoDate(TodayDate())) << TodayDate();
}

TEST(ReportDate, IsTodaysUnlessOneIsGivenAndOneThatCannotBeReadIsNamed) {
  std::vector<std::string> notes;
  EXPECT_EQ(ReportFieldsOf({.title = "Mall"}, "2025-03-31", notes),
            (ReportFields{"Mall", "", "", "2025-03-31", "", ""}));
  EXPECT_EQ(ReportFieldsOf({.date = "2024-12-01"}, "2025-03-31", notes).date, "2024-12-01");
  EXPECT_TRUE(notes.empty());
  EXPECT_EQ(ReportFieldsOf({.date = "31/03/2025"}, "2025-03-31", notes).date, "2025-03-31");
  EXPECT_EQ(notes, (std::vector<std::string>{
                       "Date \"31/03/2025\" is not taken: a date as YYYY-MM-DD, such as "
                       "2025-03-31; the report shows today's, 2025-03-31."}));
  // A face that has not said what day it is shows no date instead.
  notes.clear();
  EXPECT_EQ(ReportFieldsOf({.date = "2025-02-30"}, "", notes).date, "");
  EXPECT_EQ(notes, (std::vector<std::string>{"Date \"2025-02-30\" is not taken: a date as "
                                             "YYYY-MM-DD, such as 2025-03-31."}));
}

}  // namespace
