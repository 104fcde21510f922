/*
 * Keeps a pointer to the current application object and runs that object's start and end. The
 * constructor registers the object and the destructor withdraws it, so one must exist before
 * AfxWinMain is called, which otherwise returns 1. Requests that concern the desktop go to the
 * current backend; the remaining start-up functions do nothing or report success.
 */
#include "framework/app.h"

#ifdef _WIN32
#include <cstdlib>
#else
#include <cerrno>
#endif

#include "framework/backend.h"
#include "framework/dialog_template.h"

namespace {

CWinApp* g_app = nullptr;

std::string ExecutableName() {
#ifdef _WIN32
  // The C runtime's name of the program, without its folder and ".exe".
  std::string name = _pgmptr != nullptr ? _pgmptr : "";
  // Without a folder find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole name.
  name = name.substr(name.find_last_of("\\/") + 1);
  // The length test leaves a name that is only ".exe" alone instead of emptying it.
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".exe") == 0) name.resize(name.size() - 4);
#else
  const std::string name = program_invocation_short_name != nullptr ? program_invocation_short_name : "";
#endif
  return !name.empty() ? name : "brindle";
}

}  // namespace

const MessageMap* CWinApp::GetThisMessageMap() {
  static constexpr MessageMapEntry entries[] = {
      MapCommand<&CWinApp::OnHelp>(BN_CLICKED, ID_HELP),
  };
  static constexpr MessageMap map{&CCmdTarget::GetThisMessageMap, entries};
  return &map;
}

const MessageMap* CWinApp::GetMessageMap() const {
  return GetThisMessageMap();
}

CWinApp::CWinApp(const char* appName) : m_appName(appName != nullptr ? appName : ExecutableName()) {
  g_app = this;
}

CWinApp::~CWinApp() {
  // An object constructed later has replaced this one in g_app, and its registration must survive
  // this destructor.
  if (g_app == this) g_app = nullptr;
}

BOOL CWinApp::InitInstance() {
  if ((m_dwRestartManagerSupportFlags & AFX_RESTART_MANAGER_SUPPORT_RESTART) != 0) {
    CurrentBackend().RequestRestartBySession();
  }
  return TRUE;
}

int CWinApp::ExitInstance() {
  return 0;
}

void CWinApp::SetRegistryKey(const char* organization) {
  CurrentBackend().SetOrganizationName(organization != nullptr ? organization : "");
}

CWinApp* AfxGetApp() {
  return g_app;
}

int AfxWinMain() {
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return 1;
  // A program whose InitInstance returns TRUE would run its own message loop;
  // a dialog program ends here either way.
  app->InitInstance();
  return app->ExitInstance();
}

int AfxMessageBox(const char* text, UINT, UINT) {
  // A message may be shown before the application object exists or after it is gone, hence the
  // fixed caption.
  const std::string caption = AfxGetApp() != nullptr ? AfxGetApp()->AppName() : "brindle";
  CurrentBackend().ShowMessageBox(caption, text);
  return IDOK;
}

BOOL AfxOleInit() {
  return CurrentBackend().InitializeComponentServices() ? TRUE : FALSE;
}

void AfxOleTerm(BOOL) {}

void AfxEnableControlContainer() {}

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX*) {
  return TRUE;
}

void ControlBarCleanUp() {}
