// Reading an X window id handed over in an environment variable, such as XSCREENSAVER_WINDOW.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vorl {

// Decimal, or hexadecimal after "0x" / "0X", with surrounding blanks allowed. Nothing for an
// empty or malformed text, for 0 (no window) and for a number beyond 32 bits.
std::optional<std::uint32_t> parseWindowId(std::string_view text);

}  // namespace vorl
