#include "core/platform/file.h"

#include <windows.h>

namespace vorl::platform {
namespace {

HANDLE handleOf(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

FileError errorFrom(DWORD error) {
  FileErrorKind kind = FileErrorKind::Other;
  if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) kind = FileErrorKind::NotFound;
  if (error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION || error == ERROR_WRITE_PROTECT)
    kind = FileErrorKind::AccessRefused;
  wchar_t* text = nullptr;
  FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                 error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string reason = "system error " + std::to_string(error);
  if (text) {
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (bytes > 1) {
      reason.assign(static_cast<std::size_t>(bytes - 1), '\0');
      WideCharToMultiByte(CP_UTF8, 0, text, -1, reason.data(), bytes, nullptr, nullptr);
      while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == '.'))
        reason.pop_back();
    }
    LocalFree(text);
  }
  return {kind, reason};
}

OVERLAPPED at(std::uint64_t offset) {
  OVERLAPPED where{};
  where.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
  where.OffsetHigh = static_cast<DWORD>(offset >> 32);
  return where;
}

}  // namespace

FileError File::open(const std::filesystem::path& path, Access access) {
  close();
  const DWORD rights = access == Access::Read ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
  const DWORD disposition = access == Access::Read ? OPEN_EXISTING : OPEN_ALWAYS;
  const HANDLE file = CreateFileW(path.c_str(), rights, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, disposition,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return errorFrom(GetLastError());
  if (GetFileType(file) != FILE_TYPE_DISK) {
    CloseHandle(file);
    return {FileErrorKind::NotRegular, "not a regular file"};
  }
  handle_ = reinterpret_cast<std::intptr_t>(file);
  return {};
}

void File::close() noexcept {
  if (handle_ != kClosed) CloseHandle(handleOf(handle_));
  handle_ = kClosed;
}

std::size_t File::readAt(std::uint64_t offset, void* data, std::size_t size, FileError& error) {
  OVERLAPPED where = at(offset);
  DWORD got = 0;
  if (!ReadFile(handleOf(handle_), data, static_cast<DWORD>(size), &got, &where)) {
    const DWORD code = GetLastError();
    if (code != ERROR_HANDLE_EOF) error = errorFrom(code);
    return 0;
  }
  return got;
}

FileError File::writeAt(std::uint64_t offset, const void* data, std::size_t size) {
  OVERLAPPED where = at(offset);
  DWORD put = 0;
  if (!WriteFile(handleOf(handle_), data, static_cast<DWORD>(size), &put, &where)) return errorFrom(GetLastError());
  if (put != size) return {FileErrorKind::Other, "short write"};
  return {};
}

FileError makeFolders(const std::filesystem::path& folder) {
  std::error_code error;
  if (std::filesystem::is_directory(folder, error)) return {};
  std::filesystem::create_directories(folder, error);
  if (error) return {FileErrorKind::NotFound, error.message()};
  return {};
}

}  // namespace vorl::platform
