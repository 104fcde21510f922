/*
 * Each action on a control passes a kind check, a reachability check and, where a position is
 * given, a range check before any state changes, so a refusal leaves the control as it was. The
 * new state is then stored and the owning dialog's handler is called directly, returning before
 * the action does. Messages meant for a dialog itself take a shorter path that checks only its
 * kind and handler.
 */
#include "framework/user_actions.h"

#include <string>

#include "framework/message_map.h"
#include "framework/window.h"

namespace {

std::string Describe(const Window& w) {
  // Ids of zero or below, such as -1, identify no particular control, so the number is left out.
  return w.Id() > 0 ? "control " + std::to_string(w.Id()) : "this control";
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

LRESULT SendNotify(Window& control, UINT code) {
  // The header lives on this stack frame, so a handler may use it only during the call.
  NMHDR header{&control, control.Id(), code};
  Message m;
  m.message = WM_NOTIFY;
  m.code = code;
  m.id = control.Id();
  m.header = &header;
  Notify(control, m);
  return m.result;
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

}  // namespace

ActionRefusal SelectListEntry(Window& list, int position) {
  if (list.Kind() != WindowKind::ComboBox) return Describe(list) + " is not a list";
  if (auto refusal = CheckReachable(list)) return refusal;
  const int count = static_cast<int>(list.Entries().size());
  // Tested before the comparison with the current selection, so a negative position is refused
  // whatever Selection() returns.
  if (position < 0 || position >= count) {
    return Describe(list) + " has no entry " + std::to_string(position) + " (it has " +
           std::to_string(count) + ")";
  }
  if (position == list.Selection()) return std::nullopt;
  list.SetSelection(position);
  SendCommand(list, CBN_SELCHANGE);
  return std::nullopt;
}

ActionRefusal ClickButton(Window& button) {
  if (button.Kind() != WindowKind::PushButton && button.Kind() != WindowKind::CheckBox) {
    return Describe(button) + " is not a button or check box";
  }
  if (auto refusal = CheckReachable(button)) return refusal;
  if (button.Kind() == WindowKind::CheckBox) {
    // Any state other than unchecked, including indeterminate, becomes unchecked.
    button.SetCheckState(button.CheckState() == BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED);
  }
  SendCommand(button, BN_CLICKED);
  return std::nullopt;
}

ActionRefusal SelectTab(Window& tabs, int index) {
  if (tabs.Kind() != WindowKind::TabControl) return Describe(tabs) + " is not a tab strip";
  if (auto refusal = CheckReachable(tabs)) return refusal;
  const int count = static_cast<int>(tabs.TabItems().size());
  if (index < 0 || index >= count) {
    return "there is no tab " + std::to_string(index) + " (tabs 0 to " + std::to_string(count - 1) +
           ")";
  }
  if (index == tabs.TabSelection()) return std::nullopt;
  // A veto returns the same empty value as success; callers must read TabSelection() to tell them
  // apart.
  if (SendNotify(tabs, TCN_SELCHANGING) != 0) return std::nullopt;  // the handler kept the tab
  tabs.SetTabSelection(index);
  SendNotify(tabs, TCN_SELCHANGE);
  return std::nullopt;
}

ActionRefusal CloseDialog(Window& dialog) {
  return SendToDialog(dialog, WM_CLOSE, 0);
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
