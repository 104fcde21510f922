#pragma once

// Dialogs built from templates, bound to their member wrappers by
// DoDataExchange, run modally, created as children of another window (a
// template with WS_CHILD) or as modeless dialogs beside it; and the file
// dialog.

#include <memory>
#include <string>

#include "framework/backend.h"
#include "framework/dialog_template.h"
#include "framework/wnd.h"

class CDataExchange {
 public:
  CDataExchange(CWnd* dialog, BOOL saveAndValidate)
      : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}
  CWnd* m_pDlgWnd;
  BOOL m_bSaveAndValidate;
};

// Binds a member wrapper to the dialog's control with this number. A template
// that lacks the control is a build fault and stops the program.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);

class CDialogEx : public CWnd {
 public:
  CDialogEx(UINT templateId, const ResourceModule& resources, CWnd* parent = nullptr);
  ~CDialogEx() override;

  // Before Create or DoModal: the backend that shows the dialog, when it is a
  // top-level one, and every window under it; without this, the process's
  // current backend (see CurrentBackend) at that moment. A child dialog is
  // shown by its parent's backend.
  void SetBackend(Backend& backend) { m_backend = &backend; }

  // Creates the window from the template, runs OnInitDialog and shows it if
  // the template says so. A WS_CHILD template makes a child of parent (a
  // page); any other a top-level window, which parent (if any) owns: a
  // modeless dialog. It takes its input while the owner's modal loop runs,
  // and goes when its owner does. FALSE when the window exists already.
  BOOL Create(UINT templateId, CWnd* parent = nullptr);
  // Creates the window as a top-level dialog, runs it until EndDialog and
  // destroys it; returns the value given to EndDialog.
  INT_PTR DoModal();
  // Ends a modal dialog (or one made by Create without an owner, which a test
  // or the command line runs as the program's main window). A modeless
  // dialog is hidden instead and stays until DestroyWindow or its owner goes:
  // its close box, Escape and Cancel hide it unless the dialog says
  // otherwise.
  void EndDialog(int result);
  // Destroys the top-level window made by Create or DoModal, with the windows
  // it owns.
  BOOL DestroyWindow() override;
  // Made by Create with an owner.
  bool IsModeless() const;

  bool IsEnded() const override { return m_ended; }
  INT_PTR GetModalResult() const { return m_result; }
  UINT GetTemplateId() const { return m_templateId; }

  // Turns a rectangle in this dialog's dialog units into pixels.
  void MapDialogRect(Rect* rect) const;

 protected:
  virtual BOOL OnInitDialog();
  virtual void DoDataExchange(CDataExchange* pDX);
  BOOL UpdateData(BOOL saveAndValidate = TRUE);
  virtual void OnOK();
  virtual void OnCancel();
  // Screen readers: every control this layer shows is exposed to the desktop's
  // accessibility bus already, so there is nothing to switch on.
  void EnableActiveAccessibility() {}

  void DefWindowProc(Message& message) override;

  DECLARE_MESSAGE_MAP()

 private:
  // A top-level window when parent is nullptr, owned by owner if given.
  bool BuildWindow(Window* parent, Window* owner = nullptr);

  UINT m_templateId;
  const ResourceModule& m_resources;
  Backend* m_backend = nullptr;        // nullptr: the current one
  std::unique_ptr<Window> m_topLevel;  // the window, when it has no parent
  BaseUnits m_baseUnits;
  bool m_ended = false;
  bool m_inModalLoop = false;
  INT_PTR m_result = -1;
};

// Converts dialog units to pixels with the given base units, rounding as the
// classic MulDiv does.
Rect DialogUnitsToPixels(const Rect& units, const BaseUnits& base);
// The dialog units a rectangle of DialogUnitsToPixels came from: with more
// than one pixel to a unit, rounding back gives the same units again.
Rect PixelsToDialogUnits(const Rect& pixels, const BaseUnits& base);

// The file dialog: a save or an open dialog, shown modally by the backend of
// its parent's window (or the process's). The filter lists pairs of a
// description and its patterns, "|"-separated and ended by "||":
// "CSV files (*.csv)|*.csv||".
class CFileDialog {
 public:
  CFileDialog(BOOL openFileDialog, const std::string& defaultExtension = "",
              const std::string& fileName = "",
              DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const std::string& filter = "",
              CWnd* parent = nullptr);
  virtual ~CFileDialog() = default;

  // IDOK once the user chose a file, IDCANCEL otherwise. A name chosen
  // without an extension gets the default one.
  virtual INT_PTR DoModal();
  std::string GetPathName() const { return m_pathName; }
  // The chosen file's name without its folder.
  std::string GetFileName() const;

  const FileDialogRequest& Request() const { return m_request; }

 private:
  FileDialogRequest m_request;
  CWnd* m_parent;
  std::string m_pathName;
};

// The filter pairs of a classic filter string.
std::vector<FileDialogRequest::Filter> FileDialogFilters(const std::string& filter);
// The path as a dialog with this default extension returns it: a name that
// has no extension gets it.
std::string WithDefaultExtension(const std::string& path, const std::string& extension);
