// Start-up and shut-down of the application object.

#include <gtest/gtest.h>

#include "app/brindle.h"
#include "framework/headless/headless_backend.h"
#include "framework/user_actions.h"
#include "res/resource.h"
#include "res/resources.h"

namespace {

TEST(StartUp, RunsTheMainWindowModallyAndEndsWithExitCodeZero) {
  ScopedHeadlessBackend headless;
  CBrindle app;
  std::string caption;
  // The driver plays the user while the main window is open. It fills caption through a reference,
  // so the later check for "Brindle" also shows that the window really ran.
  headless.backend.modalDriver = [&caption](Window& main) {
    caption = main.Text();
    EXPECT_EQ(ClickButton(*main.FindChild(IDOK)), std::nullopt);
  };
  EXPECT_EQ(AfxWinMain(), 0);
  EXPECT_EQ(caption, "Brindle");
  EXPECT_TRUE(headless.backend.m_messageBoxes.empty());
  EXPECT_TRUE(headless.backend.m_restartRequested);
  EXPECT_EQ(headless.backend.m_organizationName,
            "로컬 응용 프로그램 마법사에서 생성된 응용 프로그램");
  EXPECT_EQ(app.m_pMainWnd, nullptr);
}

TEST(StartUp, CloseBoxEndsTheProgramLikeClose) {
  ScopedHeadlessBackend headless;
  CBrindle app;
  headless.backend.modalDriver = [](Window& main) { EXPECT_EQ(CloseDialog(main), std::nullopt); };
  // InitInstance and ExitInstance are called directly, in the order the framework uses; FALSE
  // means that no message loop follows the dialog.
  EXPECT_EQ(app.InitInstance(), FALSE);
  EXPECT_EQ(app.ExitInstance(), 0);
}

TEST(StartUp, FailedComponentServicesShowOneMessageAndNoWindow) {
  ScopedHeadlessBackend headless;
  // The flag has to be down before AfxWinMain, because start-up is what asks for the services.
  headless.backend.m_componentServicesAvailable = false;
  CBrindle app;
  bool mainWindowRan = false;
  headless.backend.modalDriver = [&mainWindowRan](Window&) { mainWindowRan = true; };
  EXPECT_EQ(AfxWinMain(), 0);
  EXPECT_FALSE(mainWindowRan);
  // ASSERT stops the test here, since the next line reads element 0.
  ASSERT_EQ(headless.backend.m_messageBoxes.size(), 1u);
  const std::string& box = headless.backend.m_messageBoxes[0];
  EXPECT_NE(box.find(LoadResourceString(IDP_OLE_INIT_FAILED)), std::string::npos);
  // An empty text would be found in every box, so the length check keeps the search above
  // meaningful.
  EXPECT_GT(std::string(LoadResourceString(IDP_OLE_INIT_FAILED)).size(), 20u);
}

}  // namespace
