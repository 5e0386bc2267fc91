#include "qt/common/toolkit_messages.h"

#include <QString>
#include <QtGlobal>
#include <cstring>

namespace vorl {
namespace {

QtMessageHandler previousHandler = nullptr;

bool inCategory(const QMessageLogContext& context, const char* category) {
  return context.category && std::strcmp(context.category, category) == 0;
}

bool isHarmless(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // A damaged extra of a PNG file that the decoder passes by (the toolkit passes them on as
  // information); a picture that cannot be read at all is refused with its own reason.
  if ((type == QtInfoMsg || type == QtWarningMsg) && inCategory(context, "qt.gui.imageio") &&
      message.startsWith(QLatin1String("libpng warning: ")))
    return true;
  if (type != QtWarningMsg) return false;
  return inCategory(context, "default") && qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") &&
         message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to "));
}

void dropHarmlessMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (!isHarmless(type, context, message)) previousHandler(type, context, message);
}

}  // namespace

// A second call would store dropHarmlessMessages as its own previous handler, and forwarding would
// recurse without end.
void quietHarmlessToolkitMessages() { previousHandler = qInstallMessageHandler(dropHarmlessMessages); }

}  // namespace vorl
