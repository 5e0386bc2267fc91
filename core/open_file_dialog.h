// The setup dialog's open-file component: it remembers the file chosen last.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace vorl {

// What an open-file dialog is asked to show. Its filter is always kBrowseFilterName with
// kBrowseFilterPattern (core/setup_layout.h).
struct OpenFileRequest {
  std::string fileName;  // the file chosen last, where the dialog starts; may be empty
};

// The seam between the component and what it shows: shows a modal open-file dialog and returns
// the full path of the chosen file (UTF-8), or nothing when the user cancelled.
class OpenFileChooser {
 public:
  virtual ~OpenFileChooser() = default;
  virtual std::optional<std::string> chooseFile(const OpenFileRequest& request) = 0;
};

// Call showOpen, then read fileName. A cancel raises no error and leaves fileName as it was, so
// it keeps the file chosen last.
class OpenFileDialog {
 public:
  explicit OpenFileDialog(std::unique_ptr<OpenFileChooser> chooser) : chooser_(std::move(chooser)) {}

  std::string fileName;

  // Shows the dialog and returns when the user has closed it.
  void showOpen();

 private:
  std::unique_ptr<OpenFileChooser> chooser_;
};

}  // namespace vorl
