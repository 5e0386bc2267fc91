// What a shown display shows, in device pixels: the picture its drawings render into, and the frames it keeps by repeat key.
#pragma once

#include <map>
#include <optional>

#include "core/drawing.h"
#include "core/picture_store.h"
#include "core/pixels.h"

namespace vorl {

// A display that shows one of a few pictures again and again (Display::repeatKey) renders each
// once: a drawing with a key is kept under that key and shown again from there, never drawn
// again. Drawings without a key render onto what the display shows, kept frame or not.
class DisplayFrames {
 public:
  // Black, of the size in device pixels.
  explicit DisplayFrames(PixelSize size) : drawn_(PixelImage::black(size.width, size.height)) {}

  const PixelImage& shown() const { return shownKey_ ? kept_.at(*shownKey_) : drawn_; }
  // The kept frame it shows; nothing for a drawing without a key.
  std::optional<int> shownKey() const { return shownKey_; }
  PixelRect whole() const { return {0, 0, drawn_.width, drawn_.height}; }

  // Shows the frame kept for the key, when there is one.
  bool showKept(int key);
  // Renders the list inside area onto what it shows; with a key, into a new frame kept for it.
  void draw(const DrawList& list, const PixelRect& area, std::optional<int> key, const PictureStore& pictures);

 private:
  PixelImage drawn_;  // what drawings without a key render into
  std::map<int, PixelImage> kept_;
  std::optional<int> shownKey_;
};

}  // namespace vorl
