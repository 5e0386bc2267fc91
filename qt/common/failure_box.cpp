/*
 * Writes the message out before the box blocks, so it is not lost if the box cannot open.
 */
#include "qt/common/failure_box.h"

#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

namespace vorl {

void reportFailureAndEnd(const std::string& message) {
  std::fprintf(stderr, "vorl: %s\n", message.c_str());
  std::fflush(stderr);
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Vorl"), QString::fromStdString(message), QMessageBox::Ok);
  box.setObjectName("failureBox");
  box.exec();
  // _Exit runs no destructors or atexit handlers.
  std::_Exit(1);
}

}  // namespace vorl
