// brindle.exe: the window on Windows. It takes no options.

#include "app/brindle.h"
#include "framework/win32/win32_backend.h"
#include "res/resources.h"

// The one application object of the process.
CBrindle theApp;

int main() {
  SetResourceLanguage(UserInterfaceIsKorean() ? Language::Korean : Language::English);
  return RunWithWin32();
}
