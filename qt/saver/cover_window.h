// One black window of the saver, over one screen: the pointer hidden, its input handed to the session.
#pragma once

#include <QWidget>
#include <cstdint>
#include <optional>

#include "core/twips.h"

namespace vorl {

class SaverSession;

class CoverWindow final : public QWidget {
 public:
  explicit CoverWindow(SaverSession& session);

  // Covers the screen: its box in saver coordinates and on the desktop, both in device pixels.
  void cover(const PixelRect& inSaver, const PixelRect& onDesktop, qreal ratio);
  const PixelRect& inSaver() const { return inSaver_; }
  // Whether the X server can hold the displays shown in this window (asked once).
  bool serverHoldsDisplays();
  // The window takes the keys typed in the run (on X11 kept so by X11KeyboardFocus, never by a
  // grab that a locker could not take over).
  void takeKeyboard();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  QPaintEngine* paintEngine() const override;

 private:
  PixelPoint inSaverCoordinates(QPointF logical) const;
  void paintNothingOurselves();

  SaverSession& session_;
  PixelRect inSaver_;
  qreal ratio_ = 1;
  std::optional<bool> serverHolds_;
  bool serverPaints_ = false;
};

}  // namespace vorl
