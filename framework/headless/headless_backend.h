#pragma once

// The backend without a display: for tests and for the command line. It keeps
// nothing but what a test may want to look at afterwards, and uses fixed dialog
// base units so that pixel positions are the same on every machine.
//
// Implements: fixed base units, modal loops run by a test's driver (a dialog
// the driver leaves open is closed as by its close box), modeless dialogs
// (nothing to show), file dialogs answered from a queue that a test or an
// action line fills (an empty queue cancels), a clipboard that keeps what was
// copied, and a record of the message boxes, the file dialogs, the icons
// drawn and the start-up services asked for. Leaves out: anything shown;
// input comes from the tests through user actions.

#include <functional>
#include <string>
#include <vector>

#include "framework/backend.h"

class HeadlessBackend : public Backend {
 public:
  struct DrawnIcon {
    int x = 0;
    int y = 0;
    HICON icon;
  };

  BaseUnits DialogBaseUnits(const std::string& face, int pointSize) override;
  void Created(Window&) override {}
  void Changed(Window&, Change) override {}
  void Destroying(Window&) override {}
  // Runs the modal driver, if one is set, which acts as the user of the
  // dialog; a dialog the driver leaves open is closed as its close box would.
  void RunModalLoop(Window& dialog) override;
  void EndModalLoop(Window& dialog) override;
  void DrawIcon(Window&, int x, int y, HICON icon) override;
  void ShowMessageBox(const std::string& caption, const std::string& text) override;
  // The front of fileDialogAnswers, or cancelled when it is empty.
  std::optional<std::string> AskFileName(const FileDialogRequest& request) override;
  bool AnswerNextFileDialog(std::optional<std::string> path) override;
  bool SetClipboardText(const std::string& text) override;
  bool InitializeComponentServices() override { return m_componentServicesAvailable; }
  void SetOrganizationName(const std::string& name) override { m_organizationName = name; }
  void RequestRestartBySession() override { m_restartRequested = true; }

  // What the user does while a modal dialog runs; called once per modal loop.
  std::function<void(Window& dialog)> modalDriver;

  // For tests of start-up.
  bool m_componentServicesAvailable = true;
  std::string m_organizationName;
  bool m_restartRequested = false;
  std::vector<std::string> m_messageBoxes;  // "caption: text"
  std::vector<DrawnIcon> m_drawnIcons;
  // The answers of the next file dialogs, first first; none cancels one.
  std::vector<std::optional<std::string>> fileDialogAnswers;
  std::vector<FileDialogRequest> m_fileDialogs;  // the dialogs asked, in order
  std::vector<std::string> m_clipboard;          // every text copied, last last

 private:
  std::vector<Window*> m_open;  // modal dialogs whose loop runs, innermost last
};

// Installs a headless backend as the process's for as long as this object
// lives, then puts back the one installed before: for the tests, fuzzers and
// benchmarks that build a window as the program's start-up does. A window that
// is headless beside the program's own is given a backend of its own instead
// (CDialogEx::SetBackend).
class ScopedHeadlessBackend {
 public:
  ScopedHeadlessBackend() : m_previous(InstallBackend(&backend)) {}
  ~ScopedHeadlessBackend() { InstallBackend(m_previous); }
  ScopedHeadlessBackend(const ScopedHeadlessBackend&) = delete;
  ScopedHeadlessBackend& operator=(const ScopedHeadlessBackend&) = delete;
  HeadlessBackend backend;

 private:
  Backend* m_previous;
};
