/*
 * Holds the installed backend's pointer without owning it; while it is null, a headless fallback
 * built on first use answers.
 */
#include "framework/backend.h"

#include "framework/headless/headless_backend.h"

namespace {

Backend* g_installed = nullptr;

}  // namespace

Backend& CurrentBackend() {
  static HeadlessBackend fallback;
  return g_installed != nullptr ? *g_installed : fallback;
}

Backend* InstallBackend(Backend* backend) {
  Backend* previous = g_installed;
  g_installed = backend;
  return previous;
}
