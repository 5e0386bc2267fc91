// Runs a fuzz target without libFuzzer, for compilers that have none: first every file named
// on the command line, then with `--seeds` the target's starting inputs, then `--generated N`
// inputs made from a fixed seed. `--write-seeds FOLDER` only writes the starting inputs there,
// as a corpus for libFuzzer.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/fuzz/fuzz_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using vorl::fuzz::Bytes;

constexpr std::uint32_t kSeed = 20261220;

Bytes ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "fuzz driver: cannot read %s\n", path);
    std::exit(2);
  }
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

int WriteSeeds(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  int n = 0;
  for (const Bytes& seed : vorl::fuzz::seeds()) {
    std::ofstream out(folder / ("seed-" + std::to_string(n++)), std::ios::binary);
    out.write(reinterpret_cast<const char*>(seed.data()), static_cast<std::streamsize>(seed.size()));
  }
  std::printf("fuzz driver: %d seeds written to %s\n", n, folder.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  long generated = 0;
  bool withSeeds = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--write-seeds") == 0 && i + 1 < argc) return WriteSeeds(argv[i + 1]);
    if (std::strcmp(argv[i], "--seeds") == 0) {
      withSeeds = true;
      continue;
    }
    if (std::strcmp(argv[i], "--generated") == 0 && i + 1 < argc) {
      generated = std::strtol(argv[++i], nullptr, 10);
      continue;
    }
    const Bytes input = ReadFile(argv[i]);
    LLVMFuzzerTestOneInput(input.data(), input.size());
  }
  if (withSeeds)
    for (const Bytes& seed : vorl::fuzz::seeds()) LLVMFuzzerTestOneInput(seed.data(), seed.size());
  std::mt19937 random(kSeed);
  for (long n = 0; n < generated; ++n) {
    const Bytes input = vorl::fuzz::generate(random);
    LLVMFuzzerTestOneInput(input.data(), input.size());
  }
  std::printf("fuzz driver: %ld generated inputs passed\n", generated);
  return 0;
}
