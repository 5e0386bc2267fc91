// An open-file dialog stand-in that answers with scripted choices and remembers what it was asked.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/open_file_dialog.h"

namespace vorl::testing {

class ScriptedChooser final : public OpenFileChooser {
 public:
  // Each entry answers one showing: a path is a choice, nothing a cancel.
  ScriptedChooser(std::deque<std::optional<std::string>>& answers, std::vector<OpenFileRequest>& requests)
      : answers_(answers), requests_(requests) {}

  std::optional<std::string> chooseFile(const OpenFileRequest& request) override {
    requests_.push_back(request);
    if (answers_.empty()) return std::nullopt;
    std::optional<std::string> answer = answers_.front();
    answers_.pop_front();
    return answer;
  }

 private:
  std::deque<std::optional<std::string>>& answers_;
  std::vector<OpenFileRequest>& requests_;
};

}  // namespace vorl::testing
