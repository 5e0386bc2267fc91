/*
 * Paints the clock face in layers with GDI, and offers the pieces needed to refresh only the dial.
 * The full face goes down as black ground, circles, lower panels, dial and upper panels. On each
 * new second the caller refills the dial, draws the hands and copies the upper panels again,
 * because the first two steps paint over them. Pens, brushes and regions are created and deleted
 * within each call.
 */
#include "win32/clock_painting.h"

#include <algorithm>

#include "core/clock_face_design.h"
#include "core/twips.h"

namespace vorl {
namespace {

// The right and bottom edges are exclusive, as FillRect and CreateRectRgn expect.
RECT pixelsOf(const TwipsRect& box) {
  const PixelRect r = twipsToPixels(box);
  return {r.left, r.top, r.left + r.width, r.top + r.height};
}

void paintCircle(HDC dc, const FaceCircle& circle) {
  // The diameter is the box's smaller side, centred in the box; its square is rounded to whole
  // pixels at its edges so that all four rings keep their widths.
  const double diameter = std::min(circle.width, circle.height);
  // A box 100 wide and 80 high at left 10 gives a diameter of 80 and a left edge of 10 + 20 / 2 =
  // 20.
  const double left = circle.left + (circle.width - diameter) / 2;
  const double top = circle.top + (circle.height - diameter) / 2;
  HPEN pen = CreatePen(PS_SOLID, 1, paletteColour(kBlack));
  HBRUSH brush = CreateSolidBrush(paletteColour(circle.colour));
  const HGDIOBJ oldPen = SelectObject(dc, pen);
  const HGDIOBJ oldBrush = SelectObject(dc, brush);
  Ellipse(dc, twipsToPixels(left), twipsToPixels(top), twipsToPixels(left + diameter), twipsToPixels(top + diameter));
  // GDI objects must be deselected before they are deleted, so the old pen and brush go back
  // first.
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(pen);
  DeleteObject(brush);
}

// The panels come drawn, captions and all, in a face-sized picture: no font is needed.
void paintPanels(GdiPicture& face, HBITMAP numerals, FaceLayer layer) {
  HDC source = CreateCompatibleDC(face.dc());
  // A bitmap can be selected into only one device context at a time, so the caller must not have
  // this one selected elsewhere.
  const HGDIOBJ old = SelectObject(source, numerals);
  for (const NumeralPanel& panel : kNumeralPanels) {
    if (panel.layer != layer) continue;
    const RECT box = pixelsOf({panel.left, panel.top, panel.width, panel.height});
    BitBlt(face.dc(), box.left, box.top, box.right - box.left, box.bottom - box.top, source, box.left, box.top,
           SRCCOPY);
  }
  SelectObject(source, old);
  DeleteDC(source);
}

}  // namespace

COLORREF paletteColour(int number) {
  const Rgb c = paletteColor(number);
  return RGB(c.r, c.g, c.b);
}

void paintHands(GdiPicture& picture, const RECT& part, double halfExtent, const ClockTime& time,
                const ClockStyle& style) {
  const double width = part.right - part.left;
  const double height = part.bottom - part.top;
  // Maps -halfExtent to the left edge, 0 to the middle and +halfExtent to the right edge. With a
  // width of 100 and a half extent of 2, x = 1 lands at 50 + 25 = 75 pixels from the left.
  const auto toX = [&](double x) { return static_cast<int>(part.left + width / 2 + x * width / (2 * halfExtent)); };
  const auto toY = [&](double y) { return static_cast<int>(part.top + height / 2 + y * height / (2 * halfExtent)); };
  const HRGN clip = CreateRectRgn(part.left, part.top, part.right, part.bottom);
  // Keeps thick strokes and their round ends inside the part, since a tick repaints nothing beyond
  // the dial except the upper panels.
  SelectClipRgn(picture.dc(), clip);
  for (const HandStroke& stroke : handStrokes(time, style)) {
    // A solid GDI pen wider than one pixel has round ends, as the clocks' hands do.
    HPEN pen = CreatePen(PS_SOLID, stroke.width, RGB(stroke.color.r, stroke.color.g, stroke.color.b));
    const HGDIOBJ old = SelectObject(picture.dc(), pen);
    MoveToEx(picture.dc(), toX(0), toY(0), nullptr);
    LineTo(picture.dc(), toX(stroke.to.x), toY(stroke.to.y));
    SelectObject(picture.dc(), old);
    DeleteObject(pen);
  }
  // Removes clipping altogether, so a clip region set by the caller does not survive this call.
  SelectClipRgn(picture.dc(), nullptr);
  DeleteObject(clip);
}

RECT dialPixels() { return pixelsOf(kDialTwips); }

void paintFace(GdiPicture& face, HBITMAP numerals) {
  face.fill(paletteColour(kBlack));
  for (const FaceCircle& circle : kFaceCircles) paintCircle(face.dc(), circle);
  paintPanels(face, numerals, FaceLayer::BelowDial);
  const RECT dial = dialPixels();
  HBRUSH brush = CreateSolidBrush(paletteColour(kDialColour));
  FillRect(face.dc(), &dial, brush);
  DeleteObject(brush);
  paintPanels(face, numerals, FaceLayer::AboveDial);
}

void paintPanelsAboveDial(GdiPicture& face, HBITMAP numerals) { paintPanels(face, numerals, FaceLayer::AboveDial); }

}  // namespace vorl
