#include "modes/lips_clock.h"

#include <QPainter>
#include <QString>

#include "app/failure.h"
#include "app/twips.h"
#include "assets/embedded_pictures.h"
#include "modes/hand_painting.h"

namespace vorl {
namespace {

// The saver's surface Picture1 and the dialog's preview surface, in twips.
constexpr double kSurfaceWidthTwips = 5055;
constexpr double kSurfaceHeightTwips = 3015;
constexpr double kPreviewWidthTwips = 4680;
constexpr double kPreviewHeightTwips = 3015;

// The surface's user coordinates run from (-2, -2) to (2, 2) over the whole surface, so the
// hands turn about the surface's centre, a little right of and below the picture's.
constexpr double kSurfaceHalfExtent = 2;

QImage LipsPicture() {
  const QImage lips(QString::fromLatin1(kLipsPicture));
  if (lips.isNull()) throw Failure(std::string("cannot read the embedded lips picture ") + kLipsPicture);
  return lips;
}

// A black surface with the picture at its natural size at the top-left, cut off at the edges.
QImage SurfaceWithPicture(double widthTwips, double heightTwips, const QImage& picture) {
  QImage surface(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips), QImage::Format_RGB32);
  surface.fill(Qt::black);
  QPainter painter(&surface);
  painter.drawImage(0, 0, picture);
  return surface;
}

}  // namespace

LipsClock::LipsClock()
    : background_(SurfaceWithPicture(kSurfaceWidthTwips, kSurfaceHeightTwips, LipsPicture())), picture_(background_) {}

void LipsClock::DrawHands(const ClockTime& time, const ClockStyle& style) {
  // The picture shares the background's pixels until the painter writes, which copies them, so
  // the background keeps no hands.
  picture_ = background_;
  PaintHands(picture_, kSurfaceHalfExtent, time, style);
}

QImage LipsPreviewPicture() { return SurfaceWithPicture(kPreviewWidthTwips, kPreviewHeightTwips, LipsPicture()); }

}  // namespace vorl
