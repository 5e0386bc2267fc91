// The open-file dialog's chooser on Windows: the system's own dialog, GetOpenFileNameW.
#pragma once

#include <windows.h>

#include "core/open_file_dialog.h"

namespace vorl {

class SystemFileChooser final : public OpenFileChooser {
 public:
  explicit SystemFileChooser(HWND owner) : owner_(owner) {}
  std::optional<std::string> chooseFile(const OpenFileRequest& request) override;
  // The dialog it opens over, once that window exists.
  void setOwner(HWND owner) { owner_ = owner; }

 private:
  HWND owner_;
};

}  // namespace vorl
