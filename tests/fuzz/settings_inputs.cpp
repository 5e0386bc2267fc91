// Settings files for the saver start fuzz target: mostly well-formed records with a few bytes
// changed, so that the runs reach every step of the saver start and not only the first length
// check.
#include <iterator>
#include <string>

#include "tests/core/settings_bytes.h"
#include "tests/fuzz/fuzz_inputs.h"

namespace vorl::fuzz {
namespace {

constexpr const char* kTexts[] = {"", "1", "2", "3", "4", "5", " 1", "1 ", "01", "   ", "x.bmp", "Myfile.bmp"};

Bytes Record(std::mt19937& random, const std::string& text) {
  Bytes record = testing::Record(text);
  // Now and then a stored length that does not match the text, up to past the record's end.
  if (random() % 8 == 0) record[0] = static_cast<std::uint8_t>(random() % 256);
  if (random() % 16 == 0) record[1] = static_cast<std::uint8_t>(random() % 256);
  return record;
}

}  // namespace

std::vector<Bytes> seeds() { return {}; }

Bytes generate(std::mt19937& random) {
  Bytes file;
  const int records = static_cast<int>(random() % 7);
  for (int n = 0; n < records; ++n) {
    Bytes record = Record(random, kTexts[random() % std::size(kTexts)]);
    file.insert(file.end(), record.begin(), record.end());
  }
  // Cut at any length, or run on past the last record.
  if (!file.empty() && random() % 3 == 0) file.resize(random() % (file.size() + 1));
  if (random() % 4 == 0) file.resize(file.size() + random() % 120, static_cast<std::uint8_t>(random()));
  const int flips = file.empty() ? 0 : static_cast<int>(random() % 4);
  for (int i = 0; i < flips; ++i) file[random() % file.size()] = static_cast<std::uint8_t>(random());
  return file;
}

}  // namespace vorl::fuzz
