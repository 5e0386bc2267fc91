#include "core/setup_settings.h"

#include <cstddef>

#include "core/settings_lock.h"
#include "core/text_codec.h"

namespace vorl {
namespace {

// Names used in the refusal messages.
constexpr std::string_view kModeCodeName = "display mode code";
constexpr std::string_view kPicturePathName = "picture path";

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The number of characters (code points) of a UTF-8 text.
std::size_t CharacterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (const char c : utf8)
    if (!IsContinuationByte(c)) ++count;
  return count;
}

// The first character that the codec's set cannot hold, as its bytes (which may be broken
// UTF-8), or nothing when every character can be stored.
std::optional<std::string> FirstUnstorableCharacter(std::string_view utf8, TextCodec codec) {
  std::size_t i = 0;
  while (i < utf8.size()) {
    std::size_t end = i + 1;
    while (end < utf8.size() && IsContinuationByte(utf8[end])) ++end;
    const std::string_view character = utf8.substr(i, end - i);
    if (!encodeText(codec, character)) return std::string(character);
    i = end;
  }
  return std::nullopt;
}

// Whether the bytes form one well-formed UTF-8 character that can be quoted in a message.
bool IsShowable(std::string_view character) {
  const auto lead = static_cast<unsigned char>(character.front());
  const std::size_t expected = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  return expected == character.size();
}

// Closes the settings file when a record operation fails, so that the failure, which ends the
// program, never leaves it held open.
class ClosedAtEnd {
 public:
  explicit ClosedAtEnd(SettingsFile& settings) : settings_(settings) {}
  ~ClosedAtEnd() { settings_.close(); }
  ClosedAtEnd(const ClosedAtEnd&) = delete;
  ClosedAtEnd& operator=(const ClosedAtEnd&) = delete;

 private:
  SettingsFile& settings_;
};

}  // namespace

SetupChoice loadSetupChoice(SettingsFile& settings) {
  SetupChoice choice;
  const SettingsLock lock(settings, SettingsLock::Use::Read);
  const ClosedAtEnd closer(settings);
  settings.open();
  const std::string code = settings.readRecord(kModeRecord);
  if (const DisplayKind kind = displayForModeCode(code)) choice.option = kind;
  choice.picturePath = settings.readRecord(kPictureRecord);
  settings.close();
  return choice;
}

std::optional<std::string> storageRefusal(std::string_view what, std::string_view text, TextCodec codec) {
  std::string reason;
  if (const std::optional<std::string> character = FirstUnstorableCharacter(text, codec)) {
    reason = "The " + std::string(what) + " holds ";
    reason += IsShowable(*character) ? "the character \"" + *character + "\"" : std::string("a character");
    reason +=
        ", which cannot be stored; only Western European characters (" + std::string(codecName(codec)) + ") can be.";
  }
  const std::size_t count = CharacterCount(text);
  if (count > static_cast<std::size_t>(kMaxTextLength)) {
    if (!reason.empty()) reason += ' ';
    reason += "The " + std::string(what) + " has " + std::to_string(count) + " characters; at most " +
              std::to_string(kMaxTextLength) + " can be stored.";
  }
  if (reason.empty()) return std::nullopt;
  return reason;
}

std::optional<std::string> saveSetupChoice(SettingsFile& settings, const SetupChoice& choice) {
  const std::string code = choice.option->modeCode;
  // Both texts are checked before the file is touched, so a save is either whole or not done.
  if (auto refusal = storageRefusal(kModeCodeName, code, settings.codec())) return refusal;
  if (auto refusal = storageRefusal(kPicturePathName, choice.picturePath, settings.codec())) return refusal;
  const SettingsLock lock(settings, SettingsLock::Use::Write);
  const ClosedAtEnd closer(settings);
  settings.open();
  settings.writeRecord(kModeRecord, code);
  settings.writeRecord(kPictureRecord, choice.picturePath);
  settings.close();
  return std::nullopt;
}

}  // namespace vorl
