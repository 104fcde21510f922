// A plain Qt 6 Widgets dialog with as many controls of each kind as Brindle's
// main window: the yardstick for Brindle's start-up (bench/window-start). It
// does what any small Qt program does, nothing more: a QTabWidget with five
// pages built up front, controls at fixed positions, lists filled with a few
// entries, the default style and font, no icon.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Per page of Brindle's window: its labels, drop-down lists and check boxes.
struct PageSize {
  const char* tab;
  int labels;
  int lists;
  int boxes;
};

constexpr PageSize kPages[] = {
    {"TRV8010", 4, 25, 16}, {"TRV8110", 3, 24, 16}, {"MQ4/MQ4X", 5, 14, 5},
    {"MQ2", 4, 7, 3},       {"LQ2", 3, 6, 3},
};

constexpr int kEntriesPerList = 5;

QWidget* Page(const PageSize& size) {
  auto* page = new QWidget;
  for (int i = 0; i < size.labels; ++i) {
    auto* label = new QLabel(QStringLiteral("Label %1").arg(i + 1), page);
    label->setGeometry(60 + 80 * (i % 3), 4 + 22 * (i / 3), 76, 18);
  }
  for (int i = 0; i < size.lists; ++i) {
    auto* list = new QComboBox(page);
    for (int k = 0; k < kEntriesPerList; ++k) list->addItem(QStringLiteral("Entry %1").arg(k));
    list->setCurrentIndex(1);
    list->setGeometry(60 + 80 * (i % 3), 46 + 26 * (i / 3), 76, 24);
  }
  for (int i = 0; i < size.boxes; ++i) {
    auto* box = new QCheckBox(QStringLiteral("CH%1").arg(i + 1), page);
    box->setChecked(i % 2 == 0);
    box->setGeometry(i < 8 ? 4 : 300, 48 + 26 * (i % 8), 52, 20);
  }
  return page;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QDialog dialog;
  dialog.setWindowTitle(QStringLiteral("Bare dialog"));
  dialog.setFixedSize(532, 324);

  auto* tabs = new QTabWidget(&dialog);
  tabs->setGeometry(7, 5, 341, 311);
  for (const PageSize& size : kPages) tabs->addTab(Page(size), QString::fromLatin1(size.tab));

  auto* group = new QGroupBox(QStringLiteral("Data Usage Calculation"), &dialog);
  group->setGeometry(353, 19, 170, 266);
  auto* caption = new QLabel(QStringLiteral("Disk Size"), &dialog);
  caption->setGeometry(367, 47, 65, 16);
  auto* disks = new QComboBox(&dialog);
  for (int k = 0; k < kEntriesPerList; ++k) disks->addItem(QStringLiteral("%1GB").arg(16 << k));
  disks->setGeometry(439, 44, 74, 24);
  auto* result = new QLabel(&dialog);
  result->setGeometry(366, 84, 147, 47);
  auto* calculation = new QPushButton(QStringLiteral("Calculation"), &dialog);
  calculation->setGeometry(367, 143, 146, 26);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
  cancel->setGeometry(397, 231, 88, 24);
  cancel->hide();
  auto* close = new QPushButton(QStringLiteral("Close"), &dialog);
  close->setGeometry(353, 290, 170, 24);
  close->setDefault(true);
  QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);

  dialog.show();
  return app.exec();
}
