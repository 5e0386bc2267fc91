#include "qt/displays/clock_face.h"

#include <QPainter>
#include <QString>
#include <algorithm>
#include <array>
#include <string>

#include "core/failure.h"
#include "core/twips.h"
#include "qt/common/colours.h"
#include "qt/displays/embedded_pictures.h"

namespace vorl {
namespace {

void paintCircle(QPainter& painter, const FaceCircle& circle) {
  // The circle's diameter is the box's smaller side, centred in the box; its square is rounded
  // to whole pixels at its edges so that all four rings keep their widths.
  const double diameter = std::min(circle.width, circle.height);
  const double left = circle.left + (circle.width - diameter) / 2;
  const double top = circle.top + (circle.height - diameter) / 2;
  const QRect square(QPoint(twipsToPixels(left), twipsToPixels(top)),
                     QPoint(twipsToPixels(left + diameter) - 1, twipsToPixels(top + diameter) - 1));
  painter.setPen(QPen(paletteQColor(kBlack), 1));
  painter.setBrush(paletteQColor(circle.colour));
  // The one-pixel outline runs through the centres of the square's outermost pixels, inside the box.
  painter.drawEllipse(QRectF(square).adjusted(0.5, 0.5, -0.5, -0.5));
}

// The panels come drawn, captions and all, in a face-sized picture of their own: the saver never
// needs a font, nor the font configuration, to show its face.
const QImage& numeralPanelsPicture() {
  static const QImage picture = [] {
    QImage read(QString::fromLatin1(kNumeralPanelsPicture));
    if (read.isNull())
      throw Failure(std::string("cannot read the embedded numeral panels picture ") + kNumeralPanelsPicture);
    return read.convertToFormat(QImage::Format_RGB32);
  }();
  return picture;
}

void paintPanel(QPainter& painter, const NumeralPanel& panel) {
  const QRect box = panelRect(panel);
  painter.drawImage(box.topLeft(), numeralPanelsPicture(), box);
}

void paintPanels(QPainter& painter, FaceLayer layer) {
  for (const NumeralPanel& panel : kNumeralPanels)
    if (panel.layer == layer) paintPanel(painter, panel);
}

void paintCircles(QPainter& painter) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  for (const FaceCircle& circle : kFaceCircles) paintCircle(painter, circle);
  painter.restore();
}

}  // namespace

void paintFaceLayer(QPainter& painter, FaceLayer layer) {
  if (layer == FaceLayer::BelowDial) paintCircles(painter);
  paintPanels(painter, layer);
}

QImage clockFacePicture(QSize sizePixels) {
  QImage picture(sizePixels, QImage::Format_RGB32);
  picture.fill(Qt::black);
  QPainter painter(&picture);
  paintFaceLayer(painter, FaceLayer::BelowDial);
  paintFaceLayer(painter, FaceLayer::AboveDial);
  return picture;
}

}  // namespace vorl
