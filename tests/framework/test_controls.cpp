// The layer's edit fields and list views, the window menu's commands and
// shortcuts, the clipboard and the file dialog, on a template of the test's
// own: what code sets notifies nothing, what a user does notifies once, and
// what a user could not do is refused and changes nothing.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/dialog.h"
#include "framework/headless/headless_backend.h"
#include "framework/user_actions.h"

namespace {

constexpr int kFormDialog = 520;
constexpr int kPlainField = 521;
constexpr int kNumberField = 522;
constexpr int kReadOnlyField = 523;
constexpr int kRows = 524;
constexpr int kButton = 525;
constexpr UINT kCommand = 0x0020;

constexpr DWORD kField = ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kReport =
    LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP | WS_VISIBLE;

constexpr ControlTemplate kFormControls[] = {
    {ControlKind::Edit, kPlainField, nullptr, 10, 10, 60, 12, kField},
    {ControlKind::Edit, kNumberField, nullptr, 10, 26, 30, 12, kField | ES_NUMBER},
    {ControlKind::Edit, kReadOnlyField, nullptr, 10, 42, 60, 12, kField | ES_READONLY},
    {ControlKind::ListView, kRows, nullptr, 10, 58, 100, 60, kReport},
    {ControlKind::PushButton, kButton, "Save", 10, 122, 40, 14, WS_TABSTOP | WS_VISIBLE},
};
constexpr DialogTemplate kFormTemplates[] = {
    {kFormDialog, 120, 140, "Form", "MS Shell Dlg", 8, WS_POPUP | WS_VISIBLE | WS_CAPTION, 0,
     kFormControls},
};
const ResourceModule kFormResources{kFormTemplates};

// Notes every notification with what the control held then.
class CFormDlg : public CDialogEx {
 public:
  CFormDlg() : CDialogEx(kFormDialog, kFormResources) {}

  std::vector<std::string> log;
  CEdit m_plain;
  CEdit m_number;
  CListCtrl m_rows;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, kPlainField, m_plain);
    DDX_Control(pDX, kNumberField, m_number);
    DDX_Control(pDX, kRows, m_rows);
  }
  BOOL OnInitDialog() override {
    CDialogEx::OnInitDialog();
    m_rows.InsertColumn(0, "Disk", LVCFMT_LEFT, 60);
    m_rows.InsertColumn(1, "Days", LVCFMT_RIGHT);
    for (const char* disk : {"1 TB", "2 TB", "4 TB"}) {
      const int row = m_rows.InsertItem(m_rows.GetItemCount(), disk);
      m_rows.SetItemText(row, 1, std::to_string(row * 10));
      m_rows.SetItemData(row, 100 + static_cast<DWORD_PTR>(row));
    }
    m_plain.SetWindowText("start");  // from code: no notification
    m_number.SetWindowText("30");
    m_rows.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    AddWindowMenuCommand(kCommand, "&Plan...", MenuShortcut{FCONTROL | FSHIFT, 'P'});
    return TRUE;
  }
  void OnFieldChange(int id) {
    log.push_back("change " + std::to_string(id) + " \"" + GetSafeHwnd()->FindChild(id)->Text() +
                  "\"");
  }
  void OnRowChange(NMHDR* header, LRESULT*) {
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
    log.push_back("row " + std::to_string(change->iItem) + " " + std::to_string(change->uOldState) +
                  "->" + std::to_string(change->uNewState) + " data " +
                  std::to_string(change->lParam) + " chosen " +
                  std::to_string(m_rows.GetNextItem(-1, LVNI_SELECTED)));
  }
  void OnSysCommand(UINT id, LPARAM) { log.push_back("command " + std::to_string(id)); }

  DECLARE_MESSAGE_MAP()
};

const MessageMap* CFormDlg::GetThisMessageMap() {
  static constexpr MessageMapEntry entries[] = {
      MapCommandRange<&CFormDlg::OnFieldChange>(EN_CHANGE, kPlainField, kReadOnlyField),
      MapNotify<&CFormDlg::OnRowChange>(LVN_ITEMCHANGED, kRows),
      MapMessage<&CFormDlg::OnSysCommand>(WM_SYSCOMMAND),
  };
  static constexpr MessageMap map{&CDialogEx::GetThisMessageMap, entries};
  return &map;
}
const MessageMap* CFormDlg::GetMessageMap() const {
  return GetThisMessageMap();
}

class FormTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dlg.Create(kFormDialog)); }
  Window& Control(int id) { return *dlg.GetSafeHwnd()->FindChild(id); }

  ScopedHeadlessBackend headless;
  CFormDlg dlg;
};

TEST_F(FormTest, TemplatesMakeEditFieldsAndListViews) {
  EXPECT_EQ(Control(kPlainField).Kind(), WindowKind::Edit);
  EXPECT_EQ(Control(kRows).Kind(), WindowKind::ListView);
  EXPECT_EQ(Control(kNumberField).Style() & ES_NUMBER, ES_NUMBER);
  // 8-point base units are 6 x 13.
  EXPECT_EQ(Control(kRows).Geometry(), (Rect{15, 94, 165, 192}));
}

TEST_F(FormTest, WhatCodeSetsNotifiesNothing) {
  EXPECT_EQ(dlg.m_plain.GetWindowText(), "start");
  EXPECT_EQ(dlg.m_rows.GetNextItem(-1, LVNI_SELECTED), 0);
  dlg.m_rows.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
  dlg.m_number.SetWindowText("12");
  EXPECT_TRUE(dlg.log.empty());
}

// One typing action per case, on a fresh form; `limit` 0 keeps the default.
struct TypingCase {
  const char* name;
  int field;
  UINT limit;
  const char* text;
  std::optional<std::string> refusal;
};

const TypingCase kTypingCases[] = {
    {"PlainText", kPlainField, 0, "hello, world", std::nullopt},
    {"Emptied", kPlainField, 0, "", std::nullopt},
    {"Digits", kNumberField, 0, "0365", std::nullopt},
    {"NumberFieldEmptied", kNumberField, 0, "", std::nullopt},
    {"LetterInNumberField", kNumberField, 0, "12a", "control 522 takes digits only"},
    {"SignInNumberField", kNumberField, 0, "-3", "control 522 takes digits only"},
    {"ReadOnly", kReadOnlyField, 0, "x", "control 523 is read-only"},
    {"LineBreak", kPlainField, 0, "a\nb", "control 521 takes one line"},
    {"AtTheLimit", kPlainField, 4, "abcd", std::nullopt},
    {"OverTheLimit", kPlainField, 4, "abcde", "control 521 takes at most 4 characters"},
    // The limit counts what the desktop counts: an accented letter is one
    // unit (two bytes here), a letter beyond the first 65536 two.
    {"AccentsCountOnce", kPlainField, 4, "\u00e9\u00e9\u00e9\u00e9", std::nullopt},
    {"FarLettersCountTwice", kPlainField, 4, "\U0001F600\U0001F600a",
     "control 521 takes at most 4 characters"},
};

TEST(EditField, TypingReplacesTheTextAndNotifiesOnce) {
  for (const TypingCase& c : kTypingCases) {
    SCOPED_TRACE(c.name);
    ScopedHeadlessBackend headless;
    CFormDlg dlg;
    ASSERT_TRUE(dlg.Create(kFormDialog));
    Window& field = *dlg.GetSafeHwnd()->FindChild(c.field);
    if (c.limit != 0) field.SetTextLimit(c.limit);
    const std::string before = field.Text();
    EXPECT_EQ(TypeText(field, c.text), c.refusal);
    if (c.refusal) {
      EXPECT_EQ(field.Text(), before);
      EXPECT_TRUE(dlg.log.empty());
    } else {
      EXPECT_EQ(field.Text(), c.text);
      EXPECT_EQ(dlg.log, (std::vector<std::string>{"change " + std::to_string(c.field) + " \"" +
                                                   c.text + "\""}));
    }
  }
}

TEST_F(FormTest, TypingTheTextAlreadyThereChangesNothing) {
  EXPECT_EQ(TypeText(Control(kPlainField), "start"), std::nullopt);
  EXPECT_TRUE(dlg.log.empty());
}

TEST_F(FormTest, AFieldAUserCannotReachTakesNoTyping) {
  Control(kPlainField).SetEnabled(false);
  EXPECT_EQ(TypeText(Control(kPlainField), "x"), "control 521 is disabled");
  Control(kNumberField).SetVisible(false);
  EXPECT_EQ(TypeText(Control(kNumberField), "1"), "control 522 is not visible");
  EXPECT_EQ(TypeText(Control(kButton), "x"), "control 525 is not an edit field");
  EXPECT_EQ(Control(kPlainField).Text(), "start");
  EXPECT_TRUE(dlg.log.empty());
}

// The limit holds back the user, never the program.
TEST_F(FormTest, TheLimitHoldsBackTypingOnly) {
  EXPECT_EQ(dlg.m_plain.GetLimitText(), 32767u);
  dlg.m_plain.SetLimitText(3);
  EXPECT_EQ(dlg.m_plain.GetLimitText(), 3u);
  dlg.m_plain.SetWindowText("longer than three");
  EXPECT_EQ(dlg.m_plain.GetWindowText(), "longer than three");
  EXPECT_EQ(TypeText(Control(kPlainField), "abcd"), "control 521 takes at most 3 characters");
  dlg.m_plain.SetLimitText(0);
  EXPECT_EQ(dlg.m_plain.GetLimitText(), 0x7FFFFFFEu);
}

TEST_F(FormTest, ListViewKeepsColumnsRowsAndTexts) {
  CListCtrl& rows = dlg.m_rows;
  EXPECT_EQ(rows.GetColumnCount(), 2);
  EXPECT_EQ(rows.GetColumnHeading(1), "Days");
  EXPECT_EQ(rows.GetColumnWidth(0), 60);
  EXPECT_EQ(rows.GetColumnWidth(1), -1);
  EXPECT_EQ(rows.GetColumnHeading(2), "");
  EXPECT_EQ(rows.GetItemCount(), 3);
  EXPECT_EQ(rows.GetItemText(2, 0), "4 TB");
  EXPECT_EQ(rows.GetItemText(2, 1), "20");
  EXPECT_EQ(rows.GetItemData(1), 101u);

  EXPECT_FALSE(rows.SetItemText(3, 0, "x"));
  EXPECT_FALSE(rows.SetItemText(0, 2, "x"));
  EXPECT_FALSE(rows.SetItemText(-1, 0, "x"));
  EXPECT_EQ(rows.GetItemText(0, 5), "");
  EXPECT_EQ(rows.GetItemText(7, 0), "");
  EXPECT_EQ(rows.GetItemData(7), 0u);

  // A position past the end appends.
  EXPECT_EQ(rows.InsertItem(99, "8 TB"), 3);
  EXPECT_EQ(rows.InsertItem(-1, "x"), -1);
  EXPECT_EQ(rows.GetItemText(3, 1), "");
  EXPECT_EQ(rows.InsertColumn(9, "Hours"), 2);
  EXPECT_EQ(rows.GetItemText(3, 0), "8 TB");
  EXPECT_TRUE(rows.SetItemText(3, 2, "48"));
  EXPECT_EQ(rows.GetItemText(3, 2), "48");
}

// The selected row stays the same row while rows come and go before it.
TEST_F(FormTest, TheSelectionFollowsItsRow) {
  CListCtrl& rows = dlg.m_rows;
  rows.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
  EXPECT_EQ(rows.GetItemState(0, LVIS_SELECTED), 0u);  // one row at a time
  EXPECT_EQ(rows.GetItemState(1, LVIS_SELECTED), LVIS_SELECTED);
  rows.InsertItem(0, "500 GB");
  EXPECT_EQ(rows.GetNextItem(-1, LVNI_SELECTED), 2);
  EXPECT_EQ(rows.GetNextItem(2, LVNI_SELECTED), -1);
  EXPECT_EQ(rows.GetNextItem(0, LVNI_ALL), 1);
  EXPECT_TRUE(rows.DeleteItem(0));
  EXPECT_EQ(rows.GetNextItem(-1, LVNI_SELECTED), 1);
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
  EXPECT_TRUE(dlg.log.empty());
}

TEST_F(FormTest, ChoosingARowTellsOfTheRowLeftAndTheRowChosen) {
  EXPECT_EQ(ChooseListRow(Control(kRows), 2), std::nullopt);
  EXPECT_EQ(ChooseListRow(Control(kRows), 2), std::nullopt);  // chosen already: nothing
  // Both records come once the selection has moved.
  EXPECT_EQ(dlg.log, (std::vector<std::string>{"row 0 2->0 data 100 chosen 2",
                                               "row 2 0->2 data 102 chosen 2"}));

  dlg.log.clear();
  dlg.m_rows.SetItemState(-1, 0, LVIS_SELECTED);
  EXPECT_EQ(ChooseListRow(Control(kRows), 1), std::nullopt);
  EXPECT_EQ(dlg.log, (std::vector<std::string>{"row 1 0->2 data 101 chosen 1"}));
}

TEST_F(FormTest, ARowAUserCannotChooseIsRefused) {
  EXPECT_EQ(ChooseListRow(Control(kRows), 3), "control 524 has no row 3 (it has 3)");
  EXPECT_EQ(ChooseListRow(Control(kRows), -1), "control 524 has no row -1 (it has 3)");
  EXPECT_EQ(ChooseListRow(Control(kPlainField), 0), "control 521 is not a list view");
  Control(kRows).SetEnabled(false);
  EXPECT_EQ(ChooseListRow(Control(kRows), 1), "control 524 is disabled");
  dlg.m_rows.DeleteAllItems();
  Control(kRows).SetEnabled(true);
  EXPECT_EQ(ChooseListRow(Control(kRows), 0), "control 524 has no row 0 (it has 0)");
  EXPECT_TRUE(dlg.log.empty());
}

TEST_F(FormTest, AMenuCommandKeepsItsShortcutAndIsChosenByNumber) {
  const std::vector<MenuCommand>& commands = dlg.GetSafeHwnd()->MenuCommands();
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].shortcut, (MenuShortcut{FCONTROL | FSHIFT, 'P'}));
  EXPECT_EQ(ChooseMenuCommand(*dlg.GetSafeHwnd(), kCommand), std::nullopt);
  EXPECT_EQ(ChooseMenuCommand(*dlg.GetSafeHwnd(), kCommand + 1),
            "the window menu has no command 33");
  EXPECT_EQ(dlg.log, (std::vector<std::string>{"command 32"}));
}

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

TEST_F(FormTest, CopiedTextGoesToTheWindowsBackend) {
  HeadlessBackend own;
  CFormDlg other;
  other.SetBackend(own);
  ASSERT_TRUE(other.Create(kFormDialog));
  EXPECT_TRUE(other.CopyTextToClipboard("Disk,Days\r\n1 TB,10\r\n"));
  EXPECT_EQ(own.m_clipboard, (std::vector<std::string>{"Disk,Days\r\n1 TB,10\r\n"}));
  EXPECT_TRUE(headless.backend.m_clipboard.empty());
  EXPECT_FALSE(CWnd().CopyTextToClipboard("x"));
}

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
    ASSERT_EQ(filters.size(), c.filters.size()) << c.filter;
    for (std::size_t i = 0; i < filters.size(); ++i) {
      EXPECT_EQ(filters[i].description, c.filters[i].description) << c.filter;
      EXPECT_EQ(filters[i].patterns, c.filters[i].patterns) << c.filter;
    }
  }
}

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
  headless.backend.fileDialogAnswers = {"/tmp/plan", std::nullopt, ""};
  CFileDialog save(FALSE, "csv", "site.csv", OFN_OVERWRITEPROMPT, "CSV files (*.csv)|*.csv||",
                   &dlg);
  EXPECT_EQ(save.DoModal(), IDOK);
  EXPECT_EQ(save.GetPathName(), "/tmp/plan.csv");
  EXPECT_EQ(save.GetFileName(), "plan.csv");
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
  EXPECT_FALSE(CFileDialog(TRUE).Request().save);
}

TEST(FileDialog, IsAskedOfItsParentsBackend) {
  ScopedHeadlessBackend installed;
  HeadlessBackend own;
  own.fileDialogAnswers = {"/tmp/own.csv"};
  CFormDlg dlg;
  dlg.SetBackend(own);
  ASSERT_TRUE(dlg.Create(kFormDialog));
  CFileDialog save(FALSE, "csv", "", OFN_OVERWRITEPROMPT, "", &dlg);
  EXPECT_EQ(save.DoModal(), IDOK);
  EXPECT_EQ(save.GetPathName(), "/tmp/own.csv");
  EXPECT_TRUE(installed.backend.m_fileDialogs.empty());
}

}  // namespace
