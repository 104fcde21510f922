// The Plan window as a user meets it on the Qt backend: opened beside the
// main window by its shortcut, answering as its fields are typed and as the
// main window changes, its site's rows chosen with the mouse, and closed
// without ending the main window.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QWindow>
#include <string>

#include "res/resource.h"
#include "tests/qt/qt_fixture.h"
#include "ui/main/brindle_dlg.h"
#include "ui/main/dlg_plan.h"

namespace {

// A window's shortcuts work while it is the active window.
bool Activated(QWidget* window) {
  if (QApplication::activeWindow() == window) return true;
  window->activateWindow();
  return false;
}

std::string Cell(const Window& list, int row, int column) {
  const QTableWidgetItem* item = static_cast<QTableWidget*>(WidgetOf(list))->item(row, column);
  return item != nullptr ? item->text().toStdString() : "";
}

void ClickCell(const Window& list, int row, int column) {
  auto* table = static_cast<QTableWidget*>(WidgetOf(list));
  const QRect cell = table->visualItemRect(table->item(row, column));
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
}

TEST(QtPlanWindow, FollowsTheMainWindowBesideItAndTakesWhatIsTyped) {
  ScopedQtBackend qt;
  CDlgPlan plan;
  CBrindleDlg dlg;
  dlg.FollowedBy(plan);
  QWidget* main = nullptr;
  QWidget* window = nullptr;
  bool modal = true;
  bool transient = false;
  std::string days12;
  std::string daysWithChannelOff;
  std::string chosenName;
  bool mainStayed = false;
  auto control = [&](int id) -> const Window& { return *plan.GetSafeHwnd()->FindChild(id); };
  UserScript user({
      [&] {
        main = TopLevelTitled(QStringLiteral("Brindle"));
        if (main == nullptr || !Activated(main)) return false;
        QTest::keyClick(main, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        return true;
      },
      [&] {
        window = TopLevelTitled(QStringLiteral("Plan"));
        if (window == nullptr) return false;
        modal = window->isModal();
        transient = window->windowHandle()->transientParent() == main->windowHandle();
        auto* hours = static_cast<QLineEdit*>(WidgetOf(control(IDC_PLAN_HOURS)));
        hours->setFocus();
        hours->selectAll();
        QTest::keyClicks(hours, "12");
        // 512 GB, the third of the eight-channel recorder's Disk Sizes.
        days12 = Cell(control(IDC_PLAN_DISKS), 2, 2);
        // The main window's CH1 box, clicked there.
        QTest::mouseClick(WidgetOf(*dlg.GetSafeHwnd()->FindDescendant(1102)), Qt::LeftButton);
        daysWithChannelOff = Cell(control(IDC_PLAN_DISKS), 2, 2);
        QTest::mouseClick(WidgetOf(control(IDC_SITE_ADD)), Qt::LeftButton);
        QTest::mouseClick(WidgetOf(control(IDC_SITE_ADD)), Qt::LeftButton);
        ClickCell(control(IDC_SITE_TABLE), 0, 1);
        chosenName = static_cast<QLineEdit*>(WidgetOf(control(IDC_SITE_NAME)))->text().toStdString();
        QTest::keyClick(static_cast<QLineEdit*>(WidgetOf(control(IDC_SITE_NAME))), Qt::Key_Escape);
        return true;
      },
      [&] {
        if (TopLevelTitled(QStringLiteral("Plan")) != nullptr) return false;
        mainStayed = main->isVisible() && !dlg.IsEnded();
        main->close();
        return true;
      },
  });
  dlg.DoModal();
  EXPECT_TRUE(user.Finished());
  EXPECT_FALSE(modal);
  EXPECT_TRUE(transient);
  EXPECT_EQ(days12, "About 6.9 (5.8) days");
  EXPECT_EQ(daysWithChannelOff, "About 7.9 (6.7) days");  // brindle-calc TRV8010 --ch 1=off
  EXPECT_EQ(chosenName, "Recorder 1");
  EXPECT_TRUE(mainStayed) << "Escape put the Plan away, not the main window";
  EXPECT_EQ(plan.GetPlan().Settings().hours, "12");
  EXPECT_EQ(plan.GetPlan().Settings().site.entries.size(), 2u);
  EXPECT_EQ(plan.GetSafeHwnd(), nullptr) << "gone with the main window";
}

}  // namespace
