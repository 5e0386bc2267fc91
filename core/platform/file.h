// A file read and written at byte offsets, in binary, on every platform: the settings file's way to the disk.
#pragma once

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
  // Writes all size bytes at offset.
  FileError writeAt(std::uint64_t offset, const void* data, std::size_t size);

 private:
  static constexpr std::intptr_t kClosed = -1;
  std::intptr_t handle_ = kClosed;  // a descriptor, or a Windows handle
};

// Makes the folder and its missing parents; on POSIX only the owner may enter the new ones.
FileError makeFolders(const std::filesystem::path& folder);

}  // namespace vorl::platform
