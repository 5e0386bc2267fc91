/*
 * Finds where the dialog starts and keeps what the user picks. The chosen path stays in fileName,
 * which serves as the second candidate for the start on the next call.
 */
#include "core/open_file_dialog.h"

#include <system_error>

#include "core/utf8_path.h"

namespace vorl {
namespace {

// The dialog's start at the path, when the folder it names exists.
std::optional<OpenFileRequest> startAt(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::error_code error;
  const std::filesystem::path path = std::filesystem::absolute(pathFromUtf8(text), error);
  // A path that fails here or names no existing folder gives no start, and the next candidate is
  // tried.
  if (error) return std::nullopt;
  const std::filesystem::path folder = path.parent_path();
  if (!std::filesystem::is_directory(folder, error)) return std::nullopt;
  // Only the folder was checked; the name may be of a file that does not exist.
  return OpenFileRequest{utf8FromPath(folder), utf8FromPath(path.filename())};
}

}  // namespace

OpenFileRequest openFileRequest(std::string_view pathBoxText, std::string_view chosenLast) {
  if (std::optional<OpenFileRequest> start = startAt(pathBoxText)) return *start;
  if (std::optional<OpenFileRequest> start = startAt(chosenLast)) return *start;
  return {};
}

void OpenFileDialog::showOpen(std::string_view pathBoxText) {
  if (std::optional<std::string> chosen = chooser_->chooseFile(openFileRequest(pathBoxText, fileName)))
    fileName = std::move(*chosen);
}

}  // namespace vorl
