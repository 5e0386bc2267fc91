// The saver on Wayland: one black surface per output, the displays on the primary one, input to the session.
#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/saver_session.h"
#include "qt/session/session_view.h"
#include "qt/wayland/keyboard_hold.h"
#include "qt/wayland/wayland_seat.h"

namespace vorl {

class CoverSurface;
class WaylandDisplaySurface;
class WaylandConnection;
class WaylandOutput;

// Speaks to the compositor over a connection of its own. Every output gets a CoverSurface; the
// first output announced is the primary one (the core protocol names none) and holds the
// displays as subsurfaces. The session's coordinates are device pixels of the desktop that the
// outputs' logical places span, at the primary output's scale.
class WaylandSaverView final : public SessionView, private SeatInput {
 public:
  // Nothing when no compositor offers what the saver needs. lost runs if the compositor goes.
  static std::unique_ptr<WaylandSaverView> connect(std::function<void()> lost);
  ~WaylandSaverView() override;

  // Hands the outputs to the session, starts the motion timer and serves the connection from
  // the event loop. The session lives as long as the view.
  void attach(SaverSession& session);
  // Waits for the compositor to place the black surfaces, and sends them their pictures.
  void showCovers();
  // The socket of the connection to the compositor.
  int connectionSocket() const;

  // SaverView. Every output that has none gets its black surface.
  void cover(const DesktopLayout& layout) override;
  // A display is a subsurface of the primary output's surface, placed in logical pixels; a move
  // shows with that surface's next commit, which sends no new buffer.
  void showDisplay(DisplayKind kind, const PixelRect& box) override;
  void moveDisplay(DisplayKind kind, const PixelRect& from, PixelPoint topLeft) override;
  void hideDisplay(DisplayKind kind, const PixelRect& box) override;
  // Copied into a free shared-memory buffer, the changed part its damage.
  void showPicture(DisplayKind kind, const PixelImage& picture, const PixelRect& changed,
                   std::optional<int> frame) override;

 private:
  explicit WaylandSaverView(std::function<void()> lost);

  // SeatInput
  void pointerAt(wl_surface* surface, double x, double y) override;
  void buttonPressed() override;
  void buttonReleased() override;
  void keyTyped(const std::u16string& text) override;
  bool showsArrow(wl_surface* surface) const override;
  void keyboardEntered(wl_surface* surface) override { keyboardHold_.entered(surface); }
  void keyboardLeft(wl_surface* surface) override { keyboardHold_.left(surface); }
  void keyboardRemoved() override { keyboardHold_.removed(); }
  bool reclaimKeyboard();

  SeatInput& input() { return *this; }
  void outputAdded(std::uint32_t name, wl_output* output);
  void removed(std::uint32_t name);
  void reportScreens();
  // Gives every output that has none its black surface, once the session has a layout.
  void coverOutputs();
  void dropCover(std::uint32_t name);
  const WaylandOutput* primary() const;
  CoverSurface* primaryCover() const;
  void placeDisplays();
  QPoint logicalPlace(PixelPoint saver) const;
  // The session's layout of the outputs; none before the first.
  const DesktopLayout* layout() const;

  std::function<void()> lost_;
  std::unique_ptr<WaylandConnection> connection_;
  std::vector<std::unique_ptr<WaylandOutput>> outputs_;            // in the order announced
  std::map<std::uint32_t, std::unique_ptr<CoverSurface>> covers_;  // by the output's name
  std::vector<std::unique_ptr<WaylandSeat>> seats_;
  std::map<DisplayKind, std::unique_ptr<WaylandDisplaySurface>, InTableOrder> displays_;
  QTimer motionTimer_;
  int ratio_ = 1;
  wl_surface* displayParent_ = nullptr;
  PixelPoint pointer_;  // where the pointer was last, saver coordinates
  KeyboardHold keyboardHold_{[this] { return reclaimKeyboard(); },
                             [this] {
                               if (session_) session_->sessionLocked();
                             }};
};

}  // namespace vorl
