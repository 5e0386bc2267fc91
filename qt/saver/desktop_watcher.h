// Following the area the saver covers: the screens as they come, go and change, or the size of a window it draws into.
#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/twips.h"
#include "qt/saver/screens_layout.h"

namespace vorl {

class DesktopWatcher final : public QObject {
 public:
  explicit DesktopWatcher(QObject* parent) : QObject(parent) {}

  // Calls changed with the screens now and whenever they differ from the last ones reported:
  // the toolkit's signals, and on X11 the server's monitors asked for at a slow pace, since a
  // monitor defined by a client changes with no notice to other clients.
  void watchScreens(std::function<void(const ScreenSet&)> changed);
  // Calls changed with the size of a window made by someone else, by its X id, in device pixels,
  // and the screen's ratio, asked for four times a second; nothing while the window has no size.
  // Calls gone once the window has been destroyed.
  void watchHost(std::uint32_t window, std::function<void(PixelSize, double)> changed, std::function<void()> gone);

 private:
  void followScreens();
  void followHost();

  std::function<void(const ScreenSet&)> screensChanged_;
  std::function<void(PixelSize, double)> hostChanged_;
  std::function<void()> hostGone_;
  std::optional<ScreenSet> screens_;
  std::optional<PixelSize> hostSize_;
  std::uint32_t host_ = 0;
  QTimer poll_;
};

}  // namespace vorl
