// The open-file dialog's filter text: "description|pattern|..." entries and their toolkit form.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorl {

// One entry of a filter text: what the user reads and the file name patterns it stands for.
struct FileFilter {
  std::string description;
  std::vector<std::string> patterns;
  friend bool operator==(const FileFilter&, const FileFilter&) = default;
};

// Splits "description|pattern|description|pattern..." into its entries; several patterns of one
// entry are separated by ';'. A description without a pattern after it is dropped.
std::vector<FileFilter> parseFilter(std::string_view filter);

// The entry as a name filter of the toolkit's file dialog, "description (pattern pattern)". The
// pattern "*.*" matches every file there, also names without a dot, so it becomes "*"; a pattern
// list already at the end of the description is replaced, so it is not shown twice.
std::string nameFilterText(const FileFilter& entry);

}  // namespace vorl
