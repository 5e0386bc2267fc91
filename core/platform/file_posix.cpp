#include "core/platform/file.h"
#include "core/platform/lock_retry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>

namespace vorl::platform {
namespace {

constexpr mode_t kFolderMode = 0700;  // the XDG rule for configuration folders
constexpr mode_t kFileMode = 0644;

FileError errorFrom(int error) {
  FileErrorKind kind = FileErrorKind::Other;
  if (error == ENOENT || error == ENOTDIR) kind = FileErrorKind::NotFound;
  if (error == EACCES || error == EPERM || error == EROFS) kind = FileErrorKind::AccessRefused;
  return {kind, std::strerror(error)};
}

int descriptor(std::intptr_t handle) { return static_cast<int>(handle); }

// A write past the process's file-size limit (RLIMIT_FSIZE, as `ulimit -f` sets it) would
// otherwise end the program with SIGXFSZ halfway through a record. Ignored, the write fails
// with EFBIG like any other failed write, and the caller can undo what was written.
void refuseOversizeWritesWithoutSignal() {
  static std::once_flag once;
  std::call_once(once, [] {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, nullptr);
  });
}


}  // namespace

FileError File::open(const std::filesystem::path& path, Access access) {
  close();
  // O_NONBLOCK keeps the open of a named pipe from waiting for a writer; the type is checked
  // before anything is read, and regular files ignore the flag.
  const int flags = (access == Access::Read ? O_RDONLY : O_RDWR | O_CREAT) | O_CLOEXEC | O_NONBLOCK;
  const int fd = ::open(path.c_str(), flags, kFileMode);
  if (fd < 0) return errorFrom(errno);
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return {FileErrorKind::NotRegular, "not a regular file"};
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  handle_ = fd;
  return {};
}

void File::close() noexcept {
  if (handle_ != kClosed) ::close(descriptor(handle_));
  handle_ = kClosed;
}

std::size_t File::readAt(std::uint64_t offset, void* data, std::size_t size, FileError& error) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got =
        pread(descriptor(handle_), static_cast<char*>(data) + done, size - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = errorFrom(errno);
      break;
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

FileError File::writeAt(std::uint64_t offset, const void* data, std::size_t size) {
  refuseOversizeWritesWithoutSignal();
  std::size_t done = 0;
  while (done < size) {
    const ssize_t put = pwrite(descriptor(handle_), static_cast<const char*>(data) + done, size - done,
                               static_cast<off_t>(offset + done));
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return errorFrom(errno);
    done += static_cast<std::size_t>(put);
  }
  return {};
}

std::uint64_t File::size(FileError& error) const {
  struct stat info {};
  if (fstat(descriptor(handle_), &info) != 0) {
    error = errorFrom(errno);
    return 0;
  }
  return static_cast<std::uint64_t>(info.st_size);
}

FileError File::resize(std::uint64_t size) {
  while (ftruncate(descriptor(handle_), static_cast<off_t>(size)) != 0)
    if (errno != EINTR) return errorFrom(errno);
  return {};
}

// An open-file-description lock on the whole file: it belongs to the open file, not to the
// process, so two opens in one program exclude each other as two programs do, and it ends when
// the last descriptor of that open file is closed, even when the program is killed.
FileError FileLock::lock(const File& file, LockKind kind, std::chrono::milliseconds wait) {
  release();
  const int fd = fcntl(descriptor(file.handle_), F_DUPFD_CLOEXEC, 0);
  if (fd < 0) return errorFrom(errno);
  struct flock range {};
  range.l_type = kind == LockKind::Shared ? F_RDLCK : F_WRLCK;
  range.l_whence = SEEK_SET;  // from byte 0 to the end, however long the file grows
  int error = 0;
  const LockAttempt attempt = retryLock(wait, [&] {
    while (fcntl(fd, F_OFD_SETLK, &range) != 0) {
      error = errno;
      if (error != EINTR) return error == EAGAIN || error == EACCES ? LockAttempt::Busy : LockAttempt::Failed;
    }
    return LockAttempt::Taken;
  });
  if (attempt == LockAttempt::Taken) {
    handle_ = fd;
    return {};
  }
  ::close(fd);
  return attempt == LockAttempt::Failed ? errorFrom(error) : lockedByAnotherProgram();
}

void FileLock::release() noexcept {
  if (handle_ == File::kClosed) return;
  // Unlocked first: the File it was taken on may still have the same open file.
  struct flock range {};
  range.l_type = F_UNLCK;
  range.l_whence = SEEK_SET;
  fcntl(descriptor(handle_), F_OFD_SETLK, &range);
  ::close(descriptor(handle_));
  handle_ = File::kClosed;
}

FileError makeFolders(const std::filesystem::path& folder) {
  struct stat info {};
  if (stat(folder.c_str(), &info) == 0)
    return S_ISDIR(info.st_mode) ? FileError{} : FileError{FileErrorKind::NotFound, std::strerror(ENOTDIR)};
  if (folder.has_parent_path() && folder.parent_path() != folder)
    if (FileError error = makeFolders(folder.parent_path())) return error;
  if (mkdir(folder.c_str(), kFolderMode) == 0 || errno == EEXIST) return {};
  return errorFrom(errno);
}

}  // namespace vorl::platform
