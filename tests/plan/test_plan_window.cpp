// The desktop's Plan window, driven headlessly as a user drives it: opened
// from the main window's menu, typed into, its rows chosen and its buttons
// clicked through the action lines brindle-calc --replay plays. What it shows
// is checked against the other faces: brindle-calc's answers for the same
// settings, and the web panel's JSON of tests/plan/web_answers.txt.

#include "ui/main/dlg_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "cli/request.h"
#include "framework/action_lines.h"
#include "framework/headless/headless_backend.h"
#include "plan/address.h"
#include "res/resource.h"
#include "site/configuration.h"
#include "tests/support/calc_in_process.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Rows = std::vector<std::vector<std::string>>;

// A separator inside the text always parts two pieces, so "a\t\tb" gives three with an empty
// middle one, but nothing is added after a trailing separator: "a\n" gives one piece and an empty
// text none. The separator must not be empty, as the search would then stay at the same place for
// good.
std::vector<std::string> Split(const std::string& text, const std::string& at) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(at, start)) != std::string::npos; start = end + at.size()) {
    parts.push_back(text.substr(start, end - start));
  }
  if (start < text.size()) parts.push_back(text.substr(start));
  return parts;
}

// A line of brindle-calc's aligned tables, its columns parted by two blanks
// or more ("1.81 (2.14)" holds one).
std::vector<std::string> Columns(const std::string& line) {
  std::vector<std::string> columns;
  std::string column;
  for (std::size_t i = 0; i < line.size(); ++i) {
    // A blank parts columns only when another blank or the end of the line follows it. In "1.81
    // (2.14)  5" the first blank is followed by "(" and joins the column, while the next two end
    // it.
    if (line[i] == ' ' && (i + 1 == line.size() || line[i + 1] == ' ')) {
      // A run of blanks at the start of the line ends no column, so indentation adds no empty one.
      // For the same reason an empty cell of a table leaves no trace here, and whoever compares
      // whole rows has to put it back.
      if (!column.empty()) columns.push_back(column);
      column.clear();
      while (i + 1 < line.size() && line[i + 1] == ' ') ++i;
      // The index now stands on the last blank of the run, and the loop's own step moves it to the
      // next column's first character.
      continue;
    }
    column += line[i];
  }
  if (!column.empty()) columns.push_back(column);
  return columns;
}

// Binary mode keeps line ends as they were written, so a comparison with the program's output is
// byte for byte. A file that cannot be opened reads as an empty text.
std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The program's windows as brindle opens them: the main window, followed by
// the Plan window, which outlives it.
class PlanWindow : public ::testing::Test {
 protected:
  void SetUp() override { StartMainWindow(); }

  // Starts the program's window anew while the Plan object stays, so what was typed, kept or added
  // to the site carries over into the next window. Tests call it again wherever actions have to
  // begin from a window as it starts.
  void StartMainWindow() {
    // The old window goes before its successor is built; the assignment below alone would build
    // the new one first and have both standing for a moment.
    main.reset();
    main = std::make_unique<CBrindleDlg>();
    main->FollowedBy(plan);
    // A failure here leaves this helper only: a test body that called it runs on, though from
    // SetUp it keeps the test from starting.
    ASSERT_TRUE(main->Create(IDD_BRINDLE_DIALOG));
  }
  // Needs a window made by StartMainWindow and not yet reset.
  Window& Main() { return *main->GetSafeHwnd(); }
  // An empty answer means that the action was done; otherwise it holds the refusal. Tests call
  // this directly where a refusal is expected or may be passed over, and Act where it is a
  // failure.
  ActionRefusal Try(const std::string& line) { return PerformAction(Main(), ActionWords(line)); }
  void Act(const std::string& line) { EXPECT_EQ(Try(line), std::nullopt) << line; }
  // A refused line is reported and the following lines are still played, so one failure can bring
  // others after it.
  void Act(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) Act(line);
  }
  void OpenPlan() { Act(MenuActionLine(IDM_PLAN)); }
  // A Plan control's name in an action: "140:1200".
  static std::string In(int id) { return std::to_string(IDD_PLAN) + ":" + std::to_string(id); }
  // The text goes through ActionText because Try takes the line apart into words again, and the
  // tests type blanks, quotes and the empty text, which clears a field.
  void Type(int id, const std::string& text) { Act("type " + In(id) + " " + ActionText(text)); }
  void Click(int id) { Act("click " + In(id)); }
  void Choose(int id, int row) { Act("row " + In(id) + " " + std::to_string(row)); }

  // Looks the control up at each call and keeps no reference, since the Plan's window is made when
  // first opened and goes with the main window while the CDlgPlan object lives on.
  Window& Control(int id) {
    Window* window = plan.GetSafeHwnd() != nullptr ? plan.GetSafeHwnd()->FindChild(id) : nullptr;
    if (window == nullptr) ADD_FAILURE() << "the Plan window has no control " << id;
    return *window;
  }
  std::string Text(int id) { return Control(id).Text(); }
  bool Enabled(int id) { return Control(id).IsEnabled(); }
  Rows RowsOf(int id) {
    Rows rows;
    for (const ListRow& row : Control(id).Rows()) rows.push_back(row.texts);
    return rows;
  }
  // The cells of one column from top to bottom, a total row included. A row too short for the
  // column throws instead of being passed over.
  std::vector<std::string> Column(int id, std::size_t column) {
    std::vector<std::string> texts;
    for (const ListRow& row : Control(id).Rows()) texts.push_back(row.texts.at(column));
    return texts;
  }
  // A row of the summary by its name ("Hours"), its Now, Kept and
  // Difference cells.
  std::vector<std::string> Summary(const std::string& name) {
    for (const ListRow& row : Control(IDC_PLAN_SUMMARY).Rows()) {
      // The name cell is left out, so the front of the answer is the Now cell.
      if (row.texts.front() == name) return {row.texts.begin() + 1, row.texts.end()};
    }
    ADD_FAILURE() << "no summary row " << name;
    return {};
  }

  // The order of these three members matters: they are destroyed from the last to the first, so
  // the main window goes before the Plan it is followed by, and the headless backend outlasts
  // both.
  ScopedHeadlessBackend headless;
  CDlgPlan plan;
  std::unique_ptr<CBrindleDlg> main;
};

TEST_F(PlanWindow, OpensFromTheWindowMenuAndClosesWithoutEndingTheWindow) {
  EXPECT_EQ(plan.GetSafeHwnd(), nullptr) << "made when first asked for";
  OpenPlan();
  ASSERT_NE(plan.GetSafeHwnd(), nullptr);
  EXPECT_EQ(plan.GetSafeHwnd()->Owner(), &Main());
  EXPECT_TRUE(plan.GetSafeHwnd()->IsShown());
  EXPECT_EQ(plan.GetSafeHwnd()->Text(), "Plan");
  // Something other than the default 24, so that each reopening below can show that the field and
  // the answer kept it.
  Type(IDC_PLAN_HOURS, "12");

  // The close box, Escape and Close each put it away; the window goes on, and
  // the menu brings the Plan back as it was.
  const std::vector<std::pair<const char*, std::function<ActionRefusal()>>> closings = {
      {"close box", [&] { return Try(CloseActionLine(*plan.GetSafeHwnd())); }},
      {"Escape", [&] { return PressEscape(*plan.GetSafeHwnd()); }},
      {"Close", [&] { return Try("click " + In(IDCANCEL)); }},
  };
  // Each round closes the window one way and opens it again from the menu, which leaves it on view
  // for the next way of closing.
  for (const auto& [how, close] : closings) {
    SCOPED_TRACE(how);
    EXPECT_EQ(close(), std::nullopt);
    EXPECT_FALSE(plan.GetSafeHwnd()->IsShown());
    EXPECT_FALSE(main->IsEnded());
    // A hidden window must refuse typing as it would a user's; without this the headless run could
    // change fields that nobody can see.
    EXPECT_NE(Try("type " + In(IDC_PLAN_HOURS) + " 8"), std::nullopt) << "not on view";
    OpenPlan();
    EXPECT_TRUE(plan.GetSafeHwnd()->IsShown());
    EXPECT_EQ(Text(IDC_PLAN_HOURS), "12");
    EXPECT_EQ(plan.Answer().panel.hoursPerDay, 12);
  }
  // Closing the main window closes the program, the Plan window with it.
  Act("click 1");
  EXPECT_TRUE(main->IsEnded());
  // The window ended to close the program, not to start again with a recorder of the site, so no
  // reopening may be waiting.
  EXPECT_FALSE(plan.TakeReopening());
  main.reset();
  // Destroying the main window takes the Plan's window with it, though the CDlgPlan object is
  // still there.
  EXPECT_EQ(plan.GetSafeHwnd(), nullptr);
}

// A recorder's settings as brindle-calc's options give them; each member has
// its default, so that a setting names only what it gives.
struct Settings {
  std::string model;
  std::optional<std::string> disk{};
  std::optional<std::string> schema{};
  std::optional<std::string> videoType{};
  bool audio = false;
  std::vector<std::string> channels{};  // as after --ch

  // The values are given by position, so their order has to follow the members of SettingTexts.
  SettingTexts Texts() const { return {model, disk, schema, videoType, audio, channels}; }
};

// A configuration, and the Plan's inputs.
struct Configuration {
  const char* name;
  Settings settings;
  // Both inputs are texts as typed into the fields, not numbers. Empty hours stand for 24, and an
  // empty keep asks for no number of days.
  std::string hours;
  std::string keep;
};

// The inputs vary along with the recorders: hours left empty, at 1 and at 24, and days that are
// whole, with a point, with a comma or not given. PAL cases matter because their --breakdown has
// more lines before the channels.
const Configuration kConfigurations[] = {
    {"TRV8010 as it starts", {.model = "TRV8010"}, "", "3"},
    {"TRV8010 in 4ch mode at 12 hours",
     {.model = "TRV8010", .disk = "1TB", .schema = "4ch", .channels = {"1=720p,30,high", "2=off"}},
     "12",
     "30"},
    {"TRV8110 with a 5M channel and audio",
     {.model = "TRV8110", .channels = {"1=5M,12,super,audio", "2=off", "3=1080p,15,normal"}},
     "7",
     "2,5"},
    {"MQ4 with audio at three rates",
     {.model = "MQ4",
      .audio = true,
      .channels = {"1=1080p,15,standard", "2=720p,10,super", "3=d1,5,high", "4=off"}},
     "12",
     "2"},
    {"MQ4X in PAL", {.model = "MQ4X", .videoType = "PAL", .channels = {"2=720p,12,super"}}, "1", ""},
    {"MQ2 in PAL with audio", {.model = "MQ2", .videoType = "PAL", .audio = true}, "24", "100"},
    {"LQ2 on its smallest disk", {.model = "LQ2", .disk = "16GB", .channels = {"2=off"}}, "8", "0.5"},
};

// Options the settings leave out are left off the command line too, so brindle-calc uses its own
// defaults and the test also checks that they agree with the window's. The hours are written even
// when they are 24.
std::vector<std::string> Arguments(const Settings& s, int hoursPerDay) {
  std::vector<std::string> args{s.model, "--hours-per-day", std::to_string(hoursPerDay)};
  if (s.disk) args.insert(args.end(), {"--disk", *s.disk});
  if (s.schema) args.insert(args.end(), {"--schema", *s.schema});
  if (s.videoType) args.insert(args.end(), {"--video-type", *s.videoType});
  if (s.audio) args.emplace_back("--audio");
  for (const std::string& channel : s.channels) args.insert(args.end(), {"--ch", channel});
  return args;
}

// The actions that reach the settings in a window as it starts.
std::vector<std::string> ActionsReaching(const Settings& settings) {
  const ModelInfo& model = RequireModel(settings.model, "MODEL");
  // The session works the settings out without a window and records the actions on the way. They
  // hold from the starting state, which is why callers play them in a new main window.
  Session session(model, Session::Recording::Actions);
  EXPECT_EQ(session.Apply(SettingsOf(model, settings.Texts())), std::nullopt) << settings.model;
  return session.Actions();
}

// Takes the arguments by value, so one base list serves several runs without gathering their
// options.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST_F(PlanWindow, ShowsWhatBrindleCalcAnswersForTheSameSettings) {
  for (const Configuration& c : kConfigurations) {
    SCOPED_TRACE(c.name);
    StartMainWindow();
    Act(ActionsReaching(c.settings));
    OpenPlan();
    // Typed even when empty: the Plan is the same object in every round, and the previous
    // configuration's hours and days would otherwise still be in the fields.
    Type(IDC_PLAN_HOURS, c.hours);
    Type(IDC_PLAN_KEEP, c.keep);
    // The same reading as the Plan's, where an empty field means a day of 24 hours.
    const int hours = c.hours.empty() ? 24 : std::stoi(c.hours);
    const std::vector<std::string> args = Arguments(c.settings, hours);

    // --all-disks: the days every Disk Size keeps.
    Rows disks;
    for (const std::string& line : Split(RunCalcInProcess(With(args, {"--all-disks"})).out, "\n")) {
      disks.push_back(Split(line, "\t"));
    }
    Rows shown = RowsOf(IDC_PLAN_DISKS);
    // Nothing is kept for comparison in this test, and brindle-calc has no such column, so the
    // last cell is dropped before the rows are compared.
    for (auto& row : shown) row.pop_back();  // the kept days
    EXPECT_EQ(shown, disks);

    // --need-days: the first that keeps the days asked for.
    if (!c.keep.empty()) {
      std::string days = c.keep;
      std::replace(days.begin(), days.end(), ',', '.');  // as the panel reads 2,5
      const CalcRun needed = RunCalcInProcess(With(args, {"--need-days", days}));
      // A failing exit code stands for no disk that keeps the days, which the summary shows as
      // "none".
      const std::string disk = needed.exitCode == 0 ? Split(needed.out, "\t").front() : "none";
      EXPECT_EQ(Summary("Keeps " + days + " days").front(), disk);
      if (needed.exitCode == 0) {
        // Only the start is compared, as the sentence goes on with the hours and the days reached:
        // "128GB keeps 2 days at 24 hours a day: about 2.4 days."
        EXPECT_EQ(Text(IDC_PLAN_NEEDED).rfind(disk + " keeps " + days + " days", 0), 0u)
            << Text(IDC_PLAN_NEEDED);
      }
    }

    // --breakdown: the result and its days, each channel's part of the data
    // rate, the overhead and the total, and the line on the disk's video.
    const std::vector<std::string> lines =
        Split(RunCalcInProcess(With(args, {"--breakdown"})).out, "\n");
    // The shortest answer without a PAL line has six: the result, the days, a line skipped below,
    // the overhead, the total and the line on the video.
    ASSERT_GE(lines.size(), 6u);
    const bool pal = lines.front() == "NTSC (PAL)";
    const std::size_t days = pal ? 2 : 1;
    EXPECT_EQ(Summary("Hours").front(), pal ? lines[0] + " " + lines[1] : lines[0]);
    EXPECT_EQ(Summary("Days").front() + " at " + std::to_string(hours) + " hours a day",
              lines[days]);
    EXPECT_EQ(Text(IDC_PLAN_VIDEO), lines.back());
    EXPECT_EQ(Text(IDC_PLAN_CHANNEL_FAMILY), pal ? "NTSC (PAL)" : "");
    Rows parts;
    // One line after the days is skipped, or two in PAL, so the rows start at 3 or at 5. The loop
    // stops before the last line, which is the one on the video.
    for (std::size_t i = days + (pal ? 3 : 2); i + 1 < lines.size(); ++i) {
      std::vector<std::string> part = Columns(lines[i]);
      if (part.front() == "overhead" || part.front() == "total") {
        // brindle-calc writes these two names in small letters and the window with a capital: 'o'
        // - 'a' + 'A' is 'O'.
        part.front()[0] = static_cast<char>(part.front()[0] - 'a' + 'A');
        // Columns cannot return the empty cells of these rows. Four go in after the name, for
        // resolution, frame rate, quality and audio, to make up the window's eight columns.
        part.insert(part.begin() + 1, 4, "");
      }
      parts.push_back(part);
    }
    EXPECT_EQ(RowsOf(IDC_PLAN_CHANNELS), parts);
  }
}

// The web panel's answers for the addresses of tests/plan/web_answers.txt, as
// the page gets them, read as the page reads them.
struct WebCase {
  std::string fragment;
  json panel;
  json site;
};

// An "address:" line starts a case, and the "panel: " and "site: " lines after it belong to that
// case, so an address has to come first. Other lines are passed over, malformed JSON throws, and a
// file that cannot be opened gives no cases.
std::vector<WebCase> WebCases() {
  std::ifstream file(BRINDLE_WEB_ANSWERS);
  std::vector<WebCase> cases;
  for (std::string line; std::getline(file, line);) {
    if (line.rfind("address:", 0) == 0) {
      // The search starts at 8, the length of "address:". Finding nothing but blanks there means
      // the page's address without a fragment, which is a case of its own.
      const std::size_t fragment = line.find_first_not_of(' ', 8);
      cases.push_back({fragment == std::string::npos ? "" : line.substr(fragment), {}, {}});
    } else if (line.rfind("panel: ", 0) == 0) {
      cases.back().panel = json::parse(line.substr(7));
    } else if (line.rfind("site: ", 0) == 0) {
      cases.back().site = json::parse(line.substr(6));
    }
  }
  return cases;
}

std::string Joined(const json& texts) {
  std::string joined;
  for (const json& text : texts) joined += (joined.empty() ? "" : "\n") + text.get<std::string>();
  return joined;
}

// A missing key reads as the empty text, which is what the window shows in such a cell, so
// optional figures need no special handling. A value that is not a string throws.
std::string Of(const json& object, const char* key) {
  return object.contains(key) ? object[key].get<std::string>() : "";
}

TEST_F(PlanWindow, ShowsTheWebPanelsTextsForTheSameAddress) {
  const std::vector<WebCase> cases = WebCases();
  // Without this a missing or empty answers file would let the test pass having compared nothing.
  ASSERT_FALSE(cases.empty());
  for (const WebCase& c : cases) {
    SCOPED_TRACE("#" + c.fragment);
    StartMainWindow();
    const PlanAddress address = ReadPlanAddress(c.fragment);
    // Played with Try and its answer dropped, so an address holding an action the window refuses
    // is no failure in itself; what counts is that the figures afterwards agree with the page's.
    for (const std::string& action : address.actions) Try(action);
    plan.Open(address.settings);
    OpenPlan();
    const json& now = c.panel["now"];
    // The page gives these two only when a configuration is kept. They are looked for first
    // because a constant JSON object cannot be indexed by a key it lacks; the empty object then
    // makes each of their cells the empty text.
    const json kept = c.panel.contains("kept") ? c.panel["kept"] : json::object();
    const json difference =
        c.panel.contains("difference") ? c.panel["difference"] : json::object();

    EXPECT_EQ(Text(IDC_PLAN_NEEDED), now.contains("needed") ? Of(now["needed"], "text") : "");
    EXPECT_EQ(Text(IDC_PLAN_NOTES), Joined(c.panel["notes"]));
    const json& label = c.panel["label"];
    // The note is expected only for a label that shows something and is out of date; an empty or
    // current label leaves the field empty.
    EXPECT_EQ(Text(IDC_PLAN_LABEL),
              Of(label, "shown").empty() || label["current"].get<bool>()
                  ? ""
                  : "The window's label, \"" + Of(label, "shown") +
                        "\", is from before the last change: press Calculation to bring it up "
                        "to date.");
    EXPECT_EQ(Summary("Recorder"), (std::vector<std::string>{Of(now, "model"), Of(kept, "model"), ""}));
    EXPECT_EQ(Summary("Hours"),
              (std::vector<std::string>{Of(now, "result"), Of(kept, "result"), Of(difference, "hours")}));
    EXPECT_EQ(Summary("Days"),
              (std::vector<std::string>{Of(now, "days"), Of(kept, "days"), Of(difference, "days")}));
    EXPECT_EQ(Summary("Mbit/s"),
              (std::vector<std::string>{Of(now, "mbps"), Of(kept, "mbps"), Of(difference, "mbps")}));

    Rows disks;
    // Kept days are matched to the window's disks by position, not by name. A kept recorder with
    // fewer Disk Sizes leaves the remaining cells empty.
    for (std::size_t i = 0; i < now["disks"].size(); ++i) {
      const json& disk = now["disks"][i];
      disks.push_back({Of(disk, "disk"), Of(disk, "result"), Of(disk, "days"),
                       kept.contains("disks") && i < kept["disks"].size()
                           ? Of(kept["disks"][i], "days")
                           : ""});
    }
    EXPECT_EQ(RowsOf(IDC_PLAN_DISKS), disks);
    // The window's Disk Size is the row chosen.
    const int chosen = Control(IDC_PLAN_DISKS).RowSelection();
    // With no row chosen the selection is -1, which must not reach the index below.
    ASSERT_GE(chosen, 0);
    EXPECT_EQ(disks[static_cast<std::size_t>(chosen)][0], Of(now, "disk"));

    Rows channels;
    for (const json& part : now["channels"]) {
      channels.push_back({Of(part, "channel"), Of(part, "resolution"), Of(part, "fps"),
                          Of(part, "quality"), Of(part, "audio"), Of(part, "mbps"),
                          Of(part, "gib_per_day"), Of(part, "share")});
    }
    // The keys are the page's and the names the window's. The first pair is spelled out so that
    // the braced list has a type to be deduced from.
    for (const auto& [key, name] : {std::pair{"overhead", "Overhead"}, {"total", "Total"}}) {
      const json& part = now[key];
      channels.push_back({name, "", "", "", "", Of(part, "mbps"), Of(part, "gib_per_day"),
                          Of(part, "share")});
    }
    EXPECT_EQ(RowsOf(IDC_PLAN_CHANNELS), channels);
    // A copy, as the page's answer is constant and the line saying that nothing records has to
    // follow the channels' own notes, in the order the window shows them.
    json rules = now["channel_notes"];
    if (now.contains("nothing_records")) rules.push_back(now["nothing_records"]);
    EXPECT_EQ(Text(IDC_PLAN_RULES), Joined(rules));
    EXPECT_EQ(Text(IDC_PLAN_VIDEO), Of(now, "video"));

    const json& site = c.site;
    Rows recorders;
    for (const json& r : site["recorders"]) {
      const json& f = r["figures"];
      recorders.push_back({Of(r, "name"),
                           Of(f, "model") + (f.contains("nothing_records")
                                                 ? " (" + Of(f, "nothing_records") + ")"
                                                 : ""),
                           Of(f, "disk"), Of(r, "hours"), Of(r, "day_count"), Of(f, "mbps"),
                           Of(r, "gib_per_day")});
    }
    // The page leaves the total out in some answers, and the table then has no such row. Where it
    // is there, the days column holds the shortest days of the site, while disk and hours stay
    // empty.
    if (site.contains("total")) {
      const json& total = site["total"];
      recorders.push_back({"Site total", "Shortest: " + Of(total, "shortest_name"), "", "",
                           Of(total, "shortest_days"), Of(total, "mbps"), Of(total, "gib_per_day")});
    }
    EXPECT_EQ(RowsOf(IDC_SITE_TABLE), recorders);
    EXPECT_EQ(Text(IDC_SITE_ADD_WHY), Of(site, "cannot_add"));
    // The button is enabled exactly when no reason against adding is given.
    EXPECT_EQ(Enabled(IDC_SITE_ADD), Of(site, "cannot_add").empty());
    // Compared as a beginning only, so the window may add notes of its own after the page's.
    EXPECT_EQ(Text(IDC_SITE_NOTES).rfind(Joined(site["notes"]), 0), 0u) << Text(IDC_SITE_NOTES);

    // The link holds the window's actions and the Plan's settings, as the
    // page's address does.
    const std::string link = plan.Link();
    EXPECT_EQ(Text(IDC_PLAN_LINK), link);
    ASSERT_EQ(link.rfind(CDlgPlan::kDefaultWebAddress, 0), 0u) << link;
    const PlanAddress back = ReadPlanAddress(link.substr(link.find('#') + 1));
    EXPECT_EQ(back.settings.hours, address.settings.hours);
    EXPECT_EQ(back.settings.keep, address.settings.keep);
    EXPECT_EQ(back.settings.pin, address.settings.pin);
    // Written without actions, so this compares the Plan's settings alone with the page's text for
    // them.
    EXPECT_EQ(WritePlanAddress({}, back.settings), Of(site, "plan_address"));
  }
}

TEST_F(PlanWindow, TakesItsInputsAsTheyAreTyped) {
  Act("tab 4");
  OpenPlan();
  EXPECT_EQ(Text(IDC_PLAN_HOURS), "24");
  // The result on this tab is about 28.5 hours: 28.5 / 24 is 1.19, shown as 1.2, and at 12 hours a
  // day 28.5 / 12 is 2.38, shown as 2.4.
  EXPECT_EQ(Summary("Days").front(), "About 1.2 days");
  Type(IDC_PLAN_HOURS, "12");
  EXPECT_EQ(Summary("Days").front(), "About 2.4 days");
  // The field takes two digits and nothing else, as a user could type them.
  EXPECT_NE(Try("type " + In(IDC_PLAN_HOURS) + " 1x"), std::nullopt);
  EXPECT_NE(Try("type " + In(IDC_PLAN_HOURS) + " 120"), std::nullopt);
  EXPECT_EQ(Text(IDC_PLAN_HOURS), "12");
  // What the Plan cannot take is named, and the day has 24 hours meanwhile.
  Type(IDC_PLAN_HOURS, "25");
  // Two digits, so the field lets "25" through and it is the Plan that turns it down. The days go
  // back to those of 24 hours, and emptying the field clears the note.
  EXPECT_EQ(Text(IDC_PLAN_NOTES),
            "Hours per day \"25\" is not taken: a whole number of hours from 1 to 24.");
  EXPECT_EQ(Summary("Days").front(), "About 1.2 days");
  Type(IDC_PLAN_HOURS, "");
  EXPECT_EQ(Text(IDC_PLAN_NOTES), "");

  const struct {
    const char* typed;
    const char* needed;
    const char* notes;
  } keeps[] = {
      {"2", "128GB keeps 2 days at 24 hours a day: about 2.4 days.", ""},
      {" 7,5 ", "No Disk Size keeps 7.5 days at 24 hours a day; the largest, 256GB, keeps about 4.8 days.",
       ""},
      {"1,000", "",
       "Days to keep \"1,000\" is not taken: it may be 1000 or 1.000 days; type the one you mean."},
      {"", "", ""},
  };
  // Each text replaces the one before. Blanks around a number are dropped and one comma may be the
  // decimal sign, but "1,000" can be read in two ways, so it gives a note and no disk. The empty
  // text comes last to leave the summary without its "Keeps" row.
  for (const auto& k : keeps) {
    SCOPED_TRACE(k.typed);
    Type(IDC_PLAN_KEEP, k.typed);
    EXPECT_EQ(Text(IDC_PLAN_NEEDED), k.needed);
    EXPECT_EQ(Text(IDC_PLAN_NOTES), k.notes);
  }
  EXPECT_EQ(RowsOf(IDC_PLAN_SUMMARY).size(), 5u) << "no row for the days to keep without them";
}

TEST_F(PlanWindow, ComparesWithTheConfigurationKeptAndLetsItGo) {
  Act("tab 4");
  OpenPlan();
  Type(IDC_PLAN_HOURS, "12");
  EXPECT_FALSE(Enabled(IDC_PLAN_UNPIN));
  Click(IDC_PLAN_PIN);
  EXPECT_TRUE(Enabled(IDC_PLAN_UNPIN));
  // Just after keeping, both sides are the same configuration, and a difference of nothing is
  // written without a sign.
  EXPECT_EQ(Summary("Hours"),
            (std::vector<std::string>{"About 28.5 hours", "About 28.5 hours", "0.0"}));
  EXPECT_EQ(Column(IDC_PLAN_DISKS, 3), Column(IDC_PLAN_DISKS, 2));

  // The window changes; the kept figures stay, and the differences follow.
  Act("click 1129");
  EXPECT_EQ(Summary("Hours"),
            (std::vector<std::string>{"About 28.1 hours", "About 28.5 hours", "-0.4"}));
  // The difference is that of the figures shown: 28.1 / 12 is 2.34 and 28.5 / 12 is 2.38, only
  // 0.03 apart, but they are shown as 2.3 and 2.4 and so differ by 0.1.
  EXPECT_EQ(Summary("Days"), (std::vector<std::string>{"About 2.3 days", "About 2.4 days", "-0.1"}));
  EXPECT_EQ(Summary("Mbit/s"), (std::vector<std::string>{"5.35", "5.27", "+0.08"}));
  // What is kept is the list of actions at the time of keeping, in the address's form; the later
  // click is not in it.
  EXPECT_EQ(plan.GetPlan().Settings().pin, "tab.4");

  Click(IDC_PLAN_UNPIN);
  EXPECT_FALSE(Enabled(IDC_PLAN_UNPIN));
  EXPECT_EQ(Summary("Hours"), (std::vector<std::string>{"About 28.1 hours", "", ""}));
  EXPECT_EQ(Column(IDC_PLAN_DISKS, 3), std::vector<std::string>(5, ""));
}

TEST_F(PlanWindow, SaysWhenTheWindowsLabelIsFromBeforeTheLastChange) {
  Act("tab 2");
  OpenPlan();
  EXPECT_EQ(Text(IDC_PLAN_LABEL), "");
  // This presses Calculation, which brings the label up to date; the click on 1086 further down
  // changes a setting without calculating, and so leaves the label behind.
  Act("click 1005");
  EXPECT_EQ(Text(IDC_PLAN_LABEL), "") << "the label is the Plan's figure";
  Act("click 1086");
  EXPECT_EQ(Text(IDC_PLAN_LABEL),
            "The window's label, \"About 69.5 hours\", is from before the last change: press "
            "Calculation to bring it up to date.");
  Act("click 1005");
  EXPECT_EQ(Text(IDC_PLAN_LABEL), "");
  // Another tab empties the label, which then shows no result at all.
  Act("click 1086");
  Act("tab 3");
  EXPECT_EQ(Text(IDC_PLAN_LABEL), "");
}

TEST_F(PlanWindow, KeepsASiteOfTheWindowsRecorders) {
  Act("tab 4");
  OpenPlan();
  EXPECT_EQ(Text(IDC_SITE_NOTES),
            "No recorders yet: Add to site keeps the window's recorder here, under a name.");
  // Nothing is chosen, removed or there to be written yet, so none of these buttons has anything
  // to work on.
  for (const int button : {IDC_SITE_RENAME, IDC_SITE_OPEN, IDC_SITE_UPDATE, IDC_SITE_REMOVE,
                           IDC_SITE_UNDO, IDC_SITE_CSV}) {
    EXPECT_FALSE(Enabled(button)) << button;
  }
  Click(IDC_SITE_ADD);
  Act("tab 1");
  Click(IDC_SITE_ADD);
  // The recorder added is chosen, its name in the field to change.
  EXPECT_EQ(Control(IDC_SITE_TABLE).RowSelection(), 1);
  EXPECT_EQ(Text(IDC_SITE_NAME), "Recorder 2");
  EXPECT_EQ(Text(IDC_SITE_FAMILY), "NTSC (PAL)");
  EXPECT_EQ(Column(IDC_SITE_TABLE, 0),
            (std::vector<std::string>{"Recorder 1", "Recorder 2", "Site total"}));
  // The second recorder shows a PAL figure in brackets, so the sums do too. Over 24 hours, 22.63
  // Mbit/s comes to about 244.4e9 bytes, or 227.6 GiB.
  EXPECT_EQ(RowsOf(IDC_SITE_TABLE).back(),
            (std::vector<std::string>{"Site total", "Shortest: Recorder 1", "", "", "1.2",
                                      "19.95 (22.63)", "200.6 (227.6)"}));

  // A comma and quotes in the name check that it comes through the field and the table unchanged.
  // Rename acts on the chosen recorder, here the one just added.
  Type(IDC_SITE_NAME, "Gate, \"north\"");
  Click(IDC_SITE_RENAME);
  Choose(IDC_SITE_TABLE, 0);
  EXPECT_EQ(Text(IDC_SITE_NAME), "Recorder 1");
  // The total is not a recorder: nothing can be done to it.
  Choose(IDC_SITE_TABLE, 2);
  EXPECT_FALSE(Enabled(IDC_SITE_REMOVE));
  Choose(IDC_SITE_TABLE, 0);
  EXPECT_TRUE(Enabled(IDC_SITE_REMOVE));

  // Update gives the chosen recorder the window's settings.
  Act("tab 4");
  Act("click 1129");
  Click(IDC_SITE_UPDATE);
  EXPECT_EQ(plan.GetPlan().Settings().site.entries[0].configuration, ConfigurationOf(*main));
  // The days alone would not show the update: 28.1 / 24 is 1.17 and still reads 1.2. The
  // configuration above shows it, and so does 12 hours below, with 2.3 where the old settings
  // would give 2.4.
  EXPECT_EQ(RowsOf(IDC_SITE_TABLE)[0][4], "1.2");
  // The hours a day change every recorder's days, the chosen one stays.
  Type(IDC_PLAN_HOURS, "12");
  EXPECT_EQ(RowsOf(IDC_SITE_TABLE)[0][4], "2.3");
  EXPECT_EQ(Control(IDC_SITE_TABLE).RowSelection(), 0);

  Click(IDC_SITE_REMOVE);
  EXPECT_EQ(Column(IDC_SITE_TABLE, 0), (std::vector<std::string>{"Gate, \"north\"", "Site total"}));
  EXPECT_EQ(Text(IDC_SITE_REMOVED), "Removed \"Recorder 1\" from the site.");
  EXPECT_EQ(Control(IDC_SITE_TABLE).RowSelection(), -1) << "nothing chosen to remove twice";
  Click(IDC_SITE_UNDO);
  // Undo puts the recorder back in its old place at the front, not at the end, and is then used
  // up.
  EXPECT_EQ(Column(IDC_SITE_TABLE, 0),
            (std::vector<std::string>{"Recorder 1", "Gate, \"north\"", "Site total"}));
  EXPECT_EQ(Text(IDC_SITE_REMOVED), "");
  EXPECT_FALSE(Enabled(IDC_SITE_UNDO));

  // A site holds 32 recorders; Add to site says so.
  for (int i = 2; i < 32; ++i) Click(IDC_SITE_ADD);
  EXPECT_FALSE(Enabled(IDC_SITE_ADD));
  EXPECT_EQ(Text(IDC_SITE_ADD_WHY), "A site holds up to 32 recorders.");
}

TEST_F(PlanWindow, OpensARecorderOfTheSiteInTheWindowStartedAgain) {
  Act("tab 2");
  Act("click 1086");
  Act("select 1082 2");
  OpenPlan();
  Click(IDC_SITE_ADD);
  // Copied now, to be compared after the window has been changed, ended and made again.
  const std::string configuration = plan.GetPlan().Settings().site.entries[0].configuration;
  // The window moves to another recorder, so that opening the first one has something to bring
  // back.
  Act("tab 0");
  Type(IDC_PLAN_HOURS, "8");
  Click(IDC_SITE_ADD);

  Choose(IDC_SITE_TABLE, 0);
  Click(IDC_SITE_OPEN);
  EXPECT_TRUE(main->IsEnded());
  // Asking takes the answer away, so the program starts again once for each recorder opened and a
  // later close really ends it.
  ASSERT_TRUE(plan.TakeReopening());
  EXPECT_FALSE(plan.TakeReopening()) << "answered once";
  // As brindle makes the window again.
  StartMainWindow();
  EXPECT_EQ(ConfigurationOf(*main), configuration);
  EXPECT_EQ(main->ActiveTab(), 2);
  ASSERT_NE(plan.GetSafeHwnd(), nullptr);
  EXPECT_TRUE(plan.GetSafeHwnd()->IsShown()) << "back beside the new window";
  EXPECT_EQ(plan.GetSafeHwnd()->Owner(), &Main());
  // The hours were typed after the first recorder was added: they belong to the Plan, and opening
  // a recorder does not set them back.
  EXPECT_EQ(Text(IDC_PLAN_HOURS), "8");
  EXPECT_EQ(Column(IDC_SITE_TABLE, 0),
            (std::vector<std::string>{"Recorder 1", "Recorder 2", "Site total"}));
  EXPECT_EQ(Summary("Recorder").front(), "MQ4");
  // The address holds the actions that reached the recorder, from the start.
  const std::string link = plan.Link();
  EXPECT_EQ(ReadPlanAddress(link.substr(link.find('#') + 1)).actions,
            ActionsFromFragment(plan.Answer().site.recorders[0].actions));
}

TEST_F(PlanWindow, SavesTheSiteAsBrindleCalcWritesItsCsv) {
  const TempFolder folder;
  ASSERT_FALSE(folder.Path().empty());
  // Two recorders, one named with what CSV quotes and a spreadsheet would
  // run, and the batch that gives brindle-calc the same.
  const struct {
    std::string name;
    Settings settings;
  } recorders[] = {
      {"Gate, \"north\"", {.model = "LQ2", .audio = true, .channels = {"1=720p,15,high", "2=off"}}},
      {"=HYPERLINK(\"a\")", {.model = "TRV8110", .disk = "1TB", .channels = {"8=off"}}},
  };
  std::string batch;
  OpenPlan();
  // Typed once before the loop, as the Plan keeps its inputs through each new main window.
  Type(IDC_PLAN_HOURS, "12");
  for (const auto& r : recorders) {
    StartMainWindow();
    Act(ActionsReaching(r.settings));
    OpenPlan();
    Click(IDC_SITE_ADD);
    Type(IDC_SITE_NAME, r.name);
    Click(IDC_SITE_RENAME);
    // Single quotes hold the name together in the batch line, since the names have blanks, commas
    // or double quotes in them. A name with a single quote would need other quoting.
    std::string line = "--name '" + r.name + "'";
    for (const std::string& arg : Arguments(r.settings, 12)) {
      // The hours are given once for the whole batch run, so they are left off its lines. The
      // filter goes by value, so no setting used here may be just "12".
      if (arg != "--hours-per-day" && arg != "12") line += " " + arg;
    }
    batch += line + "\n";
  }
  const CalcRun calc = RunCalcInProcess({"--batch", "-", "--csv", "--hours-per-day", "12"}, batch);
  ASSERT_EQ(calc.exitCode, 0) << batch;

  const fs::path file = folder.Path() / "site.csv";
  // The answer has to be set before the click, because the file dialog takes it as it opens.
  Act(FileActionLine(file.string()));
  Click(IDC_SITE_CSV);
  // Compared whole and byte for byte, so quoting, the treatment of a name starting with "=", and
  // line ends must all agree with brindle-calc's.
  EXPECT_EQ(Read(file), calc.out);
  EXPECT_EQ(Text(IDC_PLAN_MESSAGE), "The site's CSV is saved as " + file.string() + ".");
  ASSERT_EQ(headless.backend.m_fileDialogs.size(), 1u);
  EXPECT_EQ(headless.backend.m_fileDialogs[0].fileName, "brindle-site.csv");
  EXPECT_TRUE(headless.backend.m_fileDialogs[0].save);

  // A file dialog cancelled writes nothing and says nothing new.
  Act(FileActionLine(std::nullopt));
  Click(IDC_SITE_CSV);
  EXPECT_EQ(Text(IDC_PLAN_MESSAGE), "The site's CSV is saved as " + file.string() + ".");

  const fs::path nowhere = folder.Path() / "no such folder" / "site.csv";
  Act(FileActionLine(nowhere.string()));
  Click(IDC_SITE_CSV);
  EXPECT_EQ(Text(IDC_PLAN_MESSAGE), "The site's CSV could not be saved as " + nowhere.string() +
                                        ": No such file or directory.");
  // The one entry is the site.csv saved first; the save that failed may leave no folder or partial
  // file beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1) << "nothing left";
}

TEST_F(PlanWindow, LinksToTheWebFaceAtTheAddressGiven) {
  OpenPlan();
  EXPECT_EQ(Text(IDC_PLAN_BASE), CDlgPlan::kDefaultWebAddress);
  EXPECT_EQ(Text(IDC_PLAN_LINK), "http://localhost:8080/") << "a new page's address";
  Act("tab 2");
  Act("click 1086");
  Type(IDC_PLAN_HOURS, "12");
  // Each action's blank becomes a dot and commas part the actions; the Plan's settings follow
  // after "&". With neither, the address above has no "#" at all.
  EXPECT_EQ(Text(IDC_PLAN_LINK), "http://localhost:8080/#tab.2,click.1086&hours=12");

  const struct {
    const char* typed;
    const char* link;
  } addresses[] = {
      {"https://plans.example.org/brindle/", "https://plans.example.org/brindle/#tab.2,click.1086&hours=12"},
      // Blanks around it go, and a fragment of its own gives way to the Plan's.
      {"  https://example.org/b/#tab.4  ", "https://example.org/b/#tab.2,click.1086&hours=12"},
  };
  for (const auto& a : addresses) {
    Type(IDC_PLAN_BASE, a.typed);
    EXPECT_EQ(Text(IDC_PLAN_LINK), a.link);
    EXPECT_EQ(plan.Link(), a.link);
  }
  // The link field is read-only: the Plan writes it.
  EXPECT_NE(Try("type " + In(IDC_PLAN_LINK) + " x"), std::nullopt);

  Click(IDC_PLAN_COPY_LINK);
  // Checked first, as the last entry of an empty clipboard list cannot be read.
  ASSERT_FALSE(headless.backend.m_clipboard.empty());
  EXPECT_EQ(headless.backend.m_clipboard.back(), plan.Link());
  EXPECT_EQ(Text(IDC_PLAN_MESSAGE), "The link is on the clipboard.");
}

}  // namespace
