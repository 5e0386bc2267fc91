#include "qt/setup/file_dialog_chooser.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace vorl {

std::optional<std::string> FileDialogChooser::chooseFile(const OpenFileRequest& request) {
  QStringList nameFilters;
  for (const FileFilter& entry : request.filters) nameFilters << QString::fromStdString(nameFilterText(entry));
  QFileDialog dialog(parent_);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setNameFilters(nameFilters);
  if (request.selectedFilter >= 0 && request.selectedFilter < nameFilters.size())
    dialog.selectNameFilter(nameFilters[request.selectedFilter]);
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
