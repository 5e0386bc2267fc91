// The settings file: a row of 50-byte records, each holding one length-prefixed text.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "app/failure.h"

namespace vorl {

inline constexpr int RecordLength = 50;
inline constexpr int MaxTextLength = RecordLength - 2;
inline constexpr int ModeRecord = 3;
inline constexpr int PictureRecord = 4;
inline constexpr const char* DefaultMode = "1";
inline constexpr const char* DefaultPicture = "Myfile.bmp";

enum class SettingsFailure {
  Missing,          // the file does not exist
  Empty,            // the file has no bytes
  FolderMissing,    // its folder does not exist and cannot be made
  AccessRefused,    // it cannot be opened as asked
  BadRecordLength,  // a stored length above 48, or a text longer than 48 bytes
  CutShort,         // a record's text runs past the end of the file
  CannotEncode,     // a text holds a character the single-byte set cannot store
  InputOutput,      // reading or writing failed
  NotOpen,          // a record operation without OpenSettings
};

class SettingsError : public Failure {
 public:
  SettingsError(SettingsFailure kind, const std::string& message) : Failure(message), kind_(kind) {}
  SettingsFailure kind() const { return kind_; }

 private:
  SettingsFailure kind_;
};

// The only way into the settings file. It holds at most one open handle; each caller opens,
// works and closes within one handler. Texts are UTF-8 in the program and ISO-8859-1 on disk.
class SettingsFile {
 public:
  explicit SettingsFile(std::filesystem::path path);
  ~SettingsFile();
  SettingsFile(const SettingsFile&) = delete;
  SettingsFile& operator=(const SettingsFile&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Passes when the file exists, can be read and is not empty.
  void SettingsExist();
  // Opens for reading and writing, making the folder (mode 0700) and an empty file when missing.
  void OpenSettings();
  // Record n (1 or more); a record at or past the end of the file is the empty text.
  std::string ReadRecord(int n);
  // Writes the whole record n; on any failure the file is left as it was.
  void WriteRecord(int n, std::string_view text);
  // Does nothing when the file is not open.
  void CloseSettings() noexcept;

 private:
  [[noreturn]] void Fail(SettingsFailure kind, const std::string& what) const;
  void RequireOpen() const;

  std::filesystem::path path_;
  int fd_ = -1;
};

}  // namespace vorl
