#include "tools/clock_icon.h"

#include <QFile>
#include <QPainter>
#include <QPen>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <variant>
#include <vector>

#include "core/clock_face_design.h"
#include "qt/common/colours.h"

namespace vorl::tools {
namespace {

constexpr double kCentre = kIconUnits / 2.0;

// The face: a white ring with black edges around the light grey dial of the analog clock.
constexpr double kRimRadius = 121;
constexpr double kRimStroke = 5;
constexpr double kDialRadius = 104;
constexpr double kDialStroke = 3;

// Twelve hour marks, longer and wider at 12, 3, 6 and 9.
constexpr double kMarkOuter = 96;
constexpr double kMarkInnerQuarter = 76;
constexpr double kMarkInner = 86;
constexpr double kMarkWidthQuarter = 10;
constexpr double kMarkWidth = 6;

// The hands show 10:08:36, the time that leaves the face most readable; the colours are the
// analog clock's: black hour hand, dark grey minute hand, red second hand.
constexpr double kHourDegrees = (10 + 8 / 60.0) * 30;
constexpr double kMinuteDegrees = 8 * 6;
constexpr double kSecondDegrees = 36 * 6;
constexpr double kHourLength = 56;
constexpr double kHourWidth = 15;
constexpr double kMinuteLength = 84;
constexpr double kMinuteWidth = 10;
constexpr double kSecondLength = 92;
constexpr double kSecondTail = 20;
constexpr double kSecondWidth = 4;
constexpr double kCapRadius = 9;

// The analog clock's own colours.
const QColor kDialGrey = paletteQColor(kDialColour);
const QColor kWhiteRim = paletteQColor(kWhite);
const QColor kEdge = paletteQColor(kBlack);
const QColor kMinuteGrey = paletteQColor(kDarkGrey);
const QColor kRed = paletteQColor(kLightRed);

// A circle filled and outlined; a stroke width of 0 draws no outline.
struct Circle {
  double cx, cy, r;
  QColor fill;
  QColor stroke;
  double strokeWidth;
};

// A straight line with round ends.
struct Line {
  double x1, y1, x2, y2;
  QColor colour;
  double width;
};

using Shape = std::variant<Circle, Line>;

// Coordinates are kept to hundredths of a unit, so the SVG's numbers are short and the raster
// pictures are drawn from exactly the numbers the SVG holds.
double Rounded(double v) { return std::round(v * 100) / 100; }

// The point `radius` units from the centre in the direction of `degrees` clockwise from 12.
QPointF OnDial(double degrees, double radius) {
  const double a = degrees * std::numbers::pi / 180;
  return {Rounded(kCentre + radius * std::sin(a)), Rounded(kCentre - radius * std::cos(a))};
}

Line Hand(double degrees, double tail, double length, const QColor& colour, double width) {
  const QPointF from = OnDial(degrees + 180, tail);
  const QPointF to = OnDial(degrees, length);
  return {from.x(), from.y(), to.x(), to.y(), colour, width};
}

// The icon from bottom to top.
std::vector<Shape> IconShapes() {
  std::vector<Shape> shapes;
  shapes.push_back(Circle{kCentre, kCentre, kRimRadius, kWhiteRim, kEdge, kRimStroke});
  shapes.push_back(Circle{kCentre, kCentre, kDialRadius, kDialGrey, kEdge, kDialStroke});
  for (int hour = 0; hour < 12; ++hour) {
    const bool quarter = hour % 3 == 0;
    const QPointF inner = OnDial(hour * 30, quarter ? kMarkInnerQuarter : kMarkInner);
    const QPointF outer = OnDial(hour * 30, kMarkOuter);
    shapes.push_back(Line{inner.x(), inner.y(), outer.x(), outer.y(), kEdge, quarter ? kMarkWidthQuarter : kMarkWidth});
  }
  shapes.push_back(Hand(kHourDegrees, 0, kHourLength, kEdge, kHourWidth));
  shapes.push_back(Hand(kMinuteDegrees, 0, kMinuteLength, kMinuteGrey, kMinuteWidth));
  shapes.push_back(Hand(kSecondDegrees, kSecondTail, kSecondLength, kRed, kSecondWidth));
  shapes.push_back(Circle{kCentre, kCentre, kCapRadius, kEdge, kEdge, 0});
  return shapes;
}

void Paint(QPainter& painter, const Circle& c) {
  painter.setPen(c.strokeWidth > 0 ? QPen(c.stroke, c.strokeWidth) : QPen(Qt::NoPen));
  painter.setBrush(c.fill);
  painter.drawEllipse(QPointF(c.cx, c.cy), c.r, c.r);
}

void Paint(QPainter& painter, const Line& l) {
  painter.setPen(QPen(l.colour, l.width, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
}

QByteArray Number(double v) { return QByteArray::number(v, 'g', 10); }

QByteArray Svg(const Circle& c) {
  QByteArray e = "  <circle cx=\"" + Number(c.cx) + "\" cy=\"" + Number(c.cy) + "\" r=\"" + Number(c.r) + "\" fill=\"" +
                 c.fill.name().toLatin1() + "\"";
  if (c.strokeWidth > 0)
    e += " stroke=\"" + c.stroke.name().toLatin1() + "\" stroke-width=\"" + Number(c.strokeWidth) + "\"";
  return e + "/>\n";
}

QByteArray Svg(const Line& l) {
  return "  <line x1=\"" + Number(l.x1) + "\" y1=\"" + Number(l.y1) + "\" x2=\"" + Number(l.x2) + "\" y2=\"" +
         Number(l.y2) + "\" stroke=\"" + l.colour.name().toLatin1() + "\" stroke-width=\"" + Number(l.width) +
         "\" stroke-linecap=\"round\"/>\n";
}

}  // namespace

QImage MakeClockIcon(int sizePixels) {
  QImage icon(sizePixels, sizePixels, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  {
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(double(sizePixels) / kIconUnits, double(sizePixels) / kIconUnits);
    for (const Shape& shape : IconShapes()) std::visit([&](const auto& s) { Paint(painter, s); }, shape);
  }
  return icon.convertToFormat(QImage::Format_ARGB32);
}

QByteArray MakeClockIconSvg() {
  const QByteArray side = QByteArray::number(kIconUnits);
  QByteArray svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
      side + "\" height=\"" + side + "\" viewBox=\"0 0 " + side + " " + side + "\">\n";
  svg += "  <title>Vorl</title>\n";
  for (const Shape& shape : IconShapes()) svg += std::visit([](const auto& s) { return Svg(s); }, shape);
  return svg + "</svg>\n";
}

void WriteFileBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush())
    throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace vorl::tools
