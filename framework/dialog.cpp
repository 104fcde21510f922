/*
 * Builds a window tree from a dialog template and carries the dialog through to its result. Create
 * and DoModal share BuildWindow, which scales the template to pixels and hands the finished tree
 * to a backend; OnInitDialog then binds the wrappers before the window is shown. EndDialog records
 * the result and ends the backend's loop, after which DoModal destroys the window. The file dialog
 * builds no window here: it asks the backend for a path.
 */
#include "framework/dialog.h"

#include <cstdio>
#include <cstdlib>

#include "framework/backend.h"

namespace {

// Rounds halves away from zero: 5 * 6 / 4 is 7.5 and gives (30 + 2) / 4 = 8, and -5 gives -8. The
// product is 64 bits wide so that it cannot overflow; the denominator must be positive.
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
    case ControlKind::Edit: return WindowKind::Edit;
    case ControlKind::ListView: return WindowKind::ListView;
  }
  // Reached only by a value outside the enumeration. The switch has no default, so a compiler can
  // warn when a new kind is not handled.
  return WindowKind::Static;
}

}  // namespace

// Scales the edges, not the sizes, so controls that share an edge in the template share it in
// pixels too. With cx = 6, edges 5 and 10 become 8 and 15.
Rect DialogUnitsToPixels(const Rect& units, const BaseUnits& base) {
  return Rect{MulDiv(units.left, base.cx, 4), MulDiv(units.top, base.cy, 8),
              MulDiv(units.right, base.cx, 4), MulDiv(units.bottom, base.cy, 8)};
}

// Both base units must be nonzero, since they are the divisors here.
Rect PixelsToDialogUnits(const Rect& pixels, const BaseUnits& base) {
  return Rect{MulDiv(pixels.left, 4, base.cx), MulDiv(pixels.top, 8, base.cy),
              MulDiv(pixels.right, 4, base.cx), MulDiv(pixels.bottom, 8, base.cy)};
}

// Ignores the exchange's direction, so a DoDataExchange that calls this attaches the same control
// again on each UpdateData, whether loading or saving.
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

// The parent is not kept: DoModal builds its window without parent or owner. The module is held by
// reference and must outlive the dialog.
CDialogEx::CDialogEx(UINT templateId, const ResourceModule& resources, CWnd* /*parent*/)
    : m_templateId(templateId), m_resources(resources) {}

CDialogEx::~CDialogEx() {
  // A dialog object may die before its window (a page embedded in the dialog
  // that owns that window); the window must not call back into it.
  if (m_pWindow != nullptr && m_pWindow->Handler() == this) m_pWindow->SetHandler(nullptr);
  m_pWindow = nullptr;
  m_topLevel.reset();
}

bool CDialogEx::BuildWindow(Window* parent, Window* owner) {
  const DialogTemplate* tmpl = m_resources.FindDialog(static_cast<int>(m_templateId));
  if (tmpl == nullptr) return false;

  // A window goes with the windows it lies in or belongs to.
  Backend& given = m_backend != nullptr ? *m_backend : CurrentBackend();
  // A parent's backend comes first, then an owner's; SetBackend's choice counts only for a window
  // that has neither.
  Backend& backend = parent != nullptr  ? parent->ShownBy()
                     : owner != nullptr ? owner->ShownBy()
                                        : given;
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
  dialog->SetOwner(owner);

  if (parent != nullptr) {
    // The parent now owns the window and m_pWindow merely points to it; a top-level window is
    // owned by m_topLevel instead.
    m_pWindow = parent->AddChild(std::move(dialog));
  } else {
    m_topLevel = std::move(dialog);
    m_pWindow = m_topLevel.get();
  }
  // Comes last, when m_pWindow is set and the controls are in the tree, as the backend expects.
  backend.Created(*m_pWindow);
  return true;
}

BOOL CDialogEx::Create(UINT templateId, CWnd* parent) {
  const DialogTemplate* tmpl = m_resources.FindDialog(static_cast<int>(templateId));
  if (tmpl == nullptr || m_pWindow != nullptr) return FALSE;
  m_templateId = templateId;
  m_ended = false;
  Window* parentWindow = parent != nullptr ? parent->GetSafeHwnd() : nullptr;
  // A WS_CHILD template without a parent window falls through to the other branch and becomes a
  // top-level window without an owner.
  if ((tmpl->style & WS_CHILD) != 0 && parentWindow != nullptr) {
    if (!BuildWindow(parentWindow)) return FALSE;
  } else {
    // A popup belongs to the top-level window its parent lies in.
    Window* owner = parentWindow;
    while (owner != nullptr && owner->Parent() != nullptr) owner = owner->Parent();
    if (!BuildWindow(nullptr, owner)) return FALSE;
  }
  OnInitDialog();
  // OnInitDialog may have destroyed the window, hence the second look at m_pWindow.
  if (m_pWindow != nullptr && (tmpl->style & WS_VISIBLE) != 0) m_pWindow->SetVisible(true);
  return TRUE;
}

INT_PTR CDialogEx::DoModal() {
  m_ended = false;
  // Stays -1 if the template is missing or the loop returns without EndDialog.
  m_result = -1;
  if (!BuildWindow(nullptr)) return -1;
  OnInitDialog();
  // EndDialog called from OnInitDialog has already set m_ended; the dialog then never appears and
  // no loop starts.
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

bool CDialogEx::IsModeless() const {
  return m_topLevel != nullptr && m_topLevel->Owner() != nullptr;
}

void CDialogEx::EndDialog(int result) {
  m_result = result;
  // m_ended stays false here, so a modeless dialog can be shown and closed again.
  if (IsModeless()) {
    m_pWindow->SetVisible(false);
    return;
  }
  // A repeated call still replaces the result but does not end the loop twice.
  if (m_ended) return;
  m_ended = true;
  if (m_inModalLoop && m_pWindow != nullptr) m_pWindow->ShownBy().EndModalLoop(*m_pWindow);
}

BOOL CDialogEx::DestroyWindow() {
  const bool topLevel = m_topLevel != nullptr;
  m_topLevel.reset();  // clears m_pWindow through WindowDestroyed
  m_pWindow = nullptr;
  return topLevel ? TRUE : FALSE;
}

// Uses the base units stored by BuildWindow; before that they are zero and every edge maps to 0.
void CDialogEx::MapDialogRect(Rect* rect) const {
  *rect = DialogUnitsToPixels(*rect, m_baseUnits);
}

// An override must call this before it uses bound members. Create and DoModal ignore the return
// value.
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

// Saves while the controls still exist; OnCancel ends the dialog without saving.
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

// For "CSV files (*.csv)|*.csv||" the first bar is at 17 and the next at 23, giving one pair; the
// search resumes at 24, finds a bar right there and stops. A description with no bar after it is
// dropped.
std::vector<FileDialogRequest::Filter> FileDialogFilters(const std::string& filter) {
  std::vector<FileDialogRequest::Filter> filters;
  std::size_t start = 0;
  while (start < filter.size()) {
    const std::size_t bar = filter.find('|', start);
    if (bar == std::string::npos || bar == start) break;  // "||" ends the list
    const std::size_t end = filter.find('|', bar + 1);
    filters.push_back({filter.substr(start, bar - start),
                       filter.substr(bar + 1, end == std::string::npos ? end : end - bar - 1)});
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return filters;
}

// Looks for a dot in the name alone: "a.b/log" with "csv" becomes "a.b/log.csv", while "v1.2"
// stays as it is.
std::string WithDefaultExtension(const std::string& path, const std::string& extension) {
  const std::size_t folder = path.find_last_of("/\\");
  const std::string name = folder == std::string::npos ? path : path.substr(folder + 1);
  if (extension.empty() || name.empty() || name.find('.') != std::string::npos) return path;
  return path + "." + extension;
}

CFileDialog::CFileDialog(BOOL openFileDialog, const std::string& defaultExtension,
                         const std::string& fileName, DWORD flags, const std::string& filter,
                         CWnd* parent)
    : m_parent(parent) {
  m_request.save = openFileDialog == FALSE;
  m_request.defaultExtension = defaultExtension;
  m_request.fileName = fileName;
  m_request.flags = flags;
  m_request.filters = FileDialogFilters(filter);
}

INT_PTR CFileDialog::DoModal() {
  const Window* owner = m_parent != nullptr ? m_parent->GetSafeHwnd() : nullptr;
  Backend& backend = owner != nullptr ? owner->ShownBy() : CurrentBackend();
  m_request.owner = owner;
  const std::optional<std::string> answer = backend.AskFileName(m_request);
  // The owner is set only for the call, so Request() does not keep a pointer to a window that may
  // be gone later.
  m_request.owner = nullptr;
  // An empty path counts as cancelled, and m_pathName keeps its earlier value.
  if (!answer || answer->empty()) return IDCANCEL;
  m_pathName = WithDefaultExtension(*answer, m_request.defaultExtension);
  return IDOK;
}

std::string CFileDialog::GetFileName() const {
  const std::size_t folder = m_pathName.find_last_of("/\\");
  return folder == std::string::npos ? m_pathName : m_pathName.substr(folder + 1);
}
