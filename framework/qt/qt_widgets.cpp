#include "framework/qt/qt_widgets.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <algorithm>

DialogWindow::DialogWindow(Qt::WindowFlags flags) : QWidget(nullptr, flags) {
  // Desktops open a context menu with Shift+F10 as with the Menu key. Only
  // the X11 plugin turns the Menu key into a context menu itself, and it does
  // so before the key arrives: the menu is then open, and the key goes to it
  // rather than to this shortcut.
  for (const QKeySequence& keys :
       {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)}) {
    auto* menuKey = new QShortcut(keys, this);
    connect(menuKey, &QShortcut::activated, this, &DialogWindow::OpenContextMenuFromKeyboard);
  }
}

void DialogWindow::OpenContextMenuFromKeyboard() {
  QWidget* target = focusWidget() != nullptr ? focusWidget() : this;
  const QPoint at = KeyboardMenuPoint();
  QContextMenuEvent event(QContextMenuEvent::Keyboard, target->mapFromGlobal(at), at);
  QApplication::sendEvent(target, &event);
}

QPoint DialogWindow::KeyboardMenuPoint() const {
  const QWidget* focused = focusWidget();
  if (focused == nullptr) return mapToGlobal(QPoint(0, 0));
  QRect place = focused->rect();
  if (const auto* bar = qobject_cast<const QTabBar*>(focused);
      bar != nullptr && bar->currentIndex() >= 0) {
    place = bar->tabRect(bar->currentIndex());
  }
  return focused->mapToGlobal(QPoint(place.left(), place.top() + place.height()));
}

void DialogWindow::closeEvent(QCloseEvent* event) {
  if (events.close && !events.close()) {
    event->ignore();
    return;
  }
  event->accept();
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
  // Enter on the numeric keypad carries KeypadModifier, which must not count as a modifier here.
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (modifiers == Qt::NoModifier) {
    switch (event->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        if (events.enter) {
          events.enter();
          return;
        }
        break;
      case Qt::Key_Escape:
        if (events.escape) {
          events.escape();
          return;
        }
        break;
      default: break;
    }
  }
  QWidget::keyPressEvent(event);
}

void DialogWindow::contextMenuEvent(QContextMenuEvent* event) {
  const bool fromKeyboard = event->reason() == QContextMenuEvent::Keyboard;
  const QPoint at = fromKeyboard ? KeyboardMenuPoint() : event->globalPos();
  if (!events.contextMenu || !events.contextMenu(at, fromKeyboard)) event->ignore();
}

void ListBox::WatchEntries() {
  if (m_watching) return;
  m_watching = true;
  QAbstractItemView* entries = view();
  // Runs after m_watching is set, or it would return at once, and before the connection, so that
  // this first selection isn't reported as a pick.
  SelectCurrentInPopup();
  connect(entries->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this, entries](const QItemSelection& selected) {
            // In the open popup the selection follows the mouse and the arrow
            // keys, and QComboBox itself reports the entry finally picked.
            if (entries->isVisible() || !entrySelected) return;
            // `selected` holds just the newly selected entries; it is empty when a selection was
            // only removed.
            entrySelected(selected.isEmpty() ? -1 : selected.indexes().front().row());
          });
}

// Once watching, a change made here with the popup closed also reaches entrySelected, so the
// caller has to tell that echo from a pick.
void ListBox::SelectCurrentInPopup() {
  if (!m_watching) return;
  QItemSelectionModel* selection = view()->selectionModel();
  const QModelIndex current = model()->index(currentIndex(), modelColumn(), rootModelIndex());
  if (current.isValid()) {
    selection->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
  } else {
    selection->clear();
  }
}

namespace {

// Tabs as tall as the classic tab strip's, the text and a small margin: the
// main window puts its pages right under them, and a taller tab would end
// below the page's top edge.
class CompactTabBar : public QTabBar {
 public:
  using QTabBar::QTabBar;

 protected:
  QSize tabSizeHint(int index) const override {
    QSize size = QTabBar::tabSizeHint(index);
    // A cap, not a fixed height: with a 14 px font, a 26 px hint becomes 22 and a 20 px hint
    // stays.
    size.setHeight(std::min(size.height(), fontMetrics().height() + 8));
    return size;
  }
};

QStyleOptionTabWidgetFrame FrameOption(const QWidget& strip, const QTabBar& bar) {
  QStyleOptionTabWidgetFrame option;
  option.initFrom(&strip);
  option.shape = QTabBar::RoundedNorth;
  option.lineWidth = strip.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &strip);
  option.tabBarSize = bar.sizeHint().boundedTo(strip.size());
  option.tabBarRect = bar.geometry();
  if (bar.currentIndex() >= 0) {
    // tabRect is in the bar's coordinates; the option needs the strip's.
    option.selectedTabRect = bar.tabRect(bar.currentIndex()).translated(bar.pos());
  }
  return option;
}

}  // namespace

TabStrip::TabStrip(QWidget* parent) : QWidget(parent), m_bar(new CompactTabBar(this)) {
  m_bar->setDrawBase(false);
  m_bar->setExpanding(false);  // ragged right: each tab as wide as its text
  m_bar->setElideMode(Qt::ElideNone);
  // The strip paints the frame around the selected tab, so it must repaint when the selection
  // moves.
  connect(m_bar, &QTabBar::currentChanged, this, [this] { update(); });
}

QRect TabStrip::PaneRect() const {
  const QStyleOptionTabWidgetFrame option = FrameOption(*this, *m_bar);
  return style()->subElementRect(QStyle::SE_TabWidgetTabPane, &option, this);
}

void TabStrip::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionTabWidgetFrame option = FrameOption(*this, *m_bar);
  // initFrom set the whole strip as the rectangle; the frame belongs around the pane alone.
  option.rect = PaneRect();
  painter.drawPrimitive(QStyle::PE_FrameTabWidget, option);
}

void TabStrip::resizeEvent(QResizeEvent*) {
  Relayout();
}

void TabStrip::Relayout() {
  const QStyleOptionTabWidgetFrame option = FrameOption(*this, *m_bar);
  m_bar->setGeometry(style()->subElementRect(QStyle::SE_TabWidgetTabBar, &option, this));
  update();
}
