// Runs the fuzz target without libFuzzer, for compilers that have none: first every file named
// on the command line, then `--generated N` settings files made from a fixed seed. The files are
// mostly well-formed records with a few bytes changed, so that the runs reach every step of the
// saver start and not only the first length check.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "tests/core/settings_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t kSeed = 20261220;
constexpr const char* kTexts[] = {"", "1", "2", "3", "4", "5", " 1", "1 ", "01", "   ", "x.bmp", "Myfile.bmp"};

Bytes Record(std::mt19937& random, const std::string& text) {
  Bytes record = vorl::testing::Record(text);
  // Now and then a stored length that does not match the text, up to past the record's end.
  if (random() % 8 == 0) record[0] = static_cast<std::uint8_t>(random() % 256);
  if (random() % 16 == 0) record[1] = static_cast<std::uint8_t>(random() % 256);
  return record;
}

Bytes Generate(std::mt19937& random) {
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

Bytes ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "fuzz driver: cannot read %s\n", path);
    std::exit(2);
  }
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

int main(int argc, char** argv) {
  long generated = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--generated") == 0 && i + 1 < argc) {
      generated = std::strtol(argv[++i], nullptr, 10);
      continue;
    }
    const Bytes input = ReadFile(argv[i]);
    LLVMFuzzerTestOneInput(input.data(), input.size());
  }
  std::mt19937 random(kSeed);
  for (long n = 0; n < generated; ++n) {
    const Bytes input = Generate(random);
    LLVMFuzzerTestOneInput(input.data(), input.size());
  }
  std::printf("fuzz driver: %ld generated inputs passed\n", generated);
  return 0;
}
