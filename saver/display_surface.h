// One display surface of the saver window: a fixed-size box showing a finished picture.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace vorl {

// Shows its picture unscaled at its top-left corner, cut at its edges, black beyond it. The
// picture is drawn elsewhere, once per change; painting only copies it. Mouse input over the
// surface is taken here, so that it never reaches the window behind it.
class DisplaySurface final : public QWidget {
 public:
  DisplaySurface(QWidget* parent, const char* name, QRect twips);

  void setPicture(const QImage& picture);
  const QPixmap& picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QPixmap picture_;
};

}  // namespace vorl
