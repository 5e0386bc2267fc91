#include "core/platform/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>
#include <thread>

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

// Between tries for a lock another program holds: short at first, since locks are held for
// the few reads or writes of one sequence, and never long enough to keep a freed lock waiting.
constexpr auto kFirstLockPause = std::chrono::milliseconds(1);
constexpr auto kLongestLockPause = std::chrono::milliseconds(16);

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
  const auto deadline = std::chrono::steady_clock::now() + wait;
  auto pause = kFirstLockPause;
  for (;;) {
    if (fcntl(fd, F_OFD_SETLK, &range) == 0) {
      handle_ = fd;
      return {};
    }
    const int error = errno;
    if (error == EINTR) continue;
    if (error != EAGAIN && error != EACCES) {
      ::close(fd);
      return errorFrom(error);
    }
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) {
      ::close(fd);
      return {FileErrorKind::Locked, "it is locked by another program"};
    }
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
    pause = std::min(pause * 2, kLongestLockPause);
  }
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
