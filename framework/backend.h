#pragma once

// What the layer asks of a window system. The layer owns all state; a backend
// shows it and turns the user's input into the layer's user actions
// (framework/user_actions.h). Kept small and free of any event-loop type so that
// another backend needs nothing but a new folder.

#include <optional>
#include <string>
#include <vector>

#include "framework/types.h"

class Window;
enum class Change;

// What a file dialog asks the user (see CFileDialog).
struct FileDialogRequest {
  struct Filter {
    std::string description;  // "CSV files (*.csv)"
    std::string patterns;     // "*.csv", several joined by ";"
  };
  bool save = true;
  std::string defaultExtension;  // without its dot
  std::string fileName;          // the name offered at first
  DWORD flags = 0;               // OFN_OVERWRITEPROMPT, ...
  std::vector<Filter> filters;
  const Window* owner = nullptr;  // the window it opens over, if any
};

struct BaseUnits {
  int cx = 0;  // pixels per 4 horizontal dialog units
  int cy = 0;  // pixels per 8 vertical dialog units
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Dialog base units of a dialog font, for converting templates to pixels.
  virtual BaseUnits DialogBaseUnits(const std::string& face, int pointSize) = 0;

  // A dialog and all of its controls now exist (the layer calls this before the
  // dialog's OnInitDialog runs; the dialog is not visible yet).
  virtual void Created(Window& dialog) = 0;
  // Some state of a window changed.
  virtual void Changed(Window& window, Change what) = 0;
  // A window is about to be destroyed; its children were destroyed before it.
  virtual void Destroying(Window& window) = 0;

  // Runs the dialog modally: returns when EndModalLoop is called for it.
  virtual void RunModalLoop(Window& dialog) = 0;
  virtual void EndModalLoop(Window& dialog) = 0;

  // The program draws a minimized window's icon itself (x, y in client pixels).
  virtual void DrawIcon(Window&, int /*x*/, int /*y*/, HICON) {}

  // A modal message box with one OK button.
  virtual void ShowMessageBox(const std::string& caption, const std::string& text) = 0;

  // A modal file dialog: the path the user chose, none when cancelled. A
  // backend without one answers as if cancelled.
  virtual std::optional<std::string> AskFileName(const FileDialogRequest&) { return std::nullopt; }
  // Answers the next file dialog beforehand, as a replay does (none: it is
  // cancelled). False where the user answers file dialogs.
  virtual bool AnswerNextFileDialog(std::optional<std::string>) { return false; }
  // The desktop's clipboard now holds this text; false without a clipboard.
  virtual bool SetClipboardText(const std::string&) { return false; }

  // Start-up services; see CWinApp.
  virtual bool InitializeComponentServices() { return true; }
  virtual void SetOrganizationName(const std::string&) {}
  virtual void RequestRestartBySession() {}
};

// The process's backend: it shows every top-level dialog not given another
// one (CDialogEx::SetBackend), and the start-up services and AfxMessageBox
// ask it. Until one is installed, a headless backend is.
Backend& CurrentBackend();
// Installs a backend (nullptr: the default headless one again) and returns the
// one installed before. The caller keeps ownership.
Backend* InstallBackend(Backend* backend);
