#include "win32/open_file_chooser.h"

#include <commdlg.h>

#include <vector>

#include "core/setup_layout.h"
#include "win32/wide_text.h"

namespace vorl {
namespace {

using GetOpenFileNameFunction = BOOL(WINAPI*)(OPENFILENAMEW*);

// The system's open-file dialog, from a library loaded on first use: it brings the shell's
// libraries along, which a saver run never needs and which cost Wine some 60 ms at every start.
GetOpenFileNameFunction systemOpenDialog() {
  static const auto function = [] {
    const HMODULE library = LoadLibraryW(L"comdlg32.dll");
    return library ? reinterpret_cast<GetOpenFileNameFunction>(
                         reinterpret_cast<void*>(GetProcAddress(library, "GetOpenFileNameW")))
                   : nullptr;
  }();
  return function;
}

}  // namespace

std::optional<std::string> SystemFileChooser::chooseFile(const OpenFileRequest& request) {
  // "description\0pattern\0\0", the system's form of the one filter.
  std::wstring filter = wideFromUtf8(kBrowseFilterName);
  filter += L'\0';
  filter += wideFromUtf8(kBrowseFilterPattern);
  filter += L'\0';
  std::vector<wchar_t> file(32768, L'\0');
  const std::wstring name = wideFromUtf8(request.fileName);
  if (name.size() < file.size()) std::copy(name.begin(), name.end(), file.begin());
  // Without a folder the system starts where it would: the folder it used last, or the current one.
  const std::wstring folder = wideFromUtf8(request.folder);
  OPENFILENAMEW open{};
  open.lStructSize = sizeof(open);
  open.hwndOwner = owner_;
  open.lpstrFilter = filter.c_str();
  open.nFilterIndex = 1;
  open.lpstrFile = file.data();
  open.nMaxFile = static_cast<DWORD>(file.size());
  open.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  open.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_EXPLORER | OFN_NOCHANGEDIR;
  const GetOpenFileNameFunction show = systemOpenDialog();
  if (!show || !show(&open)) return std::nullopt;
  return utf8FromWide(file.data());
}

}  // namespace vorl
