// The X server's idle time as the watcher's source: the SYNC extension's IDLETIME counter, with
// one alarm at the wait and one at the next input, so that nothing is polled.
#pragma once

#include <xcb/sync.h>
#include <xcb/xcb.h>

#include <memory>

#include "qt/watch/idle_source.h"

class QSocketNotifier;

namespace vorl {

class X11IdleSource final : public IdleSource {
  Q_OBJECT
 public:
  // Nothing when the display cannot be reached or its server has no IDLETIME counter.
  static std::unique_ptr<X11IdleSource> connect(const char* display = nullptr);
  ~X11IdleSource() override;

  void arm(std::chrono::seconds wait) override;
  void disarm() override;
  // The server's own screen saver is on, or another client holds the keyboard (a locker does,
  // as does a saver in front), or an override-redirect window that is mapped covers the screen.
  bool screenCovered() override;
  // The server's screen-saver reset, which starts its idle time again.
  void countAsInput() override;

 private:
  X11IdleSource(xcb_connection_t* connection, xcb_screen_t* screen, xcb_sync_counter_t idleTime,
                std::uint8_t syncEvents);
  void readEvents();
  void setAlarm(xcb_sync_alarm_t alarm, bool& made, std::int64_t value, xcb_sync_testtype_t test);
  void stopAlarm(xcb_sync_alarm_t alarm, bool made);
  bool keyboardTaken();
  bool coveredByWindow();

  enum class Phase { Off, Waiting, Idle };

  xcb_connection_t* c_;
  xcb_screen_t* screen_;
  xcb_sync_counter_t idleTime_;
  std::uint8_t syncEvents_;
  xcb_sync_alarm_t idleAlarm_;
  xcb_sync_alarm_t inputAlarm_;
  bool idleAlarmMade_ = false;
  bool inputAlarmMade_ = false;
  Phase phase_ = Phase::Off;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace vorl
