// The toolkit's own open-file dialog behind the setup dialog's file chooser seam.
#pragma once

#include "core/open_file_dialog.h"

class QWidget;

namespace vorl {

// Shows the toolkit's file dialog, modal over the parent window.
class FileDialogChooser final : public OpenFileChooser {
 public:
  explicit FileDialogChooser(QWidget* parent) : parent_(parent) {}
  std::optional<std::string> chooseFile(const OpenFileRequest& request) override;

 private:
  QWidget* parent_;
};

}  // namespace vorl
