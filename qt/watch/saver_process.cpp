/*
 * Runs this program again with /s as a child process, one at a time, and reports through ended()
 * when a run is over.
 */
#include "qt/watch/saver_process.h"

#include <QCoreApplication>
#include <cstdio>

namespace vorl {

SaverProcess::SaverProcess(QObject* parent) : QObject(parent) {
  // The saver's messages go where the watcher's go.
  process_.setProcessChannelMode(QProcess::ForwardedChannels);
  process_.setInputChannelMode(QProcess::ForwardedInputChannel);
  connect(&process_, &QProcess::finished, this, &SaverProcess::ended);
  connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
    // A process that failed to start emits no finished(), so ended() comes from here; a crash does
    // emit finished() and would be reported twice.
    if (error != QProcess::FailedToStart) return;
    std::fprintf(stderr, "vorl: cannot start the saver: %s\n", qPrintable(process_.errorString()));
    emit ended();
  });
}

bool SaverProcess::startSaver() {
  if (isRunning()) return true;
  process_.start(QCoreApplication::applicationFilePath(), {QStringLiteral("/s")});
  return true;
}

}  // namespace vorl
