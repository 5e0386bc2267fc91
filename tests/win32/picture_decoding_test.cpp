// The pictures the Windows front end decodes itself: the program's own from its bitmap resources, the user's through
// WIC (decodePicture).
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/failure.h"
#include "core/pictures.h"
#include "tests/core/reference_picture.h"
#include "tests/support/bmp_reader.h"
#include "tests/support/bmp_writer.h"
#include "win32/picture_decoding.h"
#include "win32/program_pictures.h"

namespace vorl {
namespace {

TEST(ProgramPictures, EachResourceHoldsItsAssetFilesPixels) {
  // Whatever depth the resource compiler kept, the pixels are those of the file in assets/, as
  // the core's rendering tests and the Linux build read them.
  for (const PictureAsset& asset : kPictureAssets) {
    const PixelImage picture = readProgramPicture(asset);
    const PixelImage file = testing::readBmpFile(std::string(VORL_ASSETS_DIR) + "/" + asset.file);
    EXPECT_EQ(picture.width, asset.size.width) << asset.file;
    EXPECT_EQ(picture.height, asset.size.height) << asset.file;
    EXPECT_TRUE(testing::SamePixels(picture, file)) << asset.file;
  }
}

class PictureDecodingTest : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string write(const std::string& name, const testing::BmpBytes& bytes) {
    std::filesystem::create_directories(folder_);
    const std::filesystem::path path = folder_ / name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return path.string();
  }

  std::filesystem::path folder_ = std::filesystem::temp_directory_path() / "vorl-picture-decoding";
};

TEST_F(PictureDecodingTest, KeepsTheFilesPixelsOfTheVisiblePartOnly) {
  const auto value = [](int x, int row) { return testing::gradient(x, row); };
  const std::string path = write("gradient.bmp", testing::bmp(6, 4, 24, testing::packRows(6, 4, 24, value)));
  const PixelImage picture = decodePicture(path, {4, 3});
  ASSERT_EQ(picture.width, 4);
  ASSERT_EQ(picture.height, 3);
  // Rows are stored from the bottom: the top row is the file's last.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(picture.at(x, y), pixelOf(rgbOf(value(x, 3 - y)))) << x << ", " << y;
}

TEST_F(PictureDecodingTest, AFileThatIsNoPictureOrNoFileFailsNamingIt) {
  const std::string text = write("words.bmp", {'n', 'o', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'});
  for (const std::string& path : {text, folder_.string(), (folder_ / "missing.bmp").string()}) {
    try {
      decodePicture(path, {10, 10});
      ADD_FAILURE() << path << " loaded";
    } catch (const Failure& failure) {
      EXPECT_NE(std::string(failure.what()).find(path), std::string::npos) << failure.what();
    }
  }
}

}  // namespace
}  // namespace vorl
