/*
 * Reads, writes, resizes and locks files through Win32 handles, and turns system error codes into
 * FileError. File holds one handle as an integer, which open sets and close clears; the read,
 * write, size and resize calls use it as it stands, so a successful open must come first. Each
 * read or write passes its own offset in an OVERLAPPED, so no call depends on where the last one
 * ended. FileLock duplicates the File's handle and locks one distant byte, with retryLock pacing
 * the tries.
 */
#include "core/platform/file.h"
#include "core/platform/lock_retry.h"

#include <windows.h>

#include <algorithm>

namespace vorl::platform {
namespace {

HANDLE handleOf(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

FileError errorFrom(DWORD error) {
  FileErrorKind kind = FileErrorKind::Other;
  if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) kind = FileErrorKind::NotFound;
  if (error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION || error == ERROR_WRITE_PROTECT)
    kind = FileErrorKind::AccessRefused;
  wchar_t* text = nullptr;
  // FormatMessageW allocates the text itself, hence the pointer passed by address and the
  // LocalFree below. When it yields no text, the numeric reason stands.
  FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                 error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string reason = "system error " + std::to_string(error);
  if (text) {
    // With length -1 the count includes the terminating null, so 1 means an empty text. The string
    // gets bytes - 1 characters, and the null lands on its own terminator.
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

// Splits a 64-bit offset into two 32-bit halves: kLockByte, 2^40, gives Offset 0 and OffsetHigh
// 256.
OVERLAPPED at(std::uint64_t offset) {
  OVERLAPPED where{};
  where.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
  where.OffsetHigh = static_cast<DWORD>(offset >> 32);
  return where;
}

// Windows locks are mandatory: a locked range cannot be read or written through any other
// handle, this program's own included. The lock therefore covers one byte far past any settings
// file's end, which no one reads or writes, and serves as the file's lock by agreement.
constexpr std::uint64_t kLockByte = std::uint64_t(1) << 40;

}  // namespace

FileError File::open(const std::filesystem::path& path, Access access) {
  close();
  const DWORD rights = access == Access::Read ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
  const DWORD disposition = access == Access::Read ? OPEN_EXISTING : OPEN_ALWAYS;
  // Sharing reads and writes lets other programs open the file meanwhile, but without
  // FILE_SHARE_DELETE they cannot delete or rename it.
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
    // Reading from the file's end or beyond is no error: it returns 0 and leaves error untouched.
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

std::uint64_t File::size(FileError& error) const {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(handleOf(handle_), &size)) {
    error = errorFrom(GetLastError());
    return 0;
  }
  return static_cast<std::uint64_t>(size.QuadPart);
}

FileError File::resize(std::uint64_t size) {
  FILE_END_OF_FILE_INFO end{};
  end.EndOfFile.QuadPart = static_cast<LONGLONG>(size);
  if (!SetFileInformationByHandle(handleOf(handle_), FileEndOfFileInfo, &end, sizeof end))
    return errorFrom(GetLastError());
  return {};
}

// The lock belongs to the open file, which the duplicated handle keeps open after the File
// that it was taken on is closed; closing the handle ends it, as does the program's end.
FileError FileLock::lock(const File& file, LockKind kind, std::chrono::milliseconds wait) {
  release();
  HANDLE own = nullptr;
  const HANDLE process = GetCurrentProcess();
  if (!DuplicateHandle(process, handleOf(file.handle_), process, &own, 0, FALSE, DUPLICATE_SAME_ACCESS))
    return errorFrom(GetLastError());
  // Each try returns at once, so the waiting is left to retryLock and its deadline.
  const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (kind == LockKind::Exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
  DWORD error = 0;
  const LockAttempt attempt = retryLock(wait, [&] {
    OVERLAPPED where = at(kLockByte);
    if (LockFileEx(own, flags, 0, 1, 0, &where)) return LockAttempt::Taken;
    error = GetLastError();
    // These two codes mean that another lock is in the way; a different one ends the tries at
    // once.
    return error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING ? LockAttempt::Busy : LockAttempt::Failed;
  });
  if (attempt == LockAttempt::Taken) {
    handle_ = reinterpret_cast<std::intptr_t>(own);
    return {};
  }
  CloseHandle(own);
  return attempt == LockAttempt::Failed ? errorFrom(error) : lockedByAnotherProgram();
}

void FileLock::release() noexcept {
  if (handle_ == File::kClosed) return;
  // Unlocked before the close, with the same byte and length as in lock: the File may still hold
  // the same open file, and closing this handle alone would then leave the lock in place.
  OVERLAPPED where = at(kLockByte);
  UnlockFileEx(handleOf(handle_), 0, 1, 0, &where);
  CloseHandle(handleOf(handle_));
  handle_ = File::kClosed;
}

FileError makeFolders(const std::filesystem::path& folder) {
  std::error_code error;
  if (std::filesystem::is_directory(folder, error)) return {};
  std::filesystem::create_directories(folder, error);
  if (error) return {FileErrorKind::NotFound, error.message()};
  return {};
}

}  // namespace vorl::platform
