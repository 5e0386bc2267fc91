#include "tools/wordmark.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "tools/font_family.h"

namespace vorl::tools {
namespace {

constexpr const char* kWord = "VANTREL";
// Outlines are taken at a large size and scaled down, so hinting plays no part.
constexpr int kOutlinePixelSize = 200;
constexpr double kLetterSpacingPercent = 106;

// The extruded sides: this many copies of the letters, each shifted by one step further back.
constexpr int kDepthLayers = 9;
constexpr double kDepthStepX = -0.7;
constexpr double kDepthStepY = 0.85;
const QColor kDeepSide(45, 0, 0);
const QColor kNearSide(150, 0, 0);
// The rim of light along the top right edges of the faces, where the glint sits.
constexpr double kRimOffset = 0.8;
const QColor kRim(255, 150, 130);
const QColor kFaceOutline(60, 0, 0);

QPainterPath LetterOutlines(const QRectF& box) {
  QFont font(LiberationSansBold());
  font.setPixelSize(kOutlinePixelSize);
  font.setLetterSpacing(QFont::PercentageSpacing, kLetterSpacingPercent);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(false);
  QPainterPath text;
  text.addText(0, 0, font, QString::fromLatin1(kWord));
  const QRectF bounds = text.boundingRect();
  QTransform fit;
  fit.translate(box.left(), box.top());
  fit.scale(box.width() / bounds.width(), box.height() / bounds.height());
  fit.translate(-bounds.left(), -bounds.top());
  return fit.map(text);
}

QColor Mix(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

}  // namespace

void DrawWordmark(QPainter& painter, const QRectF& faceBox) {
  const QPainterPath face = LetterOutlines(faceBox);
  painter.save();
  painter.setPen(Qt::NoPen);

  // From the back forwards, so the nearer layers cover the farther ones.
  for (int layer = kDepthLayers; layer >= 1; --layer) {
    const double t = 1.0 - static_cast<double>(layer - 1) / (kDepthLayers - 1);
    QLinearGradient side(faceBox.topLeft(), faceBox.bottomLeft());
    side.setColorAt(0.0, Mix(kDeepSide, kNearSide, t * 0.8));
    side.setColorAt(1.0, Mix(kDeepSide, kNearSide, t));
    painter.fillPath(face.translated(kDepthStepX * layer, kDepthStepY * layer), side);
  }

  // A dark seam parts the faces from the sides, and the light rim sits on top of it.
  painter.strokePath(face, QPen(kFaceOutline, 1.0));
  painter.fillPath(face.translated(kRimOffset, -kRimOffset), kRim);

  // A polished face: light at the top, a dark horizon across the middle, bright again below.
  QLinearGradient polish(faceBox.topLeft(), faceBox.bottomLeft());
  polish.setColorAt(0.0, QColor(255, 120, 95));
  polish.setColorAt(0.12, QColor(255, 40, 25));
  polish.setColorAt(0.48, QColor(200, 0, 0));
  polish.setColorAt(0.52, QColor(135, 0, 0));
  polish.setColorAt(0.8, QColor(205, 0, 0));
  polish.setColorAt(1.0, QColor(245, 25, 15));
  painter.fillPath(face, polish);
  painter.restore();
}

}  // namespace vorl::tools
