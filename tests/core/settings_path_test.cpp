/*
 * Checks where the settings file lies: an absolute XDG folder is taken as it stands, while a null,
 * empty or relative one gives way to .config under the home folder.
 */
#include "core/settings_path.h"

#include <gtest/gtest.h>

namespace vorl {
namespace {

struct PathCase {
  const char* name;
  const char* xdg;
  const char* home;
  const char* expected;
};

// GoogleTest finds this by the type's namespace, so it must stay beside PathCase; a failure then
// shows the case's name.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class SettingsPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(SettingsPathTest, FollowsTheXdgRule) {
  // generic_string writes each separator as "/", so one expected text serves whatever the platform
  // prefers.
  EXPECT_EQ((xdgConfigFolder(GetParam().xdg, GetParam().home) / kSettingsFileName).generic_string(),
            GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rule, SettingsPathTest,
                         ::testing::Values(PathCase{"absolute", "/home/ann/cfg", "/home/ann", "/home/ann/cfg/VORL.INI"},
                                           PathCase{"unset", nullptr, "/home/ann", "/home/ann/.config/VORL.INI"},
                                           PathCase{"empty", "", "/home/ann", "/home/ann/.config/VORL.INI"},
                                           PathCase{"relative", "cfg", "/home/ann", "/home/ann/.config/VORL.INI"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AppDataFolderTest, IsTheProgramsFolderUnderAppData) {
  EXPECT_EQ(appDataFolder("/users/ann/AppData/Roaming"), std::filesystem::path("/users/ann/AppData/Roaming/Vorl"));
}

}  // namespace
}  // namespace vorl
