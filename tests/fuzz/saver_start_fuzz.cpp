// Fuzz target: the saver start over a settings file of arbitrary bytes.
//
// Whatever the file holds, the start must not crash or throw while the file can be written, and
// it must leave a file that the next start accepts as it is: no second fallback, nothing
// changed. Bytes outside the mode and picture records are never touched.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/saver_session.h"
#include "tests/core/fake_saver_view.h"
#include "tests/core/fixed_clock.h"
#include "tests/core/scripted_random.h"

namespace {

using Bytes = std::vector<unsigned char>;

const std::filesystem::path& settingsPath() {
  static const std::filesystem::path path = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "vorl-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return std::filesystem::path(pattern) / "VORL.INI";
  }();
  return path;
}

Bytes ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// Checks that fail abort, so that both libFuzzer and the replay driver report the input.
void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "saver start fuzz: %s\n", what);
  std::abort();
}

// The displays the start leaves shown, by their names.
std::string Start(const std::filesystem::path& path) {
  vorl::SettingsFile settings(path);
  vorl::testing::FixedClock clock;
  vorl::testing::ScriptedRandom random{{}};
  vorl::testing::FakeSaverView view;
  vorl::SaverSession session(view, settings, clock, random, view.end());
  session.setScreens({{0, 0, 1280, 800}}, 0, 1);
  session.start();
  // No picture path is readable, so every custom picture but the empty one fails.
  for (std::size_t i = 0; i < view.loads.size(); ++i)
    session.pictureLoaded(view.loads[i].request, {{}, "no such file"});
  if (!view.ended.empty()) {
    std::fprintf(stderr, "saver start fuzz: %s\n", view.ended.c_str());
    std::abort();
  }
  std::string shown;
  for (const vorl::DisplayKind kind : session.shownDisplays()) shown += std::string(kind->name) + " ";
  return shown;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path& path = settingsPath();
  WriteAll(path, data, size);
  const Bytes before(data, data + size);

  const std::string shown = Start(path);
  const Bytes after = ReadAll(path);
  if (after != before) {
    // A fallback: the defaults went into records 3 and 4, and the clock is shown.
    Require(shown == "analogClock ", "the file changed but the clock is not shown alone");
    Require(after.size() == std::max<std::size_t>(size, 200), "the file grew to other than 200 bytes");
    for (std::size_t i = 0; i < after.size(); ++i)
      if (i < 100 || i >= 200)
        Require(i >= size ? after[i] == 0 : after[i] == before[i], "a byte outside records 3 and 4 changed");
  }

  const std::string again = Start(path);
  Require(ReadAll(path) == after, "the next start changed the file again");
  Require(again == shown, "the next start shows something else");
  return 0;
}
