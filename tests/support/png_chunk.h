// PNG chunks for tests and benchmarks: a chunk of any type and data with its check sum, to put into a file the toolkit wrote.
#pragma once

#include <cstdint>
#include <string>

namespace vorl::testing {

// The check sum a PNG chunk carries over its type and data (CRC-32).
inline std::uint32_t pngCrc(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char c : bytes) {
    crc ^= static_cast<unsigned char>(c);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

inline std::string pngBigEndian(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

// A whole chunk: length, type, data and check sum.
inline std::string pngChunk(const std::string& type, const std::string& data) {
  return pngBigEndian(static_cast<std::uint32_t>(data.size())) + type + data + pngBigEndian(pngCrc(type + data));
}

// Where the first chunk after the header chunk begins in any PNG file.
inline constexpr std::size_t kPngAfterHeader = 8 + 25;

}  // namespace vorl::testing
