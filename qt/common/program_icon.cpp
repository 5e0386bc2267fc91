#include "qt/common/program_icon.h"

#include <QString>

namespace vorl {
namespace {

// The clock built into the program, at 48 and 256 pixels.
QIcon builtInProgramIcon() {
  QIcon icon;
  for (const char* path : {":/icon48.png", ":/icon256.png"}) icon.addFile(QString::fromLatin1(path));
  return icon;
}

}  // namespace

QIcon programIcon() { return QIcon::fromTheme(QStringLiteral("vorl"), builtInProgramIcon()); }

}  // namespace vorl
