// Where the setup dialog's open-file dialog starts, and what a choice and a cancel leave.
#include "core/open_file_dialog.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "core/utf8_path.h"
#include "tests/core/scripted_chooser.h"
#include "tests/core/temp_folder.h"

namespace vorl {
namespace {

// The folder pictures exists on disk but no test puts a file in it, so a start folder has to be
// found from the folder alone, whether or not the named file is there.
class OpenFileRequestTest : public ::testing::Test {
 protected:
  OpenFileRequestTest() { std::filesystem::create_directory(folder_.path() / "pictures"); }

  // A path in the test's folder, as the path box holds it.
  std::string text(const std::filesystem::path& relative) const { return utf8FromPath(folder_.path() / relative); }
  std::string pictures() const { return text("pictures"); }

  testing::TempFolder folder_;
};

TEST_F(OpenFileRequestTest, StartsInThePathsFolderWithItsNameFilledIn) {
  EXPECT_EQ(openFileRequest(text("pictures/sun.bmp"), ""), (OpenFileRequest{pictures(), "sun.bmp"}));
  EXPECT_EQ(openFileRequest(text("pictures/sun.bmp"), text("chosen.bmp")), (OpenFileRequest{pictures(), "sun.bmp"}))
      << "the path box comes before the file chosen last";
}

// Each candidate counts only if its folder exists. The path box is tried first, then the file
// chosen last. When both fail, the request stays empty and the system picks the place.
TEST_F(OpenFileRequestTest, AFolderThatDoesNotExistGivesWayToTheFileChosenLastThenToTheSystem) {
  EXPECT_EQ(openFileRequest(text("gone/sun.bmp"), text("pictures/moon.bmp")),
            (OpenFileRequest{pictures(), "moon.bmp"}));
  EXPECT_EQ(openFileRequest("", text("pictures/moon.bmp")), (OpenFileRequest{pictures(), "moon.bmp"}));
  EXPECT_EQ(openFileRequest(text("gone/sun.bmp"), text("gone/moon.bmp")), OpenFileRequest{});
  EXPECT_EQ(openFileRequest("", ""), OpenFileRequest{});
}

// The trailing slash leaves no name after the folder, so the name field has to stay empty.
TEST_F(OpenFileRequestTest, APathThatIsAFolderStartsInItWithNothingFilledIn) {
  EXPECT_EQ(openFileRequest(text("pictures/"), ""), (OpenFileRequest{pictures(), ""}));
}

TEST_F(OpenFileRequestTest, ARelativePathIsTakenFromTheCurrentFolder) {
  // The current folder belongs to the whole process, so it is put back before the checks and later
  // tests start from the usual place.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder_.path() / "pictures");
  const OpenFileRequest request = openFileRequest("Myfile.bmp", "");
  std::filesystem::current_path(before);
  // Equivalence is asked of the file system because the current folder may come back spelled
  // differently, for example with links resolved.
  EXPECT_TRUE(std::filesystem::equivalent(pathFromUtf8(request.folder), folder_.path() / "pictures"));
  EXPECT_EQ(request.fileName, "Myfile.bmp");
}

TEST_F(OpenFileRequestTest, ACancelKeepsTheFileChosenLastWhichTheNextShowingStartsFrom) {
  // The chooser keeps references to both containers, so they are declared before the dialog and
  // outlive it.
  std::deque<std::optional<std::string>> answers{std::nullopt, text("pictures/moon.bmp"), std::nullopt};
  std::vector<OpenFileRequest> asked;
  OpenFileDialog dialog(std::make_unique<testing::ScriptedChooser>(answers, asked));
  dialog.showOpen("");
  EXPECT_EQ(dialog.fileName, "") << "nothing chosen yet";
  dialog.showOpen("");
  EXPECT_EQ(dialog.fileName, text("pictures/moon.bmp"));
  // The folder edited does not exist, so this showing starts from moon.bmp, the choice of the
  // second showing. The cancel that follows must leave that choice in place.
  dialog.showOpen("edited/by hand.bmp");
  EXPECT_EQ(dialog.fileName, text("pictures/moon.bmp"));
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[0], OpenFileRequest{});
  EXPECT_EQ(asked[2], (OpenFileRequest{pictures(), "moon.bmp"})) << "a folder that is not there gives way";
}

}  // namespace
}  // namespace vorl
