#include "framework/dialog.h"

#include <cstdio>
#include <cstdlib>

#include "framework/backend.h"

namespace {

int MulDiv(int number, int numerator, int denominator) {
  const long long product = static_cast<long long>(number) * numerator;
  const long long half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator
                                       : (product - half) / denominator);
}

WindowKind KindOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::PushButton: return WindowKind::PushButton;
    case ControlKind::CheckBox: return WindowKind::CheckBox;
    case ControlKind::GroupBox: return WindowKind::GroupBox;
    case ControlKind::Static: return WindowKind::Static;
    case ControlKind::ComboBox: return WindowKind::ComboBox;
    case ControlKind::TabControl: return WindowKind::TabControl;
  }
  return WindowKind::Static;
}

}  // namespace

Rect DialogUnitsToPixels(const Rect& units, const BaseUnits& base) {
  return Rect{MulDiv(units.left, base.cx, 4), MulDiv(units.top, base.cy, 8),
              MulDiv(units.right, base.cx, 4), MulDiv(units.bottom, base.cy, 8)};
}

Rect PixelsToDialogUnits(const Rect& pixels, const BaseUnits& base) {
  return Rect{MulDiv(pixels.left, 4, base.cx), MulDiv(pixels.top, 8, base.cy),
              MulDiv(pixels.right, 4, base.cx), MulDiv(pixels.bottom, 8, base.cy)};
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
  Window* dialog = pDX->m_pDlgWnd->GetSafeHwnd();
  Window* child = dialog != nullptr ? dialog->FindChild(id) : nullptr;
  if (child == nullptr) {
    std::fprintf(stderr, "brindle: dialog %d has no control %d to bind\n",
                 dialog != nullptr ? dialog->Id() : 0, id);
    std::abort();
  }
  control.Attach(child);
}

const MessageMap* CDialogEx::GetThisMessageMap() {
  static constexpr MessageMapEntry entries[] = {
      MapCommand<&CDialogEx::OnOK>(BN_CLICKED, IDOK),
      MapCommand<&CDialogEx::OnCancel>(BN_CLICKED, IDCANCEL),
  };
  static constexpr MessageMap map{&CWnd::GetThisMessageMap, entries};
  return &map;
}

const MessageMap* CDialogEx::GetMessageMap() const {
  return GetThisMessageMap();
}

CDialogEx::CDialogEx(UINT templateId, const ResourceModule& resources, CWnd* /*parent*/)
    : m_templateId(templateId), m_resources(resources) {}

CDialogEx::~CDialogEx() {
  // A dialog object may die before its window (a page embedded in the dialog
  // that owns that window); the window must not call back into it.
  if (m_pWindow != nullptr && m_pWindow->Handler() == this) m_pWindow->SetHandler(nullptr);
  m_pWindow = nullptr;
  m_topLevel.reset();
}

bool CDialogEx::BuildWindow(Window* parent) {
  const DialogTemplate* tmpl = m_resources.FindDialog(static_cast<int>(m_templateId));
  if (tmpl == nullptr) return false;

  Backend& given = m_backend != nullptr ? *m_backend : CurrentBackend();
  Backend& backend = parent != nullptr ? parent->ShownBy() : given;
  m_baseUnits = backend.DialogBaseUnits(tmpl->fontFace, tmpl->pointSize);

  // A dialog appears only once OnInitDialog has prepared it.
  auto dialog = std::make_unique<Window>(backend, WindowKind::Dialog, tmpl->id,
                                         tmpl->caption != nullptr ? tmpl->caption : "",
                                         tmpl->style & ~WS_VISIBLE);
  dialog->SetFont(tmpl->fontFace, tmpl->pointSize);
  dialog->SetGeometry(DialogUnitsToPixels(Rect{0, 0, tmpl->cx, tmpl->cy}, m_baseUnits));
  for (const ControlTemplate& c : tmpl->controls) {
    auto control = std::make_unique<Window>(backend, KindOf(c.kind), c.id,
                                            c.text != nullptr ? c.text : "", c.style | WS_CHILD);
    control->SetGeometry(DialogUnitsToPixels(Rect{c.x, c.y, c.x + c.cx, c.y + c.cy}, m_baseUnits));
    if (c.iconId != 0) control->SetIcon(HICON{c.iconId}, true);
    dialog->AddChild(std::move(control));
  }
  dialog->SetHandler(this);

  if (parent != nullptr) {
    m_pWindow = parent->AddChild(std::move(dialog));
  } else {
    m_topLevel = std::move(dialog);
    m_pWindow = m_topLevel.get();
  }
  backend.Created(*m_pWindow);
  return true;
}

BOOL CDialogEx::Create(UINT templateId, CWnd* parent) {
  m_templateId = templateId;
  m_ended = false;
  Window* parentWindow = parent != nullptr ? parent->GetSafeHwnd() : nullptr;
  if (!BuildWindow(parentWindow)) return FALSE;
  OnInitDialog();
  if (m_pWindow != nullptr &&
      (m_resources.FindDialog(static_cast<int>(templateId))->style & WS_VISIBLE) != 0) {
    m_pWindow->SetVisible(true);
  }
  return TRUE;
}

INT_PTR CDialogEx::DoModal() {
  m_ended = false;
  m_result = -1;
  if (!BuildWindow(nullptr)) return -1;
  OnInitDialog();
  if (!m_ended) {
    // A modal dialog is always shown, whatever its template says.
    m_pWindow->SetVisible(true);
    m_inModalLoop = true;
    m_pWindow->ShownBy().RunModalLoop(*m_pWindow);
    m_inModalLoop = false;
  }
  DestroyWindow();
  return m_result;
}

void CDialogEx::EndDialog(int result) {
  m_result = result;
  if (m_ended) return;
  m_ended = true;
  if (m_inModalLoop && m_pWindow != nullptr) m_pWindow->ShownBy().EndModalLoop(*m_pWindow);
}

void CDialogEx::DestroyWindow() {
  if (m_topLevel != nullptr) {
    m_topLevel.reset();  // clears m_pWindow through WindowDestroyed
  }
  m_pWindow = nullptr;
}

void CDialogEx::MapDialogRect(Rect* rect) const {
  *rect = DialogUnitsToPixels(*rect, m_baseUnits);
}

BOOL CDialogEx::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialogEx::DoDataExchange(CDataExchange*) {}

BOOL CDialogEx::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  DoDataExchange(&dx);
  return TRUE;
}

void CDialogEx::OnOK() {
  UpdateData(TRUE);
  EndDialog(IDOK);
}

void CDialogEx::OnCancel() {
  EndDialog(IDCANCEL);
}

void CDialogEx::DefWindowProc(Message& message) {
  if (message.message == WM_CLOSE) {
    // A dialog closes as its Cancel button would, unless that button exists
    // and is disabled.
    Window* cancel = m_pWindow != nullptr ? m_pWindow->FindChild(IDCANCEL) : nullptr;
    if (cancel != nullptr && !cancel->IsEnabled()) return;
    if (!m_ended) OnCancel();
    return;
  }
  CWnd::DefWindowProc(message);
}
