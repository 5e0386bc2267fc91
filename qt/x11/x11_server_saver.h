// The X server's own screen saver over a saver run: its timers run on, and its time coming is
// the desktop's blank or lock coming.
#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <functional>

namespace vorl {

// Nothing of the server's screen saver is held off or reset: it blanks or powers off the
// screens, and tells the programs that wait for it (xss-lock's locker, its notifier) that its
// time has come, while the saver runs.
//
// Started while the server's saver is on (by xss-lock, say), the saver is still seen where the
// server shows a window of its own over the screen (`xset s noblank`, or a screen it cannot
// blank): the saver's windows, made later and kept on top, lie above it, and nothing is asked of
// the server, so its saver stays on, and its cycle (xss-lock's time to lock), its power-off and
// its end at the person's first input come as they would. Where the server blanked the screens
// themselves (a real monitor with `xset s blank`, the default: the server turns them off), nothing
// is seen until the person is back: that blank is the power saving the person asked for, and
// only the person's input or a reset of the server's saver, which would tell xss-lock to kill its
// locker or notifier, could end it.
//
// When the server's saver comes on during the run, activated runs: the desktop's own blank or
// lock time has come. Does nothing off X11 or without the MIT-SCREEN-SAVER extension.
class X11ServerSaver final : public QAbstractNativeEventFilter {
 public:
  explicit X11ServerSaver(std::function<void()> activated);
  ~X11ServerSaver() override;
  X11ServerSaver(const X11ServerSaver&) = delete;
  X11ServerSaver& operator=(const X11ServerSaver&) = delete;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  std::function<void()> activated_;
  std::uint8_t notifyEvent_ = 0;  // the extension's notify event; 0: not followed
};

}  // namespace vorl
