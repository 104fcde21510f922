#pragma once

// A dialog template: the layout of a dialog as data. Positions and sizes are in
// dialog units; the dialog's font turns them into pixels when the dialog is
// created.

#include <span>

#include "framework/types.h"

enum class ControlKind {
  PushButton,  // BS_DEFPUSHBUTTON in the style makes it the default button
  CheckBox,    // automatic check box: a click toggles it before BN_CLICKED
  GroupBox,
  Static,    // SS_CENTER or SS_LEFT; SS_ICON shows the icon named by iconId
  ComboBox,  // drop-down list, never sorted
  TabControl,
};

inline constexpr int IDC_STATIC = -1;

struct ControlTemplate {
  ControlKind kind;
  int id;
  const char* text;
  int x, y, cx, cy;
  DWORD style;
  int iconId = 0;
};

struct DialogTemplate {
  int id;
  int cx, cy;
  const char* caption;  // nullptr: no caption bar
  const char* fontFace;
  int pointSize;
  DWORD style;
  DWORD exStyle;
  std::span<const ControlTemplate> controls;
};

// Looks up a template linked into the program; nullptr if there is none.
const DialogTemplate* FindDialogTemplate(int id);

// Looks up an entry of the string table; an empty string if there is none.
const char* LoadResourceString(int id);
