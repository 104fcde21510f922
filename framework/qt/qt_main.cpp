#include "framework/qt/qt_main.h"

#include <cstdio>

#include "framework/app.h"

int RunWithQt(int, char**) {
  std::fprintf(stderr, "brindle: the Qt backend is not built yet\n");
  return 1;
}
