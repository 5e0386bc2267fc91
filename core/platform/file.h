// A file read and written at byte offsets, in binary, on every platform: the settings file's way to the disk.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace vorl::platform {

enum class FileErrorKind {
  None,
  NotFound,       // the file, or a folder on its path, does not exist
  NotRegular,     // a folder, a named pipe, a socket or a device
  AccessRefused,  // the file exists but may not be opened as asked
  Locked,         // another program held a lock on the file for the whole wait
  Other,          // any other failure of the system
};

// What went wrong, with the system's own words for it.
struct FileError {
  FileErrorKind kind = FileErrorKind::None;
  std::string reason;
  explicit operator bool() const { return kind != FileErrorKind::None; }
};

class File {
 public:
  enum class Access {
    Read,       // the file must exist
    ReadWrite,  // made empty when missing
  };

  File() = default;
  ~File() { close(); }
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  // Opens a regular file only: anything else is refused without waiting for it, so a named
  // pipe in the file's place can never block the program.
  FileError open(const std::filesystem::path& path, Access access);
  void close() noexcept;
  bool isOpen() const { return handle_ != kClosed; }

  // Reads up to size bytes at offset and returns how many were there.
  std::size_t readAt(std::uint64_t offset, void* data, std::size_t size, FileError& error);
  // Writes all size bytes at offset. A write that fails may have written part of them. On POSIX
  // a write past the process's file-size limit fails with EFBIG instead of ending the program.
  FileError writeAt(std::uint64_t offset, const void* data, std::size_t size);
  // The file's length in bytes.
  std::uint64_t size(FileError& error) const;
  // Cuts the file to size bytes (or extends it with zeros).
  FileError resize(std::uint64_t size);

 private:
  friend class FileLock;
  static constexpr std::intptr_t kClosed = -1;
  std::intptr_t handle_ = kClosed;  // a descriptor, or a Windows handle
};

enum class LockKind {
  Shared,     // many readers at once
  Exclusive,  // one writer, and no reader meanwhile
};

// A lock on an open file that other programs honour: shared by readers or held by one writer. It
// lives on a handle of its own to the same open file, so it outlives the close of the File it was
// taken on and covers every later open of the same file until it is released.
class FileLock {
 public:
  FileLock() = default;
  ~FileLock() { release(); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Locks the file that file has open, trying again until wait has passed while another
  // program's lock is in the way; then fails with FileErrorKind::Locked. Any other failure means
  // the file system keeps no locks.
  FileError lock(const File& file, LockKind kind, std::chrono::milliseconds wait);
  void release() noexcept;
  bool isHeld() const { return handle_ != File::kClosed; }

 private:
  std::intptr_t handle_ = File::kClosed;
};

// Makes the folder and its missing parents; on POSIX only the owner may enter the new ones.
FileError makeFolders(const std::filesystem::path& folder);

}  // namespace vorl::platform
