#pragma once

// What labels a control, read from the dialog's layout the way a sighted user
// reads it: a list is labelled by the static on its left ("Disk Size"), or by
// its row (the check box that starts the row, "CH1") and its column (the
// centred header above it, "Resolution"); an edit field or a list view by the
// static on its left, or else by the left-aligned one just over it ("Keep").
// The layout is the only place this is written down, so every backend derives
// it the same way: screen readers get the name it makes ("CH1 Resolution"),
// and the web face's phone layout puts each list under its column's header
// and each row under its check box.

#include <string>

#include "framework/types.h"

class Window;

// The windows that label a control's row and head its column. A list's row
// is the static on its left if it has one (then nothing else names it), or
// else the check box that starts the row; a check box's row is the check box
// that starts it ("CH1" for the row's "Audio").
struct LayoutLabels {
  const Window* row = nullptr;
  const Window* column = nullptr;  // a list's centred header, a field's caption above it
};

struct ControlName {
  // Empty when the layout names nothing: the control's own text is its name.
  std::string text;
  // The static beside the control that names it, if any: a screen reader can
  // follow that relation.
  const Window* label = nullptr;
};

// `shown` is the control's rectangle as the backend draws it, in the dialog's
// pixels (a closed drop-down list is shorter than its template rectangle).
LayoutLabels LabelsFromLayout(const Window& control, const Rect& shown);
ControlName NameFromLayout(const Window& control, const Rect& shown);
// The name those labels give the control.
ControlName NameFromLabels(const Window& control, const LayoutLabels& labels);

// Whether a change of this window's text or place can change the names the
// layout gives other controls (a label, a row's check box, a list beside one).
bool NamesOthers(const Window& window);
