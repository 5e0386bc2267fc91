// Settings files byte by byte for tests: the one record encoder and files marked around records 3 and 4.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/core/temp_folder.h"

namespace vorl::testing {

inline constexpr std::size_t kRecordBytes = 50;
inline constexpr std::size_t kModeStart = 2 * kRecordBytes;     // record 3
inline constexpr std::size_t kPictureStart = 3 * kRecordBytes;  // record 4
inline constexpr std::size_t kAfterPicture = 4 * kRecordBytes;  // record 5 on

// A 50-byte record holding text (bytes as given), zero filler.
inline Bytes Record(const std::string& text) {
  Bytes r(kRecordBytes, 0);
  r[0] = static_cast<unsigned char>(text.size() & 0xFF);
  r[1] = static_cast<unsigned char>(text.size() >> 8);
  std::copy(text.begin(), text.end(), r.begin() + 2);
  return r;
}

inline Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// A settings file as the program writes it: records 1 and 2 empty, then the mode and the picture.
inline Bytes SettingsBytes(const std::string& mode, const std::string& picture) {
  return Concat({Bytes(2 * kRecordBytes, 0), Record(mode), Record(picture)});
}

// Records 1 and 2 and a tail of one and a half records after record 4 hold bytes no writer of
// the program would make, so that any write outside records 3 and 4 shows.
inline Bytes SettingsAround(const std::string& mode, const std::string& picture) {
  Bytes first = Record("kept");
  first.back() = 0x7E;
  const Bytes second(kRecordBytes, 0xA5);
  Bytes third = Record(mode);
  Bytes fourth = Record(picture);
  std::fill(third.begin() + 2 + static_cast<long>(mode.size()), third.end(), 0x5A);
  std::fill(fourth.begin() + 2 + static_cast<long>(picture.size()), fourth.end(), 0x5A);
  Bytes tail = Record("tail");
  tail.insert(tail.end(), {0x01, 0x02, 0x03, 0xFE, 0xFF, 0x00, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48,
                           0x49, 0x4A, 0x4B, 0x4C, 0x4D, 0x4E, 0x4F, 0x50, 0x51, 0x52, 0x53, 0x54});
  return Concat({first, second, third, fourth, tail});
}

// The bytes a record starts with: two length bytes, little-endian, then the text's bytes.
inline Bytes RecordStart(const std::string& latin1) {
  Bytes start = Record(latin1);
  start.resize(2 + latin1.size());
  return start;
}

inline Bytes Slice(const Bytes& bytes, std::size_t from, std::size_t count) {
  if (from >= bytes.size()) return {};
  return Bytes(bytes.begin() + static_cast<long>(from),
               bytes.begin() + static_cast<long>(std::min(bytes.size(), from + count)));
}

// Checks that the file holds the mode and picture texts (Latin-1 bytes) in records 3 and 4 and
// that every byte outside those two records is as it was before.
inline void ExpectSaved(const Bytes& before, const Bytes& after, const std::string& mode, const std::string& picture) {
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(Slice(after, 0, kModeStart), Slice(before, 0, kModeStart)) << "records 1 and 2 changed";
  EXPECT_EQ(Slice(after, kModeStart, 2 + mode.size()), RecordStart(mode));
  EXPECT_EQ(Slice(after, kPictureStart, 2 + picture.size()), RecordStart(picture));
  EXPECT_EQ(Slice(after, kAfterPicture, after.size()), Slice(before, kAfterPicture, before.size()))
      << "the records after record 4 changed";
}

}  // namespace vorl::testing
