// The setup dialog's open-file component: where it starts, and the file chosen last.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vorl {

// What an open-file dialog is asked to show. Its filter is always kBrowseFilterName with
// kBrowseFilterPattern (core/setup_layout.h).
struct OpenFileRequest {
  std::string folder;    // the folder it starts in (UTF-8); empty: where the system would start it
  std::string fileName;  // the name filled in, of a file in that folder; may be empty
  friend bool operator==(const OpenFileRequest&, const OpenFileRequest&) = default;
};

// Where the dialog starts: in the folder of the path box's text with its name filled in, when
// that folder exists; else, the same way, at the file chosen last in the dialog's life, when its
// folder still exists; else where the system would start it, with nothing filled in. A relative
// path is taken from the current folder, as the saver takes it.
OpenFileRequest openFileRequest(std::string_view pathBoxText, std::string_view chosenLast);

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

  // Shows the dialog, started from the path box's text, and returns when the user has closed it.
  void showOpen(std::string_view pathBoxText);

 private:
  std::unique_ptr<OpenFileChooser> chooser_;
};

}  // namespace vorl
