#include "qt/pictures/jpeg_layout.h"

#include <algorithm>
#include <array>
#include <vector>

namespace vorl {
namespace {

constexpr int kMarker = 0xFF;
constexpr int kStartOfImage = 0xD8;
constexpr int kEndOfImage = 0xD9;
constexpr int kStartOfScan = 0xDA;
constexpr std::uint64_t kBytesPerBlock = 64 * 2;  // 64 coefficients of two bytes

struct Component {
  int horizontal = 1;  // sampling factors
  int vertical = 1;
};

struct Frame {
  int width = 0;
  int height = 0;
  bool progressive = false;
  std::vector<Component> components;
};

// Start-of-frame markers: 0xC0 to 0xCF but for the tables (0xC4 Huffman, 0xCC arithmetic) and
// the reserved 0xC8. Progressive: 0xC2, 0xC6, 0xCA and 0xCE.
bool isStartOfFrame(int marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}
bool isProgressive(int marker) { return (marker & 0x03) == 0x02; }
// Markers without a length: the restart markers, start of image and TEM.
bool standsAlone(int marker) { return (marker >= 0xD0 && marker <= 0xD8) || marker == 0x01; }

int byteAt(const QByteArray& bytes, qsizetype i) { return static_cast<unsigned char>(bytes[i]); }

std::optional<Frame> frameOf(const QByteArray& segment, int marker) {
  // precision, height, width, component count, then three bytes a component
  if (segment.size() < 6) return std::nullopt;
  Frame frame;
  frame.height = byteAt(segment, 1) << 8 | byteAt(segment, 2);
  frame.width = byteAt(segment, 3) << 8 | byteAt(segment, 4);
  frame.progressive = isProgressive(marker);
  const int count = byteAt(segment, 5);
  if (count == 0 || segment.size() < 6 + 3 * count) return std::nullopt;
  for (int c = 0; c < count; ++c) {
    const int sampling = byteAt(segment, 6 + 3 * c + 1);
    frame.components.push_back({std::max(1, sampling >> 4), std::max(1, sampling & 0x0F)});
  }
  return frame;
}

std::uint64_t blocksUp(std::uint64_t samples) { return (samples + 7) / 8; }

// The whole-picture buffer as the decoder lays it out: each component's blocks, rounded up to
// whole units of its sampling factors.
std::uint64_t wholePictureBytes(const Frame& frame) {
  // The frame header gives sizes of 0 to 65535 and sampling factors of 1 to 15 (frameOf).
  const auto wide = [](int value) { return static_cast<std::uint64_t>(value); };
  int maxHorizontal = 1, maxVertical = 1;
  for (const Component& c : frame.components) {
    maxHorizontal = std::max(maxHorizontal, c.horizontal);
    maxVertical = std::max(maxVertical, c.vertical);
  }
  const std::uint64_t width = wide(frame.width), height = wide(frame.height);
  const std::uint64_t mostAcross = wide(maxHorizontal), mostDown = wide(maxVertical);
  std::uint64_t bytes = 0;
  for (const Component& c : frame.components) {
    const std::uint64_t horizontal = wide(c.horizontal), vertical = wide(c.vertical);
    const std::uint64_t across = blocksUp((width * horizontal + mostAcross - 1) / mostAcross);
    const std::uint64_t down = blocksUp((height * vertical + mostDown - 1) / mostDown);
    const std::uint64_t roundedAcross = (across + horizontal - 1) / horizontal * horizontal;
    const std::uint64_t roundedDown = (down + vertical - 1) / vertical * vertical;
    bytes += roundedAcross * roundedDown * kBytesPerBlock;
  }
  return bytes;
}

}  // namespace

std::optional<JpegLayout> readJpegLayout(QIODevice& device) {
  if (!device.seek(0)) return std::nullopt;
  const QByteArray start = device.read(2);
  if (start.size() != 2 || byteAt(start, 0) != kMarker || byteAt(start, 1) != kStartOfImage) return std::nullopt;
  std::optional<Frame> frame;
  for (;;) {
    char c = 0;
    if (!device.getChar(&c)) return std::nullopt;
    if (static_cast<unsigned char>(c) != kMarker) return std::nullopt;
    int marker = kMarker;
    while (marker == kMarker) {  // fill bytes before the marker
      if (!device.getChar(&c)) return std::nullopt;
      marker = static_cast<unsigned char>(c);
    }
    if (standsAlone(marker)) continue;
    if (marker == kEndOfImage) return std::nullopt;
    const QByteArray length = device.read(2);
    if (length.size() != 2) return std::nullopt;
    const int bytes = (byteAt(length, 0) << 8 | byteAt(length, 1)) - 2;
    if (bytes < 0) return std::nullopt;
    if (isStartOfFrame(marker) || marker == kStartOfScan) {
      const QByteArray segment = device.read(bytes);
      if (segment.size() != bytes) return std::nullopt;
      if (marker != kStartOfScan) {
        frame = frameOf(segment, marker);
        if (!frame) return std::nullopt;
        continue;
      }
      if (!frame || segment.isEmpty()) return std::nullopt;
      // A first scan that holds fewer components than the frame leaves the others for scans of
      // their own.
      const bool wholePicture = frame->progressive || byteAt(segment, 0) < static_cast<int>(frame->components.size());
      return JpegLayout{frame->width, frame->height, wholePicture, wholePicture ? wholePictureBytes(*frame) : 0};
    }
    if (!device.seek(device.pos() + bytes)) return std::nullopt;
  }
}

}  // namespace vorl
