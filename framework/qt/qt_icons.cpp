#include "framework/qt/qt_icons.h"

#include <QDir>

QIcon LoadIconResource(int resourceId) {
  // The program has one icon, rendered from res/icons at every size it ships;
  // each use picks the image of its own size rather than a scaled one.
  (void)resourceId;
  QIcon icon;
  const QDir sizes(QStringLiteral(":/icons"));
  for (const QString& size : sizes.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    icon.addFile(sizes.filePath(size + QStringLiteral("/" BRINDLE_APP_ID ".png")));
  }
  return icon;
}
