/*
 * Renders draw lists into a picture kept in device pixels and shows it through the Qt widget
 * itself or, once makeServerSide has succeeded, through a native surface. Drawing, restoring and
 * moving branch on native_: without it they update or move the widget, with it they pass the
 * change on while the widget stays hidden. Logical pixels, found by dividing by ratio_, matter to
 * the Qt path alone.
 */
#include "qt/displays/display_surface.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "qt/common/draw_list_painter.h"
#include "qt/x11/x11_surface.h"

namespace vorl {
namespace {

QRect qRectOf(const PixelRect& r) { return {r.left, r.top, r.width, r.height}; }

}  // namespace

DisplaySurface::DisplaySurface(QWidget* window, const char* name, const PixelRect& box, qreal ratio,
                               const PictureStore& pictures)
    : QWidget(window),
      pictures_(pictures),
      ratio_(ratio),
      picture_(box.width, box.height, QImage::Format_RGB32),
      position_{box.left, box.top} {
  setObjectName(QString::fromLatin1(name));
  picture_.fill(Qt::black);
  setGeometry(logicalGeometry());
  // Every pixel is painted, so Qt can skip clearing and copy the surface when it moves.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::ArrowCursor);
  show();
}

// Defined here because the header only declares NativeSurface, and deleting it needs the full
// type.
DisplaySurface::~DisplaySurface() = default;

QRect DisplaySurface::logicalGeometry() const {
  // Rounds to the nearest logical pixel: at ratio 1.5, device 100 becomes 67.
  const auto logical = [this](int device) { return static_cast<int>(std::lround(device / ratio_)); };
  return {logical(position_.x), logical(position_.y), logical(picture_.width()), logical(picture_.height())};
}

void DisplaySurface::draw(const PixelRect& area, const DrawList& list, std::optional<int> repeatKey) {
  if (repeatKey && native_ && keptKeys_.count(*repeatKey)) {
    native_->showFrame(*repeatKey);
    return;
  }
  paintDrawList(picture_, list, area, pictures_);
  if (!native_) {
    const auto logical = [this](double device) { return device / ratio_; };
    // Rounded outward plus one pixel, so partly covered logical pixels are repainted too: at ratio
    // 1.5, device 10 to 20 is 6.67 to 13.33 and repaints 5 to 15.
    update(QRectF(logical(area.left), logical(area.top), logical(area.width), logical(area.height))
               .toAlignedRect()
               .adjusted(-1, -1, 1, 1));
  } else if (repeatKey) {
    native_->setFrame(*repeatKey, picture_);
    native_->showFrame(*repeatKey);
    // Recorded once the frame is stored, so the next draw with this key can skip the rendering.
    keptKeys_.insert(*repeatKey);
  } else {
    native_->setPicture(picture_, qRectOf(area));
  }
}

void DisplaySurface::restore(const QImage& picture) {
  // The box keeps its size for life, so a picture of another size is ignored.
  if (picture.size() != picture_.size()) return;
  picture_ = picture;
  if (native_)
    native_->setPicture(picture_, {});
  else
    update();
}

void DisplaySurface::moveTo(PixelPoint topLeft) {
  if (topLeft == position_) return;
  // Stored first, because logicalGeometry reads it below.
  position_ = topLeft;
  if (native_)
    native_->move({topLeft.x, topLeft.y});
  else
    move(logicalGeometry().topLeft());
}

void DisplaySurface::raiseAbove() {
  raise();
  if (native_) native_->raise();
}

void DisplaySurface::makeServerSide(std::uint32_t parent) {
  if (native_) return;
  native_ = X11Surface::create(parent, QRect(position_.x, position_.y, picture_.width(), picture_.height()));
  // Without a native surface the widget simply goes on painting.
  if (!native_) return;
  native_->setPicture(picture_, {});
  native_->setShown(true);
  setVisible(false);
}

void DisplaySurface::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // The picture at device resolution covers the surface's logical size.
  const QRectF shown = QRectF(event->rect()).intersected(QRectF(rect()));
  // The source rectangle is in device pixels: at ratio 2, logical 10,5 sized 20 x 10 copies 20,10
  // sized 40 x 20.
  painter.drawImage(shown, picture_,
                    QRectF(shown.x() * ratio_, shown.y() * ratio_, shown.width() * ratio_, shown.height() * ratio_));
}

void DisplaySurface::mousePressEvent(QMouseEvent* event) { event->accept(); }
void DisplaySurface::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void DisplaySurface::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
void DisplaySurface::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

}  // namespace vorl
