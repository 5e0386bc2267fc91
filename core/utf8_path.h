// File paths to and from the program's UTF-8 texts, the same on every platform.
#pragma once

// Windows paths are UTF-16, and their narrow form in the system code page may not hold every
// character of a user's name (or may throw for it): the texts go through UTF-8 explicitly.

#include <filesystem>
#include <string>
#include <string_view>

namespace vorl {

inline std::filesystem::path pathFromUtf8(std::string_view utf8) {
  return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

inline std::string utf8FromPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

}  // namespace vorl
