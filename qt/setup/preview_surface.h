// A preview surface of the setup dialog: a still picture in a fixed box on black.
#pragma once

#include <QImage>
#include <QWidget>

namespace vorl {

// Shows its picture unscaled at its top-left corner, cut at its edges, black beyond it. It takes
// no focus and handles no input: the previews only show what the modes look like.
class PreviewSurface final : public QWidget {
 public:
  PreviewSurface(QWidget* parent, const char* name, const QRect& pixels, QImage picture);

  const QImage& picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

}  // namespace vorl
