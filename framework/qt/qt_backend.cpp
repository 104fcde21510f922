#include "framework/qt/qt_backend.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QSignalBlocker>
#include <QWindow>
#include <algorithm>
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
    case WindowKind::ComboBox:
    case WindowKind::TabControl:
    case WindowKind::Edit:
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

void ApplySelection(const Window& window, QWidget* widget) {
  if (window.Kind() == WindowKind::ComboBox) {
    auto* combo = static_cast<ListBox*>(widget);
    combo->setCurrentIndex(window.Selection());
    combo->SelectCurrentInPopup();
  } else if (window.Kind() == WindowKind::TabControl) {
    auto* strip = static_cast<TabStrip*>(widget);
    strip->Bar()->setCurrentIndex(window.TabSelection());
    strip->Relayout();
  }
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

void ApplyVisible(const Window& window, QWidget* widget) {
  const bool visible = window.IsVisibleFlag();
  if (visible && IsTopLevelDialog(window)) {
    auto* dialog = static_cast<DialogWindow*>(widget);
    if (!dialog->placed) {
      dialog->placed = true;
      PlaceTopLevel(dialog, dialog->owner);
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
// reports as the list's label.
void NameControls(const Window& dialog) {
  for (const auto& child : dialog.Children()) {
    QWidget* widget = Peer(*child);
    if (widget == nullptr || child->Kind() == WindowKind::Dialog) continue;
    if (child->Kind() != WindowKind::ComboBox && child->Kind() != WindowKind::CheckBox) continue;
    const Rect& layout = child->Geometry();
    const Rect shown{layout.left, layout.top, layout.left + widget->width(),
                     layout.top + widget->height()};
    const ControlName name = NameFromLayout(*child, shown);
    const QString text = ToQt(name.text);
    if (child->Kind() == WindowKind::ComboBox) widget->setAccessibleName(text);
    widget->setAccessibleDescription(text);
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

template <class Action>
void QtBackend::Act(Window& window, Action action) {
  if (m_mirroring > 0) return;
  const QPointer<QWidget> widget = Peer(window);
  action();  // a refused action leaves the layer as it was; the resync shows that
  if (widget != nullptr) Resync(window);
}

QWidget* QtBackend::CreateTopLevel(Window& dialog) {
  const DWORD style = dialog.Style();
  QWidget* owner = OwnerForNewWindow();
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
    window->setWindowModality(Qt::ApplicationModal);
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
    case WindowKind::Edit:
    case WindowKind::ListView:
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
    case Change::MenuCommands: break;  // read when the menu opens
    case Change::TextLimit:
    case Change::Columns:
    case Change::Rows: break;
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
  CloseDialog(dialog);
  return DialogEnded(dialog);
}

void QtBackend::ShowSystemMenu(Window& dialog, int globalX, int globalY, bool fromKeyboard) {
  QMenu menu(Peer(dialog));
  for (const MenuCommand& command : dialog.MenuCommands()) {
    menu.addAction(ToQt(command.text))->setData(command.id);
  }
  // A menu opened from the keyboard shows where its keys are: the first
  // entry highlighted, for Enter to choose. Without it QMenu spends the first
  // Enter on highlighting one.
  if (fromKeyboard && !menu.actions().isEmpty()) menu.setActiveAction(menu.actions().front());
  if (const QAction* chosen = menu.exec(QPoint(globalX, globalY))) {
    SendSystemCommand(dialog, chosen->data().toUInt());
  }
}
