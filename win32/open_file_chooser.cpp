#include "win32/open_file_chooser.h"

#include <commdlg.h>

#include <vector>

#include "win32/wide_text.h"

namespace vorl {
namespace {

// "description\0pattern;pattern\0...\0\0", the system's filter form.
std::wstring systemFilter(const std::vector<FileFilter>& filters) {
  std::wstring text;
  for (const FileFilter& entry : filters) {
    text += wideFromUtf8(entry.description);
    text += L'\0';
    for (std::size_t i = 0; i < entry.patterns.size(); ++i) {
      if (i > 0) text += L';';
      text += wideFromUtf8(entry.patterns[i]);
    }
    text += L'\0';
  }
  text += L'\0';
  return text;
}

}  // namespace

std::optional<std::string> SystemFileChooser::chooseFile(const OpenFileRequest& request) {
  const std::wstring filter = systemFilter(request.filters);
  std::vector<wchar_t> file(32768, L'\0');
  const std::wstring start = wideFromUtf8(request.fileName);
  if (start.size() < file.size()) std::copy(start.begin(), start.end(), file.begin());
  OPENFILENAMEW open{};
  open.lStructSize = sizeof(open);
  open.hwndOwner = owner_;
  open.lpstrFilter = filter.c_str();
  open.nFilterIndex = static_cast<DWORD>(request.selectedFilter + 1);
  open.lpstrFile = file.data();
  open.nMaxFile = static_cast<DWORD>(file.size());
  open.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_EXPLORER | OFN_NOCHANGEDIR;
  if (!GetOpenFileNameW(&open)) return std::nullopt;
  return utf8FromWide(file.data());
}

}  // namespace vorl
