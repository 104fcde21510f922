#include "framework/qt/qt_icons.h"

#include <QPainter>
#include <QPixmap>
#include <array>

namespace {

// The sizes the program's icon resource holds.
constexpr std::array<int, 5> kIconSizes = {16, 24, 32, 48, 256};

// A recorder with a disk and a recording light.
QPixmap DrawRecorder(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal unit = size / 16.0;

  painter.setPen(QPen(QColor(0x1f, 0x2a, 0x36), unit * 0.75));
  painter.setBrush(QColor(0x3b, 0x4d, 0x61));
  painter.drawRoundedRect(QRectF(unit * 0.5, unit * 2.5, unit * 15, unit * 11), unit * 1.5,
                          unit * 1.5);

  painter.setPen(QPen(QColor(0x8a, 0x99, 0xa8), unit * 0.5));
  painter.setBrush(QColor(0xd9, 0xe1, 0xe8));
  painter.drawEllipse(QPointF(unit * 6, unit * 8), unit * 4, unit * 4);
  painter.setBrush(QColor(0x3b, 0x4d, 0x61));
  painter.drawEllipse(QPointF(unit * 6, unit * 8), unit * 1, unit * 1);

  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xe5, 0x39, 0x35));
  painter.drawEllipse(QPointF(unit * 12.5, unit * 5.5), unit * 1.5, unit * 1.5);
  return pixmap;
}

}  // namespace

QIcon LoadIconResource(int resourceId) {
  // res/ holds no images yet; every icon of the program is the recorder,
  // drawn at the resource's sizes so that each use picks an unscaled one.
  (void)resourceId;
  QIcon icon;
  for (int size : kIconSizes) icon.addPixmap(DrawRecorder(size));
  return icon;
}
