#include "core/open_file_dialog.h"

namespace vorl {

void OpenFileDialog::showOpen() {
  if (std::optional<std::string> chosen = chooser_->chooseFile({fileName})) fileName = std::move(*chosen);
}

}  // namespace vorl
