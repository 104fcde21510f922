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

// Just above the control and starting where it starts, as a caption over a
// field or a list: no more than a label's height from either edge.
bool CaptionsControl(const Rect& label, const Rect& shown) {
  const int reach = label.Height();
  return label.bottom <= shown.top && shown.top - label.bottom <= reach &&
         label.left >= shown.left - reach && label.left <= shown.left + reach;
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
  const Window* caption = nullptr;    // a left-aligned static right above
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
    if (IsLabelOfType(other, SS_LEFT) && CaptionsControl(rect, shown) &&
        (caption == nullptr || rect.bottom > caption->Geometry().bottom)) {
      caption = &other;
    }
  }

  switch (control.Kind()) {
    case WindowKind::ComboBox:
      if (sideLabel != nullptr) return LayoutLabels{sideLabel, nullptr};
      return LayoutLabels{rowLabel, header};
    case WindowKind::CheckBox: return LayoutLabels{rowLabel, nullptr};
    // A field or a list view is named by the label on its left, or else by
    // the one over it.
    case WindowKind::Edit:
    case WindowKind::ListView:
      if (sideLabel != nullptr) return LayoutLabels{sideLabel, nullptr};
      return LayoutLabels{nullptr, caption};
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
    case WindowKind::Edit:
    case WindowKind::ListView: {
      const Window* label = labels.row != nullptr ? labels.row : labels.column;
      if (label == nullptr) return {};
      return ControlName{CaptionText(label->Text()), label};
    }
    default: return {};
  }
}

bool NamesOthers(const Window& window) {
  switch (window.Kind()) {
    case WindowKind::Static:
    case WindowKind::CheckBox:
    case WindowKind::ComboBox:
    case WindowKind::ListView: return true;
    // An edit field's text changes with every key and names nothing; its
    // place would name it anew, but no field moves.
    default: return false;
  }
}
