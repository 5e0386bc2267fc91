#include "qt/displays/display_surface.h"

#include <QMouseEvent>
#include <QPainter>

#include "qt/common/device_pixels.h"
#include "qt/common/picture_on_black.h"
#include "qt/common/twips_rect.h"
#include "qt/displays/child_window_surface.h"
#include "qt/x11/x11_surface.h"

namespace vorl {

DisplaySurface::DisplaySurface(QWidget* parent, const char* name, const TwipsRect& design) : QWidget(parent) {
  setObjectName(QString::fromLatin1(name));
  setGeometry(pixelRect(design));
  position_ = pos();
  // Every pixel is painted, so Qt can skip clearing and copy the surface when it moves.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::ArrowCursor);
  hide();
}

DisplaySurface::~DisplaySurface() = default;

void DisplaySurface::setPicture(const QImage& picture, QRect changed) {
  picture_ = picture;
  if (native_)
    native_->setPicture(atDeviceSize(picture_, size(), ratio_), toDevicePixels(changed, ratio_));
  else
    update(changed.isEmpty() ? rect() : changed);
}

void DisplaySurface::setFrame(int index, const QImage& frame) {
  const auto at = static_cast<std::size_t>(index);
  if (frames_.size() <= at) frames_.resize(at + 1);
  frames_[at] = frame;
  if (native_) native_->setFrame(index, atDeviceSize(frame, size(), ratio_));
}

bool DisplaySurface::hasFrame(int index) const {
  return index >= 0 && static_cast<std::size_t>(index) < frames_.size() &&
         !frames_[static_cast<std::size_t>(index)].isNull();
}

void DisplaySurface::showFrame(int index) {
  if (!hasFrame(index)) return;
  picture_ = frames_[static_cast<std::size_t>(index)];
  if (native_)
    native_->showFrame(index);
  else
    update();
}

void DisplaySurface::makeServerSide(std::uint32_t parent, qreal ratio) {
  if (native_) return;
  native_ = X11Surface::create(parent, toDevicePixels(QRect(position_, size()), ratio));
  if (!native_) return;
  ratio_ = ratio;
  handOver();
}

void DisplaySurface::makeChildWindow() {
  if (native_ || !parentWidget()->window()->windowHandle()) return;
  native_ = std::make_unique<ChildWindowSurface>(parentWidget()->window()->windowHandle(), QRect(position_, size()));
  ratio_ = 1;  // the toolkit scales a window of its own
  handOver();
}

void DisplaySurface::handOver() {
  for (std::size_t n = 0; n < frames_.size(); ++n)
    if (!frames_[n].isNull()) native_->setFrame(static_cast<int>(n), atDeviceSize(frames_[n], size(), ratio_));
  if (!picture_.isNull()) native_->setPicture(atDeviceSize(picture_, size(), ratio_), {});
  native_->setShown(shown_);
  if (shown_) setVisible(false);
}

void DisplaySurface::raiseAbove() {
  raise();
  if (native_) native_->raise();
}

void DisplaySurface::setShown(bool shown) {
  shown_ = shown;
  if (native_)
    native_->setShown(shown);
  else
    setVisible(shown);
}

void DisplaySurface::moveTo(QPoint topLeft) {
  if (topLeft == position_) return;
  position_ = topLeft;
  if (native_)
    native_->move(toDevicePixels(topLeft, ratio_));
  else
    move(topLeft);
}

void DisplaySurface::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  paintPictureOnBlack(painter, picture_, event->rect());
}

void DisplaySurface::mousePressEvent(QMouseEvent* event) { event->accept(); }
void DisplaySurface::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void DisplaySurface::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
void DisplaySurface::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

}  // namespace vorl
