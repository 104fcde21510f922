#pragma once

// Dialogs built from templates, bound to their member wrappers by
// DoDataExchange, run modally or created as children of another window.

#include <memory>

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

  // Creates the window from the template under parent (or as a top-level
  // window), runs OnInitDialog and shows it if the template says so.
  BOOL Create(UINT templateId, CWnd* parent = nullptr);
  // Creates the window as a top-level dialog, runs it until EndDialog and
  // destroys it; returns the value given to EndDialog.
  INT_PTR DoModal();
  void EndDialog(int result);
  // Destroys a window made by Create.
  void DestroyWindow();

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
  bool BuildWindow(Window* parent);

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
