/*
 * Keeps one finished picture as a pixmap and copies it to the screen on demand. setPicture stores
 * the picture and only requests a repaint; paintEvent later draws the part inside the exposed
 * rectangle. The surface starts hidden and empty, so its owner sets a picture and shows it.
 */
#include "saver/display_surface.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/twips.h"

namespace vorl {

DisplaySurface::DisplaySurface(QWidget* parent, const char* name, QRect twips) : QWidget(parent) {
  setObjectName(QString::fromLatin1(name));
  setGeometry(TwipsToPixels(twips.x()), TwipsToPixels(twips.y()), TwipsToPixels(twips.width()),
              TwipsToPixels(twips.height()));
  // Every pixel is painted, so Qt can skip clearing and copy the surface when it moves.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  // Without its own cursor the surface would inherit its parent's, which Form1 makes blank.
  setCursor(Qt::ArrowCursor);
  // Qt shows child widgets along with their parent unless they were hidden explicitly, as here.
  hide();
}

void DisplaySurface::setPicture(const QImage& picture) {
  picture_ = QPixmap::fromImage(picture);
  update();
}

void DisplaySurface::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect area = event->rect();
  // Picture and widget share their origin, so one rectangle serves as both target and source.
  const QRect shown = area.intersected(picture_.rect());
  if (!shown.isEmpty()) painter.drawPixmap(shown.topLeft(), picture_, shown);
  const QRegion black = QRegion(area) - QRegion(shown);
  for (const QRect& r : black) painter.fillRect(r, Qt::black);
}

void DisplaySurface::mousePressEvent(QMouseEvent* event) { event->accept(); }
void DisplaySurface::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void DisplaySurface::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
void DisplaySurface::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

}  // namespace vorl
