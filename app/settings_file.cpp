/*
 * Keeps short texts in numbered slots of one file. The descriptor fd_ is the shared state:
 * OpenSettings sets it, the record calls demand it and CloseSettings resets it to -1.
 * SettingsExist and OpenSettings both begin by closing what was open, so SettingsExist leaves no
 * handle for the record calls. Texts are converted on the way in and out, and a failed step throws
 * SettingsError with its kind.
 */
#include "app/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "app/latin1.h"

namespace vorl {
namespace {

constexpr mode_t kFolderMode = 0700;  // the XDG rule for configuration folders
constexpr mode_t kFileMode = 0644;

std::string Reason(int error) { return std::strerror(error); }

// Makes the folder and its missing parents, like mkdir -p.
bool MakeFolder(const std::filesystem::path& folder, int& error) {
  struct stat info{};
  if (stat(folder.c_str(), &info) == 0) {
    // Callers read this only on a false return, when something other than a folder has the name.
    error = ENOTDIR;
    return S_ISDIR(info.st_mode);
  }
  // The recursion climbs to the first ancestor that exists and makes folders on the way back. The
  // root is its own parent, which ends the climb.
  if (folder.has_parent_path() && folder.parent_path() != folder && !MakeFolder(folder.parent_path(), error))
    return false;
  // EEXIST counts as made, since another process may create the folder after the stat.
  if (mkdir(folder.c_str(), kFolderMode) == 0 || errno == EEXIST) return true;
  error = errno;
  return false;
}

}  // namespace

SettingsFile::SettingsFile(std::filesystem::path path) : path_(std::move(path)) {}

SettingsFile::~SettingsFile() { CloseSettings(); }

void SettingsFile::Fail(SettingsFailure kind, const std::string& what) const { throw SettingsError(kind, what); }

void SettingsFile::RequireOpen() const {
  if (fd_ < 0) Fail(SettingsFailure::NotOpen, "Settings file " + path_.string() + " is not open");
}

void SettingsFile::SettingsExist() {
  CloseSettings();
  fd_ = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) {
    // Saved first, because access may overwrite errno.
    const int error = errno;
    if (error == ENOENT) {
      const bool folderThere = access(path_.parent_path().c_str(), F_OK) == 0;
      Fail(folderThere ? SettingsFailure::Missing : SettingsFailure::FolderMissing,
           (folderThere ? "Settings file missing: " : "Settings folder missing: ") + path_.string());
    }
    Fail(SettingsFailure::AccessRefused, "Cannot read settings file " + path_.string() + ": " + Reason(error));
  }
  // One text item from the start of the file; its value is never used, so one byte tells
  // whether there is an item at all.
  char first = 0;
  const ssize_t got = read(fd_, &first, 1);
  const int error = errno;
  CloseSettings();
  if (got < 0) Fail(SettingsFailure::InputOutput, "Cannot read settings file " + path_.string() + ": " + Reason(error));
  if (got == 0) Fail(SettingsFailure::Empty, "Settings file is empty: " + path_.string());
}

void SettingsFile::OpenSettings() {
  CloseSettings();
  int error = 0;
  if (!MakeFolder(path_.parent_path(), error))
    Fail(SettingsFailure::FolderMissing,
         "Settings folder missing: " + path_.parent_path().string() + " cannot be made: " + Reason(error));
  // Without O_TRUNC, existing records survive. The mode applies only to a file created here, less
  // the umask.
  fd_ = open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kFileMode);
  if (fd_ < 0)
    Fail(SettingsFailure::AccessRefused,
         "Cannot open settings file " + path_.string() + " for reading and writing: " + Reason(errno));
}

std::string SettingsFile::ReadRecord(int n) {
  RequireOpen();
  // Records count from 1, so record 3 starts at byte 100 and record 4 at byte 150.
  const off_t start = static_cast<off_t>(n - 1) * RecordLength;
  std::array<unsigned char, RecordLength> record{};
  const ssize_t got = pread(fd_, record.data(), record.size(), start);
  if (got < 0) Fail(SettingsFailure::InputOutput, "Cannot read record " + std::to_string(n) + " of " + path_.string() + ": " + Reason(errno));
  if (got < 2) return {};
  // Low byte first: 10 and 0 precede "Myfile.bmp". The limits are tested before the text is used,
  // which keeps the view inside the bytes read.
  const int length = record[0] | (record[1] << 8);
  if (length > MaxTextLength)
    Fail(SettingsFailure::BadRecordLength, "Bad record length in record " + std::to_string(n) + " of " + path_.string());
  // The program never writes such a record; one found on disk is damaged.
  if (got < 2 + length)
    Fail(SettingsFailure::CutShort, "Record " + std::to_string(n) + " of " + path_.string() + " is cut short");
  return Latin1ToUtf8(std::string_view(reinterpret_cast<const char*>(record.data()) + 2, length));
}

void SettingsFile::WriteRecord(int n, std::string_view text) {
  RequireOpen();
  // The length limit counts bytes after conversion, so é takes one, not its two in UTF-8. Both
  // checks come before the first write, so a refused text changes nothing on disk.
  const std::optional<std::string> bytes = Utf8ToLatin1(text);
  if (!bytes)
    Fail(SettingsFailure::CannotEncode, "Record " + std::to_string(n) + " of " + path_.string() +
                                            " cannot hold a character of \"" + std::string(text) + "\"");
  if (bytes->size() > static_cast<std::size_t>(MaxTextLength))
    Fail(SettingsFailure::BadRecordLength, "Bad record length in record " + std::to_string(n) + " of " + path_.string());

  // The whole record is written, so no tail of a longer old text remains.
  std::array<char, RecordLength> record{};  // zero filler
  record[0] = static_cast<char>(bytes->size() & 0xFF);
  record[1] = static_cast<char>(bytes->size() >> 8);
  std::memcpy(record.data() + 2, bytes->data(), bytes->size());

  // Writing record 3 to an empty file leaves bytes 0 to 99 zero, and records 1 and 2 then read as
  // empty texts.
  off_t at = static_cast<off_t>(n - 1) * RecordLength;
  std::size_t done = 0;
  while (done < record.size()) {
    // A short write goes on from where it stopped; a call interrupted by a signal is repeated.
    const ssize_t put = pwrite(fd_, record.data() + done, record.size() - done, at + static_cast<off_t>(done));
    if (put < 0) {
      if (errno == EINTR) continue;
      Fail(SettingsFailure::InputOutput, "Cannot write record " + std::to_string(n) + " of " + path_.string() + ": " + Reason(errno));
    }
    done += static_cast<std::size_t>(put);
  }
}

void SettingsFile::CloseSettings() noexcept {
  if (fd_ >= 0) {
    close(fd_);
    // Makes a second close, such as the destructor's, do nothing.
    fd_ = -1;
  }
}

}  // namespace vorl
