#include "qt/setup/file_dialog_chooser.h"

#include <QFileDialog>
#include <QFileInfo>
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
  // Starting where the last choice was saves the user from walking the folders again.
  if (!request.fileName.empty()) {
    const QFileInfo last(QString::fromStdString(request.fileName));
    dialog.setDirectory(last.absolutePath());
    dialog.selectFile(last.fileName());
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

}  // namespace vorl
