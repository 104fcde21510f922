// Modeless dialogs: a top-level window that another one owns, which takes
// its input while its owner's modal loop runs, hides when closed without
// ending its owner, and goes when its owner goes; and the action lines that
// reach its controls, type into fields, choose rows and answer file dialogs.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/action_lines.h"
#include "framework/dialog.h"
#include "framework/headless/headless_backend.h"
#include "framework/user_actions.h"
#include "tests/support/recording_backend.h"
#include "tests/support/tool_dialogs.h"

namespace {

// An owner form and the tool dialog it opens are driven through menu, click, type, row and close
// actions, and what happens lands in the owner's log. The tool's window is looked up through the
// owner's member, since it may be hidden, gone or newly made after a step. The action line cases
// go one layer higher: a line of text is split into words, carried out on the owner's window and
// compared with the refusal it should meet. The backend is declared before the owner, so it
// outlives the windows it shows.
class Modeless : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(owner.Create(IDD_TEST_FORM)); }
  Window& Owner() { return *owner.GetSafeHwnd(); }
  Window* Tool() { return owner.m_tool.GetSafeHwnd(); }
  // An ASSERT in a helper leaves the helper alone, not the test, so callers that need the window
  // check Tool() again.
  void OpenTool() { ASSERT_EQ(ChooseMenuCommand(Owner(), IDM_TEST_TOOL), std::nullopt); }
  ActionRefusal Perform(const std::string& line) {
    return PerformAction(Owner(), ActionWords(line));
  }

  ScopedHeadlessBackend headless;
  CTestFormDlg owner;
};

TEST_F(Modeless, IsATopLevelWindowThatItsOwnerOwns) {
  OpenTool();
  ASSERT_NE(Tool(), nullptr);
  // Being owned is not being a child: the tool has no parent, and a search through the owner's
  // descendants does not find its controls.
  EXPECT_EQ(Tool()->Parent(), nullptr);
  EXPECT_EQ(Tool()->Owner(), &Owner());
  EXPECT_EQ(Owner().OwnedWindows(), (std::vector<Window*>{Tool()}));
  EXPECT_EQ(Owner().FindDescendant(IDC_TOOL_DAYS), nullptr);
  EXPECT_TRUE(IsTopLevelDialog(*Tool()));
  EXPECT_TRUE(owner.m_tool.IsModeless());
  EXPECT_FALSE(owner.IsModeless());
  EXPECT_TRUE(Tool()->IsShown());
  EXPECT_EQ(owner.m_tool.Create(IDD_TEST_TOOL, &owner), FALSE);  // it exists already
}

TEST(ModelessBackend, IsShownByItsOwnersBackend) {
  RecordingBackend installed;
  InstalledBackend scope(installed);
  RecordingBackend own;
  CTestFormDlg owner;
  owner.SetBackend(own);
  ASSERT_TRUE(owner.Create(IDD_TEST_FORM));
  ASSERT_EQ(ChooseMenuCommand(*owner.GetSafeHwnd(), IDM_TEST_TOOL), std::nullopt);
  ASSERT_NE(owner.m_tool.GetSafeHwnd(), nullptr);
  EXPECT_EQ(&owner.m_tool.GetSafeHwnd()->ShownBy(), &own);
  EXPECT_TRUE(own.Heard("Created", owner.m_tool.GetSafeHwnd()));
  EXPECT_TRUE(installed.calls.empty()) << installed.calls.front().what;
}

TEST(ModelessLoop, TakesInputWhileItsOwnersModalLoopRuns) {
  ScopedHeadlessBackend headless;
  CTestFormDlg owner;
  headless.backend.modalDriver = [&owner](Window& window) {
    ASSERT_EQ(ChooseMenuCommand(window, IDM_TEST_TOOL), std::nullopt);
    Window& tool = *owner.m_tool.GetSafeHwnd();
    EXPECT_EQ(TypeText(*tool.FindChild(IDC_TOOL_DAYS), "30"), std::nullopt);
    EXPECT_EQ(ChooseListRow(*tool.FindChild(IDC_TOOL_DISKS), 1), std::nullopt);
    // Closing the tool must leave the owner's loop running; the click on OK further down is what
    // ends it.
    EXPECT_EQ(CloseDialog(tool), std::nullopt);
    EXPECT_FALSE(owner.IsEnded());
    EXPECT_TRUE(window.IsShown());
    EXPECT_EQ(ClickButton(*window.FindChild(IDOK)), std::nullopt);
  };
  EXPECT_EQ(owner.DoModal(), IDOK);
  EXPECT_EQ(owner.log,
            (std::vector<std::string>{"tool opened", "days 30", "tool disk 2 TB", "tool closed"}));
  // The owner's window went, and its tool with it.
  EXPECT_EQ(owner.m_tool.GetSafeHwnd(), nullptr);
}

// Each way a user closes the tool hides it; its owner goes on, and the menu
// opens the same window again.
TEST(ModelessClose, HidesTheDialogAndLeavesItsOwnerRunning) {
  const struct {
    const char* name;
    ActionRefusal (*close)(Window& tool);
  } ways[] = {
      {"CloseBox", [](Window& tool) { return CloseDialog(tool); }},
      {"Escape", [](Window& tool) { return PressEscape(tool); }},
      {"CloseButton", [](Window& tool) { return ClickButton(*tool.FindChild(IDCANCEL)); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    ScopedHeadlessBackend headless;
    CTestFormDlg owner;
    ASSERT_TRUE(owner.Create(IDD_TEST_FORM));
    ASSERT_EQ(ChooseMenuCommand(*owner.GetSafeHwnd(), IDM_TEST_TOOL), std::nullopt);
    Window* tool = owner.m_tool.GetSafeHwnd();
    EXPECT_EQ(way.close(*tool), std::nullopt);
    EXPECT_FALSE(tool->IsShown());
    EXPECT_FALSE(owner.IsEnded());
    EXPECT_FALSE(owner.m_tool.IsEnded());
    EXPECT_TRUE(owner.GetSafeHwnd()->IsShown());
    // IDCANCEL is kept as the result although IsEnded stays false, because this dialog closes by
    // hiding.
    EXPECT_EQ(owner.m_tool.GetModalResult(), IDCANCEL);

    ASSERT_EQ(ChooseMenuCommand(*owner.GetSafeHwnd(), IDM_TEST_TOOL), std::nullopt);
    // The same pointer shows that the window was hidden and shown again, not built anew; typing
    // then proves that its controls can be reached.
    EXPECT_EQ(owner.m_tool.GetSafeHwnd(), tool);
    EXPECT_EQ(TypeText(*tool->FindChild(IDC_TOOL_DAYS), "7"), std::nullopt);
    EXPECT_EQ(way.close(*tool), std::nullopt);
    EXPECT_FALSE(tool->IsShown());
  }
}

TEST_F(Modeless, ADialogThatDestroysItselfWhenClosedIsGone) {
  // With this set, closing destroys the window instead of hiding it, so Tool() turns null and the
  // owner's list is empty until the menu command builds another.
  owner.m_tool.destroyOnClose = true;
  OpenTool();
  EXPECT_EQ(PressEscape(*Tool()), std::nullopt);
  EXPECT_EQ(Tool(), nullptr);
  EXPECT_TRUE(Owner().OwnedWindows().empty());
  EXPECT_TRUE(Owner().IsShown());
  OpenTool();  // made anew
  ASSERT_NE(Tool(), nullptr);
  EXPECT_EQ(TypeText(*Tool()->FindChild(IDC_TOOL_DAYS), "5"), std::nullopt);
  EXPECT_EQ(owner.log,
            (std::vector<std::string>{"tool opened", "tool closed", "tool opened", "days 5"}));
}

TEST_F(Modeless, GoesWithItsOwner) {
  OpenTool();
  EXPECT_TRUE(owner.DestroyWindow());
  EXPECT_EQ(Tool(), nullptr);
  EXPECT_FALSE(owner.DestroyWindow());
}

TEST_F(Modeless, AnOwnerOutlivesTheDialogsItOwned) {
  {
    // The tool is destroyed first here, and its destruction has to take it off the owner's list,
    // which would otherwise hold a dangling pointer.
    CTestToolDlg tool;
    ASSERT_TRUE(tool.Create(IDD_TEST_TOOL, &owner));
    EXPECT_EQ(Owner().OwnedWindows().size(), 1u);
  }
  EXPECT_TRUE(Owner().OwnedWindows().empty());
}

// One story of lines, each with the refusal it meets (none: taken), and what
// the dialogs then hold.
TEST_F(Modeless, ActionLinesReachTheDialogsOfTheMainWindow) {
  // The steps share one pair of dialogs, so their order matters: a refusal such as "not open"
  // depends on the menu and close lines before it. "580:584" names a dialog and a control on it; a
  // lone number is looked up on the main window. A "file" line sets the answer for the next file
  // dialog and is used up by it: the second click on 569 is cancelled by the empty answer, the
  // third because no answer is left.
  const struct {
    const char* line;
    std::optional<std::string> refusal;
  } steps[] = {
      {"type 580:584 24", "dialog 580 is not open"},
      {"menu 64", std::nullopt},
      {"type 580:584 24", std::nullopt},
      {"type 580:584 2x", "control 584 takes digits only"},
      {"row 580:585 1", std::nullopt},
      {"row 580:585 5", "control 585 has no row 5 (it has 3)"},
      {"type 580:9 1", "control 9 is not on dialog 580 or the page it shows"},
      {"type 584 1", "control 584 is not on the main window or the visible page"},
      // The form's Cancel has the number of the tool's Close.
      {"click 2", "control 2 is not visible"},
      {"click 580:2", std::nullopt},
      {"type 580:584 3", "control 584 is not visible"},
      {"close 580", "dialog 580 is not open"},
      {"menu 64", std::nullopt},
      {"close 580", std::nullopt},
      {"menu 99", "the window menu has no command 99"},
      {"type 564 a%20b", std::nullopt},
      {"type 564", std::nullopt},
      {"type 564 50%", "\"50%\" is not a text (\"%\" goes before two hex digits)"},
      {"type", "type takes a control and a text"},
      {"type 564 a b", "type takes a control and a text"},
      {"row 580:585", "row takes 2 numbers"},
      {"row x:1 0", "\"x:1\" is not a number"},
      {"click 580:", "\"580:\" is not a number"},
      {"close", "close takes 1 number"},
      {"file a b", "file takes a path or nothing"},
      {"file /tmp/plan", std::nullopt},
      {"click 569", std::nullopt},
      {"file", std::nullopt},
      {"click 569", std::nullopt},
      {"click 569", std::nullopt},
      {"file /tmp/my%20plan.csv", std::nullopt},
      {"click 569", std::nullopt},
  };
  for (const auto& step : steps) EXPECT_EQ(Perform(step.line), step.refusal) << step.line;
  // The refused lines leave no entry. "/tmp/plan" is saved as "/tmp/plan.csv", while a path that
  // already ends in .csv keeps its name.
  EXPECT_EQ(owner.log, (std::vector<std::string>{
                           "tool opened", "days 24", "tool disk 2 TB", "tool closed", "tool opened",
                           "tool closed", "note a b", "note ", "saved /tmp/plan.csv", "cancelled",
                           "cancelled", "saved /tmp/my plan.csv"}));
  // Neither the refused "2x" nor the 3 typed at the hidden tool replaced the 24.
  EXPECT_EQ(owner.m_tool.m_days.GetWindowText(), "24");
  EXPECT_FALSE(Tool()->IsShown());
  EXPECT_EQ(Owner().FindChild(IDC_FORM_NOTE)->Text(), "");
}

// What a backend records is what the reader takes back, in a line and in the
// address's fragment.
TEST_F(Modeless, RecordedLinesNameTheDialogAndKeepTheText) {
  OpenTool();
  Window& days = *Tool()->FindChild(IDC_TOOL_DAYS);
  Window& field = *Owner().FindChild(IDC_FORM_NOTE);
  // The text holds characters that could break a line or a fragment, namely space, dot, comma,
  // percent sign and tab, plus a letter outside ASCII, which is carried unescaped.
  const std::string text = "a b.c,d%\t\u00e9";
  const struct {
    std::string line;
    const char* expected;
  } cases[] = {
      {TypeActionLine(days, "12"), "type 580:584 12"},
      {TypeActionLine(days, ""), "type 580:584"},
      {TypeActionLine(field, text), "type 564 a%20b.c,d%25%09\u00e9"},
      {RowActionLine(*Tool()->FindChild(IDC_TOOL_DISKS), 2), "row 580:585 2"},
      {ClickActionLine(*Tool()->FindChild(IDCANCEL)), "click 580:2"},
      {ClickActionLine(*Owner().FindChild(IDC_FORM_SAVE)), "click 569"},
      {MenuActionLine(IDM_TEST_TOOL), "menu 64"},
      {CloseActionLine(*Tool()), "close 580"},
      {FileActionLine("/tmp/my plan.csv"), "file /tmp/my%20plan.csv"},
      {FileActionLine(std::nullopt), "file"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.line, c.expected);

  EXPECT_EQ(Perform(TypeActionLine(field, text)), std::nullopt);
  EXPECT_EQ(field.Text(), text);

  const std::vector<std::string> lines = {TypeActionLine(field, text), "file /tmp/x.csv",
                                          "row 580:585 1"};
  const std::string fragment = ActionsToFragment(lines);
  // In a fragment the dot parts the words and the comma parts the lines, so a dot or comma inside
  // a word becomes %2E or %2C. The escapes already in a line are not escaped again: %20 stays %20.
  EXPECT_EQ(fragment, "type.564.a%20b%2Ec%2Cd%25%09\u00e9,file./tmp/x%2Ecsv,row.580:585.1");
  EXPECT_EQ(ActionsFromFragment(fragment), lines);
}

}  // namespace
