#include "app/brindle.h"
#include "framework/qt/qt_main.h"
#include "res/resources.h"

// The one application object of the process.
CBrindle theApp;

int main(int argc, char** argv) {
  SetResourceLanguage(LanguageFromEnvironment());
  return RunWithQt(argc, argv);
}
