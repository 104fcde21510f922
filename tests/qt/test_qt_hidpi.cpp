// The dialogs on a screen with two device pixels to the pixel: dialog units
// scale with the screen, so the window keeps its layout and is twice as large
// in device pixels, its texts are drawn at the screen's resolution and its
// icon comes from the larger image. The rest of the Qt backend's tests also
// run at this scale (see tests/CMakeLists.txt).

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <cstdlib>

#include "framework/qt/qt_fonts.h"
#include "res/resource.h"
#include "tests/qt/qt_fixture.h"
#include "ui/main/about_dlg.h"
#include "ui/main/brindle_dlg.h"

namespace {

constexpr qreal kScale = 2;

// Share of the pairs of device pixels side by side (an even column and the
// next) that differ. A picture drawn at one pixel per pixel and then enlarged
// has none; a button's shading runs top to bottom, so what differs is text and
// edges.
double SplitPairs(const QImage& image) {
  int pairs = 0;
  int split = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x + 1 < image.width(); x += 2) {
      ++pairs;
      if (image.pixel(x, y) != image.pixel(x + 1, y)) ++split;
    }
  }
  return pairs == 0 ? 0 : static_cast<double>(split) / pairs;
}

TEST(QtHighDpi, TheMainWindowIsTwiceAsLargeInDevicePixelsWithTheSameLayout) {
  ScopedQtBackend qt;
  CBrindleDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_BRINDLE_DIALOG));
  QWidget* window = WidgetOf(*dlg.GetSafeHwnd());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  ASSERT_NE(window->windowHandle(), nullptr);
  EXPECT_EQ(window->windowHandle()->devicePixelRatio(), kScale);

  // The layout in pixels is the one a screen at scale 1 gets.
  EXPECT_EQ(window->size(), QSize(532, 324));
  EXPECT_EQ(WidgetOf(*dlg.GetSafeHwnd()->FindChild(IDOK))->geometry(), QRect(354, 291, 169, 24));

  const QPixmap shot = window->grab();
  EXPECT_EQ(shot.devicePixelRatio(), kScale);
  EXPECT_EQ(shot.size(), QSize(1064, 648)) << "the window in device pixels";

  // "Close", drawn at the screen's resolution rather than enlarged.
  const QRect close = WidgetOf(*dlg.GetSafeHwnd()->FindChild(IDOK))->geometry();
  const QImage button = shot.toImage().copy(QRect(close.topLeft() * kScale, close.size() * kScale));
  EXPECT_GT(SplitPairs(button), 0.02);
}

TEST(QtHighDpi, TheAboutBoxIconComesFromTheLargerImage) {
  ScopedQtBackend qt;
  CAboutDlg about;
  ASSERT_TRUE(about.Create(IDD_ABOUTBOX));
  const QLabel* icon = nullptr;
  for (const auto& control : about.GetSafeHwnd()->Children()) {
    auto* label = qobject_cast<QLabel*>(WidgetOf(*control));
    if (label != nullptr && !label->pixmap().isNull()) icon = label;
  }
  ASSERT_NE(icon, nullptr);
  const QPixmap pixmap = icon->pixmap();
  EXPECT_EQ(pixmap.devicePixelRatio(), kScale);
  EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), QSize(32, 32));
  const QImage large(QStringLiteral(":/icons/64x64/" BRINDLE_APP_ID ".png"));
  ASSERT_FALSE(large.isNull());
  // A pixmap holds premultiplied colours: compare in that form.
  EXPECT_EQ(pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
            large.convertToFormat(QImage::Format_ARGB32_Premultiplied))
      << "the 32 px icon was enlarged instead";
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("QT_SCALE_FACTOR", "2", 1);
  // Qt warns on every start unless its runtime folder is private to the user.
  QTemporaryDir runtimeDir;
  if (runtimeDir.isValid()) setenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit().data(), 1);

  QApplication app(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  UseDialogFontForApplication();

  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
