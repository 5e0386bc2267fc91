// An idle source of the watcher's, made by name and shown as lines on standard output, so that
// the tests can see what each desktop reports:
//   vorl_idle_probe SOURCE SECONDS
// SOURCE is "wayland" (what the watcher would choose on Wayland), "mutter", "idle-notices" (the
// compositor's, either kind), "ext-idle-notify" or "kde-idle". It prints "source NAME" (mutter, ext_idle_notifier_v1 or
// org_kde_kwin_idle), arms the source with the wait, and prints "armed T", "idle T", "resumed T" and "gone T", T being
// the wall-clock time in milliseconds since the epoch. Commands on standard input, one a line: "arm SECONDS" (a fresh
// wait) and "disarm". It ends at the end of its input or when the source is gone; a source that cannot be made prints
// "missing: WHAT" and ends with status 1.
#include <QCoreApplication>
#include <QDateTime>
#include <QMetaObject>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

#include "qt/watch/desktop_idle_source.h"
#include "qt/watch/mutter_idle_source.h"
#include "qt/watch/wayland_idle_source.h"

namespace {

void say(const char* what) {
  std::printf("%s %lld\n", what, static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
  std::fflush(stdout);
}

std::unique_ptr<vorl::IdleSource> make(const std::string& name, QString* missing) {
  if (name == "wayland") return vorl::makeWaylandIdleSource(missing);
  if (name == "mutter") return vorl::makeMutterIdleSource(missing);
  if (name == "idle-notices") return vorl::WaylandIdleSource::open(vorl::WaylandIdleProtocol::either, missing);
  if (name == "ext-idle-notify")
    return vorl::WaylandIdleSource::open(vorl::WaylandIdleProtocol::extIdleNotify, missing);
  if (name == "kde-idle") return vorl::WaylandIdleSource::open(vorl::WaylandIdleProtocol::kdeIdle, missing);
  *missing = QStringLiteral("no source named %1").arg(QString::fromStdString(name));
  return nullptr;
}

const char* sourceName(const vorl::IdleSource& source) {
  if (auto* notices = qobject_cast<const vorl::WaylandIdleSource*>(&source)) return notices->protocolName();
  return "mutter";
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: vorl_idle_probe wayland|mutter|idle-notices|ext-idle-notify|kde-idle SECONDS\n");
    return 2;
  }
  QString missing;
  auto source = make(argv[1], &missing);
  if (!source) {
    std::printf("missing: %s\n", qPrintable(missing));
    return 1;
  }
  std::printf("source %s\n", sourceName(*source));
  QObject::connect(source.get(), &vorl::IdleSource::idle, [] { say("idle"); });
  QObject::connect(source.get(), &vorl::IdleSource::resumed, [] { say("resumed"); });
  QObject::connect(source.get(), &vorl::IdleSource::gone, &app, [&app] {
    say("gone");
    app.exit(0);
  });
  const auto arm = [&source](long seconds) {
    source->arm(std::chrono::seconds(seconds));
    say("armed");
  };
  arm(std::stol(argv[2]));

  // Standard input is read on a thread of its own; each command runs on the event loop.
  std::thread commands([&app, &source, arm] {
    std::string line;
    while (std::getline(std::cin, line)) {
      QMetaObject::invokeMethod(&app, [line, &source, arm] {
        if (line.rfind("arm ", 0) == 0) {
          arm(std::stol(line.substr(4)));
        } else if (line == "disarm") {
          source->disarm();
          say("disarmed");
        }
      });
    }
    QMetaObject::invokeMethod(&app, [&app] { app.exit(0); });
  });
  commands.detach();
  const int status = app.exec();
  source.reset();
  std::fflush(stdout);
  std::_Exit(status);  // the reading thread may still wait on its input
}
