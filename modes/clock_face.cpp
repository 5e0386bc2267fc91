#include "modes/clock_face.h"

#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>

#include "app/twips.h"

namespace vorl {
namespace {

// Liberation Sans Bold has the metrics of the face's Arial Bold. It is loaded from its file so
// that the numerals never depend on what the font configuration of the machine would pick.
constexpr const char* kNumeralFontFile = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf";
constexpr const char* kFallbackFontFamily = "Arial";
// 8.25 points at 96 dots per inch; a pixel size renders alike on every platform plugin.
constexpr int kNumeralPixelSize = 11;
// The panels show a raised bevel one pixel wide, as a 3D panel does by default.
constexpr int kPanelBevelPixels = 1;

const QColor kBlack{0, 0, 0};
const QColor kWhite{255, 255, 255};
const QColor kDarkGrey{128, 128, 128};

struct Circle {
  double left, top, width, height;  // the box, in twips
  QColor color;
};

// Drawn largest first, so that each smaller circle lies on the one before it.
const std::array<Circle, 4> kCircles{{
    {105, 45, 2430, 2355, kDarkGrey},   // Shape2
    {-105, 75, 2850, 2295, kWhite},     // Shape5
    {105, 135, 2415, 2175, kDarkGrey},  // Shape1
    {165, 180, 2295, 2085, kDialColor}, // Shape3
}};

struct NumeralPanel {
  const char* caption;
  double left, top, width, height;  // twips
  FaceLayer layer;
};

// SSPanel1(0) to SSPanel1(11); the panels do not overlap one another, so only their place
// against the dial matters.
const std::array<NumeralPanel, 12> kPanels{{
    {"12", 1200, 225, 255, 240, FaceLayer::BelowDial},
    {"1", 1725, 375, 135, 240, FaceLayer::AboveDial},
    {"2", 1995, 675, 195, 240, FaceLayer::BelowDial},
    {"3", 2115, 1125, 210, 240, FaceLayer::BelowDial},
    {"4", 1995, 1575, 165, 240, FaceLayer::AboveDial},
    {"5", 1695, 1860, 180, 240, FaceLayer::BelowDial},
    {"6", 1200, 1995, 255, 240, FaceLayer::BelowDial},
    {"7", 765, 1860, 165, 240, FaceLayer::BelowDial},
    {"8", 435, 1560, 165, 240, FaceLayer::BelowDial},
    {"9", 300, 1125, 180, 240, FaceLayer::BelowDial},
    {"10", 420, 690, 255, 240, FaceLayer::AboveDial},
    {"11", 750, 345, 180, 240, FaceLayer::AboveDial},
}};

QRect TwipsRect(double left, double top, double width, double height) {
  return QRect(QPoint(TwipsToPixels(left), TwipsToPixels(top)), QSize(TwipsToPixels(width), TwipsToPixels(height)));
}

QFont NumeralFont() {
  static const QString family = [] {
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kNumeralFontFile));
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString::fromLatin1(kFallbackFontFamily) : families.first();
  }();
  QFont font(family);
  font.setPixelSize(kNumeralPixelSize);
  font.setWeight(QFont::Bold);
  // Grey-scale smoothing only: subpixel colour fringes would depend on the screen.
  font.setStyleStrategy(QFont::NoSubpixelAntialias);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

void PaintCircle(QPainter& painter, const Circle& circle) {
  // The circle's diameter is the box's smaller side, centred in the box; its square is rounded
  // to whole pixels at its edges so that all four rings keep their widths.
  const double diameter = std::min(circle.width, circle.height);
  const double left = circle.left + (circle.width - diameter) / 2;
  const double top = circle.top + (circle.height - diameter) / 2;
  const QRect square(QPoint(TwipsToPixels(left), TwipsToPixels(top)),
                     QPoint(TwipsToPixels(left + diameter) - 1, TwipsToPixels(top + diameter) - 1));
  painter.setPen(QPen(kBlack, 1));
  painter.setBrush(circle.color);
  // The one-pixel outline runs through the centres of the square's outermost pixels, inside the box.
  painter.drawEllipse(QRectF(square).adjusted(0.5, 0.5, -0.5, -0.5));
}

void PaintPanel(QPainter& painter, const NumeralPanel& panel) {
  const QRect box = TwipsRect(panel.left, panel.top, panel.width, panel.height);
  painter.fillRect(box, kDialColor);
  for (int i = 0; i < kPanelBevelPixels; ++i) {
    const QRect ring = box.adjusted(i, i, -i, -i);
    painter.fillRect(QRect(ring.topLeft(), QSize(ring.width(), 1)), kWhite);
    painter.fillRect(QRect(ring.topLeft(), QSize(1, ring.height())), kWhite);
    painter.fillRect(QRect(ring.bottomLeft(), QSize(ring.width(), 1)), kDarkGrey);
    painter.fillRect(QRect(ring.topRight(), QSize(1, ring.height())), kDarkGrey);
  }
  painter.setPen(kBlack);
  painter.setFont(NumeralFont());
  painter.drawText(box, Qt::AlignCenter, QString::fromLatin1(panel.caption));
}

void PaintPanels(QPainter& painter, FaceLayer layer) {
  for (const NumeralPanel& panel : kPanels)
    if (panel.layer == layer) PaintPanel(painter, panel);
}

void PaintCircles(QPainter& painter) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  for (const Circle& circle : kCircles) PaintCircle(painter, circle);
  painter.restore();
}

}  // namespace

QSize ClockFaceSize() { return {TwipsToPixels(kFaceWidthTwips), TwipsToPixels(kFaceHeightTwips)}; }

QRect DialRect() { return TwipsRect(kDialLeftTwips, kDialTopTwips, kDialWidthTwips, kDialHeightTwips); }

void PaintFaceLayer(QPainter& painter, FaceLayer layer) {
  if (layer == FaceLayer::BelowDial) PaintCircles(painter);
  PaintPanels(painter, layer);
}

QImage ClockFacePicture(QSize sizePixels) {
  QImage picture(sizePixels, QImage::Format_RGB32);
  picture.fill(kBlack);
  QPainter painter(&picture);
  PaintCircles(painter);
  PaintPanels(painter, FaceLayer::BelowDial);
  PaintPanels(painter, FaceLayer::AboveDial);
  return picture;
}

}  // namespace vorl
