/*
 * Shows a display's picture by one of two routes. At first picture_ holds a copy that Qt paints,
 * and each new picture overwrites its changed part and asks for a repaint there. Once
 * makeServerSide succeeds, pictures, moves and raises go to server_, and the copy is dropped.
 */
#include "qt/saver/display_surface.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <cstring>

#include "qt/common/pixel_image.h"
#include "qt/x11/x11_surface.h"

namespace vorl {
namespace {

QRect qRectOf(const PixelRect& r) { return {r.left, r.top, r.width, r.height}; }

}  // namespace

DisplaySurface::DisplaySurface(QWidget* window, const char* name, const PixelRect& box, qreal ratio)
    : QWidget(window), ratio_(ratio), box_(box), picture_(box.width, box.height, QImage::Format_RGB32) {
  setObjectName(QString::fromLatin1(name));
  picture_.fill(Qt::black);
  const auto logical = [ratio](int device) { return static_cast<int>(std::lround(device / ratio)); };
  setGeometry(logical(box.left), logical(box.top), logical(box.width), logical(box.height));
  // Every pixel is painted, so Qt can skip clearing and copy the surface when it moves.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::ArrowCursor);
  show();
}

DisplaySurface::~DisplaySurface() = default;

void DisplaySurface::showPicture(const PixelImage& picture, const PixelRect& changed, std::optional<int> frame) {
  const QImage shown = imageOf(picture);
  if (server_) {
    if (frame)
      server_->showFrame(*frame, shown);
    else
      server_->setPicture(shown, qRectOf(changed));
    return;
  }
  // Clipped to both images, since the row copy below checks no bounds.
  const QRect part = qRectOf(changed).intersected(picture_.rect()).intersected(shown.rect());
  if (part.isEmpty()) return;
  // Both images take 4 bytes a pixel: a part at left 10, 20 wide, copies 80 bytes from byte 40 of
  // each row.
  for (int y = part.top(); y <= part.bottom(); ++y)
    std::memcpy(picture_.scanLine(y) + part.left() * 4, shown.constScanLine(y) + part.left() * 4,
                static_cast<std::size_t>(part.width()) * 4);
  const auto logical = [this](double device) { return device / ratio_; };
  // Rounded outwards, then widened by one: at ratio 2, device columns 5 to 15 become 2.5 to 7.5,
  // then 2 to 8, then 1 to 9.
  update(QRectF(logical(part.x()), logical(part.y()), logical(part.width()), logical(part.height()))
             .toAlignedRect()
             .adjusted(-1, -1, 1, 1));
}

// The server takes device pixels as they are; Qt's position is rounded to whole logical ones, so
// at ratio 2 a left of 7 becomes 4.
void DisplaySurface::moveTo(PixelPoint topLeft) {
  if (server_)
    server_->move({topLeft.x, topLeft.y});
  else
    move(static_cast<int>(std::lround(topLeft.x / ratio_)), static_cast<int>(std::lround(topLeft.y / ratio_)));
}

void DisplaySurface::raiseAbove() {
  raise();
  if (server_) server_->raise();
}

void DisplaySurface::makeServerSide(std::uint32_t parent) {
  if (server_) return;
  // Made at box_, which moveTo leaves unchanged, so the hand-over has to come before any move. If
  // it fails, Qt goes on painting picture_.
  server_ = X11Surface::create(parent, qRectOf(box_), picture_);
  if (!server_) return;
  picture_ = QImage();
  // Hidden, so that paintEvent is not asked to draw the picture just dropped.
  setVisible(false);
}

void DisplaySurface::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // The picture at device resolution covers the surface's logical size.
  const QRectF shown = QRectF(event->rect()).intersected(QRectF(rect()));
  painter.drawImage(shown, picture_,
                    QRectF(shown.x() * ratio_, shown.y() * ratio_, shown.width() * ratio_, shown.height() * ratio_));
}

// Qt offers a mouse event that a child ignores to its parent, so accepting it is what ends it
// here.
void DisplaySurface::mousePressEvent(QMouseEvent* event) { event->accept(); }
void DisplaySurface::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void DisplaySurface::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
void DisplaySurface::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

}  // namespace vorl
