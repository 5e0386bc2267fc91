#include "core/platform/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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
