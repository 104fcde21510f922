// The layer's edit fields and list views, the window menu's commands and
// shortcuts, the clipboard and the file dialog, on the test form of
// tests/support/tool_dialogs.h: what code sets notifies nothing, what a user
// does notifies once, and what a user could not do is refused and changes
// nothing.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/dialog.h"
#include "framework/headless/headless_backend.h"
#include "framework/user_actions.h"
#include "tests/support/tool_dialogs.h"

namespace {

// Digits only, plain, read only.
constexpr int kHours = IDC_FORM_HOURS;
// The number in each refusal text below is the id behind these names: 562 for kHours, 564 for
// kNote, 566 for kLink and 568 for kDisks. Renumbering the form's controls therefore means
// changing those expected texts too.
constexpr int kNote = IDC_FORM_NOTE;
constexpr int kLink = IDC_FORM_LINK;
constexpr int kDisks = IDC_FORM_DISKS;

// Gives each test a freshly created form on a headless backend, so text limits, selections and
// logged notifications never carry over from one test to the next.
class FormTest : public ::testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test body, so the bodies can use the window without
  // checking for it.
  void SetUp() override { ASSERT_TRUE(dlg.Create(IDD_TEST_FORM)); }
  // The result of FindChild is dereferenced unchecked, so the id must belong to a control on the
  // form.
  Window& Control(int id) { return *dlg.GetSafeHwnd()->FindChild(id); }

  // Declared before the dialog so that it is constructed first and destroyed last; the form lives
  // wholly within the backend's lifetime.
  ScopedHeadlessBackend headless;
  CTestFormDlg dlg;
};

TEST_F(FormTest, TemplatesMakeEditFieldsAndListViews) {
  EXPECT_EQ(Control(kNote).Kind(), WindowKind::Edit);
  EXPECT_EQ(Control(kDisks).Kind(), WindowKind::ListView);
  EXPECT_EQ(Control(kHours).Style() & ES_NUMBER, ES_NUMBER);
  // 8-point base units are 6 x 13.
  EXPECT_EQ(Control(kDisks).Geometry(), (Rect{11, 107, 236, 205}));
}

// The log is not cleared first, so the empty log at the end covers the starting text and selection
// as well as the two changes made here.
TEST_F(FormTest, WhatCodeSetsNotifiesNothing) {
  EXPECT_EQ(dlg.m_hours.GetWindowText(), "24");
  EXPECT_EQ(dlg.m_disks.GetNextItem(-1, LVNI_SELECTED), 0);
  dlg.m_disks.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
  dlg.m_note.SetWindowText("12");
  EXPECT_TRUE(dlg.log.empty());
}

// One typing action per case, on a fresh form; `limit` 0 keeps the default.
struct TypingCase {
  const char* name;
  int field;
  UINT limit;
  const char* text;
  std::optional<std::string> refusal;  // none: taken, and heard as `heard`
  // The single log record expected, made of the field's prefix and its new text; emptying the
  // hours field is thus heard as "hours " with a trailing space. Not looked at when the case is
  // refused.
  const char* heard;
};

// Two cases show what the limit of 4 counts. Four accented letters are eight bytes but four units,
// so they fit. Two far letters and an "a" are only three characters but 2 + 2 + 1 = 5 units, so
// they are refused.
const TypingCase kTypingCases[] = {
    {"PlainText", kNote, 0, "hello, world", std::nullopt, "note hello, world"},
    {"Digits", kHours, 0, "0365", std::nullopt, "hours 0365"},
    {"NumberFieldEmptied", kHours, 0, "", std::nullopt, "hours "},
    {"LetterInNumberField", kHours, 0, "12a", "control 562 takes digits only", ""},
    {"SignInNumberField", kHours, 0, "-3", "control 562 takes digits only", ""},
    {"ReadOnly", kLink, 0, "x", "control 566 is read-only", ""},
    {"LineBreak", kNote, 0, "a\nb", "control 564 takes one line", ""},
    {"AtTheLimit", kNote, 4, "abcd", std::nullopt, "note abcd"},
    {"OverTheLimit", kNote, 4, "abcde", "control 564 takes at most 4 characters", ""},
    // The limit counts what the desktop counts: an accented letter is one
    // unit (two bytes here), a letter beyond the first 65536 two.
    {"AccentsCountOnce", kNote, 4, "\u00e9\u00e9\u00e9\u00e9", std::nullopt,
     "note \u00e9\u00e9\u00e9\u00e9"},
    {"FarLettersCountTwice", kNote, 4, "\U0001F600\U0001F600a",
     "control 564 takes at most 4 characters", ""},
};

TEST(EditField, TypingReplacesTheTextAndNotifiesOnce) {
  for (const TypingCase& c : kTypingCases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, because a limit or a log record left by one case would change the
    // outcome of the next.
    ScopedHeadlessBackend headless;
    CTestFormDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_FORM));
    Window& field = *dlg.GetSafeHwnd()->FindChild(c.field);
    if (c.limit != 0) field.SetTextLimit(c.limit);
    // Refused typing must leave the starting text, which is not always empty: the hours field
    // begins at "24".
    const std::string before = field.Text();
    EXPECT_EQ(TypeText(field, c.text), c.refusal);
    if (c.refusal) {
      EXPECT_EQ(field.Text(), before);
      EXPECT_TRUE(dlg.log.empty());
    } else {
      EXPECT_EQ(field.Text(), c.text);
      // Comparing the whole log with a one-element vector also checks the count, so a notification
      // per character would fail.
      EXPECT_EQ(dlg.log, (std::vector<std::string>{c.heard}));
    }
  }
}

// This relies on the form starting with "24" in the hours field. The typing is accepted, not
// refused, but there is no change to tell of.
TEST_F(FormTest, TypingTheTextAlreadyThereChangesNothing) {
  EXPECT_EQ(TypeText(Control(kHours), "24"), std::nullopt);
  EXPECT_TRUE(dlg.log.empty());
}

TEST_F(FormTest, AFieldAUserCannotReachTakesNoTyping) {
  Control(kNote).SetEnabled(false);
  EXPECT_EQ(TypeText(Control(kNote), "x"), "control 564 is disabled");
  // The hidden field is tried with "1", a text its digits-only rule accepts, so only its
  // visibility can be the cause of the refusal.
  Control(kHours).SetVisible(false);
  EXPECT_EQ(TypeText(Control(kHours), "1"), "control 562 is not visible");
  EXPECT_EQ(TypeText(Control(IDC_FORM_SAVE), "x"), "control 569 is not an edit field");
  EXPECT_EQ(Control(kNote).Text(), "");
  EXPECT_TRUE(dlg.log.empty());
}

// The limit holds back the user, never the program.
TEST_F(FormTest, TheLimitHoldsBackTypingOnly) {
  EXPECT_EQ(dlg.m_note.GetLimitText(), 32767u);
  dlg.m_note.SetLimitText(3);
  EXPECT_EQ(dlg.m_note.GetLimitText(), 3u);
  // These 17 characters are well over the limit of 3, yet they are stored whole and not cut.
  dlg.m_note.SetWindowText("longer than three");
  EXPECT_EQ(dlg.m_note.GetWindowText(), "longer than three");
  EXPECT_EQ(TypeText(Control(kNote), "abcd"), "control 564 takes at most 3 characters");
  // Zero does not forbid all text: it raises the limit to the highest value, 0x7FFFFFFE.
  dlg.m_note.SetLimitText(0);
  EXPECT_EQ(dlg.m_note.GetLimitText(), 0x7FFFFFFEu);
}

TEST_F(FormTest, ListViewKeepsColumnsRowsAndTexts) {
  CListCtrl& rows = dlg.m_disks;
  EXPECT_EQ(rows.GetColumnCount(), 2);
  EXPECT_EQ(rows.GetColumnHeading(1), "Days");
  EXPECT_EQ(rows.GetColumnWidth(0), 80);
  EXPECT_EQ(rows.GetColumnWidth(1), -1);
  EXPECT_EQ(rows.GetColumnHeading(2), "");
  EXPECT_EQ(rows.GetItemCount(), 4);
  EXPECT_EQ(rows.GetItemText(2, 0), "4 TB");
  EXPECT_EQ(rows.GetItemText(2, 1), "28");
  EXPECT_EQ(rows.GetItemData(1), 101u);

  // Row 4 and column 2 are the first positions past the end of a list with four rows and two
  // columns, so these calls check the exact bounds.
  EXPECT_FALSE(rows.SetItemText(4, 0, "x"));
  EXPECT_FALSE(rows.SetItemText(0, 2, "x"));
  EXPECT_FALSE(rows.SetItemText(-1, 0, "x"));
  // Reading outside the list yields an empty text or zero instead of an error, so a caller cannot
  // tell a missing row from an empty cell by the text alone.
  EXPECT_EQ(rows.GetItemText(0, 5), "");
  EXPECT_EQ(rows.GetItemText(7, 0), "");
  EXPECT_EQ(rows.GetItemData(7), 0u);

  // A position past the end appends.
  EXPECT_EQ(rows.InsertItem(99, "16 TB"), 4);
  EXPECT_EQ(rows.InsertItem(-1, "x"), -1);
  EXPECT_EQ(rows.GetItemText(4, 1), "");
  // As with rows, a position past the end is brought back to the end: 9 becomes 2. Column 2 now
  // exists, so setting its text, which failed above, succeeds.
  EXPECT_EQ(rows.InsertColumn(9, "Hours"), 2);
  EXPECT_EQ(rows.GetItemText(4, 0), "16 TB");
  EXPECT_TRUE(rows.SetItemText(4, 2, "48"));
  EXPECT_EQ(rows.GetItemText(4, 2), "48");
}

// The selected row stays the same row while rows come and go before it.
TEST_F(FormTest, TheSelectionFollowsItsRow) {
  CListCtrl& rows = dlg.m_disks;
  rows.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
  EXPECT_EQ(rows.GetItemState(0, LVIS_SELECTED), 0u);  // one row at a time
  EXPECT_EQ(rows.GetItemState(1, LVIS_SELECTED), LVIS_SELECTED);
  // Inserting before the selected row moves the selection from index 1 to 2, and deleting that new
  // row below brings it back to 1.
  rows.InsertItem(0, "500 GB");
  EXPECT_EQ(rows.GetNextItem(-1, LVNI_SELECTED), 2);
  // The search starts after the given index, so starting at the selected row itself finds nothing.
  // Starting from -1 takes in row 0.
  EXPECT_EQ(rows.GetNextItem(2, LVNI_SELECTED), -1);
  EXPECT_EQ(rows.GetNextItem(0, LVNI_ALL), 1);
  EXPECT_TRUE(rows.DeleteItem(0));
  EXPECT_EQ(rows.GetNextItem(-1, LVNI_SELECTED), 1);
  // Deleting the selected row leaves no selection; it does not pass to the row that moves into its
  // place.
  EXPECT_TRUE(rows.DeleteItem(1));
  EXPECT_EQ(rows.GetNextItem(-1, LVNI_SELECTED), -1);
  EXPECT_FALSE(rows.DeleteItem(5));

  rows.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
  rows.SetItemState(1, 0, LVIS_SELECTED);  // another row: the selection stays
  EXPECT_EQ(rows.GetNextItem(-1, LVNI_SELECTED), 0);
  rows.SetItemState(-1, 0, LVIS_SELECTED);  // every row
  EXPECT_EQ(rows.GetNextItem(-1, LVNI_SELECTED), -1);
  EXPECT_FALSE(rows.SetItemState(9, LVIS_SELECTED, LVIS_SELECTED));
  EXPECT_TRUE(rows.DeleteAllItems());
  EXPECT_EQ(rows.GetItemCount(), 0);
  // Even deleting the selected row and clearing the selection went unheard, since code did it and
  // not a user.
  EXPECT_TRUE(dlg.log.empty());
}

// Row 0 is selected at the start, so choosing row 2 gives two records, the row left first and the
// row chosen second. Choosing row 2 again is accepted but adds none.
TEST_F(FormTest, ChoosingARowTellsOfTheRowLeftAndTheRowChosen) {
  EXPECT_EQ(ChooseListRow(Control(kDisks), 2), std::nullopt);
  EXPECT_EQ(ChooseListRow(Control(kDisks), 2), std::nullopt);  // chosen already: nothing
  EXPECT_EQ(dlg.log, (std::vector<std::string>{"left 1 TB", "disk 4 TB"}));
  // Both records come once the selection has moved, each with its row's
  // states and item data.
  EXPECT_EQ(dlg.chosenWhenHeard, (std::vector<int>{2, 2}));
  ASSERT_EQ(dlg.rowChanges.size(), 2u);
  const NMLISTVIEW& left = dlg.rowChanges[0];
  const NMLISTVIEW& chosen = dlg.rowChanges[1];
  EXPECT_EQ(left.hdr.code, LVN_ITEMCHANGED);
  EXPECT_EQ(left.hdr.idFrom, kDisks);
  EXPECT_EQ(left.hdr.hwndFrom, &Control(kDisks));
  EXPECT_EQ(left.iItem, 0);
  EXPECT_EQ(left.uOldState, LVIS_SELECTED);
  EXPECT_EQ(left.uNewState, 0u);
  EXPECT_EQ(left.lParam, 100);
  EXPECT_EQ(chosen.iItem, 2);
  EXPECT_EQ(chosen.uOldState, 0u);
  EXPECT_EQ(chosen.uNewState, LVIS_SELECTED);
  EXPECT_EQ(chosen.uChanged, LVIF_STATE);
  EXPECT_EQ(chosen.lParam, 102);

  dlg.log.clear();
  // With the selection cleared by code there is no row to leave, so the next choice gives one
  // record instead of two.
  dlg.m_disks.SetItemState(-1, 0, LVIS_SELECTED);
  EXPECT_EQ(ChooseListRow(Control(kDisks), 1), std::nullopt);
  EXPECT_EQ(dlg.log, (std::vector<std::string>{"disk 2 TB"}));
}

TEST_F(FormTest, ARowAUserCannotChooseIsRefused) {
  EXPECT_EQ(ChooseListRow(Control(kDisks), 4), "control 568 has no row 4 (it has 4)");
  EXPECT_EQ(ChooseListRow(Control(kDisks), -1), "control 568 has no row -1 (it has 4)");
  EXPECT_EQ(ChooseListRow(Control(kNote), 0), "control 564 is not a list view");
  Control(kDisks).SetEnabled(false);
  EXPECT_EQ(ChooseListRow(Control(kDisks), 1), "control 568 is disabled");
  dlg.m_disks.DeleteAllItems();
  // The list has to be enabled again, or the refusal would speak of the disabled control and not
  // of its missing row.
  Control(kDisks).SetEnabled(true);
  EXPECT_EQ(ChooseListRow(Control(kDisks), 0), "control 568 has no row 0 (it has 0)");
  EXPECT_TRUE(dlg.log.empty());
}

TEST_F(FormTest, AMenuCommandKeepsItsShortcutAndIsChosenByNumber) {
  const std::vector<MenuCommand>& commands = dlg.GetSafeHwnd()->MenuCommands();
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].shortcut, (MenuShortcut{FCONTROL | FSHIFT, 'T'}));
  EXPECT_EQ(ChooseMenuCommand(*dlg.GetSafeHwnd(), IDM_TEST_TOOL), std::nullopt);
  EXPECT_EQ(ChooseMenuCommand(*dlg.GetSafeHwnd(), IDM_TEST_TOOL + 1),
            "the window menu has no command 65");
  EXPECT_EQ(dlg.log, (std::vector<std::string>{"tool opened"}));
}

// The modifiers come out in a fixed order, Ctrl, Alt, Shift, then the key. A shortcut without a
// key has no text at all, even when a modifier is set.
TEST(MenuShortcut, IsShownAsTheClassicDesktopShowsIt) {
  const struct {
    MenuShortcut shortcut;
    const char* text;
  } cases[] = {
      {{FCONTROL | FSHIFT, 'P'}, "Ctrl+Shift+P"},
      {{FALT | FCONTROL, '4'}, "Ctrl+Alt+4"},
      {{FSHIFT | FALT | FCONTROL, 'Z'}, "Ctrl+Alt+Shift+Z"},
      {{FCONTROL, 0}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ShortcutText(c.shortcut), c.text);
}

// Two backends are alive here, the fixture's installed one and the form's own. The text must reach
// only the one given to the form before it was created. A CWnd without a window has nowhere to
// copy to and returns false.
TEST_F(FormTest, CopiedTextGoesToTheWindowsBackend) {
  HeadlessBackend own;
  CTestFormDlg other;
  other.SetBackend(own);
  ASSERT_TRUE(other.Create(IDD_TEST_FORM));
  EXPECT_TRUE(other.CopyTextToClipboard("Disk,Days\r\n1 TB,10\r\n"));
  EXPECT_EQ(own.m_clipboard, (std::vector<std::string>{"Disk,Days\r\n1 TB,10\r\n"}));
  EXPECT_TRUE(headless.backend.m_clipboard.empty());
  EXPECT_FALSE(CWnd().CopyTextToClipboard("x"));
}

// The filter is read as pairs of description and patterns split by bars, with a double bar at the
// end. Patterns joined by semicolons stay one string, the closing bars may be missing, and a
// filter holding nothing but bars gives no pairs.
TEST(FileDialog, ReadsItsFilterAsTheClassicDialogDoes) {
  const struct {
    const char* filter;
    std::vector<FileDialogRequest::Filter> filters;
  } cases[] = {
      {"CSV files (*.csv)|*.csv||", {{"CSV files (*.csv)", "*.csv"}}},
      {"Text|*.txt;*.csv|All files|*.*||", {{"Text", "*.txt;*.csv"}, {"All files", "*.*"}}},
      {"Unended|*.u", {{"Unended", "*.u"}}},
      {"", {}},
      {"||", {}},
  };
  for (const auto& c : cases) {
    const std::vector<FileDialogRequest::Filter> filters = FileDialogFilters(c.filter);
    // Fatal, because the loop below indexes both vectors by the size of one.
    ASSERT_EQ(filters.size(), c.filters.size()) << c.filter;
    for (std::size_t i = 0; i < filters.size(); ++i) {
      EXPECT_EQ(filters[i].description, c.filters[i].description) << c.filter;
      EXPECT_EQ(filters[i].patterns, c.filters[i].patterns) << c.filter;
    }
  }
}

// Only a dot in the last part of the path counts as an extension, with either kind of slash as
// separator. An empty default adds nothing, not even a dot.
TEST(FileDialog, ANameWithoutExtensionGetsTheDefaultOne) {
  const struct {
    const char* path;
    const char* extension;
    const char* result;
  } cases[] = {
      {"/tmp/plan", "csv", "/tmp/plan.csv"},
      {"/tmp/plan.txt", "csv", "/tmp/plan.txt"},
      {"/tmp/site.v2/plan", "csv", "/tmp/site.v2/plan.csv"},  // a dot in a folder
      {"C:\\Plans\\site", "csv", "C:\\Plans\\site.csv"},
      {"plan", "", "plan"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WithDefaultExtension(c.path, c.extension), c.result) << c.path;
  }
}

// The headless backend answers from its queue, first first, and an empty
// queue (or an empty answer) cancels.
TEST_F(FormTest, TheHeadlessFileDialogAnswersFromItsQueue) {
  // Three answers serve four dialogs: the first takes the path, the next two cancel on the missing
  // and the empty answer, and the fourth cancels because the queue has run out.
  headless.backend.fileDialogAnswers = {"/tmp/plan", std::nullopt, ""};
  CFileDialog save(FALSE, "csv", "site.csv", OFN_OVERWRITEPROMPT, "CSV files (*.csv)|*.csv||",
                   &dlg);
  EXPECT_EQ(save.DoModal(), IDOK);
  EXPECT_EQ(save.GetPathName(), "/tmp/plan.csv");
  EXPECT_EQ(save.GetFileName(), "plan.csv");
  // These dialogs name no parent, yet they use the same queue and record, as the count of four
  // requests below shows.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(CFileDialog(FALSE, "csv").DoModal(), IDCANCEL);

  ASSERT_EQ(headless.backend.m_fileDialogs.size(), 4u);
  const FileDialogRequest& asked = headless.backend.m_fileDialogs[0];
  EXPECT_TRUE(asked.save);
  EXPECT_EQ(asked.fileName, "site.csv");
  EXPECT_EQ(asked.defaultExtension, "csv");
  EXPECT_EQ(asked.flags, OFN_OVERWRITEPROMPT);
  EXPECT_EQ(asked.owner, dlg.GetSafeHwnd());
  ASSERT_EQ(asked.filters.size(), 1u);
  EXPECT_EQ(asked.filters[0].patterns, "*.csv");
  // Request gives what would be asked without showing a dialog; TRUE as the first argument makes
  // it an open dialog.
  EXPECT_FALSE(CFileDialog(TRUE).Request().save);
}

// Only the form's own backend has an answer queued. Had the dialog asked the installed one, its
// empty queue would have cancelled, so IDOK already shows which was asked.
TEST(FileDialog, IsAskedOfItsParentsBackend) {
  ScopedHeadlessBackend installed;
  HeadlessBackend own;
  own.fileDialogAnswers = {"/tmp/own.csv"};
  CTestFormDlg dlg;
  dlg.SetBackend(own);
  ASSERT_TRUE(dlg.Create(IDD_TEST_FORM));
  CFileDialog save(FALSE, "csv", "", OFN_OVERWRITEPROMPT, "", &dlg);
  EXPECT_EQ(save.DoModal(), IDOK);
  EXPECT_EQ(save.GetPathName(), "/tmp/own.csv");
  EXPECT_TRUE(installed.backend.m_fileDialogs.empty());
}

}  // namespace
