#include "framework/user_actions.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/action_lines.h"
#include "framework/message_map.h"
#include "framework/window.h"

namespace {

std::string Describe(const Window& w) {
  // Ids of zero or below, such as -1, identify no particular control, so the number is left out.
  return w.Id() > 0 ? "control " + std::to_string(w.Id()) : "this control";
}

// Why a list has no item at `index`: nothing when it has one.
ActionRefusal CheckItem(const Window& list, const char* item, int index, std::size_t count) {
  if (index >= 0 && index < static_cast<int>(count)) return std::nullopt;
  return Describe(list) + " has no " + item + " " + std::to_string(index) + " (it has " +
         std::to_string(count) + ")";
}

ActionRefusal CheckReachable(const Window& w) {
  if (!w.IsShown()) return Describe(w) + " is not visible";
  if (!w.AcceptsInput()) return Describe(w) + " is disabled";
  return std::nullopt;
}

// Delivers a notification to the dialog that owns the control.
void Notify(Window& control, Message& message) {
  Window* dialog = control.OwningDialog();
  // Without a dialog or handler the message is dropped silently; the caller's state change stands
  // and still counts as taken.
  if (dialog == nullptr || dialog->Handler() == nullptr) return;
  dialog->Handler()->HandleMessage(message);
}

void SendCommand(Window& control, UINT code) {
  Message m;
  m.message = WM_COMMAND;
  m.code = code;
  m.id = control.Id();
  // Code in the high word, id in the low: code 1 with id 1001 gives 0x000103E9. The mask stops a
  // negative id from overwriting the code.
  m.wParam = (static_cast<WPARAM>(code) << 16) | (static_cast<WPARAM>(control.Id()) & 0xFFFFu);
  Notify(control, m);
}

LRESULT SendNotify(Window& control, NMHDR& header) {
  Message m;
  m.message = WM_NOTIFY;
  m.code = header.code;
  m.id = control.Id();
  m.header = &header;
  Notify(control, m);
  return m.result;
}

LRESULT SendNotify(Window& control, UINT code) {
  NMHDR header{&control, control.Id(), code};
  return SendNotify(control, header);
}

void SendRowChange(Window& list, int row, UINT newState, UINT oldState) {
  NMLISTVIEW change;
  change.hdr = NMHDR{&list, list.Id(), LVN_ITEMCHANGED};
  change.iItem = row;
  change.uNewState = newState;
  change.uOldState = oldState;
  change.uChanged = LVIF_STATE;
  change.lParam = static_cast<LPARAM>(list.Rows()[static_cast<std::size_t>(row)].data);
  SendNotify(list, change.hdr);
}

// A message to a dialog, as the window system sends it.
ActionRefusal SendToDialog(Window& dialog, UINT message, WPARAM wParam) {
  if (dialog.Kind() != WindowKind::Dialog || dialog.Handler() == nullptr) {
    return std::string("not a dialog");
  }
  Message m;
  m.message = message;
  m.wParam = wParam;
  // The handler's result is not read: an empty return means delivered, not that the dialog closed.
  dialog.Handler()->HandleMessage(m);
  return std::nullopt;
}

// The top-level window an action is taken in, found before the action, and
// whether it is still there after it: the action may destroy it (a modeless
// dialog's Close button), and its line is written before for the same reason.
struct TopLevelWatch {
  const Window& window;
  std::weak_ptr<const char> alive;
};
TopLevelWatch Watch(const Window& window) {
  return {window, window.Alive()};
}

// Tells the top-level window an action was taken in it (WindowHandler::
// UserActionTaken) unless it was refused or the window is gone, and gives
// the action's answer.
ActionRefusal Told(const TopLevelWatch& top, const ActionRefusal& refusal,
                   const std::string& line) {
  if (!refusal && !top.alive.expired() && top.window.Handler() != nullptr) {
    top.window.Handler()->UserActionTaken(line);
  }
  return refusal;
}

ActionRefusal Select(Window& list, int position) {
  if (list.Kind() != WindowKind::ComboBox) return Describe(list) + " is not a list";
  if (auto refusal = CheckReachable(list)) return refusal;
  if (auto refusal = CheckItem(list, "entry", position, list.Entries().size())) return refusal;
  if (position == list.Selection()) return std::nullopt;
  list.SetSelection(position);
  SendCommand(list, CBN_SELCHANGE);
  return std::nullopt;
}

ActionRefusal Click(Window& button) {
  if (button.Kind() != WindowKind::PushButton && button.Kind() != WindowKind::CheckBox) {
    return Describe(button) + " is not a button or check box";
  }
  if (auto refusal = CheckReachable(button)) return refusal;
  if (button.Kind() == WindowKind::CheckBox) {
    button.SetCheckState(button.CheckState() == BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED);
  }
  SendCommand(button, BN_CLICKED);
  return std::nullopt;
}

ActionRefusal ChooseTab(Window& tabs, int index) {
  if (tabs.Kind() != WindowKind::TabControl) return Describe(tabs) + " is not a tab strip";
  if (auto refusal = CheckReachable(tabs)) return refusal;
  const int count = static_cast<int>(tabs.TabItems().size());
  if (index < 0 || index >= count) {
    return "there is no tab " + std::to_string(index) + " (tabs 0 to " + std::to_string(count - 1) +
           ")";
  }
  if (index == tabs.TabSelection()) return std::nullopt;
  if (SendNotify(tabs, TCN_SELCHANGING) != 0) return std::nullopt;  // the handler kept the tab
  tabs.SetTabSelection(index);
  SendNotify(tabs, TCN_SELCHANGE);
  return std::nullopt;
}

}  // namespace

ActionRefusal SelectListEntry(Window& list, int position) {
  const TopLevelWatch top = Watch(TopLevelOf(list));
  const std::string line = SelectActionLine(list, position);
  return Told(top, Select(list, position), line);
}

ActionRefusal ClickButton(Window& button) {
  const TopLevelWatch top = Watch(TopLevelOf(button));
  const std::string line = ClickActionLine(button);
  return Told(top, Click(button), line);
}

ActionRefusal SelectTab(Window& tabs, int index) {
  const TopLevelWatch top = Watch(TopLevelOf(tabs));
  return Told(top, ChooseTab(tabs, index), TabActionLine(index));
}

ActionRefusal CloseDialog(Window& dialog) {
  const TopLevelWatch top = Watch(dialog);
  const std::string line = CloseActionLine(dialog);
  return Told(top, SendToDialog(dialog, WM_CLOSE, 0), line);
}

ActionRefusal SendSystemCommand(Window& dialog, unsigned int command) {
  return SendToDialog(dialog, WM_SYSCOMMAND, command);
}

ActionRefusal PressEscape(Window& dialog) {
  // A child with this id settles the outcome: if ClickButton refuses it, WM_CLOSE is not sent
  // instead.
  if (Window* cancel = dialog.FindChild(IDCANCEL)) return ClickButton(*cancel);
  return CloseDialog(dialog);
}

namespace {

ActionRefusal ChooseCommand(Window& dialog, unsigned int id) {
  const std::vector<MenuCommand>& commands = dialog.MenuCommands();
  if (std::none_of(commands.begin(), commands.end(),
                   [id](const MenuCommand& c) { return c.id == id; })) {
    return "the window menu has no command " + std::to_string(id);
  }
  if (auto refusal = CheckReachable(dialog)) return refusal;
  // Not through SendSystemCommand: the web build has that one inlined where
  // its backend calls it, and lists the frames a modal loop may wait under
  // by that shape (framework/web/CMakeLists.txt).
  return SendToDialog(dialog, WM_SYSCOMMAND, id);
}

ActionRefusal Type(Window& edit, const std::string& text) {
  if (edit.Kind() != WindowKind::Edit) return Describe(edit) + " is not an edit field";
  if (auto refusal = CheckReachable(edit)) return refusal;
  if ((edit.Style() & ES_READONLY) != 0) return Describe(edit) + " is read-only";
  if ((edit.Style() & ES_NUMBER) != 0 && !IsDigitsOnly(text)) {
    return Describe(edit) + " takes digits only";
  }
  if (text.find_first_of("\r\n") != std::string::npos) return Describe(edit) + " takes one line";
  if (EditTextLength(text) > edit.TextLimit()) {
    return Describe(edit) + " takes at most " + std::to_string(edit.TextLimit()) + " characters";
  }
  if (text == edit.Text()) return std::nullopt;
  edit.SetText(text);
  SendCommand(edit, EN_CHANGE);
  return std::nullopt;
}

ActionRefusal ChooseRow(Window& list, int row) {
  if (list.Kind() != WindowKind::ListView) return Describe(list) + " is not a list view";
  if (auto refusal = CheckReachable(list)) return refusal;
  if (auto refusal = CheckItem(list, "row", row, list.Rows().size())) return refusal;
  const int previous = list.RowSelection();
  if (row == previous) return std::nullopt;
  list.SetRowSelection(row);
  // A handler may change the rows; the second record is only sent while the
  // chosen row is still there.
  if (previous >= 0) SendRowChange(list, previous, 0, LVIS_SELECTED);
  if (row < static_cast<int>(list.Rows().size())) SendRowChange(list, row, LVIS_SELECTED, 0);
  return std::nullopt;
}

}  // namespace

ActionRefusal ChooseMenuCommand(Window& dialog, unsigned int id) {
  const TopLevelWatch top = Watch(dialog);
  return Told(top, ChooseCommand(dialog, id), MenuActionLine(id));
}

ActionRefusal TypeText(Window& edit, const std::string& text) {
  const TopLevelWatch top = Watch(TopLevelOf(edit));
  const std::string line = TypeActionLine(edit, text);
  return Told(top, Type(edit, text), line);
}

ActionRefusal ChooseListRow(Window& list, int row) {
  const TopLevelWatch top = Watch(TopLevelOf(list));
  const std::string line = RowActionLine(list, row);
  return Told(top, ChooseRow(list, row), line);
}
