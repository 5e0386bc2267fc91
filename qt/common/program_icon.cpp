#include "qt/common/program_icon.h"

#include <QString>

namespace vorl {

QIcon builtInProgramIcon() {
  QIcon icon;
  for (const char* path : {":/icon48.png", ":/icon256.png"}) icon.addFile(QString::fromLatin1(path));
  return icon;
}

QIcon programIcon() { return QIcon::fromTheme(QStringLiteral("vorl"), builtInProgramIcon()); }

}  // namespace vorl
