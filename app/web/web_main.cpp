// The web face's start-up: the resources in the browser's language, then the
// application object in the browser backend, with the page around its window
// (web_page.h), run again whenever the page opens another address in it.

#include "app/brindle.h"
#include "app/web/web_page.h"
#include "framework/web/web_backend.h"
#include "res/resources.h"

// The one application object of the page.
CBrindle theApp;

int main() {
  SetResourceLanguage(LanguageOfLocale(BrowserLocale()));
  WebPage page;
  int exitCode = 0;
  do {
    exitCode = RunInBrowser(page.Hooks());
  } while (page.TakeReopening());
  page.Closed(exitCode);
  return exitCode;
}
