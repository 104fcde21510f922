#pragma once

// What a screen reader should call a control, read from the dialog's layout the
// way a sighted user reads it: a list is named by the label on its left ("Disk
// Size"), or by its row (the check box that starts the row, "CH1") and its
// column (the centred header above it, "Resolution"). The layout is the only
// place this is written down, so every backend derives it the same way.

#include <string>

#include "framework/types.h"

class Window;

struct ControlName {
  // Empty when the layout names nothing: the control's own text is its name.
  std::string text;
  // The static beside the control that names it, if any: a screen reader can
  // follow that relation.
  const Window* label = nullptr;
};

// `shown` is the control's rectangle as the backend draws it, in the dialog's
// pixels (a closed drop-down list is shorter than its template rectangle).
ControlName NameFromLayout(const Window& control, const Rect& shown);

// Whether a change of this window's text or place can change the names the
// layout gives other controls (a label, a row's check box, a list beside one).
bool NamesOthers(const Window& window);
