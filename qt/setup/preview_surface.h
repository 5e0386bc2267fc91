// A preview surface of the setup dialog: a still picture of a display in a fixed box.
#pragma once

#include <QImage>
#include <QWidget>

#include "core/pixels.h"
#include "core/setup_layout.h"

namespace vorl {

class PictureStore;

// Shows the preview's drawing at the dialog's scale, rendered at device resolution. It takes no
// focus and handles no input: the previews only show what the modes look like.
class PreviewSurface final : public QWidget {
 public:
  PreviewSurface(QWidget* parent, const SetupControl& preview, const PictureStore& pictures);

  // Places it and renders it again for the dialog's scale in device pixels (the screen's ratio,
  // or less where the dialog would not fit there).
  void setScale(double scale);

  // In device pixels.
  const QImage& picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const SetupControl& preview_;
  const PictureStore& pictures_;
  PixelImage pixels_;
  QImage picture_;  // over pixels_
};

}  // namespace vorl
