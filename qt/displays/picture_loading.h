// Loading the user's picture on a thread of its own, so that a read that hangs never holds up the saver.
#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <functional>
#include <string>

namespace vorl {

// Loads the picture at path with loadPicture on a new thread, then calls done on the event loop
// with the picture, or with a null picture and the reason it failed, unless receiver is gone by
// then. A read that never ends keeps only its own thread.
void loadPictureAway(QObject* receiver, const std::string& path, QSize visible,
                     std::function<void(const QImage&, const std::string& failure)> done);

}  // namespace vorl
