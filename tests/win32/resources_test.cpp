// Reads the built vorl.scr as Windows' shell does: its version details, its icon and the name the
// screen-saver settings list it by. Run as `resources_test PATH_OF_SCR VERSION`.
#include <windows.h>

#include <shellapi.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "win32/resource_ids.h"

namespace vorl {
namespace {

// The program under test and the version project(VERSION) gives it, from the command line.
struct Arguments {
  std::wstring program;
  std::string version;
};
Arguments& arguments() {
  static Arguments given;
  return given;
}

// The version as the four numbers of the fixed details: 1.0 is 1.0.0.0.
std::array<WORD, 4> versionNumbers(const std::string& text) {
  std::array<WORD, 4> numbers{};
  std::istringstream parts(text);
  std::string part;
  for (std::size_t i = 0; i < numbers.size() && std::getline(parts, part, '.'); ++i)
    numbers[i] = static_cast<WORD>(std::stoi(part));
  return numbers;
}

std::wstring widened(const std::string& text) { return {text.begin(), text.end()}; }

// The version resource of the program, as the Details tab of its Properties reads it.
class VersionDetails : public ::testing::Test {
 protected:
  void SetUp() override {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(arguments().program.c_str(), &ignored);
    ASSERT_GT(size, 0u) << "the program carries version details";
    block_.resize(size);
    ASSERT_TRUE(GetFileVersionInfoW(arguments().program.c_str(), 0, size, block_.data()));
  }

  // The text of `name` in the first language the details list; empty when it is missing.
  std::wstring text(const wchar_t* name) {
    struct Translation {
      WORD language, codePage;
    };
    Translation* translations = nullptr;
    UINT bytes = 0;
    if (!VerQueryValueW(block_.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translations),
                        &bytes) ||
        bytes < sizeof(Translation))
      return {};
    wchar_t key[96];
    std::swprintf(key, std::size(key), L"\\StringFileInfo\\%04x%04x\\%ls", translations->language,
                  translations->codePage, name);
    wchar_t* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block_.data(), key, reinterpret_cast<void**>(&value), &length) || !value) return {};
    return value;
  }

  std::vector<unsigned char> block_;
};

TEST_F(VersionDetails, NumbersAreTheProjectVersion) {
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT bytes = 0;
  ASSERT_TRUE(VerQueryValueW(block_.data(), L"\\", reinterpret_cast<void**>(&fixed), &bytes));
  ASSERT_GE(bytes, sizeof(VS_FIXEDFILEINFO));
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  const std::array<WORD, 4> v = versionNumbers(arguments().version);
  EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(v[1], v[0]));
  EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(v[3], v[2]));
  EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(v[1], v[0]));
  EXPECT_EQ(fixed->dwProductVersionLS, MAKELONG(v[3], v[2]));
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
  EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS_NT_WINDOWS32));
}

TEST_F(VersionDetails, TextsNameTheProductItsMakersAndItsVersion) {
  const std::wstring version = widened(arguments().version);
  const struct {
    const wchar_t* name;
    std::wstring expected;
  } rows[] = {
      {L"ProductName", L"Vorl"},
      {L"FileDescription", L"Vorl Screen Saver"},
      {L"FileVersion", version},
      {L"ProductVersion", version},
      {L"CompanyName", L"Vorl maintainers"},
      {L"LegalCopyright", L"Copyright (c) 2026 Vorl maintainers"},
      {L"InternalName", L"vorl"},
      {L"OriginalFilename", L"vorl.scr"},
  };
  for (const auto& row : rows) EXPECT_EQ(text(row.name), row.expected) << "the details' " << row.name;
}

// The program opened as a file of resources, as the shell opens it: never run.
class ProgramResources : public ::testing::Test {
 protected:
  void SetUp() override {
    module_ = LoadLibraryExW(arguments().program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module_, nullptr) << "the program opens as a resource file";
  }
  void TearDown() override {
    if (module_) FreeLibrary(module_);
  }

  HMODULE module_ = nullptr;
};

TEST_F(ProgramResources, StringOneIsTheNameTheSettingsListShows) {
  wchar_t name[64] = {};
  ASSERT_GT(LoadStringW(module_, VORL_DISPLAY_NAME, name, static_cast<int>(std::size(name))), 0);
  EXPECT_STREQ(name, L"Vorl");
}

// The group icon resource as it is stored: a header, then an entry for each picture, which names
// the separate icon resource that holds the picture's bytes.
#pragma pack(push, 2)
struct IconGroupHeader {
  WORD reserved, type, count;
};
struct IconGroupEntry {
  BYTE width, height, colourCount, reserved;
  WORD planes, bitCount;
  DWORD bytes;
  WORD id;
};
#pragma pack(pop)

// A resource's bytes; empty when the module has no such resource.
std::vector<unsigned char> resourceBytes(HMODULE module, const wchar_t* type, const wchar_t* name) {
  const HRSRC found = FindResourceW(module, name, type);
  if (!found) return {};
  const HGLOBAL loaded = LoadResource(module, found);
  const auto* data = static_cast<const unsigned char*>(LockResource(loaded));
  if (!data) return {};
  return {data, data + SizeofResource(module, found)};
}

// The entries of the icon group that Explorer shows: the first one the module lists.
std::vector<IconGroupEntry> firstIconGroup(HMODULE module, WORD& id) {
  id = 0;
  EnumResourceNamesW(
      module, RT_GROUP_ICON,
      [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR first) -> BOOL {
        *reinterpret_cast<WORD*>(first) = IS_INTRESOURCE(name) ? LOWORD(reinterpret_cast<ULONG_PTR>(name)) : 0xFFFF;
        return FALSE;  // the first is enough
      },
      reinterpret_cast<LONG_PTR>(&id));
  if (id == 0) return {};
  const std::vector<unsigned char> group = resourceBytes(module, RT_GROUP_ICON, MAKEINTRESOURCEW(id));
  if (group.size() < sizeof(IconGroupHeader)) return {};
  const auto* header = reinterpret_cast<const IconGroupHeader*>(group.data());
  if (header->type != 1 || group.size() < sizeof(IconGroupHeader) + header->count * sizeof(IconGroupEntry)) return {};
  const auto* entries = reinterpret_cast<const IconGroupEntry*>(group.data() + sizeof(IconGroupHeader));
  return {entries, entries + header->count};
}

int side(const IconGroupEntry& entry) { return entry.width == 0 ? 256 : entry.width; }

TEST_F(ProgramResources, FirstIconHoldsTheSizesWindowsShows) {
  WORD id = 0;
  const std::vector<IconGroupEntry> entries = firstIconGroup(module_, id);
  EXPECT_EQ(id, VORL_ICON) << "the program's icon comes first";
  std::set<int> sides;
  for (const IconGroupEntry& entry : entries) {
    sides.insert(side(entry));
    EXPECT_EQ(entry.width, entry.height) << "square";
    EXPECT_EQ(entry.bitCount, 32) << side(entry) << " pixels in colour with alpha";
    const std::vector<unsigned char> picture = resourceBytes(module_, RT_ICON, MAKEINTRESOURCEW(entry.id));
    EXPECT_EQ(picture.size(), entry.bytes) << "the " << side(entry) << "-pixel picture is stored whole";
    if (side(entry) == 256 && picture.size() >= 8) {
      EXPECT_EQ(std::string(picture.begin(), picture.begin() + 8), "\x89PNG\r\n\x1a\n") << "the largest as PNG";
    }
  }
  EXPECT_EQ(sides, (std::set<int>{16, 20, 24, 32, 40, 48, 64, 256}));
}

TEST(ShellIcon, ExtractIconExFindsTheIconAtTheSystemSizes) {
  const wchar_t* program = arguments().program.c_str();
  EXPECT_GE(ExtractIconExW(program, -1, nullptr, nullptr, 0), 1u);
  HICON large = nullptr, small = nullptr;
  ExtractIconExW(program, 0, &large, &small, 1);
  ASSERT_NE(large, nullptr);
  ASSERT_NE(small, nullptr);
  for (const auto& [icon, expected] :
       {std::pair{large, GetSystemMetrics(SM_CXICON)}, std::pair{small, GetSystemMetrics(SM_CXSMICON)}}) {
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP colour{};
    GetObjectW(info.hbmColor, sizeof colour, &colour);
    EXPECT_EQ(colour.bmWidth, expected);
    EXPECT_EQ(colour.bmHeight, expected);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
  }
}

// One picture of the icon drawn by Windows over a blue background, read back pixel by pixel.
class DrawnIcon {
 public:
  static constexpr COLORREF kBackground = RGB(0x30, 0x70, 0xC0);

  DrawnIcon(HICON icon, int side) : side_(side) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), side, -side, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&pixels_), nullptr, 0);
    old_ = SelectObject(dc_, bitmap_);
    const HBRUSH background = CreateSolidBrush(kBackground);
    const RECT all{0, 0, side, side};
    FillRect(dc_, &all, background);
    DeleteObject(background);
    drawn_ = DrawIconEx(dc_, 0, 0, icon, side, side, 0, nullptr, DI_NORMAL);
    GdiFlush();
  }
  ~DrawnIcon() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  DrawnIcon(const DrawnIcon&) = delete;
  DrawnIcon& operator=(const DrawnIcon&) = delete;

  bool drawn() const { return drawn_; }
  // The pixel under a point in the icon's own units, 256 to a side.
  COLORREF at(double x, double y) const {
    const int px = static_cast<int>(x * side_ / 256), py = static_cast<int>(y * side_ / 256);
    const DWORD bgra = pixels_[py * side_ + px];
    return RGB((bgra >> 16) & 0xFF, (bgra >> 8) & 0xFF, bgra & 0xFF);
  }

 private:
  int side_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
  DWORD* pixels_ = nullptr;
  bool drawn_ = false;
};

bool within(COLORREF c, int r, int g, int b, int tolerance) {
  return std::abs(GetRValue(c) - r) <= tolerance && std::abs(GetGValue(c) - g) <= tolerance &&
         std::abs(GetBValue(c) - b) <= tolerance;
}

// The face shows 10:08:36; a point on the hour hand and its mirror image across the face's
// middle tell an upside-down picture from the right one, and the corner tells whether the
// transparent part lets the background through.
TEST_F(ProgramResources, PicturesDrawAsTheClockFace) {
  WORD id = 0;
  const std::vector<IconGroupEntry> entries = firstIconGroup(module_, id);
  ASSERT_FALSE(entries.empty());
  const double hour = (10 + 8 / 60.0) * 30 * std::numbers::pi / 180;
  const double handX = 128 + 36 * std::sin(hour), handY = 128 - 36 * std::cos(hour);
  for (const IconGroupEntry& entry : entries) {
    if (side(entry) < 48) continue;  // too few pixels for a hand to keep its colour
    SCOPED_TRACE(std::to_string(side(entry)) + " pixels");
    std::vector<unsigned char> picture = resourceBytes(module_, RT_ICON, MAKEINTRESOURCEW(entry.id));
    ASSERT_FALSE(picture.empty());
    const HICON icon = CreateIconFromResourceEx(picture.data(), static_cast<DWORD>(picture.size()), TRUE, 0x00030000,
                                                side(entry), side(entry), LR_DEFAULTCOLOR);
    ASSERT_NE(icon, nullptr) << "Windows reads the picture";
    {
      const DrawnIcon drawn(icon, side(entry));
      ASSERT_TRUE(drawn.drawn());
      EXPECT_EQ(drawn.at(4, 4), DrawnIcon::kBackground) << "a corner shows the background";
      EXPECT_TRUE(within(drawn.at(128, 64), 192, 192, 192, 24)) << "the light grey dial below 12";
      EXPECT_TRUE(within(drawn.at(handX, handY), 0, 0, 0, 64)) << "the hour hand towards 10";
      EXPECT_TRUE(within(drawn.at(handX, 256 - handY), 192, 192, 192, 24)) << "nothing towards 8";
    }
    DestroyIcon(icon);
  }
}

}  // namespace
}  // namespace vorl

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: resources_test PATH_OF_SCR VERSION\n");
    return 2;
  }
  // The shell's calls want a full path, as Explorer passes them.
  const std::wstring given = vorl::widened(argv[1]);
  wchar_t full[MAX_PATH];
  const DWORD length = GetFullPathNameW(given.c_str(), MAX_PATH, full, nullptr);
  vorl::arguments().program = length > 0 && length < MAX_PATH ? std::wstring(full, length) : given;
  vorl::arguments().version = argv[2];
  return RUN_ALL_TESTS();
}
