/*
 * Passes the session's tick requests to the timers and its picture requests to the decoder.
 */
#include "qt/session/session_view.h"

#include "qt/common/program_pictures.h"
#include "qt/pictures/decoder_thread.h"

namespace vorl {

void SessionView::scheduleTick(DisplayKind kind, std::chrono::milliseconds delay) { ticks_.schedule(kind, delay); }

void SessionView::cancelTick(DisplayKind kind) { ticks_.stop(kind); }

void SessionView::requestPicture(int request, const std::string& path, PixelSize visible) {
  // The request number travels with the decode, so the session can match the result to its
  // request. session_ must be set before a result arrives.
  decodePictureAway(this, path, QSize(visible.width, visible.height),
                    [this, request](PictureLoad load) { session_->pictureLoaded(request, std::move(load)); });
}

PixelImage SessionView::programPicture(const PictureAsset& asset) { return readProgramPicture(asset); }

}  // namespace vorl
