/*
 * Turns the filter text, filter index and last file name into a request, and keeps the path the
 * user picks. ShowOpen builds the request and blocks in the chooser; FileDialogChooser answers it
 * with a modal Qt dialog. An empty result means no choice was made.
 */
#include "setup/common_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace vorl {

std::optional<std::string> FileDialogChooser::ChooseFile(const OpenFileRequest& request) {
  QStringList nameFilters;
  for (const FileFilter& entry : request.filters) nameFilters << QString::fromStdString(NameFilterText(entry));
  QFileDialog dialog(parent_);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setNameFilters(nameFilters);
  // An empty filter list fails this test even with index 0, so no missing entry is read.
  if (request.selectedFilter >= 0 && request.selectedFilter < nameFilters.size())
    dialog.selectNameFilter(nameFilters[request.selectedFilter]);
  // Starting where the last choice was saves the user from walking the folders again.
  if (!request.fileName.empty()) {
    // A relative name is resolved against the current directory.
    const QFileInfo last(QString::fromStdString(request.fileName));
    dialog.setDirectory(last.absolutePath());
    dialog.selectFile(last.fileName());
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

void CommonDialog::ShowOpen() {
  OpenFileRequest request;
  request.filters = ParseFilter(Filter);
  // With two filters, FilterIndex 2 gives entry 1, while 0 or 3 gives entry 0.
  const bool inRange = FilterIndex >= 1 && FilterIndex <= static_cast<int>(request.filters.size());
  request.selectedFilter = inRange ? FilterIndex - 1 : 0;
  request.fileName = FileName;
  if (std::optional<std::string> chosen = chooser_->ChooseFile(request)) FileName = std::move(*chosen);
}

}  // namespace vorl
