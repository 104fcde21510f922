#pragma once

// The templates' dialog fonts, mapped to fonts of this desktop, and the base
// units that turn a template's dialog units into pixels.

#include <QFont>
#include <string>

#include "framework/backend.h"

// The font a dialog whose template names `face` at `pointSize` is shown in.
QFont DialogFont(const std::string& face, int pointSize);

// Classic dialog base units of a font: the average width of the 52 Latin
// letters, rounded as the classic desktop rounds it, and the font's height.
BaseUnits MeasureBaseUnits(const QFont& font);

// Message boxes and menus use the main window's font, so that they look like
// the dialogs and show Korean texts in the same font.
void UseDialogFontForApplication();
