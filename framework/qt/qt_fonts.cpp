#include "framework/qt/qt_fonts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStringList>
#include <QtMath>

#include "framework/dialog_template.h"

namespace {

// The templates name the classic dialog font. Fontconfig resolves these names
// to DejaVu Sans, whose letters are wide: its base units are 7 x 13 px at
// 8 pt, so an eight-channel page (controls up to 223 dialog units wide in its
// 8-point font) comes out at 390 px, 15% wider than the 341 px tab strip
// (195 units in the 9-point font) that has to hold it.
//
// Liberation Sans (fonts-liberation) has the narrower letters the templates
// were drawn for. Measured at 96 dpi: 6 x 13 px at 8 pt and 7 x 14 px at 9 pt,
// so the widest page is 335 px and sits inside the tab strip with the room the
// layout always had. Every caption fits its control by the font's own metrics
// (see tests/qt).
//
// Liberation Sans has no Hangul. NanumGothic (fonts-nanum) comes next in the
// family list, so "확인" and "Brindle 정보" use it instead of whichever Korean
// font fontconfig would find first (a serif one, possibly).
constexpr const char* kHangulFamily = "NanumGothic";

constexpr const char* kLatinLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

}  // namespace

QFont DialogFont(const std::string& face, int pointSize) {
  const QString family = QString::fromStdString(DialogFontFamily(face));
  QFont font;
  font.setFamilies(QStringList{family, QString::fromLatin1(kHangulFamily)});
  font.setPointSize(pointSize > 0 ? pointSize : 9);
  return font;
}

BaseUnits MeasureBaseUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  const int width = metrics.horizontalAdvance(QString::fromLatin1(kLatinLetters));
  // The height counts ascent and descent each rounded up, as the classic
  // desktop counts a font's height. QFontMetrics::height() rounds each to the
  // nearest pixel: 12 px for Liberation Sans at 8 pt, whose lines Qt lays out
  // 12.3 px apart, so an 8-unit label would cut off its descenders and a
  // two-line header would not hold its second line.
  const QFontMetricsF exact(font);
  return BaseUnits{(width / 26 + 1) / 2, qCeil(exact.ascent()) + qCeil(exact.descent())};
}

void UseDialogFontForApplication() {
  QApplication::setFont(DialogFont("MS Shell Dlg", 9));
}
