#pragma once

// The application object and the start-up services a dialog program calls.
// Several of these name facilities of the classic desktop that have no
// counterpart here; each says what it does instead.

#include <string>

#include "framework/wnd.h"

inline constexpr DWORD AFX_RESTART_MANAGER_SUPPORT_RESTART = 0x01;
inline constexpr UINT ID_HELP = 0xE146;
inline constexpr UINT MB_OK = 0x0;

class CWinApp : public CCmdTarget {
 public:
  // appName nullptr: the program's name is taken from its executable.
  explicit CWinApp(const char* appName = nullptr);
  ~CWinApp() override;

  // Registers the process for the session's restart when asked to.
  virtual BOOL InitInstance();
  // The process exit code.
  virtual int ExitInstance();

  // Names the organisation under which settings would be kept. Brindle keeps
  // none, so nothing is ever written.
  void SetRegistryKey(const char* organization);

  const std::string& AppName() const { return m_appName; }

  DWORD m_dwRestartManagerSupportFlags = 0;
  CWnd* m_pMainWnd = nullptr;

 protected:
  void OnHelp() {}  // there is no help content

  DECLARE_MESSAGE_MAP()

 private:
  std::string m_appName;
};

CWinApp* AfxGetApp();

// Runs the application object: InitInstance, then (when it returns FALSE, as a
// dialog program's does) ExitInstance. Returns the process exit code. The
// backend must be installed first.
int AfxWinMain();

// A modal message box with `text` and an OK button, captioned with the
// program's name.
int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpContext = static_cast<UINT>(-1));

// Component services (the classic desktop's OLE): nothing here needs them, so
// this only asks the backend whether its start-up services are ready.
BOOL AfxOleInit();
void AfxOleTerm(BOOL justRevoke = FALSE);
// Hosting of embedded controls does not exist here; nothing to install.
void AfxEnableControlContainer();

struct INITCOMMONCONTROLSEX {
  DWORD dwSize;
  DWORD dwICC;
};
inline constexpr DWORD ICC_WIN95_CLASSES = 0xFF;
// Every control class of the layer is always available.
BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init);

// The shell's folder dialogs are never used; the object only marks their
// lifetime.
class CShellManager {};

// Controls are drawn by the backend in the desktop's native style; choosing
// the native look is all a visual manager could do.
class CMFCVisualManagerWindows {};
class CMFCVisualManager {
 public:
  template <class Manager>
  static void SetDefaultManager() {}
};

// The layer keeps no control-bar globals to release.
void ControlBarCleanUp();
