/*
 * Sets up the common controls, OLE and the visual manager, then runs the main window as a modal
 * dialog, again for as long as the follower asks. InitInstance does all of this and returns FALSE,
 * so no message loop follows.
 */
#include "app/brindle.h"

#include "res/resource.h"
#include "res/resources.h"
#include "ui/main/brindle_dlg.h"

const MessageMap* CBrindle::GetThisMessageMap() {
  static constexpr MessageMapEntry entries[] = {
      MapCommand<&CBrindle::OnHelp>(BN_CLICKED, ID_HELP),
  };
  static constexpr MessageMap map{&CWinApp::GetThisMessageMap, entries};
  return &map;
}

const MessageMap* CBrindle::GetMessageMap() const {
  return GetThisMessageMap();
}

CBrindle::CBrindle() {
  m_dwRestartManagerSupportFlags = AFX_RESTART_MANAGER_SUPPORT_RESTART;
}

BOOL CBrindle::InitInstance() {
  INITCOMMONCONTROLSEX controls;
  controls.dwSize = sizeof(controls);
  controls.dwICC = ICC_WIN95_CLASSES;
  InitCommonControlsEx(&controls);

  CWinApp::InitInstance();

  if (!AfxOleInit()) {
    AfxMessageBox(LoadResourceString(IDP_OLE_INIT_FAILED));
    return FALSE;
  }

  AfxEnableControlContainer();

  auto* shellManager = new CShellManager;

  CMFCVisualManager::SetDefaultManager<CMFCVisualManagerWindows>();

  SetRegistryKey("로컬 응용 프로그램 마법사에서 생성된 응용 프로그램");

  // Each pass builds a fresh dialog, destroyed before TakeReopening is asked; without a follower
  // the loop runs once.
  do {
    CBrindleDlg dlg;
    if (m_follower != nullptr) dlg.FollowedBy(*m_follower);
    m_pMainWnd = &dlg;
    dlg.DoModal();
    // dlg dies at the end of this pass, so the pointer to it goes first.
    m_pMainWnd = nullptr;
  } while (m_follower != nullptr && m_follower->TakeReopening());

  delete shellManager;
  ControlBarCleanUp();
  return FALSE;
}

int CBrindle::ExitInstance() {
  AfxOleTerm(FALSE);
  return CWinApp::ExitInstance();
}
