// CMDialog1's component: an open-file dialog with a filter text, a filter index and a file name.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "setup/file_filter.h"

class QWidget;

namespace vorl {

// What an open-file dialog is asked to show.
struct OpenFileRequest {
  std::vector<FileFilter> filters;
  int selectedFilter = 0;  // index into filters, from 0
  std::string fileName;    // the file chosen last, where the dialog starts; may be empty
};

// The seam between the component and what it shows: shows a modal open-file dialog and returns
// the full path of the chosen file (UTF-8), or nothing when the user cancelled.
class OpenFileChooser {
 public:
  virtual ~OpenFileChooser() = default;
  virtual std::optional<std::string> ChooseFile(const OpenFileRequest& request) = 0;
};

// The toolkit's own file dialog, modal over the parent window.
class FileDialogChooser final : public OpenFileChooser {
 public:
  explicit FileDialogChooser(QWidget* parent) : parent_(parent) {}
  std::optional<std::string> ChooseFile(const OpenFileRequest& request) override;

 private:
  QWidget* parent_;
};

// The open-file component: set Filter and FilterIndex, call ShowOpen, read FileName. A cancel
// raises no error and leaves FileName as it was, so it keeps the file chosen last.
class CommonDialog {
 public:
  explicit CommonDialog(std::unique_ptr<OpenFileChooser> chooser) : chooser_(std::move(chooser)) {}

  std::string Filter;  // "description|pattern|...", see ParseFilter
  int FilterIndex = 0; // the entry shown first, counted from 1; out of range means the first
  std::string FileName;

  // Shows the dialog and returns when the user has closed it.
  void ShowOpen();

 private:
  std::unique_ptr<OpenFileChooser> chooser_;
};

}  // namespace vorl
