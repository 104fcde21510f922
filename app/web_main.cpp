#include "app/brindle.h"
#include "framework/web/web_backend.h"

// The one application object of the page.
CBrindle theApp;

int main() {
  return RunInBrowser();
}
