#include "qt/displays/picture_loading.h"

#include <QCoreApplication>
#include <QPointer>
#include <thread>

#include "core/failure.h"
#include "qt/common/picture_store.h"
#include "qt/displays/picture_loader.h"

namespace vorl {

void loadPictureAway(QObject* receiver, const std::string& path, QSize visible,
                     std::function<void(const QImage&, const std::string& failure)> done) {
  QPointer<QObject> alive(receiver);
  std::thread([alive, path, visible, done = std::move(done)] {
    QImage picture;
    std::string failure;
    try {
      picture = loadPicture(path, visible);
    } catch (const Failure& error) {
      failure = error.what();
    } catch (const std::bad_alloc&) {
      // Whatever the file holds, a picture too large for the memory left is one that cannot be
      // loaded, never the end of the program.
      failure = "Cannot load the picture " + path + ": there is not enough memory for it";
    }
    // The application outlives every load; the receiver may not, and is asked on its own thread.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [alive, picture, failure, done] {
          if (alive) done(picture, failure);
        },
        Qt::QueuedConnection);
  }).detach();
}

void CustomPictureLoader::load(SaverSession& session, int request, const std::string& path, PixelSize visible) {
  // The loader and the session are held by address, so neither may end before the receiver does.
  loadPictureAway(receiver_, path, QSize(visible.width, visible.height),
                  [this, &session, request](const QImage& picture, const std::string& failure) {
                    if (!session.awaitsPicture(request)) return;
                    // An empty path also arrives here, as a null picture with an empty failure
                    // text.
                    if (picture.isNull()) {
                      session.pictureLoaded(request, {std::nullopt, failure});
                      return;
                    }
                    // Stored before the session is told, so the picture is in place when the
                    // session acts on it.
                    pictures_.setCustom(picture.convertToFormat(QImage::Format_RGB32));
                    session.pictureLoaded(request, {PixelSize{picture.width(), picture.height()}, ""});
                  });
}

}  // namespace vorl
