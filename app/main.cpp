#include "app/brindle.h"
#include "framework/qt/qt_main.h"

// The one application object of the process.
CBrindle theApp;

int main(int argc, char** argv) {
  return RunWithQt(argc, argv);
}
