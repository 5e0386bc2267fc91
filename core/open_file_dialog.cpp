#include "core/open_file_dialog.h"

namespace vorl {

void OpenFileDialog::showOpen() {
  OpenFileRequest request;
  request.filters = parseFilter(filter);
  const bool inRange = filterIndex >= 1 && filterIndex <= static_cast<int>(request.filters.size());
  request.selectedFilter = inRange ? filterIndex - 1 : 0;
  request.fileName = fileName;
  if (std::optional<std::string> chosen = chooser_->chooseFile(request)) fileName = std::move(*chosen);
}

}  // namespace vorl
