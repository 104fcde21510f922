// Each recorder of a site against the days to keep and the limits a place's
// rule sets: whether it meets each on its own Disk Size, which Disk Size
// would, and how many of a site's recorders fall short. Days are compared as
// shown; on a recorder figured for NTSC and PAL the family that keeps the
// fewer days decides a target or a minimum, the one that keeps the more a
// maximum.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "plan/answer_json.h"
#include "plan/address.h"
#include "plan/plan.h"
#include "plan/retention.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/opened_session.h"
#include "ui/main/results.h"

namespace {

using nlohmann::json;

// On every Disk Size at 12 hours a day: 0.6, 1.2, 2.4 (its own 64GB), 4.8
// and 9.6 days.
constexpr const char* kLq2 = "LQ2.64GB.1080p,10,H.1080p,10,H";
// At 24 hours a day on 128 GB to 3 TB: 1.7 (1.5), 3.4 (2.9), 6.9 (5.8) on
// its own 512 GB, 13.8 (11.7), 27.6 (23.4) and 41.4 (35.0) days.
constexpr const char* kTrv4ch = "TRV8010.512GB.4ch.720p,10,H.720p,10,H.720p,10,H.720p,10,H.-.-.-.-";
// Nothing records: 13.9 days on every Disk Size, its hours capped.
constexpr const char* kNothing = "MQ4.64GB.NTSC.-.-.-.-";

// One rule put to one recorder, with what the check must answer. The texts are compared exactly,
// including the space in "512 GB", which the TRV8010 configurations show and the LQ2 ones do not.
struct CheckCase {
  const char* what;
  const char* configuration;
  int hoursPerDay;
  RetentionRule rule;
  // Held as text because the check needs it twice: as a number through std::stod for the
  // comparison, and as typed for the words of the answer.
  const char* days;
  bool met;
  // The Disk Size the answer points to: the smallest that meets Keep or AtLeast, the largest that
  // meets AtMost. Empty when none does.
  const char* disk;
  // The answer and the Disk Size part joined as "answer (which)".
  const char* cell;
};

TEST(RetentionCheck, SaysWhetherTheRecorderMeetsTheRuleAndWhichDiskWould) {
  using enum RetentionRule;
  // The figures follow from the days listed at each configuration. On kLq2, 64GB shows 2.4 days,
  // so 2.4 is kept but 2.45 is not, and 128GB with 4.8 is the first that does. On kTrv4ch, 512 GB
  // shows 6.9 (5.8): Keep 6 fails on 5.8 and needs 1 TB with 11.7, while AtMost 6.5 fails on 6.9
  // and falls back to 256 GB with 3.4.
  const CheckCase cases[] = {
      {"kept", kLq2, 12, Keep, "2", true, "64GB", "yes (from 64GB)"},
      {"kept to the tenth shown", kLq2, 12, Keep, "2.4", true, "64GB", "yes (from 64GB)"},
      {"a hundredth short", kLq2, 12, Keep, "2.45", false, "128GB", "no (needs 128GB)"},
      {"more than the largest keeps", kLq2, 12, AtLeast, "10", false, "", "no (none does)"},
      {"a smaller disk would do", kLq2, 12, AtLeast, "1", true, "32GB", "yes (from 32GB)"},
      {"at most, to the tenth", kLq2, 12, AtMost, "2.4", true, "64GB", "yes (up to 64GB)"},
      {"at most, a larger disk keeps more", kLq2, 12, AtMost, "3", true, "64GB",
       "yes (up to 64GB)"},
      {"at most, too much", kLq2, 12, AtMost, "1", false, "16GB", "no (needs 16GB)"},
      {"at most, even the smallest too much", kLq2, 12, AtMost, "0.5", false, "",
       "no (none does)"},
      {"PAL's fewer days decide", kTrv4ch, 24, Keep, "6", false, "1 TB", "no (needs 1 TB)"},
      {"PAL's days, to the tenth", kTrv4ch, 24, AtLeast, "5.8", true, "512 GB",
       "yes (from 512 GB)"},
      {"NTSC's more days decide a maximum", kTrv4ch, 24, AtMost, "6.5", false, "256 GB",
       "no (needs 256 GB)"},
      {"capped on every disk", kNothing, 24, AtMost, "13.9", true, "256GB", "yes (up to 256GB)"},
      {"capped below the days", kNothing, 24, AtLeast, "14", false, "", "no (none does)"},
  };
  // Declared before the sessions so that it is destroyed after them: their windows need an
  // installed backend for as long as they exist.
  ScopedHeadlessBackend headless;
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new session for each case, so that no selection carries over from the case before.
    const std::unique_ptr<Session> session = OpenedSession(c.configuration);
    ASSERT_NE(session, nullptr);
    const Calculation calculation = session->Calculate();
    // The rule is judged on the selected Disk Size from the session's own result; the results for
    // every Disk Size serve to find the one to name.
    const std::vector<RetentionCheck> checks =
        CheckRetention({{c.rule, std::stod(c.days), c.days}},
                       ResultsForEveryDisk(session->Dialog()), session->SelectedDisk(),
                       calculation.result, c.hoursPerDay);
    // One rule asked gives one check. This must stop the test on failure, as the lines below index
    // the first element.
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].rule, c.rule);
    EXPECT_EQ(checks[0].days, c.days);
    EXPECT_EQ(checks[0].met, c.met);
    EXPECT_EQ(checks[0].disk, c.disk);
    EXPECT_EQ(checks[0].answer + " (" + checks[0].which + ")", c.cell);
    // The number of days is given as 0 here, so the texts agree only if the head is made from the
    // days as typed. For Keep with "2.45" the line reads "Keeps 2.45 days: no, needs 128GB".
    EXPECT_EQ(checks[0].line, RetentionHead({c.rule, 0, c.days}) + ": " + checks[0].answer + ", " +
                                  checks[0].which);
  }
}

// The rules that fail differ in wording: Keep says "Does not keep", AtLeast "Keeps less than" and
// AtMost "Keeps more than". The second sentence names the Disk Size that would do, or the end of
// the list when none does.
TEST(RetentionCheck, SaysItInASentenceWithTheDaysBehindIt) {
  ScopedHeadlessBackend headless;
  const std::unique_ptr<Session> lq2 = OpenedSession(kLq2);
  const std::unique_ptr<Session> trv = OpenedSession(kTrv4ch);
  ASSERT_TRUE(lq2 && trv);
  // Gives one sentence for each rule asked, in the order asked. The session is calculated anew on
  // each call.
  const auto texts = [](Session& session, int hoursPerDay,
                        const std::vector<RetentionAsked>& asked) {
    std::vector<std::string> texts;
    for (const RetentionCheck& check :
         CheckRetention(asked, ResultsForEveryDisk(session.Dialog()), session.SelectedDisk(),
                        session.Calculate().result, hoursPerDay)) {
      texts.push_back(check.text);
    }
    return texts;
  };
  using enum RetentionRule;
  // All three fail against 2.4 days, in different ways: 2.45 is met by the next size with 4.8, 10
  // lies above the 9.6 of the largest, and 0.5 lies below the 0.6 of the smallest.
  EXPECT_EQ(texts(*lq2, 12, {{Keep, 2.45, "2.45"}, {AtLeast, 10, "10"}, {AtMost, 0.5, "0.5"}}),
            (std::vector<std::string>{
                "Does not keep 2.45 days on 64GB: about 2.4 days. The first Disk Size that keeps "
                "2.45 days is 128GB, with about 4.8 days.",
                "Keeps less than 10 days on 64GB: about 2.4 days. No Disk Size keeps 10 days; the "
                "largest, 256GB, keeps about 9.6 days.",
                "Keeps more than 0.5 days on 64GB: about 2.4 days. Every Disk Size keeps more "
                "than 0.5 days; the smallest, 16GB, keeps about 0.6 days."}));
  // The figure in brackets is PAL's. At least 5 is met because even PAL's 5.8 reaches it, and 512
  // GB is itself the first to do so, since 256 GB keeps 2.9 under PAL. At most 6.5 fails on NTSC's
  // 6.9 although 5.8 would pass.
  EXPECT_EQ(texts(*trv, 24, {{AtLeast, 5, "5"}, {AtMost, 6.5, "6.5"}}),
            (std::vector<std::string>{
                "Keeps at least 5 days on 512 GB: about 6.9 (5.8) days. The first Disk Size that "
                "keeps 5 days is 512 GB, with about 6.9 (5.8) days.",
                "Keeps more than 6.5 days on 512 GB: about 6.9 (5.8) days. The largest Disk Size "
                "that keeps at most 6.5 days is 256 GB, with about 3.4 (2.9) days."}));
}

// The wording follows the two numbers: the noun agrees with the recorders checked ("1 of 1
// recorder"), the verb with those that fail ("1 of 5 recorders keeps", "2 of 3 recorders do not
// keep"). With no failure the sentence turns to "Every recorder".
TEST(RetentionCount, CountsTheRecordersThatFailARule) {
  using enum RetentionRule;
  const struct {
    RetentionAsked asked;
    int checked;
    int failing;
    // Failures of Keep and AtLeast count as "short", those of AtMost as "over".
    const char* cell;
    const char* text;
  } cases[] = {
      {{Keep, 30, "30"}, 5, 0, "none short", "Every recorder keeps 30 days."},
      {{Keep, 7.5, "7.5"}, 3, 2, "2 of 3 short", "2 of 3 recorders do not keep 7.5 days."},
      {{AtLeast, 14, "14"}, 5, 1, "1 of 5 short", "1 of 5 recorders keeps less than 14 days."},
      {{AtMost, 31, "31"}, 1, 1, "1 of 1 over", "1 of 1 recorder keeps more than 31 days."},
      {{AtMost, 31, "31"}, 4, 0, "none over", "Every recorder keeps at most 31 days."},
  };
  // The counts are handed in directly, so no window or backend is needed here.
  for (const auto& c : cases) {
    const RetentionCount count = CountRetention(c.asked, c.checked, c.failing);
    EXPECT_EQ(count.cell, c.cell) << c.text;
    EXPECT_EQ(count.text, c.text);
    EXPECT_EQ(count.head, RetentionHead(c.asked));
  }
}

// Adds nothing to the fixture, whose window the test uses as dlg; it gives the tests a suite name
// of their own.
class SiteRetentionTest : public MainWindowFixture {};

// The site's answer checks every recorder with a result against what the
// panel asks, counts those that fail, and gives the same in its CSV.
TEST_F(SiteRetentionTest, EveryRecorderIsCheckedAndTheTotalCountsTheFailures) {
  // The day is fixed because the address gives no date: the report then takes today's, and the CSV
  // rows below hold it.
  Plan plan;
  plan.SetToday("2025-03-31");
  plan.Open(ReadPlanAddress(std::string("&hours=12&keep=2&min=1,5&max=5&site=Small:") + kLq2 +
                            ";Hub:TRV8010.1TB.8ch.720p,10,H.-.-.-.-.-.-.-")
                .settings);
  // Serialized and parsed again, so that the keys and texts are checked as a reader of the JSON
  // gets them.
  const json site = json::parse(SiteJson(plan.Answer(dlg).site));
  // The heads come as keep, minimum, maximum. The minimum was typed "1,5" and is shown as 1.5.
  EXPECT_EQ(site["checks"], json({"Keeps 2 days", "At least 1.5 days", "At most 5 days"}));
  ASSERT_EQ(site["recorders"].size(), 2u);
  const auto cells = [&](int i) {
    std::vector<std::string> cells;
    for (const json& check : site["recorders"][i]["figures"]["checks"]) {
      cells.push_back(check["answer"].get<std::string>() + " (" + check["which"].get<std::string>() +
                      ")");
    }
    return cells;
  };
  // Small shows 2.4 days on its 64GB. The size below keeps 1.2, too few for 2 and for 1.5, so both
  // start from 64GB; 128GB with 4.8 is the largest that stays within 5.
  EXPECT_EQ(cells(0), (std::vector<std::string>{"yes (from 64GB)", "yes (from 64GB)",
                                                "yes (up to 128GB)"}));
  // One eight-channel recorder on one channel: far more than five days.
  EXPECT_EQ(cells(1), (std::vector<std::string>{"yes (from 128 GB)", "yes (from 128 GB)",
                                                "no (none does)"}));
  // One count for each rule, over both recorders. Small meets all three and Hub fails the maximum
  // alone, hence "1 of 2 over".
  std::vector<std::string> totals;
  for (const json& count : site["total"]["checks"]) totals.push_back(count["cell"]);
  EXPECT_EQ(totals, (std::vector<std::string>{"none short", "none short", "1 of 2 over"}));

  // The CSV's columns of the checks, after the figures, then the report's.
  const std::string csv = site["csv"];
  // The CSV ends its lines with CR LF, so the header is what comes before the first pair.
  const std::string header = csv.substr(0, csv.find("\r\n"));
  // Each rule takes three columns: the days asked, yes or no, and the Disk Size.
  EXPECT_NE(header.find(",pal_gib_per_day,keep_days,keeps,keep_disk,min_days,keeps_min,min_disk,"
                        "max_days,keeps_max,max_disk,site_title,"),
            std::string::npos)
      << header;
  // Small's row. The three empty fields after 128GB are report fields left blank, and the date
  // follows them.
  EXPECT_NE(csv.find(",2,yes,64GB,1.5,yes,64GB,5,yes,128GB,,,,2025-03-31,,,\r\n"),
            std::string::npos)
      << csv;
  // Hub's row has one empty field more before the date: no Disk Size meets the maximum, so its
  // column stays blank but is still written, which keeps the later columns in place.
  EXPECT_NE(csv.find(",2,yes,128 GB,1.5,yes,128 GB,5,no,,,,,2025-03-31,,,\r\n"), std::string::npos)
      << csv;
}

// The panel takes the limits as it takes the days to keep, and says when
// both cannot be met.
TEST(RetentionQuestion, TakesTheLimitsAsItTakesTheDaysToKeep) {
  const struct {
    PlanSettings settings;
    std::vector<std::string> asked;  // the heads, in order
    // What the panel says of values it refuses or that contradict each other. Refused values give
    // no head; contradicting ones keep both heads and add a note.
    std::vector<std::string> notes;
  } cases[] = {
      {{.keep = "30"}, {"Keeps 30 days"}, {}},
      {{.keep = "7,5", .atLeast = "7", .atMost = "31"},
       {"Keeps 7.5 days", "At least 7 days", "At most 31 days"},
       {}},
      {{.atMost = "1,000"},
       {},
       {"Days to keep at most \"1,000\" is not taken: it may be 1000 or 1.000 days; type the one "
        "you mean."}},
      {{.atLeast = "-1", .atMost = "0"},
       {},
       {"Days to keep at least \"-1\" is not taken: a number of days above 0 and up to 100000, "
        "in plain digits such as 30, 7.5 or 7,5.",
        "Days to keep at most \"0\" is not taken: a number of days above 0 and up to 100000, in "
        "plain digits such as 30, 7.5 or 7,5."}},
      {{.atLeast = "31", .atMost = "14"},
       {"At least 31 days", "At most 14 days"},
       {"At least 31 days and at most 14 days cannot both be met: no recorder keeps both."}},
  };
  // "7,5" can only be a decimal comma, but "1,000" could be a thousand or one, so it is refused
  // instead of guessed.
  for (const auto& c : cases) {
    const PanelQuestion question = QuestionOf(c.settings);
    std::vector<std::string> heads;
    for (const RetentionAsked& asked : question.Retention()) heads.push_back(RetentionHead(asked));
    EXPECT_EQ(heads, c.asked);
    // The whole list is compared, so a note too many fails as well as one missing.
    EXPECT_EQ(question.notes, c.notes);
  }
}

}  // namespace
