// Loading the user's picture on a thread of its own, so that a read that hangs never holds up the saver.
#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <functional>
#include <string>

#include "core/saver_session.h"

namespace vorl {

class PictureStore;

// Loads the picture at path with loadPicture on a new thread, then calls done on the event loop
// with the picture, or with a null picture and the reason it failed, unless receiver is gone by
// then. A read that never ends keeps only its own thread.
void loadPictureAway(QObject* receiver, const std::string& path, QSize visible,
                     std::function<void(const QImage&, const std::string& failure)> done);

// Answers the session's loads of the custom picture: each is loaded away from the event loop, its
// picture put in the store as the user's and the session told, while the session still waits
// for it.
class CustomPictureLoader {
 public:
  CustomPictureLoader(QObject* receiver, PictureStore& pictures) : receiver_(receiver), pictures_(pictures) {}
  void load(SaverSession& session, int request, const std::string& path, PixelSize visible);

 private:
  QObject* receiver_;
  PictureStore& pictures_;
};

}  // namespace vorl
