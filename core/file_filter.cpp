/*
 * Reads a filter text into entries and writes an entry back as a dialog's name filter. parseFilter
 * splits twice, first into fields at '|' and then each pattern field at ';', while nameFilterText
 * joins the patterns with blanks behind the cleaned description.
 */
#include "core/file_filter.h"

namespace vorl {
namespace {

constexpr char kEntrySeparator = '|';
constexpr char kPatternSeparator = ';';
constexpr std::string_view kEveryFileWithDot = "*.*";
constexpr std::string_view kEveryFile = "*";

// Empty parts are kept, so that descriptions and patterns stay paired by position: "a||b" gives
// "a", "" and "b". An empty text gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The description without a trailing "(...)" group and the blanks before it.
std::string_view WithoutPatternList(std::string_view description) {
  const std::string_view trimmed = Trimmed(description);
  if (trimmed.empty() || trimmed.back() != ')') return trimmed;
  // The last '(' is taken, so "Pictures (old) (*.bmp)" keeps "Pictures (old)".
  const std::size_t open = trimmed.rfind('(');
  if (open == std::string_view::npos) return trimmed;
  return Trimmed(trimmed.substr(0, open));
}

}  // namespace

std::vector<FileFilter> parseFilter(std::string_view filter) {
  std::vector<FileFilter> entries;
  if (filter.empty()) return entries;
  const std::vector<std::string> fields = Split(filter, kEntrySeparator);
  // Fields go in pairs: "A|*.a|B" has three, so i = 2 fails the test and B is dropped.
  for (std::size_t i = 0; i + 1 < fields.size(); i += 2) {
    FileFilter entry{fields[i], {}};
    for (const std::string& pattern : Split(fields[i + 1], kPatternSeparator)) {
      const std::string_view trimmed = Trimmed(pattern);
      // Blank patterns, as from "*.a;;*.b", are skipped; an entry may end up with none.
      if (!trimmed.empty()) entry.patterns.emplace_back(trimmed);
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::string nameFilterText(const FileFilter& entry) {
  std::vector<std::string_view> patterns(entry.patterns.begin(), entry.patterns.end());
  // An entry without patterns is written with "*", so the brackets are never empty.
  if (patterns.empty()) patterns.push_back(kEveryFile);
  std::string text(WithoutPatternList(entry.description));
  text += " (";
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    if (i > 0) text += ' ';
    text += patterns[i] == kEveryFileWithDot ? kEveryFile : patterns[i];
  }
  text += ')';
  return text;
}

}  // namespace vorl
