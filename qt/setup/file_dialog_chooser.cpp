#include "qt/setup/file_dialog_chooser.h"

#include <QFileDialog>
#include <QStringList>

#include "core/setup_layout.h"

namespace vorl {

std::optional<std::string> FileDialogChooser::chooseFile(const OpenFileRequest& request) {
  QFileDialog dialog(parent_);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // The toolkit's "*.*" would match only names with a dot; "*" is every file, as the filter means.
  const QString pattern = QString::fromLatin1(kBrowseFilterPattern);
  dialog.setNameFilter(QString::fromLatin1(kBrowseFilterName).replace(pattern, QStringLiteral("*")));
  // Where the core's rule says: at the picture in the path box, else the file chosen last.
  if (!request.folder.empty()) {
    dialog.setDirectory(QString::fromStdString(request.folder));
    if (!request.fileName.empty()) dialog.selectFile(QString::fromStdString(request.fileName));
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

}  // namespace vorl
