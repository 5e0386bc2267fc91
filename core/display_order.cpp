#include "core/display_order.h"

namespace vorl {
namespace {

// The platform the toolkit falls back on when the environment names none (Debian's build).
constexpr std::string_view kDefaultPlatform = "xcb";
// The socket name the Wayland client library uses when WAYLAND_DISPLAY is not set.
constexpr std::string_view kDefaultWaylandDisplay = "wayland-0";

DisplayToTry xDisplay(const Environment& environment) {
  return {WindowSystem::X11, environment("DISPLAY").value_or("")};
}

DisplayToTry waylandDisplay(const Environment& environment) {
  return {WindowSystem::Wayland, environment("WAYLAND_DISPLAY").value_or(std::string(kDefaultWaylandDisplay))};
}

std::vector<std::string_view> split(std::string_view text, char at) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(at, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// The display a platform name stands for; nothing for one whose reach cannot be told.
std::optional<DisplayToTry> displayOfPlatform(std::string_view platform, const Environment& environment) {
  const std::string_view base = platform.substr(0, platform.find(':'));
  if (base == "xcb") return xDisplay(environment);
  // "wayland", and the variants of it with another buffer integration ("wayland-egl").
  if (base.substr(0, 7) == "wayland") return waylandDisplay(environment);
  return std::nullopt;
}

std::string described(const DisplayToTry& display) {
  if (display.system == WindowSystem::Wayland) return "the Wayland display \"" + display.name + "\"";
  if (display.name.empty()) return "the X display (DISPLAY names none)";
  return "the X display \"" + display.name + "\"";
}

}  // namespace

std::optional<std::vector<DisplayToTry>> displaysInOrder(const Environment& environment) {
  std::vector<DisplayToTry> displays;
  const std::string platforms = environment("QT_QPA_PLATFORM").value_or("");
  if (!platforms.empty()) {
    for (const std::string_view platform : split(platforms, ';')) {
      const std::optional<DisplayToTry> display = displayOfPlatform(platform, environment);
      if (!display) return std::nullopt;
      displays.push_back(*display);
    }
  } else {
    const std::string sessionType = environment("XDG_SESSION_TYPE").value_or("");
    if (environment("WAYLAND_DISPLAY") || sessionType == "wayland") displays.push_back(waylandDisplay(environment));
    // The X display comes last, named by DISPLAY or tried as the default without a name, which
    // cannot succeed and so is left out when a Wayland display is tried.
    if (environment("DISPLAY").value_or("") != "" || displays.empty()) {
      const std::optional<DisplayToTry> fallback = displayOfPlatform(kDefaultPlatform, environment);
      if (!fallback) return std::nullopt;
      displays.push_back(*fallback);
    }
  }
  for (const DisplayToTry& display : displays)
    if (display.system == WindowSystem::Wayland && environment("WAYLAND_SOCKET")) return std::nullopt;
  return displays;
}

std::string unreachableDisplaysMessage(const std::vector<DisplayToTry>& displays) {
  std::string message = "cannot connect to ";
  for (std::size_t i = 0; i < displays.size(); ++i) {
    if (i > 0) message += i + 1 == displays.size() ? " or to " : ", to ";
    message += described(displays[i]);
  }
  return message;
}

DisplayChoice chooseDisplay(const std::vector<DisplayToTry>& displays,
                            const std::function<Reach(const DisplayToTry&)>& reach) {
  std::vector<DisplayToTry> silent, absent;
  for (const DisplayToTry& display : displays) {
    switch (reach(display)) {
      case Reach::Reached: {
        if (silent.empty()) return {display, ""};
        return {display, described(silent.front()) + " did not answer within " +
                             std::to_string(kWaylandAnswerWait.count() / 1000) + " seconds; showing on " +
                             described(display) + " instead"};
      }
      case Reach::Silent: silent.push_back(display); break;
      case Reach::Absent: absent.push_back(display); break;
    }
  }
  if (silent.empty()) return {std::nullopt, unreachableDisplaysMessage(displays)};
  std::string message = described(silent.front()) + " did not answer within " +
                        std::to_string(kWaylandAnswerWait.count() / 1000) + " seconds";
  if (!absent.empty()) message += ", and " + unreachableDisplaysMessage(absent);
  return {std::nullopt, message};
}

}  // namespace vorl
