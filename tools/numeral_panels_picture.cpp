/*
 * Paints the entries of kNumeralPanels one after another with a single painter and font, then
 * turns the picture into palette indices. A last pass compares the indexed result with the
 * drawing, so a colour that crept in ends in an exception rather than in a silently altered
 * picture.
 */
#include "tools/numeral_panels_picture.h"

#include <QFont>
#include <QPainter>
#include <QString>

#include <stdexcept>
#include <string>

#include "core/clock_face_design.h"
#include "core/displays/analog_clock.h"
#include "qt/common/colours.h"
#include "tools/font_family.h"

namespace vorl::tools {
namespace {

constexpr int kPixelSize = 11;
constexpr int kBevelPixels = 1;

const QColor kBevelLight = paletteQColor(kWhite);
const QColor kBevelDark = paletteQColor(kDarkGrey);

QFont NumeralFont() {
  QFont font(LiberationSansBold());
  // A size in pixels, unlike one in points, does not vary with the dots per inch of the paint
  // device.
  font.setPixelSize(kPixelSize);
  font.setWeight(QFont::Bold);
  // Grey-scale smoothing only: subpixel colour fringes would depend on the screen.
  font.setStyleStrategy(QFont::NoSubpixelAntialias);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

void PaintPanel(QPainter& painter, const NumeralPanel& panel) {
  const PixelRect r = twipsToPixels(TwipsRect{panel.left, panel.top, panel.width, panel.height});
  const QRect box(r.left, r.top, r.width, r.height);
  painter.fillRect(box, paletteQColor(kDialColour));
  for (int i = 0; i < kBevelPixels; ++i) {
    const QRect ring = box.adjusted(i, i, -i, -i);
    painter.fillRect(QRect(ring.topLeft(), QSize(ring.width(), 1)), kBevelLight);
    painter.fillRect(QRect(ring.topLeft(), QSize(1, ring.height())), kBevelLight);
    // Drawn after the light edges, so dark wins the two corners they share, bottom left and top
    // right. QRect's bottom is top + height - 1: a box at 20 and 10 high gets this line on row 29,
    // still inside.
    painter.fillRect(QRect(ring.bottomLeft(), QSize(ring.width(), 1)), kBevelDark);
    painter.fillRect(QRect(ring.topRight(), QSize(1, ring.height())), kBevelDark);
  }
  painter.setPen(Qt::black);
  painter.drawText(box, Qt::AlignCenter, QString::fromLatin1(panel.caption));
}

}  // namespace

IndexedImage MakeNumeralPanelsPicture() {
  // The panels drawn at their places on a face-sized picture.
  const PixelSize face = displaySize(&kAnalogClockRow);
  QImage picture(face.width, face.height, QImage::Format_RGB32);
  picture.fill(Qt::black);
  {
    // The inner scope ends the painter before the picture's pixels are read.
    QPainter painter(&picture);
    painter.setFont(NumeralFont());
    for (const NumeralPanel& panel : kNumeralPanels) PaintPanel(painter, panel);
  }
  std::vector<QRgb> greys;
  for (int v = 0; v < 256; ++v) greys.push_back(qRgb(v, v, v));
  IndexedImage indexed = Quantize(picture, greys);
  // The masks drop the alpha byte. A pixel of (192, 192, 193) equals no palette entry, whichever
  // index it was given, and so throws.
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if ((picture.pixel(x, y) & 0xffffff) != (greys[indexed.at(x, y)] & 0xffffff))
        throw std::runtime_error("numeral panels: a pixel that is not grey at " + std::to_string(x) + "," +
                                 std::to_string(y));
  return indexed;
}

}  // namespace vorl::tools
