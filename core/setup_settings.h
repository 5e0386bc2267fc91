// The setup dialog's settings logic: the stored mode option and picture path, read and saved.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/display_table.h"
#include "core/settings_file.h"

namespace vorl {

// The option selected when the dialog is created: the first display's, "Analog Clock".
inline DisplayKind initialOption() { return displays().front(); }

// What the dialog shows and saves: the display of the selected option and the text of the path box.
struct SetupChoice {
  DisplayKind option = initialOption();
  std::string picturePath;  // UTF-8, exactly as typed or chosen
  friend bool operator==(const SetupChoice&, const SetupChoice&) = default;
};

// The load step: open, readRecord of kModeRecord and of kPictureRecord, close. A
// mode code that names no option leaves initialOption(). Settings failures are thrown.
SetupChoice loadSetupChoice(SettingsFile& settings);

// Why the text cannot be stored in one record, naming it as `what`, or nothing when it can: a
// character outside the codec's set, or more than kMaxTextLength characters.
std::optional<std::string> storageRefusal(std::string_view what, std::string_view text,
                                          TextCodec codec = kNativeTextCodec);

// The save. When either text cannot be stored in the file's codec, nothing is written and the reason is returned;
// otherwise open, writeRecord of the mode code as kModeRecord and of the path, unchanged,
// as kPictureRecord, close, and nothing is returned. Settings failures are thrown.
[[nodiscard]] std::optional<std::string> saveSetupChoice(SettingsFile& settings, const SetupChoice& choice);

}  // namespace vorl
