#pragma once

// The widgets the Qt backend needs beyond Qt's own controls: a top-level
// dialog window that hands its keys, its close box and its context menu to the
// backend, a drop-down list whose entries assistive tools can pick, and the tab
// strip.

#include <QComboBox>
#include <QPoint>
#include <QPointer>
#include <QTabBar>
#include <QWidget>
#include <functional>

class DialogWindow : public QWidget {
 public:
  struct Events {
    std::function<void()> enter;
    std::function<void()> escape;
    // Returns whether the dialog has ended; the window stays open otherwise.
    std::function<bool()> close;
    // Shows the window's context menu; false (or empty) when it has none.
    // A menu the keyboard asked for opens with its first entry highlighted,
    // so that Enter chooses it.
    std::function<bool(const QPoint& globalPos, bool fromKeyboard)> contextMenu;
  };

  explicit DialogWindow(Qt::WindowFlags flags);

  // The context menu as the keyboard opens it (Shift+F10, the Menu key): at
  // the control that has the focus, which passes it on to this window unless
  // it has a menu of its own.
  void OpenContextMenuFromKeyboard();
  // Where a menu the keyboard asked for opens, on the screen: just below the
  // focused control's left end (the tab strip's chosen tab), whatever the
  // platform reported, which on X11 is the mouse pointer.
  QPoint KeyboardMenuPoint() const;

  Events events;
  // The window this one opened over, if any.
  QPointer<QWidget> owner;
  // Placed on the screen when first shown; later the user's position stays.
  bool placed = false;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
};

// A drop-down list. Assistive tools reach its entries in the popup's view and
// select one there (the accessible Toggle of an entry) even while the popup is
// closed; QComboBox then keeps its current entry and tells nobody. Once
// watching, this list reports such a selection as a pick. Qt builds a popup
// only when something asks for it, and watching builds it (half a millisecond
// per list), so the backend has lists watch only while accessibility is on.
class ListBox : public QComboBox {
 public:
  using QComboBox::QComboBox;

  // The row an assistive tool selected in the closed popup, or -1 when it
  // only took the selection away.
  std::function<void(int row)> entrySelected;

  void WatchEntries();
  // The popup's selection shows the current entry, as opening the popup does.
  void SelectCurrentInPopup();

 private:
  bool m_watching = false;
};

// A tab strip: the tabs along the top and the pane frame below them. The pane
// holds no widgets of its own; the pages are the parent's widgets, placed over
// it.
class TabStrip : public QWidget {
 public:
  explicit TabStrip(QWidget* parent);

  QTabBar* Bar() const { return m_bar; }
  // The pane below the tabs, in this widget's coordinates.
  QRect PaneRect() const;
  // Places the tabs again after their texts or the selection changed.
  void Relayout();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QTabBar* m_bar;
};
