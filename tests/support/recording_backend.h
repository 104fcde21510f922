#pragma once

// A headless backend that notes every call the layer makes to it about a
// window: installed as the process's backend, it stands for a real one (the
// browser's, say) and shows whether windows that are not its own reach it.

#include <algorithm>
#include <string>
#include <vector>

#include "framework/headless/headless_backend.h"
#include "framework/window.h"

class RecordingBackend : public HeadlessBackend {
 public:
  struct Call {
    std::string what;  // "Created", "Changed", "Destroying", "RunModalLoop", ...
    const Window* window = nullptr;
  };

  void Created(Window& dialog) override { Note("Created", dialog); }
  void Changed(Window& window, Change) override { Note("Changed", window); }
  void Destroying(Window& window) override { Note("Destroying", window); }
  void RunModalLoop(Window& dialog) override {
    Note("RunModalLoop", dialog);
    HeadlessBackend::RunModalLoop(dialog);
  }
  void EndModalLoop(Window& dialog) override {
    Note("EndModalLoop", dialog);
    HeadlessBackend::EndModalLoop(dialog);
  }
  void DrawIcon(Window& window, int x, int y, HICON icon) override {
    Note("DrawIcon", window);
    HeadlessBackend::DrawIcon(window, x, y, icon);
  }

  // Whether a call of this kind was made, about any window or about `window`.
  bool Heard(const std::string& what, const Window* window = nullptr) const {
    return std::any_of(calls.begin(), calls.end(), [&](const Call& call) {
      return call.what == what && (window == nullptr || call.window == window);
    });
  }

  std::vector<Call> calls;

 private:
  void Note(const char* what, const Window& window) { calls.push_back(Call{what, &window}); }
};

// Installs a backend as the process's for as long as this object lives, then
// puts back the one installed before.
class InstalledBackend {
 public:
  explicit InstalledBackend(Backend& backend) : m_previous(InstallBackend(&backend)) {}
  ~InstalledBackend() { InstallBackend(m_previous); }
  InstalledBackend(const InstalledBackend&) = delete;
  InstalledBackend& operator=(const InstalledBackend&) = delete;

 private:
  Backend* m_previous;
};
