// Decoding the user's picture on a thread of its own, so that a read that hangs never holds up the saver.
#pragma once

#include <QObject>
#include <QSize>
#include <functional>
#include <string>

#include "core/saver_session.h"

namespace vorl {

// Decodes the picture at path with decodePicture on a new thread, then calls done on the event
// loop with its pixels, or with none and the reason it failed, unless receiver is gone by then.
// A read that never ends keeps only its own thread.
void decodePictureAway(QObject* receiver, const std::string& path, QSize visible, std::function<void(PictureLoad)> done);

}  // namespace vorl
