#include "core/settings_file.h"

#include <array>
#include <cstring>

#include "core/utf8_path.h"

namespace vorl {
namespace {

using platform::File;
using platform::FileError;
using platform::FileErrorKind;

std::uint64_t recordStart(int n) { return static_cast<std::uint64_t>(n - 1) * kRecordLength; }

}  // namespace

SettingsFile::SettingsFile(std::filesystem::path path, TextCodec codec) : path_(std::move(path)), codec_(codec) {}

SettingsFile::~SettingsFile() { close(); }

void SettingsFile::fail(SettingsFailure kind, const std::string& what) const { throw SettingsError(kind, what); }

void SettingsFile::requireOpen() const {
  if (!file_.isOpen()) fail(SettingsFailure::NotOpen, "Settings file " + utf8FromPath(path_) + " is not open");
}

void SettingsFile::checkExists() {
  close();
  if (const FileError error = file_.open(path_, File::Access::Read)) {
    if (error.kind == FileErrorKind::NotFound) {
      std::error_code ignored;
      const bool folderThere = std::filesystem::is_directory(path_.parent_path(), ignored);
      fail(folderThere ? SettingsFailure::Missing : SettingsFailure::FolderMissing,
           (folderThere ? "Settings file missing: " : "Settings folder missing: ") + utf8FromPath(path_));
    }
    fail(SettingsFailure::AccessRefused, "Cannot read settings file " + utf8FromPath(path_) + ": " + error.reason);
  }
  // One text item from the start of the file; its value is never used, so one byte tells
  // whether there is an item at all.
  char first = 0;
  FileError error;
  const std::size_t got = file_.readAt(0, &first, 1, error);
  close();
  if (error)
    fail(SettingsFailure::InputOutput, "Cannot read settings file " + utf8FromPath(path_) + ": " + error.reason);
  if (got == 0) fail(SettingsFailure::Empty, "Settings file is empty: " + utf8FromPath(path_));
}

void SettingsFile::open() {
  close();
  if (const FileError error = platform::makeFolders(path_.parent_path()))
    fail(SettingsFailure::FolderMissing,
         "Settings folder missing: " + utf8FromPath(path_.parent_path()) + " cannot be made: " + error.reason);
  FileError error = file_.open(path_, File::Access::ReadWrite);
  if (error.kind == FileErrorKind::AccessRefused && !file_.open(path_, File::Access::Read)) {
    readOnly_ = true;
    return;
  }
  if (error)
    fail(SettingsFailure::AccessRefused,
         "Cannot open settings file " + utf8FromPath(path_) + " for reading and writing: " + error.reason);
}

std::string SettingsFile::readRecord(int n) {
  requireOpen();
  std::array<unsigned char, kRecordLength> record{};
  FileError error;
  const std::size_t got = file_.readAt(recordStart(n), record.data(), record.size(), error);
  if (error)
    fail(SettingsFailure::InputOutput,
         "Cannot read record " + std::to_string(n) + " of " + utf8FromPath(path_) + ": " + error.reason);
  if (got < 2) return {};
  const std::size_t length = record[0] | (record[1] << 8);
  if (length > kMaxTextLength)
    fail(SettingsFailure::BadRecordLength,
         "Bad record length in record " + std::to_string(n) + " of " + utf8FromPath(path_));
  // The program never writes such a record; one found on disk is damaged.
  if (got < 2 + length)
    fail(SettingsFailure::CutShort, "Record " + std::to_string(n) + " of " + utf8FromPath(path_) + " is cut short");
  return decodeText(codec_, std::string_view(reinterpret_cast<const char*>(record.data()) + 2, length));
}

void SettingsFile::writeRecord(int n, std::string_view text) {
  requireOpen();
  const std::optional<std::string> bytes = encodeText(codec_, text);
  if (!bytes)
    fail(SettingsFailure::CannotEncode, "Record " + std::to_string(n) + " of " + utf8FromPath(path_) +
                                            " cannot hold a character of \"" + std::string(text) + "\"");
  if (bytes->size() > static_cast<std::size_t>(kMaxTextLength))
    fail(SettingsFailure::BadRecordLength,
         "Bad record length in record " + std::to_string(n) + " of " + utf8FromPath(path_));
  if (readOnly_)
    fail(SettingsFailure::AccessRefused, "Cannot write settings file " + utf8FromPath(path_) + ": it may only be read");

  std::array<char, kRecordLength> record{};  // zero filler
  record[0] = static_cast<char>(bytes->size() & 0xFF);
  record[1] = static_cast<char>(bytes->size() >> 8);
  std::memcpy(record.data() + 2, bytes->data(), bytes->size());
  if (const FileError error = file_.writeAt(recordStart(n), record.data(), record.size()))
    fail(SettingsFailure::InputOutput,
         "Cannot write record " + std::to_string(n) + " of " + utf8FromPath(path_) + ": " + error.reason);
}

void SettingsFile::close() noexcept {
  file_.close();
  readOnly_ = false;
}

}  // namespace vorl
