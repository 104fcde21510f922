#pragma once

// Handles on the layer's windows: CCmdTarget routes messages through message
// maps, CWnd wraps one window, and the control wrappers add the operations the
// program uses on each kind of control. A wrapper holds no state of its own;
// everything lives in the Window it is bound to.

#include <string>

#include "framework/message_map.h"
#include "framework/types.h"
#include "framework/window.h"

// Declares a class's message map; the table itself is written out in the
// class's source file (see framework/message_map.h).
#define DECLARE_MESSAGE_MAP()                       \
 public:                                            \
  static const MessageMap* GetThisMessageMap();     \
  const MessageMap* GetMessageMap() const override; \
                                                    \
 private:

class CCmdTarget {
 public:
  CCmdTarget() = default;
  virtual ~CCmdTarget() = default;
  CCmdTarget(const CCmdTarget&) = delete;
  CCmdTarget& operator=(const CCmdTarget&) = delete;

  static const MessageMap* GetThisMessageMap();
  virtual const MessageMap* GetMessageMap() const;

  // Runs the first matching entry of this class's map or a base class's map.
  // False when no entry matched.
  bool RouteMessage(Message& message);
};

class CWnd : public CCmdTarget, public WindowHandler {
 public:
  CWnd() = default;
  ~CWnd() override;

  Window* GetSafeHwnd() const { return m_pWindow; }
  // Binds this handle to a window (see DDX_Control).
  void Attach(Window* window) { m_pWindow = window; }

  BOOL ShowWindow(int command);
  BOOL EnableWindow(BOOL enable);
  BOOL IsWindowEnabled() const;
  BOOL IsWindowVisible() const;
  BOOL IsIconic() const;
  void SetWindowText(const std::string& text);
  std::string GetWindowText() const;
  // Moves the window under another parent; its position stays in the new
  // parent's client coordinates.
  void SetParent(CWnd* newParent);
  // insertAfter == &wndTop brings the window to the top of the z-order.
  BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
  void GetClientRect(Rect* rect) const;
  HICON SetIcon(HICON icon, BOOL bigIcon);
  HICON GetIcon(BOOL bigIcon) const;
  // Offers a command on the dialog's window menu; choosing it sends the dialog
  // WM_SYSCOMMAND with `id`. Each backend shows the menu its own way; a
  // shortcut chooses the command from the keyboard while the dialog is the
  // active window, and the menu shows it as the desktop shows shortcuts.
  void AddWindowMenuCommand(UINT id, const std::string& text, MenuShortcut shortcut = {});
  // Destroys the window and every window it owns. The layer destroys a
  // control only with its dialog, so only a dialog's handle can (see
  // CDialogEx); FALSE for any other.
  virtual BOOL DestroyWindow();
  // Puts a text on the desktop's clipboard, as the window's backend has one;
  // FALSE when it has none.
  BOOL CopyTextToClipboard(const std::string& text);

  // Delivers a message to this window's handler as the window system would,
  // with the default handling when no map entry takes it.
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  // Routes a message through the map and falls back to DefWindowProc.
  void HandleMessage(Message& message) override;

  // The window was destroyed under this handle.
  void WindowDestroyed() override { m_pWindow = nullptr; }
  // Only a dialog ends.
  bool IsEnded() const override { return false; }
  void OwnerDestroying() override { DestroyWindow(); }

 protected:
  virtual void DefWindowProc(Message& message);
  void OnClose();
  void OnPaint();
  void OnSysCommand(UINT id, LPARAM lParam);

  Window* m_pWindow = nullptr;

  DECLARE_MESSAGE_MAP()
};

// Marker for SetWindowPos: the top of the z-order.
extern const CWnd wndTop;

class CButton : public CWnd {
 public:
  int GetCheck() const;
  void SetCheck(int state);
};

class CStatic : public CWnd {};

class CComboBox : public CWnd {
 public:
  void ResetContent();
  // Appends an entry (the lists are never sorted); returns its position.
  int AddString(const std::string& text);
  int SetItemData(int index, DWORD_PTR data);  // CB_ERR for a bad position
  DWORD_PTR GetItemData(int index) const;      // CB_ERR (all bits set) for a bad position
  int SetCurSel(int index);                    // -1 clears; CB_ERR if out of range
  int GetCurSel() const;                       // CB_ERR when nothing is selected
  int GetCount() const;
  std::string GetLBText(int index) const;
};

// What the pages read of their own controls, through the wrappers they bind:
// the questions framework/window.h answers for a Window, by the same names.
bool IsChecked(const CButton& box);
// The item data of the selected entry, as GetItemData(GetCurSel()) gives it:
// with nothing selected, CB_ERR (all bits set), which matches no entry of any
// list, where a Window's SelectedData gives 0. A page's rule must not take an
// empty list's answer for a code: 0 is 720p on every Resolution list.
DWORD SelectedData(const CComboBox& list);

// A one-line edit field. Its text is the window's (SetWindowText,
// GetWindowText); setting it from code notifies nothing, a user's typing
// sends EN_CHANGE. The limit holds back the user, not the program.
class CEdit : public CWnd {
 public:
  // 0 lifts the limit to the most a field can hold.
  void SetLimitText(UINT max);
  UINT GetLimitText() const;
};

// A list view in report view: rows of texts under column headings, one row
// chosen at a time, no editing in place. Changes from code notify nothing; a
// user choosing a row sends LVN_ITEMCHANGED (see ChooseListRow).
class CListCtrl : public CWnd {
 public:
  // Returns the column's position, or -1.
  int InsertColumn(int column, const std::string& heading, int format = LVCFMT_LEFT,
                   int width = -1);
  int GetColumnCount() const;
  std::string GetColumnHeading(int column) const;
  int GetColumnWidth(int column) const;  // -1: as the backend sees fit
  // Inserts a row with its first column's text; returns its position or -1.
  int InsertItem(int index, const std::string& text);
  BOOL SetItemText(int item, int subItem, const std::string& text);
  std::string GetItemText(int item, int subItem) const;
  BOOL SetItemData(int item, DWORD_PTR data);
  DWORD_PTR GetItemData(int item) const;  // 0 for a row that does not exist
  BOOL DeleteItem(int item);
  BOOL DeleteAllItems();
  int GetItemCount() const;
  // The first row after `start` (-1: from the top) with the state `flags`
  // asks for (LVNI_SELECTED), or any row for LVNI_ALL; -1 when there is none.
  int GetNextItem(int start, int flags) const;
  // Of the states only LVIS_SELECTED is kept: selecting a row takes the
  // selection from any other; item -1 stands for every row.
  BOOL SetItemState(int item, UINT state, UINT mask);
  UINT GetItemState(int item, UINT mask) const;
};

class CTabCtrl : public CWnd {
 public:
  int InsertItem(UINT mask, int index, const std::string& text);
  int GetCurSel() const;
  int SetCurSel(int index);
  int GetItemCount() const;
  std::string GetItemText(int index) const;
};

// Drawing on a window. Painting belongs to the backend; the only drawing the
// program does itself is the icon of a minimized window, which is recorded
// here for the backend and for tests.
class CPaintDC {
 public:
  explicit CPaintDC(CWnd* window) : m_window(window) {}
  WPARAM GetSafeHdc() const { return reinterpret_cast<WPARAM>(this); }
  void DrawIcon(int x, int y, HICON icon);

 private:
  CWnd* m_window;
};

inline constexpr int SM_CXICON = 11;
inline constexpr int SM_CYICON = 12;
int GetSystemMetrics(int index);
