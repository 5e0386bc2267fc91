/*
 * Paints a picture fixed at construction, unscaled from the top-left corner, and fills the rest of
 * the exposed area black.
 */
#include "setup/preview_surface.h"

#include <QPaintEvent>
#include <QPainter>

namespace vorl {

PreviewSurface::PreviewSurface(QWidget* parent, const char* name, const QRect& pixels, QImage picture)
    : QWidget(parent), picture_(std::move(picture)) {
  setObjectName(QString::fromLatin1(name));
  setGeometry(pixels);
  // Every pixel is painted, so Qt need not clear the surface first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

void PreviewSurface::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect area = event->rect();
  // If the area is 150 pixels wide and the picture 100, columns 0 to 99 are copied and 100 to 149
  // filled. A null picture leaves this empty, so all turns black.
  const QRect shown = area.intersected(picture_.rect());
  if (!shown.isEmpty()) painter.drawImage(shown.topLeft(), picture_, shown);
  const QRegion black = QRegion(area) - QRegion(shown);
  for (const QRect& r : black) painter.fillRect(r, Qt::black);
}

}  // namespace vorl
