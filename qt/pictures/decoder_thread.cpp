#include "qt/pictures/decoder_thread.h"

#include <QCoreApplication>
#include <QPointer>
#include <memory>
#include <thread>

#include "core/failure.h"
#include "qt/common/pixel_image.h"
#include "qt/pictures/picture_decoder.h"

namespace vorl {

void decodePictureAway(QObject* receiver, const std::string& path, QSize visible,
                       std::function<void(PictureLoad)> done) {
  QPointer<QObject> alive(receiver);
  std::thread([alive, path, visible, done = std::move(done)] {
    auto outcome = std::make_shared<PictureLoad>();
    try {
      outcome->picture = pixelsOf(decodePicture(path, visible));
    } catch (const Failure& error) {
      outcome->failure = error.what();
    } catch (const std::bad_alloc&) {
      // Whatever the file holds, a picture too large for the memory left is one that cannot be
      // loaded, never the end of the program.
      outcome->picture = {};
      outcome->failure = "Cannot load the picture " + path + ": there is not enough memory for it";
    }
    // The application outlives every load; the receiver may not, and is asked on its own thread.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [alive, outcome, done] {
          if (alive) done(std::move(*outcome));
        },
        Qt::QueuedConnection);
  }).detach();
}

}  // namespace vorl
