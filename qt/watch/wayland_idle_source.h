// The person's idle time as a Wayland compositor reports it, through the idle notices of
// ext-idle-notify (kwin 5.27 and later, wlroots 0.17 and later) or KDE's older org_kde_kwin_idle
// (sway 1.7, kwin), on a connection of the watcher's own.
#pragma once

#include <QString>
#include <chrono>
#include <memory>

#include "qt/watch/idle_source.h"

class QSocketNotifier;
struct wl_display;
struct wl_registry;
struct wl_seat;
struct ext_idle_notifier_v1;
struct ext_idle_notification_v1;
struct org_kde_kwin_idle;
struct org_kde_kwin_idle_timeout;

namespace vorl {

// Which idle notices to use: the newer where the compositor offers both, or one of them only.
enum class WaylandIdleProtocol { either, extIdleNotify, kdeIdle };

// The compositor counts the wait from the moment a notice is asked for, and any input restarts
// it; each arm() asks for a fresh notice, since kwin never reports again a notice that was already
// idle when an inhibitor came and went. The compositor decides what holds idle off: sway and kwin
// report nothing while a visible surface holds an idle inhibitor.
class WaylandIdleSource final : public IdleSource {
  Q_OBJECT
 public:
  // The compositor that WAYLAND_DISPLAY names with the idle notices asked for; nothing when there
  // is none or it offers neither, *missing then says what is missing.
  static std::unique_ptr<WaylandIdleSource> open(WaylandIdleProtocol protocol, QString* missing);
  ~WaylandIdleSource() override;

  void arm(std::chrono::seconds wait) override;
  void disarm() override;
  // The protocol's interface, as the compositor names it: ext_idle_notifier_v1 or org_kde_kwin_idle.
  const char* protocolName() const;

 private:
  explicit WaylandIdleSource(wl_display* display);
  static void global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                     std::uint32_t version);
  static void globalRemove(void*, wl_registry*, std::uint32_t) {}
  static void idled(void* data);
  static void resumedAgain(void* data);
  void dropNotice();
  void readEvents();
  void flushOrLose();
  void lose();

  wl_display* display_;
  wl_registry* registry_ = nullptr;
  wl_seat* seat_ = nullptr;
  ext_idle_notifier_v1* notifier_ = nullptr;
  org_kde_kwin_idle* kdeIdle_ = nullptr;
  ext_idle_notification_v1* notification_ = nullptr;
  org_kde_kwin_idle_timeout* timeout_ = nullptr;
  std::unique_ptr<QSocketNotifier> events_;
  bool idle_ = false;
  bool lost_ = false;
};

}  // namespace vorl
