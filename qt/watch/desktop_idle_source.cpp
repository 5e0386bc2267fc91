/*
 * Tries mutter's monitor before the compositor's idle notices. Each attempt writes its reason to a
 * string of its own, so makeWaylandIdleSource sets *missing only when both fail.
 */
#include "qt/watch/desktop_idle_source.h"

#include "qt/watch/mutter_idle_source.h"
#include "qt/watch/wayland_idle_source.h"

namespace vorl {

std::unique_ptr<IdleSource> makeMutterIdleSource(QString* missing) { return MutterIdleSource::open(missing); }

std::unique_ptr<IdleSource> makeWaylandIdleSource(QString* missing) {
  QString noMutter;
  if (auto mutter = MutterIdleSource::open(&noMutter)) return mutter;
  QString noNotices;
  if (auto notices = WaylandIdleSource::open(WaylandIdleProtocol::either, &noNotices)) return notices;
  *missing = QStringLiteral("%1, and %2").arg(noNotices, noMutter);
  return nullptr;
}

}  // namespace vorl
