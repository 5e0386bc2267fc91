// The settings file: a row of 50-byte records, each holding one length-prefixed text.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/failure.h"
#include "core/platform/file.h"
#include "core/text_codec.h"

namespace vorl {

inline constexpr int kRecordLength = 50;
inline constexpr int kMaxTextLength = kRecordLength - 2;
inline constexpr int kModeRecord = 3;
inline constexpr int kPictureRecord = 4;
inline constexpr const char* kDefaultMode = "1";
inline constexpr const char* kDefaultPicture = "Myfile.bmp";

// How long a sequence waits for a lock that another program holds on the file. A sound program
// holds it for a few reads or writes; one that holds it longer has hung, and the user, who waits for the saver or
// has just pressed "Exit", hears of it after this wait instead of never.
inline constexpr std::chrono::milliseconds kSettingsLockWait{5000};

enum class SettingsFailure {
  Missing,          // the file does not exist
  Empty,            // the file has no bytes
  FolderMissing,    // its folder does not exist and cannot be made
  AccessRefused,    // it cannot be opened as asked
  BadRecordLength,  // a stored length above 48, or a text longer than 48 bytes
  CutShort,         // a record's text runs past the end of the file
  CannotEncode,     // a text holds a character the single-byte set cannot store
  InputOutput,      // reading or writing failed
  NotOpen,          // a record operation without open
  Locked,           // another program held it locked for the whole wait
};

class SettingsError : public Failure {
 public:
  SettingsError(SettingsFailure kind, const std::string& message) : Failure(message), kind_(kind) {}
  SettingsFailure kind() const { return kind_; }

 private:
  SettingsFailure kind_;
};

class SettingsLock;

// The only way into the settings file. It holds at most one open handle; each caller opens,
// works and closes within one handler, inside a SettingsLock so that no other program writes
// meanwhile. Texts are UTF-8 in the program and one byte a character on disk, in the codec's set
// (ISO-8859-1 on Linux, Windows-1252 on Windows).
class SettingsFile {
 public:
  explicit SettingsFile(std::filesystem::path path, TextCodec codec = kNativeTextCodec,
                        std::chrono::milliseconds lockWait = kSettingsLockWait);
  ~SettingsFile();
  SettingsFile(const SettingsFile&) = delete;
  SettingsFile& operator=(const SettingsFile&) = delete;

  const std::filesystem::path& path() const { return path_; }
  TextCodec codec() const { return codec_; }

  // Passes when the file exists, can be read and is not empty.
  void checkExists();
  // Opens for reading and writing, making the folder (mode 0700) and an empty file when missing.
  // A file that may be read but not written is opened for reading, so that a run which only
  // reads its settings works; a write to it then fails.
  void open();
  // Record n (1 or more); a record at or past the end of the file is the empty text.
  std::string readRecord(int n);
  // Writes the whole record n; on any failure, one part of the way through included (a full
  // disk, a file-size limit), the file is left as it was.
  void writeRecord(int n, std::string_view text);
  // Does nothing when the file is not open.
  void close() noexcept;

 private:
  friend class SettingsLock;

  [[noreturn]] void fail(SettingsFailure kind, const std::string& what) const;
  void requireOpen() const;
  // Inside a SettingsLock, locks the file just opened, the first time one is; fails as a file
  // that cannot be opened when another program holds it for the whole wait.
  void lockWhileInSequence();
  void undoWrite(std::uint64_t start, const char* before, std::size_t had, std::uint64_t sizeBefore) noexcept;

  std::filesystem::path path_;
  TextCodec codec_;
  std::chrono::milliseconds lockWait_;
  platform::File file_;
  bool readOnly_ = false;
  std::optional<platform::LockKind> sequence_;  // the lock a SettingsLock asks for
  platform::FileLock lock_;
};

}  // namespace vorl
