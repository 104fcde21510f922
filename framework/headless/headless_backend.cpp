/*
 * Stands in for a window system without showing anything: icons, message boxes, file dialog
 * requests and clipboard texts are recorded in lists. A modal loop is one call of modalDriver, and
 * m_open holds the running dialogs with the innermost at the back.
 */
#include "framework/headless/headless_backend.h"

#include "framework/user_actions.h"
#include "framework/window.h"

BaseUnits HeadlessBackend::DialogBaseUnits(const std::string&, int pointSize) {
  // The classic base units of the 8- and 9-point dialog fonts.
  return pointSize >= 9 ? BaseUnits{7, 14} : BaseUnits{6, 13};
}

void HeadlessBackend::RunModalLoop(Window& dialog) {
  m_open.push_back(&dialog);
  if (modalDriver) {
    // The driver may open another modal dialog; it must not drive that one too.
    auto driver = std::move(modalDriver);
    modalDriver = nullptr;
    driver(dialog);
  }
  // A dialog the driver left open is closed here; if it stays open even so, the next line removes
  // it so that the loop can return.
  if (!m_open.empty() && m_open.back() == &dialog) CloseDialog(dialog);
  if (!m_open.empty() && m_open.back() == &dialog) m_open.pop_back();
}

void HeadlessBackend::EndModalLoop(Window& dialog) {
  if (!m_open.empty() && m_open.back() == &dialog) m_open.pop_back();
}

void HeadlessBackend::DrawIcon(Window&, int x, int y, HICON icon) {
  m_drawnIcons.push_back(DrawnIcon{x, y, icon});
}

void HeadlessBackend::ShowMessageBox(const std::string& caption, const std::string& text) {
  m_messageBoxes.push_back(caption + ": " + text);
}

// Answers are used up in the order they were queued; an empty queue cancels the dialog, as a
// queued nullopt does.
std::optional<std::string> HeadlessBackend::AskFileName(const FileDialogRequest& request) {
  m_fileDialogs.push_back(request);
  if (fileDialogAnswers.empty()) return std::nullopt;
  std::optional<std::string> answer = std::move(fileDialogAnswers.front());
  fileDialogAnswers.erase(fileDialogAnswers.begin());
  return answer;
}

bool HeadlessBackend::AnswerNextFileDialog(std::optional<std::string> path) {
  fileDialogAnswers.push_back(std::move(path));
  return true;
}

bool HeadlessBackend::SetClipboardText(const std::string& text) {
  m_clipboard.push_back(text);
  return true;
}
