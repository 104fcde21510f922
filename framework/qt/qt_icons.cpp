#include "framework/qt/qt_icons.h"

#include <QString>

QIcon LoadIconResource(int resourceId) {
  // The program has one icon, rendered from res/icons; each use picks the image
  // of its own size rather than a scaled one. The window takes the sizes up to
  // 64 px, named with their size so that none is decoded before it is drawn:
  // the larger ones, installed for the desktop's icon theme, would cost the
  // start-up their decoding and the X server a property of over 600 KB.
  (void)resourceId;
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64}) {
    icon.addFile(QStringLiteral(":/icons/%1x%1/" BRINDLE_APP_ID ".png").arg(size),
                 QSize(size, size));
  }
  return icon;
}
