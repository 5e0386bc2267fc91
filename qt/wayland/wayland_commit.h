// Committing a Wayland surface's pending state without drawing anything.
#pragma once

class QWindow;

namespace vorl {

// A child window's new position takes effect when its parent's surface is next committed; the
// parent is committed with its pending state alone, no new picture. Does nothing off Wayland
// or before the window has a surface.
void commitWithoutDrawing(QWindow* window);

}  // namespace vorl
