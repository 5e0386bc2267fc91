// Following the area the saver covers: the screens as they come, go and change, or the size of a window it draws into.
#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/desktop_layout.h"

namespace vorl {

// Calls changed with the new layout, in logical pixels at the ratio, whenever it differs from the
// one it last reported; nothing while there is no screen.
class DesktopWatcher final : public QObject {
 public:
  using Changed = std::function<void(const std::optional<DesktopLayout>&)>;
  DesktopWatcher(QObject* parent, std::function<qreal()> ratio, Changed changed);

  // The screens: the toolkit's signals, and on X11 the server's monitors asked for at a slow
  // pace, since a monitor defined by a client changes with no notice to other clients.
  void watchScreens();
  // A window made by someone else, by its X id: its size, asked for twice a second.
  void watchHost(std::uint32_t window);

  const std::optional<DesktopLayout>& layout() const { return layout_; }

 private:
  void followScreens();
  void followHost();
  void report(const std::optional<DesktopLayout>& layout);

  std::function<qreal()> ratio_;
  Changed changed_;
  std::optional<DesktopLayout> layout_;
  bool watching_ = false;
  std::uint32_t host_ = 0;
  QTimer poll_;
};

}  // namespace vorl
