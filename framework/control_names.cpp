#include "framework/control_names.h"

#include "framework/window.h"

namespace {

// A two-line header ("NTSC (PAL)" over "FPS") names its column by its last
// line; the first says which video types the figures are for.
std::string LastLine(const std::string& text) {
  const std::size_t newline = text.find_last_of('\n');
  return newline == std::string::npos ? text : text.substr(newline + 1);
}

// A static of this kind that says something.
bool IsLabelOfType(const Window& window, DWORD type) {
  return IsStaticOfType(window, type) && !window.Text().empty();
}

// On the control's row and to its left: the label's middle lies within the
// control's height. (Doubled coordinates keep half pixels exact.)
bool BeginsRowOf(const Rect& label, const Rect& shown) {
  const int middle = label.top + label.bottom;
  return label.right <= shown.left && middle >= 2 * shown.top && middle < 2 * shown.bottom;
}

// Above the control and over it: each one's middle lies within the other's
// width, so a header names its own column and not a wide list below it.
bool HeadsColumnOf(const Rect& header, const Rect& shown) {
  const int headerMiddle = header.left + header.right;
  const int shownMiddle = shown.left + shown.right;
  return header.bottom <= shown.top && headerMiddle >= 2 * shown.left &&
         headerMiddle < 2 * shown.right && shownMiddle >= 2 * header.left &&
         shownMiddle < 2 * header.right;
}

// A control's name from its row's and its column's ("CH1 Resolution"), or
// from the one of them there is.
std::string RowAndColumnName(const std::string& row, const std::string& column) {
  if (row.empty()) return column;
  if (column.empty()) return row;
  return row + " " + column;
}

}  // namespace

LayoutLabels LabelsFromLayout(const Window& control, const Rect& shown) {
  const Window* dialog = control.Parent();
  if (dialog == nullptr) return {};

  const Window* sideLabel = nullptr;  // the nearest left-aligned static on the left
  const Window* rowLabel = nullptr;   // the first check box of the row
  const Window* header = nullptr;     // the nearest centred static above
  for (const auto& child : dialog->Children()) {
    const Window& other = *child;
    if (&other == &control) continue;
    const Rect& rect = other.Geometry();
    if (BeginsRowOf(rect, shown)) {
      if (IsLabelOfType(other, SS_LEFT) &&
          (sideLabel == nullptr || rect.right > sideLabel->Geometry().right)) {
        sideLabel = &other;
      }
      if (other.Kind() == WindowKind::CheckBox && !other.Text().empty() &&
          (rowLabel == nullptr || rect.left < rowLabel->Geometry().left)) {
        rowLabel = &other;
      }
    }
    if (IsLabelOfType(other, SS_CENTER) && HeadsColumnOf(rect, shown) &&
        (header == nullptr || rect.bottom > header->Geometry().bottom)) {
      header = &other;
    }
  }

  switch (control.Kind()) {
    case WindowKind::ComboBox:
      if (sideLabel != nullptr) return LayoutLabels{sideLabel, nullptr};
      return LayoutLabels{rowLabel, header};
    case WindowKind::CheckBox: return LayoutLabels{rowLabel, nullptr};
    default: return {};
  }
}

ControlName NameFromLayout(const Window& control, const Rect& shown) {
  return NameFromLabels(control, LabelsFromLayout(control, shown));
}

ControlName NameFromLabels(const Window& control, const LayoutLabels& labels) {
  const std::string row = labels.row != nullptr ? CaptionText(labels.row->Text()) : std::string();
  switch (control.Kind()) {
    case WindowKind::ComboBox: {
      const std::string column =
          labels.column != nullptr ? CaptionText(LastLine(labels.column->Text())) : std::string();
      // A static labels the list on its own; a row's check box does not.
      const bool besideLabel = labels.row != nullptr && labels.row->Kind() == WindowKind::Static;
      return ControlName{RowAndColumnName(row, column), besideLabel ? labels.row : nullptr};
    }
    case WindowKind::CheckBox:
      // "Audio" on a channel's row is that channel's audio.
      if (labels.row == nullptr) return {};
      return ControlName{RowAndColumnName(row, CaptionText(control.Text())), nullptr};
    default: return {};
  }
}

bool NamesOthers(const Window& window) {
  return window.Kind() == WindowKind::Static || window.Kind() == WindowKind::CheckBox ||
         window.Kind() == WindowKind::ComboBox;
}
