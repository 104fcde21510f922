// Edit fields, list views, modeless dialogs, the file dialog, the clipboard
// and the window menu's shortcuts on the Qt backend: each change a user or an
// assistive tool makes reaches the layer as one user action, the program's
// own changes reach the widgets without notifying, and a modeless dialog
// lives beside its owner without ending it.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <string>
#include <vector>

#include "framework/dialog.h"
#include "framework/user_actions.h"
#include "tests/qt/qt_fixture.h"

namespace {

constexpr int kFormDialog = 550;
constexpr int kHoursLabel = 551;
constexpr int kHours = 552;
constexpr int kNoteLabel = 553;
constexpr int kNote = 554;
constexpr int kDisksLabel = 555;
constexpr int kDisks = 556;
constexpr int kSave = 557;
constexpr int kToolDialog = 560;
constexpr int kToolField = 561;
constexpr UINT kOpenTool = 0x0040;

constexpr DWORD kField = ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kLabel = SS_LEFT | WS_VISIBLE;

constexpr ControlTemplate kFormControls[] = {
    {ControlKind::Static, kHoursLabel, "&Hours a day", 7, 9, 50, 8, kLabel},
    {ControlKind::Edit, kHours, nullptr, 60, 7, 30, 12, kField | ES_NUMBER},
    {ControlKind::Static, kNoteLabel, "Note", 7, 25, 50, 8, kLabel},
    {ControlKind::Edit, kNote, nullptr, 60, 23, 80, 12, kField},
    {ControlKind::Static, kDisksLabel, "Disk sizes", 7, 40, 60, 8, kLabel},
    {ControlKind::ListView, kDisks, nullptr, 7, 50, 150, 70,
     LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::PushButton, kSave, "Save...", 7, 126, 50, 14, WS_TABSTOP | WS_VISIBLE},
    {ControlKind::PushButton, IDOK, "Close", 107, 126, 50, 14,
     BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
};
constexpr ControlTemplate kToolControls[] = {
    {ControlKind::Edit, kToolField, nullptr, 7, 7, 60, 12, kField},
    {ControlKind::PushButton, IDCANCEL, "Close", 7, 26, 50, 14, WS_TABSTOP | WS_VISIBLE},
};
constexpr DWORD kPopup = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT;
constexpr DialogTemplate kTemplates[] = {
    {kFormDialog, 164, 146, "Form", "MS Shell Dlg", 8, kPopup | WS_VISIBLE, 0, kFormControls},
    {kToolDialog, 100, 46, "Tool", "MS Shell Dlg", 8, kPopup, 0, kToolControls},
};
const ResourceModule kControlResources{kTemplates};

std::string Std(const QString& text) {
  return text.toStdString();
}

class CToolDlg : public CDialogEx {
 public:
  CToolDlg() : CDialogEx(kToolDialog, kControlResources) {}
  std::vector<std::string>* log = nullptr;
  bool destroyOnClose = false;

 protected:
  void OnCancel() override {
    if (destroyOnClose) {
      DestroyWindow();
    } else {
      CDialogEx::OnCancel();
    }
  }
  void OnField() { log->push_back("tool " + GetSafeHwnd()->FindChild(kToolField)->Text()); }
  DECLARE_MESSAGE_MAP()
};

const MessageMap* CToolDlg::GetThisMessageMap() {
  static constexpr MessageMapEntry entries[] = {
      MapCommand<&CToolDlg::OnField>(EN_CHANGE, kToolField),
  };
  static constexpr MessageMap map{&CDialogEx::GetThisMessageMap, entries};
  return &map;
}
const MessageMap* CToolDlg::GetMessageMap() const {
  return GetThisMessageMap();
}

class CFormDlg : public CDialogEx {
 public:
  CFormDlg() : CDialogEx(kFormDialog, kControlResources) { m_tool.log = &log; }

  std::vector<std::string> log;
  CEdit m_hours;
  CEdit m_note;
  CListCtrl m_disks;
  CToolDlg m_tool;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, kHours, m_hours);
    DDX_Control(pDX, kNote, m_note);
    DDX_Control(pDX, kDisks, m_disks);
  }
  BOOL OnInitDialog() override {
    CDialogEx::OnInitDialog();
    m_hours.SetWindowText("24");
    m_disks.InsertColumn(0, "Disk", LVCFMT_LEFT, 80);
    m_disks.InsertColumn(1, "Days", LVCFMT_RIGHT);
    for (const char* disk : {"1 TB", "2 TB", "4 TB", "8 TB"}) {
      const int row = m_disks.InsertItem(m_disks.GetItemCount(), disk);
      m_disks.SetItemText(row, 1, std::to_string(7 << row));
    }
    m_disks.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    AddWindowMenuCommand(kOpenTool, "&Tool...", MenuShortcut{FCONTROL | FSHIFT, 'T'});
    return TRUE;
  }
  void OnHours() { log.push_back("hours " + m_hours.GetWindowText()); }
  void OnNote() { log.push_back("note " + m_note.GetWindowText()); }
  void OnDisk(NMHDR* header, LRESULT*) {
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
    if ((change->uNewState & LVIS_SELECTED) != 0) {
      log.push_back("disk " + m_disks.GetItemText(change->iItem, 0));
    }
  }
  void OnSysCommand(UINT id, LPARAM lParam) {
    if (id != kOpenTool) {
      CDialogEx::OnSysCommand(id, lParam);
      return;
    }
    if (m_tool.GetSafeHwnd() == nullptr) m_tool.Create(kToolDialog, this);
    m_tool.ShowWindow(SW_SHOW);
  }
  void OnSave() {
    CFileDialog save(FALSE, "csv", "plan.csv", OFN_OVERWRITEPROMPT, "CSV files (*.csv)|*.csv||",
                     this);
    log.push_back(save.DoModal() == IDOK ? "saved " + save.GetPathName() : "cancelled");
  }

  DECLARE_MESSAGE_MAP()
};

const MessageMap* CFormDlg::GetThisMessageMap() {
  static constexpr MessageMapEntry entries[] = {
      MapCommand<&CFormDlg::OnHours>(EN_CHANGE, kHours),
      MapCommand<&CFormDlg::OnNote>(EN_CHANGE, kNote),
      MapNotify<&CFormDlg::OnDisk>(LVN_ITEMCHANGED, kDisks),
      MapMessage<&CFormDlg::OnSysCommand>(WM_SYSCOMMAND),
      MapCommand<&CFormDlg::OnSave>(BN_CLICKED, kSave),
  };
  static constexpr MessageMap map{&CDialogEx::GetThisMessageMap, entries};
  return &map;
}
const MessageMap* CFormDlg::GetMessageMap() const {
  return GetThisMessageMap();
}

class QtFieldsAndLists : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dlg.Create(kFormDialog)); }
  Window& Control(int id) { return *dlg.GetSafeHwnd()->FindChild(id); }
  QLineEdit* Field(int id) { return qobject_cast<QLineEdit*>(WidgetOf(Control(id))); }
  QTableWidget* Table() { return qobject_cast<QTableWidget*>(WidgetOf(Control(kDisks))); }
  std::vector<int> SelectedRows() {
    std::vector<int> rows;
    for (const QModelIndex& index : Table()->selectionModel()->selectedRows()) {
      rows.push_back(index.row());
    }
    return rows;
  }
  void ClickRow(int row) {
    const QRect cell = Table()->visualRect(Table()->model()->index(row, 1));
    QTest::mouseClick(Table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
  }

  ScopedQtBackend qt;
  CFormDlg dlg;
};

TEST_F(QtFieldsAndLists, AFieldShowsTheLayersTextAndTypingIsOneActionAKey) {
  QLineEdit* hours = Field(kHours);
  ASSERT_NE(hours, nullptr);
  EXPECT_EQ(Std(hours->text()), "24");
  EXPECT_TRUE(hours->hasFrame());
  hours->selectAll();
  QTest::keyClicks(hours, "12");
  EXPECT_EQ(dlg.log, (std::vector<std::string>{"hours 1", "hours 12"}));
  EXPECT_EQ(dlg.m_hours.GetWindowText(), "12");

  dlg.log.clear();
  dlg.m_hours.SetWindowText("6");  // from code: shown, not notified
  EXPECT_EQ(Std(hours->text()), "6");
  QTest::keyClicks(hours, "x-");  // a number-only field takes no other key
  EXPECT_EQ(Std(hours->text()), "6");
  EXPECT_TRUE(dlg.log.empty());
}

TEST_F(QtFieldsAndLists, TheLimitHoldsBackTheKeys) {
  dlg.m_note.SetLimitText(3);
  EXPECT_EQ(Field(kNote)->maxLength(), 3);
  QTest::keyClicks(Field(kNote), "abcd");
  EXPECT_EQ(dlg.m_note.GetWindowText(), "abc");
  EXPECT_EQ(dlg.log, (std::vector<std::string>{"note a", "note ab", "note abc"}));
}

// An assistive tool sets a field's text as a whole, past the keys' checks:
// the layer takes it once, or refuses it and the field shows the text again.
TEST_F(QtFieldsAndLists, AnAssistiveToolsTextIsOneActionOrIsRefused) {
  QAccessibleInterface* note = QAccessible::queryAccessibleInterface(Field(kNote));
  ASSERT_NE(note, nullptr);
  ASSERT_NE(note->editableTextInterface(), nullptr);
  note->editableTextInterface()->insertText(0, QStringLiteral("night"));
  EXPECT_EQ(dlg.m_note.GetWindowText(), "night");

  QAccessibleInterface* hours = QAccessible::queryAccessibleInterface(Field(kHours));
  hours->editableTextInterface()->replaceText(0, 2, QStringLiteral("1a"));
  EXPECT_EQ(dlg.m_hours.GetWindowText(), "24");
  EXPECT_EQ(Std(Field(kHours)->text()), "24");
  EXPECT_EQ(dlg.log, (std::vector<std::string>{"note night"}));
}

TEST_F(QtFieldsAndLists, AFieldAndAListTellAScreenReaderTheirLabels) {
  QAccessibleInterface* hours = QAccessible::queryAccessibleInterface(Field(kHours));
  EXPECT_EQ(hours->role(), QAccessible::EditableText);
  EXPECT_EQ(Std(hours->text(QAccessible::Name)), "Hours a day");
  EXPECT_EQ(qobject_cast<QLabel*>(WidgetOf(Control(kHoursLabel)))->buddy(), Field(kHours));

  QAccessibleInterface* disks = QAccessible::queryAccessibleInterface(Table());
  EXPECT_EQ(disks->role(), QAccessible::Table);
  EXPECT_EQ(Std(disks->text(QAccessible::Name)), "Disk sizes");
  QAccessibleTableInterface* table = disks->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->columnCount(), 2);
  EXPECT_EQ(Std(table->columnDescription(0)), "Disk");
  EXPECT_EQ(Std(table->columnDescription(1)), "Days");
  EXPECT_EQ(Std(table->cellAt(2, 1)->text(QAccessible::Name)), "28");
}

TEST_F(QtFieldsAndLists, AListViewShowsTheLayersColumnsRowsAndChoice) {
  QTableWidget* table = Table();
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->columnCount(), 2);
  EXPECT_EQ(Std(table->horizontalHeaderItem(1)->text()), "Days");
  EXPECT_EQ(table->columnWidth(0), 80);
  EXPECT_EQ(table->horizontalHeaderItem(1)->textAlignment() & Qt::AlignHorizontal_Mask,
            Qt::AlignRight);
  ASSERT_EQ(table->rowCount(), 4);
  EXPECT_EQ(Std(table->item(3, 0)->text()), "8 TB");
  EXPECT_EQ(Std(table->item(3, 1)->text()), "56");
  EXPECT_EQ(table->editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_FALSE(table->item(0, 0)->flags() & Qt::ItemIsEditable);
  EXPECT_EQ(SelectedRows(), (std::vector<int>{1}));

  dlg.m_disks.SetItemText(0, 1, "6");
  dlg.m_disks.InsertItem(0, "500 GB");
  dlg.m_disks.DeleteItem(4);
  EXPECT_EQ(table->rowCount(), 4);
  EXPECT_EQ(Std(table->item(0, 0)->text()), "500 GB");
  EXPECT_EQ(Std(table->item(1, 1)->text()), "6");
  EXPECT_EQ(Std(table->item(0, 1)->text()), "");
  EXPECT_EQ(SelectedRows(), (std::vector<int>{2}));  // "2 TB", still chosen
  dlg.m_disks.SetItemState(-1, 0, LVIS_SELECTED);
  EXPECT_TRUE(SelectedRows().empty());
  EXPECT_TRUE(dlg.log.empty());
}

TEST_F(QtFieldsAndLists, ARowChosenByMouseKeysOrAnAssistiveToolIsOneAction) {
  ClickRow(3);
  EXPECT_EQ(dlg.m_disks.GetNextItem(-1, LVNI_SELECTED), 3);
  ClickRow(3);  // chosen already
  Table()->setFocus();
  QTest::keyClick(Table(), Qt::Key_Up);
  QAccessible::queryAccessibleInterface(Table())->tableInterface()->selectRow(0);
  EXPECT_EQ(dlg.log, (std::vector<std::string>{"disk 8 TB", "disk 4 TB", "disk 1 TB"}));
  EXPECT_EQ(SelectedRows(), (std::vector<int>{0}));

  // Ctrl and a click would take the choice away; a row stays chosen.
  const QRect cell = Table()->visualRect(Table()->model()->index(0, 0));
  QTest::mouseClick(Table()->viewport(), Qt::LeftButton, Qt::ControlModifier, cell.center());
  QApplication::processEvents();  // the view shows the choice again once the click is done
  EXPECT_EQ(SelectedRows(), (std::vector<int>{0}));
  EXPECT_EQ(dlg.m_disks.GetNextItem(-1, LVNI_SELECTED), 0);
  EXPECT_EQ(dlg.log.size(), 3u);

  Control(kDisks).SetEnabled(false);
  ClickRow(2);
  EXPECT_EQ(dlg.m_disks.GetNextItem(-1, LVNI_SELECTED), 0);
}

TEST_F(QtFieldsAndLists, TabLeavesTheListForTheNextControl) {
  QWidget* window = WidgetOf(*dlg.GetSafeHwnd());
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  Table()->setFocus();
  QTest::keyClick(Table(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), WidgetOf(Control(kSave)));
}

TEST_F(QtFieldsAndLists, CopiedTextIsOnTheClipboard) {
  EXPECT_TRUE(dlg.CopyTextToClipboard("Disk,Days\n1 TB,7\n"));
  EXPECT_EQ(Std(QGuiApplication::clipboard()->text()), "Disk,Days\n1 TB,7\n");
}

// The tool opens beside the form, takes its input while the form's modal
// loop runs, and closes (or goes) without ending the form.
struct ToolClose {
  const char* name;
  bool destroyOnClose;
  void (*close)(QWidget* tool);
};

void PrintTo(const ToolClose& close, std::ostream* out) {
  *out << close.name;
}

// A window's shortcuts work while it is the active window.
bool Activated(QWidget* window) {
  if (QApplication::activeWindow() == window) return true;
  window->activateWindow();
  return false;
}

class QtModeless : public ::testing::TestWithParam<ToolClose> {
 protected:
  ScopedQtBackend qt;
};

TEST_P(QtModeless, ClosingTheToolLeavesTheFormRunning) {
  CFormDlg dlg;
  dlg.m_tool.destroyOnClose = GetParam().destroyOnClose;
  QWidget* form = nullptr;
  QRect formFrame;
  QRect toolFrame;
  bool modal = true;
  bool transient = false;
  bool formStayed = false;
  UserScript user({
      [&] {
        form = TopLevelTitled(QStringLiteral("Form"));
        if (form == nullptr || !Activated(form)) return false;
        QTest::keyClick(form, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
        return true;
      },
      [&] {
        QWidget* tool = TopLevelTitled(QStringLiteral("Tool"));
        if (tool == nullptr) return false;
        modal = tool->isModal();
        transient = tool->windowHandle()->transientParent() == form->windowHandle();
        formFrame = form->frameGeometry();
        toolFrame = tool->frameGeometry();
        auto* field = tool->findChild<QLineEdit*>();
        field->setFocus();
        QTest::keyClicks(field, "ok");
        GetParam().close(tool);
        return true;
      },
      [&] {
        if (TopLevelTitled(QStringLiteral("Tool")) != nullptr) return false;
        formStayed = form->isVisible() && !dlg.IsEnded();
        return true;
      },
      [&] {
        if (!Activated(form)) return false;
        QTest::keyClick(form, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);  // again
        return true;
      },
      [&] {
        QWidget* tool = TopLevelTitled(QStringLiteral("Tool"));
        if (tool == nullptr) return false;
        QTest::keyClick(tool->findChild<QLineEdit*>(), Qt::Key_A);
        form->close();
        return true;
      },
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(user.Finished());
  EXPECT_FALSE(modal);
  EXPECT_TRUE(transient);
  EXPECT_TRUE(formStayed);
  // Beside the form where the screen has room for both, level with it.
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  if (formFrame.right() + toolFrame.width() + 8 < room.right()) {
    EXPECT_GT(toolFrame.left(), formFrame.right()) << "the tool is not beside the form";
    EXPECT_EQ(toolFrame.top(), formFrame.top());
  }
  // A tool made anew starts empty; one only hidden kept its text.
  const std::string last = GetParam().destroyOnClose ? "tool a" : "tool oka";
  EXPECT_EQ(dlg.log, (std::vector<std::string>{"tool o", "tool ok", last}));
  EXPECT_EQ(dlg.m_tool.GetSafeHwnd(), nullptr);  // gone with the form
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(TopLevelTitled(QStringLiteral("Tool")), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, QtModeless,
    ::testing::Values(ToolClose{"CloseBoxHides", false, [](QWidget* tool) { tool->close(); }},
                      ToolClose{"EscapeHides", false,
                                [](QWidget* tool) {
                                  QTest::keyClick(tool->findChild<QLineEdit*>(), Qt::Key_Escape);
                                }},
                      ToolClose{"CloseButtonDestroys", true,
                                [](QWidget* tool) {
                                  QTest::mouseClick(tool->findChild<QPushButton*>(),
                                                    Qt::LeftButton);
                                }},
                      ToolClose{"CloseBoxDestroys", true, [](QWidget* tool) { tool->close(); }},
                      ToolClose{"EscapeDestroys", true,
                                [](QWidget* tool) {
                                  QTest::keyClick(tool->findChild<QLineEdit*>(), Qt::Key_Escape);
                                }}),
    [](const ::testing::TestParamInfo<ToolClose>& info) { return info.param.name; });

TEST(QtWindowMenu, ShowsTheShortcutBesideTheCommand) {
  ScopedQtBackend qt;
  CFormDlg dlg;
  ASSERT_TRUE(dlg.Create(kFormDialog));
  QString shortcut;
  bool shown = false;
  UserScript user({[&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr || !menu->isVisible()) return false;
    const QAction* entry = menu->actions().front();
    shortcut = entry->shortcut().toString(QKeySequence::NativeText);
    shown = entry->isShortcutVisibleInContextMenu();
    menu->close();
    return true;
  }});
  QWidget* form = WidgetOf(*dlg.GetSafeHwnd());
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  QTest::keyClick(form, Qt::Key_F10, Qt::ShiftModifier);  // returns once the menu closed
  EXPECT_TRUE(user.Finished());
  EXPECT_EQ(Std(shortcut), "Ctrl+Shift+T");
  EXPECT_TRUE(shown);
  EXPECT_EQ(dlg.m_tool.GetSafeHwnd(), nullptr);
}

// The form's Save opens the desktop's file dialog over the form, as the
// program asked for it.
TEST(QtFileDialog, AsksForAFileAndAddsTheExtension) {
  ScopedQtBackend qt;
  CFormDlg dlg;
  ASSERT_TRUE(dlg.Create(kFormDialog));
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QStringList filters;
  QString suffix;
  QString offered;
  bool saving = false;
  UserScript user({
      [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) return false;
        filters = dialog->nameFilters();
        suffix = dialog->defaultSuffix();
        saving = dialog->acceptMode() == QFileDialog::AcceptSave;
        offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        dialog->setDirectory(folder.path());
        // Typed as a user types it: the name field has the focus.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name == nullptr) return false;
        name->setText(QStringLiteral("site"));
        static_cast<QDialog*>(dialog)->accept();  // as its Save button does
        return true;
      },
      [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) return false;
        dialog->reject();
        return true;
      },
  });
  QPushButton* save = qobject_cast<QPushButton*>(WidgetOf(*dlg.GetSafeHwnd()->FindChild(kSave)));
  QTest::mouseClick(save, Qt::LeftButton);
  QTest::mouseClick(save, Qt::LeftButton);
  EXPECT_TRUE(user.Finished());
  EXPECT_TRUE(saving);
  EXPECT_EQ(filters, QStringList{QStringLiteral("CSV files (*.csv)")});
  EXPECT_EQ(Std(suffix), "csv");
  EXPECT_EQ(Std(offered), "plan.csv");
  EXPECT_EQ(dlg.log, (std::vector<std::string>{
                         "saved " + Std(QDir(folder.path()).filePath(QStringLiteral("site.csv"))),
                         "cancelled"}));
}

}  // namespace
