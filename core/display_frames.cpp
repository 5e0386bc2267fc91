#include "core/display_frames.h"

#include "core/draw_list_renderer.h"

namespace vorl {

bool DisplayFrames::showKept(int key) {
  if (!kept_.count(key)) return false;
  shownKey_ = key;
  return true;
}

void DisplayFrames::draw(const DrawList& list, const PixelRect& area, std::optional<int> key,
                         const PictureStore& pictures) {
  // Onto what it shows, which may be a kept frame; a kept frame itself stays as it was.
  PixelImage* into = &drawn_;
  if (key)
    into = &(kept_[*key] = shown());
  else if (shownKey_)
    drawn_ = kept_.at(*shownKey_);
  renderDrawList(into->view(), list, area, pictures);
  shownKey_ = key;
}

}  // namespace vorl
