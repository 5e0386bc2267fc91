// A preview surface of the setup dialog: a still picture of a display in a fixed box.
#pragma once

#include <QImage>
#include <QWidget>

#include "core/setup_layout.h"

namespace vorl {

class PictureStore;

// Shows the preview's drawing, rendered once at the screen's resolution. It takes no focus and
// handles no input: the previews only show what the modes look like.
class PreviewSurface final : public QWidget {
 public:
  PreviewSurface(QWidget* parent, const SetupControl& preview, const PictureStore& pictures);

  // In device pixels.
  const QImage& picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

}  // namespace vorl
