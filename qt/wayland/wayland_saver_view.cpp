/*
 * Translates between the session, which thinks in device pixels of one desktop, and the
 * compositor's surfaces, which are placed in logical pixels per output. Changes to outputs run
 * through reportScreens(), which gives the session the new screens, and coverOutputs(), which
 * makes absent covers and ends in placeDisplays(). The session's calls create, move and paint
 * displays, and position changes show through a commit of the primary cover. Input comes back
 * through the seat callbacks, with pointer_ kept in between for button presses. connect() has to
 * come first, then attach(), then showCovers().
 */
#include "qt/wayland/wayland_saver_view.h"

#include <QMetaObject>
#include <algorithm>
#include <cmath>

#include "core/motion.h"
#include "qt/wayland/cover_surface.h"
#include "qt/wayland/wayland_display_surface.h"
#include "qt/wayland/keyboard_hold.h"
#include "qt/wayland/wayland_connection.h"
#include "qt/wayland/wayland_output.h"

namespace vorl {

// The announcement callbacks run inside open(), before connection_ is assigned, and so store into
// the local lists. Once open() has returned they act directly and no longer touch those lists,
// which end with this method.
std::unique_ptr<WaylandSaverView> WaylandSaverView::connect(std::function<void()> lost) {
  std::unique_ptr<WaylandSaverView> view(new WaylandSaverView(std::move(lost)));
  // Outputs and seats announced while connecting wait for the connection to be whole.
  std::vector<std::pair<std::uint32_t, wl_output*>> outputs;
  std::vector<std::pair<std::uint32_t, wl_seat*>> seats;
  WaylandSaverView* self = view.get();
  view->connection_ = WaylandConnection::open({
      [self, &outputs](std::uint32_t name, wl_output* output) {
        if (self->connection_)
          self->outputAdded(name, output);
        else
          outputs.emplace_back(name, output);
      },
      [self, &seats](std::uint32_t name, wl_seat* seat) {
        if (self->connection_)
          self->seats_.push_back(std::make_unique<WaylandSeat>(*self->connection_, name, seat, self->input()));
        else
          seats.emplace_back(name, seat);
      },
      [self](std::uint32_t name) { self->removed(name); },
  });
  if (!view->connection_) return nullptr;
  // By now all globals are known, so the xdg-output manager is found even if the compositor
  // announced it after its outputs.
  for (const auto& [name, output] : outputs) view->outputAdded(name, output);
  for (const auto& [name, seat] : seats)
    view->seats_.push_back(std::make_unique<WaylandSeat>(*view->connection_, name, seat, view->input()));
  // The outputs' places and the seats' abilities.
  view->connection_->roundtrip();
  return view;
}

// The timer is only set up here and starts in attach(); a tick without a session does nothing.
WaylandSaverView::WaylandSaverView(std::function<void()> lost) : lost_(std::move(lost)) {
  motionTimer_.setInterval(kMotionIntervalMs);
  motionTimer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&motionTimer_, &QTimer::timeout, this, [this] {
    if (session_) session_->motionTick();
  });
}

WaylandSaverView::~WaylandSaverView() {
  // What lives on the connection goes before the connection.
  displays_.clear();
  covers_.clear();
  seats_.clear();
  outputs_.clear();
}

void WaylandSaverView::attach(SaverSession& session) {
  // Set before reportScreens(), which returns at once without a session; that is why output
  // updates during connect() had no effect.
  session_ = &session;
  connection_->serve(this, lost_);
  reportScreens();
  motionTimer_.start();
}

int WaylandSaverView::connectionSocket() const { return wl_display_get_fd(connection_->display()); }

void WaylandSaverView::showCovers() {
  // Handlers run during the round trip can leave new requests in the client's buffer. The event
  // loop is not yet running to send them, hence the flush.
  connection_->roundtrip();
  wl_display_flush(connection_->display());
}

void WaylandSaverView::outputAdded(std::uint32_t name, wl_output* output) {
  outputs_.push_back(std::make_unique<WaylandOutput>(name, output, [this] { reportScreens(); }));
  outputs_.back()->useXdgOutput(connection_->globals().outputManager);
}

// The name may belong to a seat, an output or a global not followed here; for the last, nothing is
// found and nothing changes. If the primary output goes, the next ready one takes over, and
// reportScreens() moves the displays to its cover.
void WaylandSaverView::removed(std::uint32_t name) {
  std::erase_if(seats_, [name](const auto& s) { return s->name() == name; });
  const auto output =
      std::find_if(outputs_.begin(), outputs_.end(), [name](const auto& o) { return o->name() == name; });
  if (output == outputs_.end()) return;
  // Its surface goes first: the surface refers to the output.
  const auto cover = covers_.find(name);
  if (cover != covers_.end()) {
    if (cover->second.get() == primaryCover())
      for (auto& [kind, display] : displays_) display->setParent(nullptr);
    // Forgetting the parent makes placeDisplays() attach the displays again. A bare pointer
    // comparison could miss the change if a new surface got the old one's address.
    displayParent_ = nullptr;
    covers_.erase(cover);
  }
  outputs_.erase(output);
  reportScreens();
}

// Takes the first ready output in the order announced, so the answer can change whenever an output
// comes, goes or becomes ready.
const WaylandOutput* WaylandSaverView::primary() const {
  for (const auto& o : outputs_)
    if (o->ready()) return o.get();
  return nullptr;
}

CoverSurface* WaylandSaverView::primaryCover() const {
  const WaylandOutput* p = primary();
  if (!p) return nullptr;
  const auto found = covers_.find(p->name());
  return found == covers_.end() ? nullptr : found->second.get();
}

// Scales every output by the primary's factor, whatever its own is. With a primary of 1920x1080 at
// scale 2 and a neighbour of 1280x1024 at 1920,0, the session gets 3840x2160 at 0,0 and 2560x2048
// at 3840,0. Without a ready output it gets an empty list and ratio 1.
void WaylandSaverView::reportScreens() {
  if (!session_) return;
  const WaylandOutput* p = primary();
  ratio_ = p ? p->scale() : 1;
  std::vector<PixelRect> screens;
  std::size_t primaryIndex = 0;
  for (const auto& o : outputs_) {
    if (!o->ready()) continue;
    // Counts only ready outputs, since the index refers to screens and not to outputs_.
    if (o.get() == p) primaryIndex = screens.size();
    const QRect r = o->logicalRect();
    screens.push_back({r.x() * ratio_, r.y() * ratio_, r.width() * ratio_, r.height() * ratio_});
  }
  for (const auto& seat : seats_) seat->setCursorScale(ratio_);
  session_->setScreens(screens, primaryIndex, ratio_);
  // The same layout again is no news to the session, but an output may have come back at the
  // place of one that went.
  coverOutputs();
  for (const auto& seat : seats_) seat->restoreCursor();
}

void WaylandSaverView::cover(const DesktopLayout&) { coverOutputs(); }

const DesktopLayout* WaylandSaverView::layout() const {
  return session_ && session_->layout() ? &*session_->layout() : nullptr;
}

// Can be called repeatedly: outputs that have a cover are skipped, yet the displays are placed
// each time, as an output may have moved. The layout check also ensures that placeDisplays() has a
// session.
void WaylandSaverView::coverOutputs() {
  if (!layout()) return;
  for (const auto& o : outputs_) {
    if (!o->ready() || covers_.count(o->name())) continue;
    const std::uint32_t name = o->name();
    // A surface the compositor took away is made anew on the next turn of the event loop, as
    // long as its output is there.
    covers_[name] = std::make_unique<CoverSurface>(*connection_, *o, [this, name] {
      // Queued because dropCover() destroys the very CoverSurface whose callback is running. The
      // name is captured instead of the output, which may be gone by then.
      QMetaObject::invokeMethod(
          this, [this, name] { dropCover(name); }, Qt::QueuedConnection);
    });
  }
  placeDisplays();
}

void WaylandSaverView::dropCover(std::uint32_t name) {
  // Looked up afresh, as removed() may have erased the cover since the call was queued.
  const auto found = covers_.find(name);
  if (found == covers_.end()) return;
  // Displays leave their parent before it is destroyed. This has to precede the erase, after which
  // primaryCover() no longer finds the cover.
  if (found->second.get() == primaryCover())
    for (auto& [kind, display] : displays_) display->setParent(nullptr);
  displayParent_ = nullptr;
  covers_.erase(found);
  coverOutputs();
}

void WaylandSaverView::placeDisplays() {
  CoverSurface* parent = primaryCover();
  wl_surface* surface = parent ? parent->surface() : nullptr;
  if (surface != displayParent_) {
    displayParent_ = surface;
    // Each new subsurface lands above its siblings, so the map's order becomes the stacking order.
    for (auto& [kind, display] : displays_) display->setParent(surface);
  }
  for (const PlacedDisplay& placed : session_->placedDisplays()) {
    const auto display = displays_.find(placed.kind);
    if (display != displays_.end()) display->second->moveTo(logicalPlace({placed.box.left, placed.box.top}));
  }
  // One commit puts all the new places into effect together.
  if (parent) parent->commit();
}

// Session coordinates count from the layout's cover corner, so that corner is added before scaling
// and the primary's origin taken off after. Floor rounds the same way on both sides of the origin:
// with cover.left -3840, ratio 2 and origin 0, x 3837 gives -1.5 and so -2, where a plain cast
// would give -1.
QPoint WaylandSaverView::logicalPlace(PixelPoint saver) const {
  const WaylandOutput* p = primary();
  const DesktopLayout* desktop = layout();
  if (!p || !desktop) return {};
  const QRect origin = p->logicalRect();
  const double x = (saver.x + desktop->cover.left) / static_cast<double>(ratio_) - origin.x();
  const double y = (saver.y + desktop->cover.top) / static_cast<double>(ratio_) - origin.y();
  return {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
}

void WaylandSaverView::showDisplay(DisplayKind kind, const PixelRect& box) {
  auto display = std::make_unique<WaylandDisplaySurface>(*connection_, QSize(box.width, box.height), ratio_);
  // Without a primary cover the parent is null and the display stays unmapped until
  // placeDisplays() finds one.
  display->setParent(displayParent_);
  display->moveTo(logicalPlace({box.left, box.top}));
  // Later displays lie in front of earlier ones: a new subsurface comes above its siblings.
  displays_[kind] = std::move(display);
  if (CoverSurface* parent = primaryCover()) parent->commit();
}

void WaylandSaverView::hideDisplay(DisplayKind kind, const PixelRect&) {
  displays_.erase(kind);
  if (CoverSurface* parent = primaryCover()) parent->commit();
}

void WaylandSaverView::moveDisplay(DisplayKind kind, const PixelRect&, PixelPoint topLeft) {
  const auto found = displays_.find(kind);
  if (found == displays_.end()) return;
  const QPoint place = logicalPlace(topLeft);
  // Several device positions share one logical pixel: at ratio 2, with the cover corner and origin
  // at 0, x 100 and 101 both give 50, and no commit is needed.
  if (place == found->second->position()) return;
  found->second->moveTo(place);
  // The new place shows with the parent's commit; the black buffer stays as it is.
  if (CoverSurface* parent = primaryCover()) parent->commit();
}

void WaylandSaverView::showPicture(DisplayKind kind, const PixelImage& picture, const PixelRect& changed,
                                   std::optional<int>) {
  const auto found = displays_.find(kind);
  // The parent needs no commit here, because the subsurface is desynchronised and commits its own
  // pictures.
  if (found != displays_.end()) found->second->showPicture(picture, changed);
}

// Turns a surface's own logical coordinates into session coordinates. On a cover at logical 1920,0
// with ratio 2 and cover.left 0, x 10.5 becomes 3861. A surface that is neither cover nor display
// leaves pointer_ unchanged and reports nothing.
void WaylandSaverView::pointerAt(wl_surface* surface, double x, double y) {
  const DesktopLayout* desktop = layout();
  if (!desktop) return;
  QPointF logical(x, y);
  const auto cover =
      std::find_if(covers_.begin(), covers_.end(), [surface](const auto& c) { return c.second->surface() == surface; });
  if (cover != covers_.end()) {
    logical += cover->second->output().logicalRect().topLeft();
    pointer_ = {static_cast<int>(std::lround(logical.x() * ratio_)) - desktop->cover.left,
                static_cast<int>(std::lround(logical.y() * ratio_)) - desktop->cover.top};
  } else {
    // Over a display: where the session placed it.
    const auto display = std::find_if(displays_.begin(), displays_.end(),
                                      [surface](const auto& d) { return d.second->surface() == surface; });
    if (display == displays_.end()) return;
    // The session's box is exact, while the surface's position was rounded down to a logical
    // pixel. With the box at 401, x 10.5 at ratio 2 gives 422.
    const std::optional<PlacedDisplay> placed = session_->placed(display->first);
    if (!placed) return;
    pointer_ = {placed->box.left + static_cast<int>(std::lround(x * ratio_)),
                placed->box.top + static_cast<int>(std::lround(y * ratio_))};
  }
  session_->pointerMoved(pointer_);
}

// Wayland's button events carry no position, so the last one from pointerAt() is used.
void WaylandSaverView::buttonPressed() {
  if (session_) session_->buttonPressed(pointer_);
}

void WaylandSaverView::buttonReleased() {
  if (session_) session_->buttonReleased(pointer_);
}

void WaylandSaverView::keyTyped(const std::u16string& text) {
  if (session_) session_->keyTyped(text);
}

// True over a display, false over the black covers.
bool WaylandSaverView::showsArrow(wl_surface* surface) const {
  return std::any_of(displays_.begin(), displays_.end(),
                     [surface](const auto& d) { return d.second->surface() == surface; });
}

bool WaylandSaverView::reclaimKeyboard() {
  // Only a layer surface holds the keyboard exclusively; a toplevel gives way to a later window.
  CoverSurface* cover = primaryCover();
  if (!cover || !cover->layerSurface()) return false;
  reclaimExclusiveKeyboard(cover->layerSurface(), cover->surface());
  // True says only that the request was made, not that the keyboard has come back.
  return true;
}

}  // namespace vorl
