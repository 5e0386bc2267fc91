// What both Linux saver views share: the session they serve, the displays' tick timers, the user's picture decoded away and the program's pictures.
#pragma once

#include <QObject>
#include <QTimer>

#include "core/saver_session.h"
#include "qt/session/tick_timers.h"

namespace vorl {

// The part of a SaverView that is the same whatever shows the displays (the toolkit's windows
// or the saver's own Wayland surfaces); a view adds the covering and the surfaces.
class SessionView : public QObject, public SaverView {
 public:
  void scheduleTick(DisplayKind kind, std::chrono::milliseconds delay) override;
  void cancelTick(DisplayKind kind) override;
  void requestPicture(int request, const std::string& path, PixelSize visible) override;
  PixelImage programPicture(const PictureAsset& asset) override;

  // For tests: the display's timer; nothing before its first tick is scheduled.
  const QTimer* tickTimer(DisplayKind kind) const { return ticks_.timer(kind); }

 protected:
  SaverSession* session_ = nullptr;  // from attach on
  TickTimers ticks_{[this](DisplayKind kind) { session_->displayTick(kind); }};
};

}  // namespace vorl
