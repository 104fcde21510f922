/*
 * Sets the resource language from the browser's locale, then runs the application with a callback
 * that answers requests from the dialog.
 */
#include "app/brindle.h"
#include "framework/web/web_backend.h"
#include "res/resources.h"
#include "ui/main/plan_panel.h"

// The one application object of the page.
CBrindle theApp;

int main() {
  SetResourceLanguage(LanguageOfLocale(BrowserLocale()));
  PlanPanel plan;
  return RunInBrowser([&plan](Window& mainWindow, const std::string& request) {
    const auto* dlg = dynamic_cast<const CBrindleDlg*>(mainWindow.Handler());
    // A main window with another handler gets an empty answer.
    return dlg != nullptr ? plan.Answer(*dlg, request) : std::string();
  });
}
