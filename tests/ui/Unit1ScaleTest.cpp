// The main window on a scaled screen (run at QT_SCALE_FACTOR 1, 1.5 and 2): the text of its
// controls is drawn in proportion to the scale, and the window lies on the screen.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>

#include "platform/qt/QtFont.h"
#include "tests/support/QtControls.h"
#include "tests/ui/MainWindowTest.h"

namespace {

// The box around the dark pixels, in the image's own pixels.
QRect Ink(const QImage& image) {
  QRect ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
  return ink;
}

// "Ввести" as a screen of 96 dpi shows it: the window's font at 1x.
QRect InkAtOneX(const TFont& font) {
  QImage image(200, 60, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(ToQFont(font));
  painter.setPen(Qt::black);
  painter.drawText(10, 40, QStringLiteral("Ввести"));
  painter.end();
  return Ink(image);
}

double Scale() {
  return QGuiApplication::primaryScreen()->devicePixelRatio();
}

TEST_F(MainWindow, TheCaptionsGlyphsScaleWithTheScreen) {
  TForm1& form = Open();
  const QRect reference = InkAtOneX(form.Font());
  const QImage button = Q(form.Button1)->grab().toImage();
  ASSERT_DOUBLE_EQ(button.devicePixelRatio(), Scale());
  // The button's caption, without its frame: the middle of the button.
  const QRect middle(button.width() / 6, button.height() / 5, button.width() * 2 / 3,
                     button.height() * 3 / 5);
  const QRect caption = Ink(button.copy(middle));
  // A bitmap font drawn at 1x on a 2x screen keeps its 1x height with the letters spread.
  EXPECT_NEAR(caption.height(), reference.height() * Scale(), 0.25 * reference.height() * Scale())
      << "at scale " << Scale();
  EXPECT_NEAR(caption.width(), reference.width() * Scale(), 0.25 * reference.width() * Scale())
      << "at scale " << Scale();
}

TEST_F(MainWindow, TheWindowLiesOnTheScreensWorkArea) {
  TForm1& form = Open();
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect window = Q(&form)->frameGeometry();
  EXPECT_TRUE(area.contains(window))
      << "window " << window.x() << "," << window.y() << " " << window.width() << "x"
      << window.height() << " on " << area.width() << "x" << area.height();
  EXPECT_EQ(form.GroupBox1->Left() + form.GroupBox1->Width(), form.ClientWidth())
      << "the panel at the right edge";
}

}  // namespace
