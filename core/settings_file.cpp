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

SettingsFile::SettingsFile(std::filesystem::path path, TextCodec codec, std::chrono::milliseconds lockWait)
    : path_(std::move(path)), codec_(codec), lockWait_(lockWait) {}

SettingsFile::~SettingsFile() { close(); }

void SettingsFile::fail(SettingsFailure kind, const std::string& what) const { throw SettingsError(kind, what); }

void SettingsFile::requireOpen() const {
  if (!file_.isOpen()) fail(SettingsFailure::NotOpen, "Settings file " + utf8FromPath(path_) + " is not open");
}

void SettingsFile::lockWhileInSequence() {
  if (!sequence_ || lock_.isHeld()) return;
  const FileError error = lock_.lock(file_, *sequence_, lockWait_);
  if (error.kind == FileErrorKind::Locked) {
    close();
    fail(SettingsFailure::Locked, "Cannot open settings file " + utf8FromPath(path_) + ": " + error.reason);
  }
  // Any other failure says that the file system keeps no locks (an old network share): the
  // sequence goes on unlocked, as a single program always could.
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
  lockWhileInSequence();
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
    lockWhileInSequence();
    return;
  }
  if (error)
    fail(SettingsFailure::AccessRefused,
         "Cannot open settings file " + utf8FromPath(path_) + " for reading and writing: " + error.reason);
  lockWhileInSequence();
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
  const auto length = static_cast<std::size_t>(record[0] | record[1] << 8);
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

  // What the record's place holds now, and where the file ends, so that a write that stops part
  // of the way can be taken back instead of leaving a record torn.
  const std::uint64_t start = recordStart(n);
  const std::string failed = "Cannot write record " + std::to_string(n) + " of " + utf8FromPath(path_) + ": ";
  FileError error;
  const std::uint64_t sizeBefore = file_.size(error);
  std::array<char, kRecordLength> before{};
  const std::size_t had = error ? 0 : file_.readAt(start, before.data(), before.size(), error);
  if (error) fail(SettingsFailure::InputOutput, failed + error.reason);
  if (const FileError writeError = file_.writeAt(start, record.data(), record.size())) {
    undoWrite(start, before.data(), had, sizeBefore);
    fail(SettingsFailure::InputOutput, failed + writeError.reason);
  }
}

void SettingsFile::undoWrite(std::uint64_t start, const char* before, std::size_t had,
                             std::uint64_t sizeBefore) noexcept {
  // The old bytes go back where the file had them, and what the write added past the old end
  // goes. Both stay within what the file held before, so neither meets a full disk or a size
  // limit; should one fail all the same, the write's own failure is still the one reported.
  if (had > 0) (void)file_.writeAt(start, before, had);
  FileError error;
  if (file_.size(error) > sizeBefore && !error) (void)file_.resize(sizeBefore);
}

void SettingsFile::close() noexcept {
  file_.close();
  readOnly_ = false;
}

}  // namespace vorl
