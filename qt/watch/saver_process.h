// The saver as the watcher starts it: `vorl /s`, this same program, as a process of its own.
#pragma once

#include <QObject>
#include <QProcess>

#include "core/watch_rule.h"

namespace vorl {

class SaverProcess final : public QObject, public SaverStarter {
  Q_OBJECT
 public:
  explicit SaverProcess(QObject* parent = nullptr);
  bool startSaver() override;
  bool isRunning() const { return process_.state() != QProcess::NotRunning; }

 signals:
  // The run is over, however it ended; also when it could not be started.
  void ended();

 private:
  QProcess process_;
};

}  // namespace vorl
