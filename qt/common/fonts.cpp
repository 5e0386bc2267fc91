/*
 * Asks fontconfig for a bold upright face and accepts the answer only if it is the family asked
 * for. dialogFontFile applies that test to its families in turn, while warmUpFonts just
 * initialises the library in the background.
 */
#include "qt/common/fonts.h"

#include <fontconfig/fontconfig.h>

#include <cstring>
#include <thread>

namespace vorl {

std::optional<std::string> boldFontFile(const char* family) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  std::optional<std::string> file;
  FcChar8* matchedFamily = nullptr;
  FcChar8* matchedFile = nullptr;
  int weight = 0;
  // If "Arial" is missing, the match may be some other family; the name comparison then fails and
  // the result stays empty.
  if (match && FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
      FcPatternGetString(match, FC_FILE, 0, &matchedFile) == FcResultMatch &&
      FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch &&
      strcasecmp(reinterpret_cast<const char*>(matchedFamily), family) == 0 && weight >= FC_WEIGHT_BOLD)
    file = reinterpret_cast<const char*>(matchedFile);
  // The matched strings belong to match, so file has taken its copy before this.
  if (match) FcPatternDestroy(match);
  return file;
}

std::optional<std::string> dialogFontFile() {
  for (const char* family : {"Liberation Sans", "Arial"})
    if (auto file = boldFontFile(family)) return file;
  return std::nullopt;
}

void warmUpFonts() {
  std::thread([] { FcInit(); }).detach();
}

}  // namespace vorl
