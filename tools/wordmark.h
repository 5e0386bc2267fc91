// Draws the red three-dimensional "VANTREL" wordmark of the logo pictures.
#pragma once

#include <QRectF>

class QPainter;

namespace vorl::tools {

// Draws the wordmark with its letter faces filling `faceBox`; the extruded sides reach below
// and to the left of it. Loads Liberation Sans Bold from its file on first use so that the
// letters do not depend on which fonts the system has configured; throws std::runtime_error
// when that file is missing.
void DrawWordmark(QPainter& painter, const QRectF& faceBox);

}  // namespace vorl::tools
