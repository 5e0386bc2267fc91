#include "modes/clock_face.h"

#include <QPainter>
#include <QString>
#include <algorithm>
#include <array>
#include <string>

#include "app/failure.h"
#include "app/twips.h"
#include "assets/embedded_pictures.h"

namespace vorl {
namespace {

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

// The panels come drawn, captions and all, in a face-sized picture of their own: the saver never
// needs a font, nor the font configuration, to show its face.
const QImage& NumeralPanelsPicture() {
  static const QImage picture = [] {
    QImage read(QString::fromLatin1(kNumeralPanelsPicture));
    if (read.isNull()) throw Failure(std::string("cannot read the embedded numeral panels picture ") + kNumeralPanelsPicture);
    return read.convertToFormat(QImage::Format_RGB32);
  }();
  return picture;
}

void PaintPanel(QPainter& painter, const NumeralPanel& panel) {
  const QRect box = PanelRect(panel);
  painter.drawImage(box.topLeft(), NumeralPanelsPicture(), box);
}

void PaintPanels(QPainter& painter, FaceLayer layer) {
  for (const NumeralPanel& panel : kNumeralPanels)
    if (panel.layer == layer) PaintPanel(painter, panel);
}

void PaintCircles(QPainter& painter) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  for (const Circle& circle : kCircles) PaintCircle(painter, circle);
  painter.restore();
}

}  // namespace

void PaintFaceLayer(QPainter& painter, FaceLayer layer) {
  if (layer == FaceLayer::BelowDial) PaintCircles(painter);
  PaintPanels(painter, layer);
}

QImage ClockFacePicture(QSize sizePixels) {
  QImage picture(sizePixels, QImage::Format_RGB32);
  picture.fill(kBlack);
  QPainter painter(&picture);
  PaintFaceLayer(painter, FaceLayer::BelowDial);
  PaintFaceLayer(painter, FaceLayer::AboveDial);
  return picture;
}

}  // namespace vorl
