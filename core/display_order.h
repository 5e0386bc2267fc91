// Which displays the Linux front end's toolkit tries to show on, and in which order, from the environment.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorl {

enum class WindowSystem { X11, Wayland };

struct DisplayToTry {
  WindowSystem system;
  std::string name;  // as the environment names it; empty when it names none
  friend bool operator==(const DisplayToTry&, const DisplayToTry&) = default;
};

// An environment variable's value, or nothing when it is not set (set but empty is set).
using Environment = std::function<std::optional<std::string>(std::string_view name)>;

// The displays in the order the toolkit tries them: the one named by QT_QPA_PLATFORM (a list
// split at ";", options after ":"), else a Wayland display when WAYLAND_DISPLAY is set or
// XDG_SESSION_TYPE is "wayland" (the name "wayland-0" when none is given), then the X display
// named by DISPLAY, which is the toolkit's own default. The toolkit takes the first it reaches
// and gives up, with a core dump, only when it reaches none. Nothing when one of them is a
// platform whose reach cannot be told beforehand (offscreen, a framebuffer) or a Wayland
// connection that must not be used twice (WAYLAND_SOCKET): then nothing is to be checked.
std::optional<std::vector<DisplayToTry>> displaysInOrder(const Environment& environment);

// What to say when none of them can be reached, in one line: for example
// `cannot connect to the X display ":1199"`.
std::string unreachableDisplaysMessage(const std::vector<DisplayToTry>& displays);

// How long a Wayland compositor has to answer the first request: a live one answers within
// milliseconds, also while a session starts on a loaded machine, and the screen must not stay
// in view for long when the socket belongs to a compositor that has stopped or to a program that
// speaks no Wayland.
inline constexpr std::chrono::milliseconds kWaylandAnswerWait{3000};

enum class Reach {
  Reached,  // it answered
  Absent,   // nothing to connect to (no socket, no server, no runtime folder)
  Silent,   // it took the connection but gave no answer within the wait, or no Wayland one
};

// Where a run shows: the first display that answers, with a line to say when a display before it
// took the connection and never answered (the user named it and would otherwise wonder); or
// none, with the line that says why.
struct DisplayChoice {
  std::optional<DisplayToTry> display;
  std::string message;  // empty when there is nothing to say
};
DisplayChoice chooseDisplay(const std::vector<DisplayToTry>& displays,
                            const std::function<Reach(const DisplayToTry&)>& reach);

}  // namespace vorl
