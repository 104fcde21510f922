#pragma once

// Message maps: one plain table per class of (message, notification code, first
// and last control number, member handler). A class's table is searched before
// its base class's; the first matching entry handles the message.
//
//   const MessageMap* CMyDlg::GetThisMessageMap() {
//     static constexpr MessageMapEntry entries[] = {
//         MapCommandRange<&CMyDlg::OnResolutionChange>(CBN_SELCHANGE, 1026, 1033),
//         MapCommandRange<&CMyDlg::OnFpsChange>(CBN_SELCHANGE, 1010, 1017),  // OnFpsChange(int id)
//         MapNotify<&CMyDlg::OnTabSelChange>(TCN_SELCHANGE, 1000),
//         MapMessage<&CMyDlg::OnClose>(WM_CLOSE),
//     };
//     static constexpr MessageMap map{&CDialogEx::GetThisMessageMap, entries};
//     return &map;
//   }

#include <span>
#include <type_traits>

#include "framework/types.h"

class CCmdTarget;

struct Message {
  UINT message = 0;
  UINT code = 0;  // notification code of WM_COMMAND and WM_NOTIFY
  int id = 0;     // control number of WM_COMMAND and WM_NOTIFY
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  NMHDR* header = nullptr;  // WM_NOTIFY only
  LRESULT result = 0;
};

using MessageThunk = void (*)(CCmdTarget& target, Message& message);

struct MessageMapEntry {
  UINT message;
  UINT code;
  int firstId;
  int lastId;
  MessageThunk thunk;

  bool Matches(const Message& m) const {
    if (m.message != message) return false;
    if (message != WM_COMMAND && message != WM_NOTIFY) return true;
    return m.code == code && m.id >= firstId && m.id <= lastId;
  }
};

struct MessageMap {
  const MessageMap* (*base)();  // nullptr at the root
  std::span<const MessageMapEntry> entries;
};

namespace message_map_detail {

template <class>
struct MemberOf;
template <class C, class R, class... A>
struct MemberOf<R (C::*)(A...)> {
  using Class = C;
  using Result = R;
};

}  // namespace message_map_detail

// BN_CLICKED or CBN_SELCHANGE from a range of controls: void Handler(), or
// void Handler(int id) to learn which control of the range spoke.
template <auto Handler>
constexpr MessageMapEntry MapCommandRange(UINT code, int firstId, int lastId) {
  using C = typename message_map_detail::MemberOf<decltype(Handler)>::Class;
  return {WM_COMMAND, code, firstId, lastId, [](CCmdTarget& target, Message& m) {
            C& self = static_cast<C&>(target);
            if constexpr (std::is_invocable_v<decltype(Handler), C&, int>) {
              (self.*Handler)(m.id);
            } else {
              (self.*Handler)();
            }
          }};
}

template <auto Handler>
constexpr MessageMapEntry MapCommand(UINT code, int id) {
  return MapCommandRange<Handler>(code, id, id);
}

// WM_NOTIFY from one control: void Handler(NMHDR*, LRESULT*).
template <auto Handler>
constexpr MessageMapEntry MapNotify(UINT code, int id) {
  using C = typename message_map_detail::MemberOf<decltype(Handler)>::Class;
  return {WM_NOTIFY, code, id, id, [](CCmdTarget& target, Message& m) {
            (static_cast<C&>(target).*Handler)(m.header, &m.result);
          }};
}

// A window message. The handler's shape follows the message: void() for WM_CLOSE
// and WM_PAINT, void(UINT, LPARAM) for WM_SYSCOMMAND, HCURSOR() for
// WM_QUERYDRAGICON.
template <auto Handler>
constexpr MessageMapEntry MapMessage(UINT message) {
  using C = typename message_map_detail::MemberOf<decltype(Handler)>::Class;
  return {
      message, 0, 0, 0, [](CCmdTarget& target, Message& m) {
        C& self = static_cast<C&>(target);
        if constexpr (std::is_invocable_v<decltype(Handler), C&, UINT, LPARAM>) {
          (self.*Handler)(static_cast<UINT>(m.wParam), m.lParam);
        } else if constexpr (std::is_same_v<std::invoke_result_t<decltype(Handler), C&>, HCURSOR>) {
          m.result = (self.*Handler)().resourceId;
        } else {
          (self.*Handler)();
        }
      }};
}
