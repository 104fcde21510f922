#include "framework/qt/qt_backend.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSessionManager>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <climits>
#include <cstddef>
#include <vector>

#include "framework/control_names.h"
#include "framework/dialog.h"
#include "framework/qt/qt_fonts.h"
#include "framework/qt/qt_icons.h"
#include "framework/qt/qt_widgets.h"
#include "framework/user_actions.h"
#include "framework/window.h"
#include "framework/wnd.h"

namespace {

QWidget* Peer(const Window& window) {
  return static_cast<QWidget*>(window.Peer());
}

QString ToQt(const std::string& text) {
  return QString::fromStdString(text);
}

// The layer window a widget shows, searched below `root`.
Window* FindByWidget(Window& root, const QWidget* widget) {
  if (Peer(root) == widget) return &root;
  for (const auto& child : root.Children()) {
    if (Window* found = FindByWidget(*child, widget)) return found;
  }
  return nullptr;
}

void ApplyText(const Window& window, QWidget* widget) {
  const QString text = ToQt(window.Text());
  switch (window.Kind()) {
    case WindowKind::Dialog:
      if (IsTopLevelDialog(window)) widget->setWindowTitle(text);
      break;
    case WindowKind::PushButton:
    case WindowKind::CheckBox: static_cast<QAbstractButton*>(widget)->setText(text); break;
    case WindowKind::GroupBox: static_cast<QGroupBox*>(widget)->setTitle(text); break;
    case WindowKind::Static:
      if (!IsStaticOfType(window, SS_ICON)) static_cast<QLabel*>(widget)->setText(text);
      break;
    case WindowKind::Edit: {
      // Setting the text the field shows already would move its cursor.
      auto* edit = static_cast<QLineEdit*>(widget);
      if (edit->text() != text) edit->setText(text);
      break;
    }
    case WindowKind::ComboBox:
    case WindowKind::TabControl:
    case WindowKind::ListView: break;
  }
}

void ApplyGeometry(const Window& window, QWidget* widget) {
  const Rect& rect = window.Geometry();
  if (IsTopLevelDialog(window)) {
    widget->setFixedSize(rect.Width(), rect.Height());  // no dialog can be resized
    return;
  }
  int height = rect.Height();
  // A drop-down list's template height is that of the list when dropped; closed,
  // it is as tall as the style draws it.
  if (window.Kind() == WindowKind::ComboBox) height = widget->sizeHint().height();
  widget->setGeometry(rect.left, rect.top, rect.Width(), height);
}

void ApplyEntries(const Window& window, QWidget* widget) {
  if (window.Kind() != WindowKind::ComboBox) return;
  auto* combo = static_cast<ListBox*>(widget);
  const std::vector<ListEntry>& entries = window.Entries();
  const int count = static_cast<int>(entries.size());
  // The layer reports each entry it appends and each emptying of the list, so
  // the list follows it one entry at a time; refilling it on every report
  // made filling a list quadratic.
  if (count == 0) {
    combo->clear();
  } else if (count == combo->count() + 1) {
    combo->addItem(ToQt(entries.back().text));
  } else {
    combo->clear();
    for (const ListEntry& entry : entries) combo->addItem(ToQt(entry.text));
  }
  combo->setCurrentIndex(window.Selection());
  combo->SelectCurrentInPopup();
}

void ApplyRowSelection(const Window& list, QTableWidget* table) {
  if (list.RowSelection() < 0) {
    table->clearSelection();
  } else {
    table->selectRow(list.RowSelection());
  }
}

void ApplySelection(const Window& window, QWidget* widget) {
  if (window.Kind() == WindowKind::ListView) {
    ApplyRowSelection(window, static_cast<QTableWidget*>(widget));
  } else if (window.Kind() == WindowKind::ComboBox) {
    auto* combo = static_cast<ListBox*>(widget);
    combo->setCurrentIndex(window.Selection());
    combo->SelectCurrentInPopup();
  } else if (window.Kind() == WindowKind::TabControl) {
    auto* strip = static_cast<TabStrip*>(widget);
    strip->Bar()->setCurrentIndex(window.TabSelection());
    strip->Relayout();
  }
}

Qt::Alignment ColumnAlignment(int format) {
  switch (format & (LVCFMT_RIGHT | LVCFMT_CENTER)) {
    case LVCFMT_RIGHT: return Qt::AlignRight | Qt::AlignVCenter;
    case LVCFMT_CENTER: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

// The rows' texts go into the cells there are, so that a changed text does
// not rebuild the table; the rows of a Plan are a few dozen at most.
void ApplyRows(const Window& window, QWidget* widget) {
  if (window.Kind() != WindowKind::ListView) return;
  auto* table = static_cast<QTableWidget*>(widget);
  const std::vector<ListColumn>& columns = window.Columns();
  const int rows = static_cast<int>(window.Rows().size());
  table->setRowCount(rows);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < static_cast<int>(columns.size()); ++column) {
      const QString text = ToQt(RowText(window, row, column));
      QTableWidgetItem* cell = table->item(row, column);
      if (cell == nullptr) {
        cell = new QTableWidgetItem(text);
        // Chosen and read; never edited in place.
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        table->setItem(row, column, cell);
      } else if (cell->text() != text) {
        cell->setText(text);
      }
      cell->setTextAlignment(ColumnAlignment(columns[static_cast<std::size_t>(column)].format));
    }
  }
  for (int column = 0; column < static_cast<int>(columns.size()); ++column) {
    if (columns[static_cast<std::size_t>(column)].width < 0) table->resizeColumnToContents(column);
  }
  ApplyRowSelection(window, table);
}

void ApplyColumns(const Window& window, QWidget* widget) {
  if (window.Kind() != WindowKind::ListView) return;
  auto* table = static_cast<QTableWidget*>(widget);
  const std::vector<ListColumn>& columns = window.Columns();
  table->setColumnCount(static_cast<int>(columns.size()));
  for (int column = 0; column < static_cast<int>(columns.size()); ++column) {
    const ListColumn& shown = columns[static_cast<std::size_t>(column)];
    auto* heading = new QTableWidgetItem(ToQt(shown.heading));
    heading->setTextAlignment(ColumnAlignment(shown.format));
    table->setHorizontalHeaderItem(column, heading);
    if (shown.width >= 0) table->setColumnWidth(column, shown.width);
  }
  ApplyRows(window, widget);
}

void ApplyTextLimit(const Window& window, QWidget* widget) {
  if (window.Kind() != WindowKind::Edit) return;
  static_cast<QLineEdit*>(widget)->setMaxLength(
      static_cast<int>(std::min<UINT>(window.TextLimit(), INT_MAX)));
}

QKeySequence KeysOf(const MenuShortcut& shortcut) {
  int keys = static_cast<int>(shortcut.key);  // Qt's codes of letters and digits are theirs
  if ((shortcut.modifiers & FCONTROL) != 0) keys |= Qt::CTRL;
  if ((shortcut.modifiers & FSHIFT) != 0) keys |= Qt::SHIFT;
  if ((shortcut.modifiers & FALT) != 0) keys |= Qt::ALT;
  return QKeySequence(keys);
}

// A filter as the file dialog reads it: the patterns in brackets after the
// description, blank-separated.
QString NameFilter(const FileDialogRequest::Filter& filter) {
  const QString description = ToQt(filter.description);
  if (description.contains(QLatin1Char('('))) return description;
  return description + QStringLiteral(" (") +
         ToQt(filter.patterns).replace(QLatin1Char(';'), QLatin1Char(' ')) + QLatin1Char(')');
}

// The layer's window of a widget is gone, but Qt is still delivering an event
// to it: it waits for deletion with nothing of the layer's left to reach.
constexpr const char* kDetached = "brindleDetached";

void Detach(QWidget* widget) {
  widget->blockSignals(true);
  widget->setProperty(kDetached, true);
  if (auto* dialog = dynamic_cast<DialogWindow*>(widget)) dialog->events = {};
}

bool IsDetached(const QWidget* widget) {
  return widget->property(kDetached).toBool();
}

void ApplyCheck(const Window& window, QWidget* widget) {
  if (window.Kind() != WindowKind::CheckBox) return;
  static_cast<QCheckBox*>(widget)->setChecked(window.CheckState() != BST_UNCHECKED);
}

void ApplyTabItems(const Window& window, QWidget* widget) {
  if (window.Kind() != WindowKind::TabControl) return;
  auto* strip = static_cast<TabStrip*>(widget);
  QTabBar* bar = strip->Bar();
  while (bar->count() > 0) bar->removeTab(bar->count() - 1);
  for (const std::string& text : window.TabItems()) bar->addTab(ToQt(text));
  bar->setCurrentIndex(window.TabSelection());
  strip->Relayout();
}

void ApplyIcon(const Window& window, QWidget* widget) {
  HICON icon = window.Icon(true) ? window.Icon(true) : window.Icon(false);
  if (IsTopLevelDialog(window)) {
    if (icon) widget->setWindowIcon(LoadIconResource(icon.resourceId));
  } else if (IsStaticOfType(window, SS_ICON)) {
    auto* label = static_cast<QLabel*>(widget);
    const int size = GetSystemMetrics(SM_CXICON);
    label->setPixmap(icon ? LoadIconResource(icon.resourceId)
                                .pixmap(QSize(size, size), label->devicePixelRatioF())
                          : QPixmap());
  }
}

// A new top-level window opens centred over its owner, or on the screen.
void PlaceTopLevel(QWidget* widget, const QWidget* owner) {
  QPoint centre;
  if (owner != nullptr && owner->isVisible()) {
    centre = owner->frameGeometry().center();
  } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    centre = screen->availableGeometry().center();
  } else {
    return;
  }
  widget->move(centre - QPoint(widget->width() / 2, widget->height() / 2));
}

// A modeless dialog opens beside its owner, on the right where the screen
// has room for it, else on the left, else over it: both stay in view.
void PlaceBesideOwner(QWidget* widget, const QWidget* owner) {
  if (owner == nullptr || !owner->isVisible()) {
    PlaceTopLevel(widget, owner);
    return;
  }
  constexpr int kGap = 8;
  const QRect frame = owner->frameGeometry();
  const QRect room = owner->screen() != nullptr ? owner->screen()->availableGeometry() : QRect();
  const int width = widget->frameGeometry().width();
  QPoint at(frame.right() + 1 + kGap, frame.top());
  if (room.isValid() && at.x() + width > room.right() + 1) {
    at.setX(frame.left() - kGap - width);
    if (at.x() < room.left()) {
      PlaceTopLevel(widget, owner);
      return;
    }
  }
  // A window taller than what lies below its owner's top rises to keep its
  // bottom on the screen.
  const int height = widget->frameGeometry().height();
  if (room.isValid() && at.y() + height > room.bottom() + 1) {
    at.setY(std::max(room.top(), room.bottom() + 1 - height));
  }
  widget->move(at);
}

void ApplyVisible(const Window& window, QWidget* widget) {
  const bool visible = window.IsVisibleFlag();
  if (visible && IsTopLevelDialog(window)) {
    auto* dialog = static_cast<DialogWindow*>(widget);
    if (!dialog->placed) {
      dialog->placed = true;
      if (window.Owner() != nullptr) {
        PlaceBesideOwner(dialog, dialog->owner);
      } else {
        PlaceTopLevel(dialog, dialog->owner);
      }
    }
  }
  widget->setVisible(visible);
}

// The dialog's default push button, among its own controls.
Window* DefaultButton(Window& dialog) {
  for (const auto& child : dialog.Children()) {
    if (child->IsDefaultButton()) return child.get();
  }
  return nullptr;
}

// The widget that takes the keyboard focus for a control.
QWidget* FocusTarget(const Window& control) {
  QWidget* widget = Peer(control);
  if (widget != nullptr && control.Kind() == WindowKind::TabControl) {
    return static_cast<TabStrip*>(widget)->Bar();
  }
  return widget;
}

// Qt moves focus in the order widgets were created; pages are created after
// the main window's controls, so the order is set again whenever a dialog
// appears or moves.
void ApplyTabOrder(const Window& anyWindow) {
  std::vector<QWidget*> chain;
  for (const Window* control : TabOrder(TopLevelOf(anyWindow))) {
    QWidget* widget = FocusTarget(*control);
    if (widget != nullptr && (widget->focusPolicy() & Qt::TabFocus) != 0) chain.push_back(widget);
  }
  for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// Screen readers get what the layout says about each control (see
// framework/control_names.h). Qt names a drop-down list by its current entry
// on this desktop and ignores its accessible name, so the name also goes into
// the description, and a label on the list's left becomes its buddy, which Qt
// reports as the list's label. An edit field and a list view take their
// names as they are given.
void NameControls(const Window& dialog) {
  for (const auto& child : dialog.Children()) {
    QWidget* widget = Peer(*child);
    if (widget == nullptr || child->Kind() == WindowKind::Dialog) continue;
    const WindowKind kind = child->Kind();
    const bool described = kind == WindowKind::ComboBox || kind == WindowKind::CheckBox;
    const bool named =
        kind == WindowKind::ComboBox || kind == WindowKind::Edit || kind == WindowKind::ListView;
    if (!described && !named) continue;
    const Rect& layout = child->Geometry();
    const Rect shown{layout.left, layout.top, layout.left + widget->width(),
                     layout.top + widget->height()};
    const ControlName name = NameFromLayout(*child, shown);
    const QString text = ToQt(name.text);
    if (named) widget->setAccessibleName(text);
    if (described) widget->setAccessibleDescription(text);
    if (name.label != nullptr) {
      if (auto* label = qobject_cast<QLabel*>(Peer(*name.label))) label->setBuddy(widget);
    }
  }
}

// Counts the backend's writing of the layer's state into the widgets.
class MirroringScope {
 public:
  explicit MirroringScope(int& depth) : m_depth(depth) { ++m_depth; }
  ~MirroringScope() { --m_depth; }
  MirroringScope(const MirroringScope&) = delete;
  MirroringScope& operator=(const MirroringScope&) = delete;

 private:
  int& m_depth;
};

}  // namespace

QtBackend::QtBackend() : m_assistiveTools(QAccessible::isActive()) {
  QAccessible::installActivationObserver(this);
}

QtBackend::~QtBackend() {
  QAccessible::removeActivationObserver(this);
}

void QtBackend::accessibilityActiveChanged(bool active) {
  if (!active || m_assistiveTools) return;
  m_assistiveTools = true;
  for (QWidget* widget : QApplication::allWidgets()) {
    if (auto* list = dynamic_cast<ListBox*>(widget)) list->WatchEntries();
  }
  while (!m_pendingPages.empty()) CreatePageControls(*m_pendingPages.back());
}

QWidget* QtBackend::WidgetOf(const Window& window) {
  const Window* page = window.Parent();
  if (Peer(window) == nullptr && page != nullptr) {
    if (auto* backend = dynamic_cast<QtBackend*>(&window.ShownBy())) {
      const auto it =
          std::find(backend->m_pendingPages.begin(), backend->m_pendingPages.end(), page);
      if (it != backend->m_pendingPages.end()) backend->CreatePageControls(**it);
    }
  }
  return Peer(window);
}

BaseUnits QtBackend::DialogBaseUnits(const std::string& face, int pointSize) {
  // Every dialog of one font has the same base units; measuring takes a font
  // lookup and a text layout.
  const auto key = std::make_pair(face, pointSize);
  auto it = m_baseUnits.find(key);
  if (it == m_baseUnits.end()) {
    it = m_baseUnits.emplace(key, MeasureBaseUnits(DialogFont(face, pointSize))).first;
  }
  return it->second;
}

QWidget* QtBackend::OwnerForNewWindow() const {
  if (!m_modalLoops.empty()) {
    if (QWidget* widget = Peer(*m_modalLoops.back().dialog)) return widget;
  }
  return QApplication::activeWindow();
}

class QtBackend::InputScope {
 public:
  InputScope(QtBackend& backend, const Window& window) : m_handling(backend.m_handlingInput) {
    m_handling.push_back(&TopLevelOf(window));
  }
  ~InputScope() { m_handling.pop_back(); }
  InputScope(const InputScope&) = delete;
  InputScope& operator=(const InputScope&) = delete;

 private:
  std::vector<const Window*>& m_handling;
};

bool QtBackend::HandlingInputFor(const Window& topLevel) const {
  return std::find(m_handlingInput.begin(), m_handlingInput.end(), &topLevel) !=
         m_handlingInput.end();
}

template <class Action>
void QtBackend::Act(Window& window, Action action) {
  if (m_mirroring > 0) return;
  const QPointer<QWidget> widget = Peer(window);
  const bool control = window.Kind() != WindowKind::Dialog;
  {
    const InputScope input(*this, window);
    action();  // a refused action leaves the layer as it was; the resync shows that
  }
  // A handler may have destroyed the window, a modeless dialog's Close its own.
  if (control && widget != nullptr && !IsDetached(widget)) Resync(window);
}

QWidget* QtBackend::CreateTopLevel(Window& dialog) {
  const DWORD style = dialog.Style();
  // A modeless dialog belongs to the window that made it and takes input
  // beside it; any other is modal over the window it opens from.
  const bool modeless = dialog.Owner() != nullptr;
  QWidget* owner = modeless ? Peer(*dialog.Owner()) : OwnerForNewWindow();
  Qt::WindowFlags flags = owner != nullptr ? Qt::Dialog : Qt::Window;
  flags |= Qt::CustomizeWindowHint;
  flags |= (style & WS_CAPTION) != 0 ? Qt::WindowTitleHint : Qt::FramelessWindowHint;
  if ((style & WS_SYSMENU) != 0) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if ((style & WS_MINIMIZEBOX) != 0) flags |= Qt::WindowMinimizeButtonHint;

  // The window has no Qt parent: the layer decides when it goes, and a
  // transient parent is enough for the window manager to keep it over its owner.
  auto* window = new DialogWindow(flags);
  window->owner = owner;
  if (owner != nullptr) {
    if (!modeless) window->setWindowModality(Qt::ApplicationModal);
    window->winId();
    if (QWindow* ownerHandle = owner->windowHandle()) {
      window->windowHandle()->setTransientParent(ownerHandle);
    }
  }
  window->events.enter = [this, &dialog] { PressEnter(dialog); };
  window->events.escape = [this, &dialog] { PressEscape(dialog); };
  window->events.close = [this, &dialog] { return RequestClose(dialog); };
  // This desktop has no system menu that a program extends; the commands a
  // dialog adds to its window menu are offered on a context menu of its
  // background.
  window->events.contextMenu = [this, &dialog](const QPoint& pos, bool fromKeyboard) {
    if (dialog.MenuCommands().empty()) return false;
    const InputScope input(*this, dialog);
    ShowSystemMenu(dialog, pos.x(), pos.y(), fromKeyboard);
    return true;
  };
  return window;
}

QWidget* QtBackend::CreateControl(Window& control, QWidget* parent) {
  QWidget* widget = nullptr;
  switch (control.Kind()) {
    case WindowKind::PushButton: {
      auto* button = new QPushButton(parent);
      button->setAutoDefault(false);
      button->setDefault(control.IsDefaultButton());
      QObject::connect(button, &QAbstractButton::clicked, button,
                       [this, &control] { Act(control, [&] { return ClickButton(control); }); });
      widget = button;
      break;
    }
    case WindowKind::CheckBox: {
      // A click, Space and the accessible Press and Toggle all toggle the box
      // once, but Toggle reports no click. The layer toggles its own state in
      // ClickButton and the widget is then set from that, so one toggle of the
      // widget is one click on the layer.
      auto* box = new QCheckBox(parent);
      QObject::connect(box, &QAbstractButton::toggled, box,
                       [this, &control] { Act(control, [&] { return ClickButton(control); }); });
      widget = box;
      break;
    }
    case WindowKind::GroupBox: {
      widget = new QGroupBox(parent);
      // A group box frames its neighbours and takes no input of its own.
      widget->setAttribute(Qt::WA_TransparentForMouseEvents);
      break;
    }
    case WindowKind::Static: {
      auto* label = new QLabel(parent);
      label->setTextFormat(Qt::PlainText);
      label->setWordWrap(true);
      const bool centred = IsStaticOfType(control, SS_CENTER);
      label->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
      label->setAttribute(Qt::WA_TransparentForMouseEvents);
      widget = label;
      break;
    }
    case WindowKind::ComboBox: {
      auto* combo = new ListBox(parent);
      combo->setEditable(false);
      // Drop-down lists show at least 30 entries before they scroll.
      combo->setMaxVisibleItems(30);
      // Picking the entry already shown changes nothing, and notifies nothing.
      QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [this, &control](int index) {
        Act(control, [&] { return SelectListEntry(control, index); });
      });
      combo->entrySelected = [this, &control](int row) {
        if (row >= 0) {
          Act(control, [&] { return SelectListEntry(control, row); });
        } else if (m_mirroring == 0) {
          Resync(control);  // the current entry stays chosen
        }
      };
      if (m_assistiveTools) combo->WatchEntries();
      widget = combo;
      break;
    }
    case WindowKind::TabControl: {
      auto* strip = new TabStrip(parent);
      QObject::connect(strip->Bar(), &QTabBar::currentChanged, strip, [this, &control](int index) {
        Act(control, [&] { return SelectTab(control, index); });
      });
      // The main window's template does not make its tab strip a tab stop,
      // which would leave every page but the first out of the keyboard's
      // reach: the strip takes Tab whatever its template says.
      strip->Bar()->setFocusPolicy(Qt::StrongFocus);
      widget = strip;
      break;
    }
    case WindowKind::Edit: {
      auto* edit = new QLineEdit(parent);
      edit->setFrame((control.Style() & WS_BORDER) != 0);
      edit->setReadOnly((control.Style() & ES_READONLY) != 0);
      if ((control.Style() & ES_NUMBER) != 0) {
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
      }
      // Typing, pasting and an assistive tool's new text all change the text
      // once; the backend's own setText is an echo.
      QObject::connect(edit, &QLineEdit::textChanged, edit, [this, &control](const QString& text) {
        Act(control, [&] { return TypeText(control, text.toStdString()); });
      });
      widget = edit;
      break;
    }
    case WindowKind::ListView: {
      auto* table = new QTableWidget(parent);
      table->setSelectionBehavior(QAbstractItemView::SelectRows);
      table->setSelectionMode(QAbstractItemView::SingleSelection);
      table->setEditTriggers(QAbstractItemView::NoEditTriggers);
      // Tab leaves the list for the next control, as in every dialog.
      table->setTabKeyNavigation(false);
      table->setShowGrid(false);
      table->setWordWrap(false);
      table->setCornerButtonEnabled(false);
      table->setFrameShape((control.Style() & WS_BORDER) != 0 ? QFrame::StyledPanel
                                                              : QFrame::NoFrame);
      table->verticalHeader()->hide();
      table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
      table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
      QHeaderView* headings = table->horizontalHeader();
      headings->setSectionsClickable(false);  // the rows keep the program's order
      headings->setHighlightSections(false);
      headings->setSectionsMovable(false);
      QObject::connect(table, &QTableWidget::itemSelectionChanged, table, [this, &control, table] {
        if (m_mirroring > 0) return;
        const QModelIndexList rows = table->selectionModel()->selectedRows();
        if (rows.isEmpty()) {
          // A row stays chosen; an assistive tool that chooses a row clears
          // the choice first, so the view shows the layer's once it is done.
          QTimer::singleShot(0, table, [this, &control, table] {
            if (!IsDetached(table) && table->selectionModel()->selectedRows().isEmpty()) {
              Resync(control);
            }
          });
          return;
        }
        // The row that is not the layer's choice is the one just chosen.
        int row = rows.front().row();
        for (const QModelIndex& index : rows) {
          if (index.row() != control.RowSelection()) row = index.row();
        }
        Act(control, [&] { return ChooseListRow(control, row); });
      });
      widget = table;
      break;
    }
    case WindowKind::Dialog: break;
  }
  if (widget != nullptr && control.Kind() != WindowKind::TabControl &&
      (control.Style() & WS_TABSTOP) == 0 && (widget->focusPolicy() & Qt::TabFocus) != 0) {
    widget->setFocusPolicy(Qt::ClickFocus);
  }
  // No control has a menu of its own: a right click or the keyboard's menu
  // on one is passed on to the window's, as the system controls do on
  // Windows. A drop-down list would otherwise take it and show nothing.
  if (widget != nullptr) widget->setContextMenuPolicy(Qt::NoContextMenu);
  return widget;
}

void QtBackend::Created(Window& dialog) {
  QWidget* widget = nullptr;
  if (dialog.Parent() != nullptr) {
    // A child dialog (a device page) is a plain area of its parent; its
    // background is the parent's, so the tab strip's pane shows through.
    widget = new QWidget(Peer(*dialog.Parent()));
  } else {
    widget = CreateTopLevel(dialog);
  }
  widget->setFont(DialogFont(dialog.FontFace(), dialog.FontPointSize()));
  dialog.SetPeer(widget);
  // Only one page of a tab strip shows at a time; the others' widgets would
  // be over half of the window's, all made before its first paint.
  if (dialog.Parent() != nullptr && !dialog.IsVisibleFlag() && !m_assistiveTools) {
    m_pendingPages.push_back(&dialog);
  } else {
    CreateControls(dialog);
  }
  ApplyAll(dialog);
  NameControls(dialog);
  ApplyTabOrder(dialog);
}

void QtBackend::CreateControls(Window& dialog) {
  QWidget* widget = Peer(dialog);
  for (const auto& child : dialog.Children()) {
    if (child->Kind() == WindowKind::Dialog || Peer(*child) != nullptr) continue;
    QWidget* control = CreateControl(*child, widget);
    if (control == nullptr) continue;
    child->SetPeer(control);
    ApplyAll(*child);
  }
}

bool QtBackend::IsPagePending(const Window& window) const {
  return std::find(m_pendingPages.begin(), m_pendingPages.end(), &window) != m_pendingPages.end();
}

void QtBackend::CreatePageControls(Window& page) {
  m_pendingPages.erase(std::find(m_pendingPages.begin(), m_pendingPages.end(), &page));
  CreateControls(page);
  NameControls(page);
  ApplyTabOrder(page);
}

void QtBackend::ApplyAll(Window& window) {
  const MirroringScope mirroring(m_mirroring);
  QWidget* widget = Peer(window);
  const QSignalBlocker blocker(widget);
  ApplyText(window, widget);
  ApplyEntries(window, widget);
  ApplyTabItems(window, widget);
  ApplyTextLimit(window, widget);
  ApplyColumns(window, widget);
  ApplyCheck(window, widget);
  ApplyIcon(window, widget);
  ApplyGeometry(window, widget);
  widget->setEnabled(window.IsEnabled());
  ApplyVisible(window, widget);
}

void QtBackend::Changed(Window& window, Change what) {
  if (Peer(window) == nullptr) return;
  Apply(window, what);
  if ((what == Change::Text || what == Change::Geometry) && NamesOthers(window)) {
    if (const Window* dialog = window.OwningDialog()) NameControls(*dialog);
  }
  // A page takes its place in the tab order once it lies on its tab strip.
  if ((what == Change::Parent || what == Change::Geometry) && window.Kind() == WindowKind::Dialog &&
      window.Parent() != nullptr) {
    ApplyTabOrder(window);
  }
}

void QtBackend::Apply(Window& window, Change what) {
  if ((what == Change::Visible || what == Change::Parent) && window.IsVisibleFlag() &&
      IsPagePending(window)) {
    CreatePageControls(window);
  }
  const MirroringScope mirroring(m_mirroring);
  QWidget* widget = Peer(window);
  const QSignalBlocker blocker(widget);
  const QSignalBlocker barBlocker(
      window.Kind() == WindowKind::TabControl ? static_cast<TabStrip*>(widget)->Bar() : nullptr);
  switch (what) {
    case Change::Text: ApplyText(window, widget); break;
    case Change::Visible: ApplyVisible(window, widget); break;
    case Change::Enabled: widget->setEnabled(window.IsEnabled()); break;
    case Change::Geometry: ApplyGeometry(window, widget); break;
    case Change::Parent:
      // The position stays in the new parent's coordinates; a widget that
      // changes parent is hidden until shown again.
      if (window.Parent() != nullptr && Peer(*window.Parent()) != nullptr) {
        widget->setParent(Peer(*window.Parent()));
        ApplyGeometry(window, widget);
        ApplyVisible(window, widget);
      }
      break;
    case Change::ZOrder: widget->raise(); break;
    case Change::Entries: ApplyEntries(window, widget); break;
    case Change::Selection: ApplySelection(window, widget); break;
    case Change::Check: ApplyCheck(window, widget); break;
    case Change::TabItems: ApplyTabItems(window, widget); break;
    case Change::Icon: ApplyIcon(window, widget); break;
    case Change::MenuCommands: AddShortcut(window); break;  // the menu is read when it opens
    case Change::TextLimit: ApplyTextLimit(window, widget); break;
    case Change::Columns: ApplyColumns(window, widget); break;
    case Change::Rows: ApplyRows(window, widget); break;
  }
}

void QtBackend::Resync(Window& window) {
  QWidget* widget = Peer(window);
  if (widget == nullptr) return;
  const MirroringScope mirroring(m_mirroring);
  const QSignalBlocker blocker(widget);
  const QSignalBlocker barBlocker(
      window.Kind() == WindowKind::TabControl ? static_cast<TabStrip*>(widget)->Bar() : nullptr);
  ApplySelection(window, widget);
  ApplyCheck(window, widget);
  if (window.Kind() == WindowKind::Edit) ApplyText(window, widget);
}

void QtBackend::Destroying(Window& window) {
  std::erase(m_pendingPages, &window);
  QWidget* widget = Peer(window);
  if (widget == nullptr) return;
  window.SetPeer(nullptr);
  const MirroringScope mirroring(m_mirroring);  // a dying widget's last signals are no input
  for (ModalLoop& modal : m_modalLoops) {
    if (modal.dialog == &window && !modal.ended) {
      modal.ended = true;
      modal.loop->exit(0);
    }
  }
  // Qt must not lose a window, or a control of it, in the middle of an event
  // for it (a modeless dialog's Close button destroying the dialog): the
  // top-level widget goes once the event is done, its controls with it.
  if (HandlingInputFor(TopLevelOf(window))) {
    Detach(widget);
    if (IsTopLevelDialog(window)) {
      widget->hide();
      widget->deleteLater();
    }
    return;
  }
  delete widget;
}

void QtBackend::RunModalLoop(Window& dialog) {
  QEventLoop loop;
  m_modalLoops.push_back(ModalLoop{&dialog, &loop, false});
  if (QWidget* widget = Peer(dialog)) widget->activateWindow();
  if (!m_modalLoops.back().ended) loop.exec(QEventLoop::DialogExec);
  const auto it = std::find_if(m_modalLoops.begin(), m_modalLoops.end(),
                               [&](const ModalLoop& modal) { return modal.loop == &loop; });
  if (it != m_modalLoops.end()) m_modalLoops.erase(it);
}

void QtBackend::EndModalLoop(Window& dialog) {
  for (ModalLoop& modal : m_modalLoops) {
    if (modal.dialog == &dialog && !modal.ended) {
      modal.ended = true;
      modal.loop->exit(0);
    }
  }
}

void QtBackend::ShowMessageBox(const std::string& caption, const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, ToQt(caption), ToQt(text), QMessageBox::Ok,
                  OwnerForNewWindow());
  box.exec();
}

void QtBackend::SetOrganizationName(const std::string& name) {
  QCoreApplication::setOrganizationName(ToQt(name));
}

void QtBackend::RequestRestartBySession() {
#ifndef QT_NO_SESSIONMANAGER
  if (m_restartRequested) return;
  m_restartRequested = true;
  QObject::connect(
      qApp, &QGuiApplication::commitDataRequest, qApp,
      [](QSessionManager& manager) { manager.setRestartHint(QSessionManager::RestartIfRunning); },
      Qt::DirectConnection);
#endif
}

void QtBackend::PressEnter(Window& dialog) {
  // A focused push button answers Enter itself; otherwise the default button.
  Window* target = nullptr;
  if (const auto* focused = qobject_cast<const QPushButton*>(QApplication::focusWidget())) {
    target = FindByWidget(dialog, focused);
  }
  if (target == nullptr) target = DefaultButton(dialog);
  if (target != nullptr) Act(*target, [&] { return ClickButton(*target); });
}

void QtBackend::PressEscape(Window& dialog) {
  // The Cancel button's widget shows the layer's state again afterwards.
  Window* cancel = dialog.FindChild(IDCANCEL);
  Act(cancel != nullptr ? *cancel : dialog, [&] { return ::PressEscape(dialog); });
}

bool QtBackend::RequestClose(Window& dialog) {
  const QPointer<QWidget> widget = Peer(dialog);
  {
    const InputScope input(*this, dialog);
    CloseDialog(dialog);
  }
  // Closed: destroyed, ended, or (a modeless dialog) hidden.
  if (widget == nullptr || IsDetached(widget)) return true;
  return DialogEnded(dialog) || !dialog.IsVisibleFlag();
}

void QtBackend::AddShortcut(Window& dialog) {
  if (!IsTopLevelDialog(dialog) || dialog.MenuCommands().empty()) return;
  const MenuCommand& added = dialog.MenuCommands().back();
  if (!added.shortcut) return;
  // While the dialog is the active window, as its own menu's keys are.
  auto* shortcut = new QShortcut(KeysOf(added.shortcut), Peer(dialog));
  const UINT id = added.id;
  QObject::connect(shortcut, &QShortcut::activated, shortcut, [this, &dialog, id] {
    const InputScope input(*this, dialog);
    ChooseMenuCommand(dialog, id);
  });
}

std::optional<std::string> QtBackend::AskFileName(const FileDialogRequest& request) {
  QWidget* owner = request.owner != nullptr ? Peer(TopLevelOf(*request.owner)) : nullptr;
  QFileDialog dialog(owner != nullptr ? owner : OwnerForNewWindow());
  dialog.setWindowTitle(request.save ? QStringLiteral("Save As") : QStringLiteral("Open"));
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  QStringList filters;
  for (const FileDialogRequest::Filter& filter : request.filters) filters << NameFilter(filter);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  if (!request.defaultExtension.empty()) dialog.setDefaultSuffix(ToQt(request.defaultExtension));
  if ((request.flags & OFN_OVERWRITEPROMPT) == 0)
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (!request.fileName.empty()) dialog.selectFile(ToQt(request.fileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front().toStdString();
}

bool QtBackend::SetClipboardText(const std::string& text) {
  QGuiApplication::clipboard()->setText(ToQt(text));
  return true;
}

void QtBackend::ShowSystemMenu(Window& dialog, int globalX, int globalY, bool fromKeyboard) {
  QMenu menu(Peer(dialog));
  for (const MenuCommand& command : dialog.MenuCommands()) {
    QAction* action = menu.addAction(ToQt(command.text));
    action->setData(command.id);
    if (command.shortcut) {
      action->setShortcut(KeysOf(command.shortcut));
      action->setShortcutVisibleInContextMenu(true);
    }
  }
  // A menu opened from the keyboard shows where its keys are: the first
  // entry highlighted, for Enter to choose. Without it QMenu spends the first
  // Enter on highlighting one.
  if (fromKeyboard && !menu.actions().isEmpty()) menu.setActiveAction(menu.actions().front());
  if (const QAction* chosen = menu.exec(QPoint(globalX, globalY))) {
    SendSystemCommand(dialog, chosen->data().toUInt());
  }
}
