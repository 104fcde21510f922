#pragma once

// A dialog template: the layout of a dialog as data. Positions and sizes are in
// dialog units; the dialog's font turns them into pixels when the dialog is
// created.

#include <array>
#include <span>
#include <string>

#include "framework/types.h"

// The family a backend shows for a template's font face: the classic dialog
// faces become Liberation Sans, whose letters have the widths the templates
// were drawn for (framework/qt/qt_fonts.cpp has the measurements); any other
// face stays as named.
inline std::string DialogFontFamily(const std::string& face) {
  constexpr std::array<const char*, 5> kClassicDialogFaces = {
      "MS Shell Dlg", "MS Shell Dlg 2", "Tahoma", "Microsoft Sans Serif", "MS Sans Serif"};
  for (const char* classic : kClassicDialogFaces) {
    if (face == classic) return "Liberation Sans";
  }
  return face;
}

enum class ControlKind {
  PushButton,  // BS_DEFPUSHBUTTON in the style makes it the default button
  CheckBox,    // automatic check box: a click toggles it before BN_CLICKED
  GroupBox,
  Static,    // SS_CENTER or SS_LEFT; SS_ICON shows the icon named by iconId
  ComboBox,  // drop-down list, never sorted
  TabControl,
  Edit,      // one-line edit field: ES_NUMBER takes digits only, ES_READONLY no typing
  ListView,  // LVS_REPORT: rows in columns under headings, LVS_SINGLESEL one row chosen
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

// The dialog templates and the string table a program is built with. A dialog
// takes its template from the module it is constructed with, so the layer
// needs no resources of its own.
struct ResourceModule {
  std::span<const DialogTemplate> dialogs;
  const char* (*loadString)(int id) = nullptr;

  // nullptr if the module has no such template.
  const DialogTemplate* FindDialog(int id) const {
    for (const DialogTemplate& d : dialogs) {
      if (d.id == id) return &d;
    }
    return nullptr;
  }
  // An empty string if the module has no such entry.
  const char* LoadString(int id) const {
    const char* text = loadString != nullptr ? loadString(id) : nullptr;
    return text != nullptr ? text : "";
  }
};
