#include "app/brindle.h"
#include "framework/web/web_backend.h"
#include "res/resources.h"

// The one application object of the page.
CBrindle theApp;

int main() {
  SetResourceLanguage(LanguageOfLocale(BrowserLocale()));
  return RunInBrowser();
}
