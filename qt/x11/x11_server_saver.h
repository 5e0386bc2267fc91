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
// Started while the server's saver is on (by xss-lock, say), the saver is still seen: where the
// server shows a window of its own over the screen (`xset s noblank`, or a screen it cannot
// blank), a window that the server keeps above every window made after it, that window is taken
// off the screen; the server's saver stays on, and its cycle, its power-off and its end at the
// person's first input come as they would. Where the server blanked the screens themselves (a
// real monitor, `xset s blank`), nothing is seen until the person is back: that blank is the
// power saving the person asked for.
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
