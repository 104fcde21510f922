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
#include "tests/support/tool_dialogs.h"

namespace {

// Acts on a test form's real widgets, then compares the widget, the layer's control object and the
// form's log of handled actions, which must agree. The field, list and clipboard tests call the
// form directly, with no modal loop. Where a call blocks until a window closes (the modal form,
// the menu, the file dialog), a UserScript is set up first. Its steps return false while their
// window is not ready and true once they have acted. What they see goes into locals that are
// checked after the blocking call returns.
std::string Std(const QString& text) {
  return text.toStdString();
}

class QtFieldsAndLists : public ::testing::Test {
 protected:
  // A failed assertion here keeps the test body from running, so the helpers below can use the
  // form's window without checking it.
  void SetUp() override { ASSERT_TRUE(dlg.Create(IDD_TEST_FORM)); }
  // The result of the lookup is dereferenced unchecked, so id must name a control of the form.
  Window& Control(int id) { return *dlg.GetSafeHwnd()->FindChild(id); }
  // The cast yields null when the control is backed by another widget class.
  QLineEdit* Field(int id) { return qobject_cast<QLineEdit*>(WidgetOf(Control(id))); }
  QTableWidget* Table() { return qobject_cast<QTableWidget*>(WidgetOf(Control(IDC_FORM_DISKS))); }
  // Qt lists a row here when all of its columns are selected, so a choice that marked a single
  // cell would come back as no row.
  std::vector<int> SelectedRows() {
    std::vector<int> rows;
    for (const QModelIndex& index : Table()->selectionModel()->selectedRows()) {
      rows.push_back(index.row());
    }
    return rows;
  }
  void ClickRow(int row) {
    // visualRect answers in the viewport's coordinates, so the click must go to the viewport; sent
    // to the table itself, it would be off by the header.
    const QRect cell = Table()->visualRect(Table()->model()->index(row, 1));
    QTest::mouseClick(Table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
  }

  // Declared before the form, so it is constructed first and destroyed last: the backend outlives
  // the windows made on it.
  ScopedQtBackend qt;
  CTestFormDlg dlg;
};

TEST_F(QtFieldsAndLists, AFieldShowsTheLayersTextAndTypingIsOneActionAKey) {
  QLineEdit* hours = Field(IDC_FORM_HOURS);
  ASSERT_NE(hours, nullptr);
  EXPECT_EQ(Std(hours->text()), "24");
  EXPECT_TRUE(hours->hasFrame());
  // With "24" selected, the first key replaces it, so the log reads "1" and then "12" rather than
  // "241" and "2412".
  hours->selectAll();
  QTest::keyClicks(hours, "12");
  EXPECT_EQ(dlg.log, (std::vector<std::string>{"hours 1", "hours 12"}));
  EXPECT_EQ(dlg.m_hours.GetWindowText(), "12");

  // Emptied so that the last check covers just the change from code and the two refused keys.
  dlg.log.clear();
  dlg.m_hours.SetWindowText("6");  // from code: shown, not notified
  EXPECT_EQ(Std(hours->text()), "6");
  QTest::keyClicks(hours, "x-");  // a number-only field takes no other key
  EXPECT_EQ(Std(hours->text()), "6");
  EXPECT_TRUE(dlg.log.empty());
}

TEST_F(QtFieldsAndLists, TheLimitHoldsBackTheKeys) {
  dlg.m_note.SetLimitText(3);
  EXPECT_EQ(Field(IDC_FORM_NOTE)->maxLength(), 3);
  // The fourth key is dropped in the widget, so the log gets three entries and none for "d".
  QTest::keyClicks(Field(IDC_FORM_NOTE), "abcd");
  EXPECT_EQ(dlg.m_note.GetWindowText(), "abc");
  EXPECT_EQ(dlg.log, (std::vector<std::string>{"note a", "note ab", "note abc"}));
}

// An assistive tool sets a field's text as a whole, past the keys' checks:
// the layer takes it once, or refuses it and the field shows the text again.
TEST_F(QtFieldsAndLists, AnAssistiveToolsTextIsOneActionOrIsRefused) {
  QAccessibleInterface* note = QAccessible::queryAccessibleInterface(Field(IDC_FORM_NOTE));
  ASSERT_NE(note, nullptr);
  ASSERT_NE(note->editableTextInterface(), nullptr);
  // One call brings five letters and must log one entry, where typing them would log five.
  note->editableTextInterface()->insertText(0, QStringLiteral("night"));
  EXPECT_EQ(dlg.m_note.GetWindowText(), "night");

  QAccessibleInterface* hours = QAccessible::queryAccessibleInterface(Field(IDC_FORM_HOURS));
  // Replaces both characters of "24". The letter makes the layer refuse the whole text, so not
  // even the "1" stays, and the log below has no "hours" entry.
  hours->editableTextInterface()->replaceText(0, 2, QStringLiteral("1a"));
  EXPECT_EQ(dlg.m_hours.GetWindowText(), "24");
  EXPECT_EQ(Std(Field(IDC_FORM_HOURS)->text()), "24");
  EXPECT_EQ(dlg.log, (std::vector<std::string>{"note night"}));
}

TEST_F(QtFieldsAndLists, AFieldAndAListTellAScreenReaderTheirLabels) {
  QAccessibleInterface* hours = QAccessible::queryAccessibleInterface(Field(IDC_FORM_HOURS));
  EXPECT_EQ(hours->role(), QAccessible::EditableText);
  EXPECT_EQ(Std(hours->text(QAccessible::Name)), "Hours a day");
  // Qt can name a field after the label whose buddy it is, so this link matters to a screen reader
  // as well as to the label's mnemonic.
  EXPECT_EQ(qobject_cast<QLabel*>(WidgetOf(Control(IDC_FORM_HOURS_LABEL)))->buddy(),
            Field(IDC_FORM_HOURS));

  QAccessibleInterface* disks = QAccessible::queryAccessibleInterface(Table());
  EXPECT_EQ(disks->role(), QAccessible::Table);
  EXPECT_EQ(Std(disks->text(QAccessible::Name)), "Disk sizes");
  QAccessibleTableInterface* table = disks->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->columnCount(), 2);
  EXPECT_EQ(Std(table->columnDescription(0)), "Disk");
  EXPECT_EQ(Std(table->columnDescription(1)), "Days");
  // Rows count from 0 without the header, so this is the third disk, "4 TB", in the Days column.
  EXPECT_EQ(Std(table->cellAt(2, 1)->text(QAccessible::Name)), "28");
}

TEST_F(QtFieldsAndLists, AListViewShowsTheLayersColumnsRowsAndChoice) {
  QTableWidget* table = Table();
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->columnCount(), 2);
  EXPECT_EQ(Std(table->horizontalHeaderItem(1)->text()), "Days");
  EXPECT_EQ(table->columnWidth(0), 80);
  // The alignment value also carries vertical bits; the mask leaves the horizontal part to
  // compare.
  EXPECT_EQ(table->horizontalHeaderItem(1)->textAlignment() & Qt::AlignHorizontal_Mask,
            Qt::AlignRight);
  // Fatal on a mismatch, because item() returns null for a cell that does not exist and the lines
  // below dereference it.
  ASSERT_EQ(table->rowCount(), 4);
  EXPECT_EQ(Std(table->item(3, 0)->text()), "8 TB");
  EXPECT_EQ(Std(table->item(3, 1)->text()), "56");
  EXPECT_EQ(table->editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_FALSE(table->item(0, 0)->flags() & Qt::ItemIsEditable);
  EXPECT_EQ(SelectedRows(), (std::vector<int>{0}));

  // The rows start as 1, 2, 4 and 8 TB. Choosing row 1 takes the choice from row 0; the new row 0
  // then pushes "2 TB" to row 2 and the edited "6" to row 1, and deleting row 4 removes "8 TB".
  // Four rows remain, and the choice has moved with its row.
  dlg.m_disks.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
  dlg.m_disks.SetItemText(0, 1, "6");
  dlg.m_disks.InsertItem(0, "500 GB");
  dlg.m_disks.DeleteItem(4);
  EXPECT_EQ(table->rowCount(), 4);
  EXPECT_EQ(Std(table->item(0, 0)->text()), "500 GB");
  EXPECT_EQ(Std(table->item(1, 1)->text()), "6");
  EXPECT_EQ(Std(table->item(0, 1)->text()), "");
  EXPECT_EQ(SelectedRows(), (std::vector<int>{2}));  // "2 TB", still chosen
  // Index -1 addresses every row; a state of 0 under the selected mask clears the choice.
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
  // Each change logs the row left and then the row chosen. Three changes (row 0 to 3, 3 to 2 by
  // the Up key, 2 to 0) give six entries; the second click on row 3 adds none.
  EXPECT_EQ(dlg.log, (std::vector<std::string>{"left 1 TB", "disk 8 TB", "left 8 TB", "disk 4 TB",
                                               "left 4 TB", "disk 1 TB"}));
  EXPECT_EQ(SelectedRows(), (std::vector<int>{0}));

  // Ctrl and a click would take the choice away; a row stays chosen.
  const QRect cell = Table()->visualRect(Table()->model()->index(0, 0));
  QTest::mouseClick(Table()->viewport(), Qt::LeftButton, Qt::ControlModifier, cell.center());
  QApplication::processEvents();  // the view shows the choice again once the click is done
  EXPECT_EQ(SelectedRows(), (std::vector<int>{0}));
  EXPECT_EQ(dlg.m_disks.GetNextItem(-1, LVNI_SELECTED), 0);
  EXPECT_EQ(dlg.log.size(), 6u);

  // A disabled list takes no click, so the layer keeps row 0.
  Control(IDC_FORM_DISKS).SetEnabled(false);
  ClickRow(2);
  EXPECT_EQ(dlg.m_disks.GetNextItem(-1, LVNI_SELECTED), 0);
}

TEST_F(QtFieldsAndLists, TabLeavesTheListForTheNextControl) {
  QWidget* window = WidgetOf(*dlg.GetSafeHwnd());
  window->activateWindow();
  // QApplication::focusWidget() reports a widget of the active window, so the check below needs
  // the form active first.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  Table()->setFocus();
  // A Qt table by default uses Tab to go from cell to cell, which would trap a keyboard user in
  // the list.
  QTest::keyClick(Table(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), WidgetOf(Control(IDC_FORM_SAVE)));
}

TEST_F(QtFieldsAndLists, CopiedTextIsOnTheClipboard) {
  EXPECT_TRUE(dlg.CopyTextToClipboard("Disk,Days\n1 TB,7\n"));
  EXPECT_EQ(Std(QGuiApplication::clipboard()->text()), "Disk,Days\n1 TB,7\n");
}

// The tool opens beside the form, takes its input while the form's modal
// loop runs, and closes (or goes) without ending the form.
struct ToolClose {
  // Also becomes part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  bool destroyOnClose;
  // A plain function pointer, so the lambdas given for it cannot capture anything.
  void (*close)(QWidget* tool);
};

// GoogleTest finds this by the argument's type and prints the name instead of the struct's raw
// bytes.
void PrintTo(const ToolClose& close, std::ostream* out) {
  *out << close.name;
}

// A window's shortcuts work while it is the active window.
bool Activated(QWidget* window) {
  if (QApplication::activeWindow() == window) return true;
  // This is a request that may take effect later, so the answer is still false and the calling
  // step has to look again.
  window->activateWindow();
  return false;
}

class QtModeless : public ::testing::TestWithParam<ToolClose> {
 protected:
  ScopedQtBackend qt;
};

TEST_P(QtModeless, ClosingTheToolLeavesTheFormRunning) {
  CTestFormDlg dlg;
  dlg.m_tool.destroyOnClose = GetParam().destroyOnClose;
  QWidget* form = nullptr;
  QRect formFrame;
  QRect toolFrame;
  // Each flag starts as the opposite of what is expected, so a step that never ran cannot pass the
  // checks.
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
        // Read while the tool is open, since some of the ways to close it destroy it.
        modal = tool->isModal();
        transient = tool->windowHandle()->transientParent() == form->windowHandle();
        formFrame = form->frameGeometry();
        toolFrame = tool->frameGeometry();
        auto* field = tool->findChild<QLineEdit*>();
        field->setFocus();
        QTest::keyClicks(field, "ok");
        // Comes last because the tool and its field may not outlive it.
        GetParam().close(tool);
        return true;
      },
      [&] {
        // Waits until the tool has left the screen, whether hidden or destroyed, before looking at
        // the form.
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
        // Clicks the form's OK with the tool still open, which also shows that the tool does not
        // block the form's input.
        QTest::mouseClick(WidgetOf(*dlg.GetSafeHwnd()->FindChild(IDOK)), Qt::LeftButton);
        return true;
      },
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(user.Finished());
  EXPECT_FALSE(modal);
  EXPECT_TRUE(transient);
  EXPECT_TRUE(formStayed);
  // Beside the form where the screen has room for both, level with it.
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  // A form whose frame ends at x 399 and a tool 200 wide give 607, so on a screen whose right() is
  // 799 the position is checked. On a narrower screen the check is skipped.
  if (formFrame.right() + toolFrame.width() + 8 < room.right()) {
    EXPECT_GT(toolFrame.left(), formFrame.right()) << "the tool is not beside the form";
    EXPECT_EQ(toolFrame.top(), formFrame.top());
  }
  // A tool made anew starts empty; one only hidden kept its text.
  const std::string last = GetParam().destroyOnClose ? "name a" : "name oka";
  // "ok" and then "a" give "oka" in a kept field and "a" in a new one. The tool that goes with the
  // form logs no second "tool closed".
  EXPECT_EQ(dlg.log, (std::vector<std::string>{"tool opened", "name o", "name ok", "tool closed",
                                               "tool opened", last}));
  EXPECT_EQ(dlg.m_tool.GetSafeHwnd(), nullptr);  // gone with the form
  // The modal loop has ended, so nothing else would carry out deletions that Qt has deferred;
  // without this the tool's widget could still be found.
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
                                  // Takes the first push button found, so the tool's closing
                                  // button must be that one.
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
  CTestFormDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_TEST_FORM));
  QString shortcut;
  bool shown = false;
  UserScript user({[&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr || !menu->isVisible()) return false;
    const QAction* entry = menu->actions().front();
    shortcut = entry->shortcut().toString(QKeySequence::NativeText);
    // Qt can leave an action's shortcut out of a context menu even though the action has one, so
    // having it and showing it are checked apart.
    shown = entry->isShortcutVisibleInContextMenu();
    // The key press that opened the menu does not return until the menu is closed.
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
  // Closing the menu without choosing an entry must not run the command, so the tool was never
  // made.
  EXPECT_EQ(dlg.m_tool.GetSafeHwnd(), nullptr);
}

// The form's Save opens the desktop's file dialog over the form, as the
// program asked for it.
TEST(QtFileDialog, AsksForAFileAndAddsTheExtension) {
  ScopedQtBackend qt;
  CTestFormDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_TEST_FORM));
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QStringList filters;
  QString suffix;
  QString offered;
  bool saving = false;
  // One step for each click on Save below: the first accepts the dialog, the second rejects it.
  UserScript user({
      [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) return false;
        filters = dialog->nameFilters();
        suffix = dialog->defaultSuffix();
        saving = dialog->acceptMode() == QFileDialog::AcceptSave;
        // value(0) gives an empty string when nothing is selected, where indexing would fail.
        offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        dialog->setDirectory(folder.path());
        // Typed as a user types it: the name field has the focus.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // The name belongs to the dialog Qt draws itself; a platform's native dialog has no such
        // child, and the step would not finish.
        if (name == nullptr) return false;
        name->setText(QStringLiteral("site"));
        // QFileDialog makes accept() protected; through QDialog it is public, and the virtual call
        // still runs the file dialog's own version.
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
  QPushButton* save =
      qobject_cast<QPushButton*>(WidgetOf(*dlg.GetSafeHwnd()->FindChild(IDC_FORM_SAVE)));
  QTest::mouseClick(save, Qt::LeftButton);
  QTest::mouseClick(save, Qt::LeftButton);
  EXPECT_TRUE(user.Finished());
  EXPECT_TRUE(saving);
  EXPECT_EQ(filters, QStringList{QStringLiteral("CSV files (*.csv)")});
  EXPECT_EQ(Std(suffix), "csv");
  EXPECT_EQ(Std(offered), "plan.csv");
  // "site" was entered without an extension, so the ".csv" here comes from the default suffix.
  EXPECT_EQ(dlg.log, (std::vector<std::string>{
                         "saved " + Std(QDir(folder.path()).filePath(QStringLiteral("site.csv"))),
                         "cancelled"}));
}

}  // namespace
