#include "qt/common/toolkit_messages.h"

#include <QString>
#include <QtGlobal>
#include <atomic>
#include <cstring>

namespace vorl {
namespace {

constexpr const char* kWaylandCategory = "qt.qpa.wayland";
constexpr const char* kBufferIntegrationListed = "Available client buffer integrations:";

QtMessageHandler previousHandler = nullptr;
// Set when the failure to load our own buffer integration was dropped: the toolkit lists the
// integrations it has in the very next message, which goes with it.
std::atomic<bool> dropIntegrationList{false};

bool inCategory(const QMessageLogContext& context, const char* category) {
  return context.category && std::strcmp(context.category, category) == 0;
}

bool isHarmless(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtWarningMsg) return false;
  if (inCategory(context, "default") && qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") &&
      message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to ")))
    return true;
  if (!inCategory(context, kWaylandCategory)) return false;
  static const QString ownIntegrationFailed = QStringLiteral("Failed to load client buffer integration: \"%1\"")
                                                  .arg(QLatin1String(kSharedMemoryOnlyBufferIntegration));
  if (message == ownIntegrationFailed) {
    dropIntegrationList = true;
    return true;
  }
  return message.startsWith(QLatin1String(kBufferIntegrationListed)) && dropIntegrationList.exchange(false);
}

void dropHarmlessMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (!isHarmless(type, context, message)) previousHandler(type, context, message);
}

}  // namespace

void quietHarmlessToolkitMessages() { previousHandler = qInstallMessageHandler(dropHarmlessMessages); }

}  // namespace vorl
