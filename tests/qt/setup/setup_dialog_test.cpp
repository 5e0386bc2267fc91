// The setup dialog under the offscreen platform: its layout, its icon, what Load shows, browsing,
// and what "Exit" and the other ways of closing write.
#include "qt/setup/setup_dialog.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QSpinBox>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include "core/displays/analog_clock.h"
#include "core/displays/custom_picture.h"
#include "core/displays/lips_clock.h"
#include "core/displays/logo.h"
#include "qt/setup/preview_surface.h"
#include "tests/core/scripted_chooser.h"
#include "tests/core/settings_bytes.h"
#include "tests/qt/setup/qt_printing.h"

namespace vorl {
namespace {

using testing::Bytes;
using testing::ReadBytes;
using testing::SettingsAround;
using testing::WriteBytes;

// Each test gets a folder, a settings file and an autostart entry of its own. A test first writes
// the files it needs, then calls Open(), then drives the controls and reads the files back. The
// dialog is destroyed before the members its callbacks and its chooser use, because widget is
// declared after them.
class SetupDialogTest : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return folder.path() / "VORL.INI"; }
  std::filesystem::path watchEntry() const { return folder.path() / "autostart" / kWatchAutostartFileName; }

  // Builds and shows the dialog over the files as they are now, so they must be written
  // beforehand. The tests go on through setup; to open a second time, reset widget first.
  vorl::SetupDialog& Open() {
    widget = showSetupDialog(
        settings, [this] { ++ends; }, std::make_unique<testing::ScriptedChooser>(answers, requests),
        WatchLink{watchEntry(), "/usr/bin/vorl",
                  [this](const WatchChoice& choice, const std::filesystem::path& program) {
                    // Kept in the order told, so that a test sees both what was told and how
                    // often.
                    told.push_back(choice);
                    EXPECT_EQ(program, "/usr/bin/vorl");
                  }});
    setup = dynamic_cast<vorl::SetupDialog*>(widget.get());
    EXPECT_NE(setup, nullptr);
    // Clicks, focus and geometry are checked on a window that is really on the screen.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(setup));
    return *setup;
  }

  // Looks the control up by object name and type among all descendants. A miss fails the test
  // without stopping it, so a caller that goes on to use the result has to check it.
  template <typename Control>
  Control* Find(const char* name) {
    auto* control = setup->findChild<Control*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }

  // The options' selection as four flags, analogOption first.
  std::vector<bool> Selection() {
    // The order is that of the stored codes: code "2", the lips, is the second flag, and code "4",
    // the custom picture, the last.
    return {setup->option(&kAnalogClockRow)->isChecked(), setup->option(&kLipsClockRow)->isChecked(),
            setup->option(&kLogoRow)->isChecked(), setup->option(&kCustomPictureRow)->isChecked()};
  }

  // Empties the box first, since typed keys add to what is there, then sends the text key by key
  // as a user would.
  void TypePath(const QString& text) {
    setup->pathBox->clear();
    QTest::keyClicks(setup->pathBox, text);
  }

  testing::TempFolder folder;
  // Takes its path from file(), and therefore has to be declared after folder.
  SettingsFile settings{file()};
  // What each browse returns, front first; nullopt is a cancel. Tests fill it after Open(), so the
  // chooser has to read this very queue and not an early copy.
  std::deque<std::optional<std::string>> answers;
  // One entry for each browse, in order: where the file dialog was asked to start.
  std::vector<OpenFileRequest> requests;
  // How often the dialog reported that it is over; a refused "Exit" must leave it at 0.
  int ends = 0;
  std::vector<WatchChoice> told;  // what the session's watcher was told
  // Owns the dialog, which therefore still exists after it is closed, and tests may go on reading
  // its controls.
  std::unique_ptr<QWidget> widget;
  // The same dialog as widget, not owned. After widget.reset() it points nowhere valid until
  // Open() sets it again.
  vorl::SetupDialog* setup = nullptr;
};

// Layout

struct ControlCase {
  const char* name;
  // Left, top, width and height within the window. Parts may lie outside it: the lips preview
  // starts 27 rows above the top, and 111 + 312 = 423 passes the window's width of 386.
  QRect pixels;
  const char* caption;  // nullptr: a control without a caption
  // 0 for the previews, whose font is not checked.
  int fontPixels;
};

TEST_F(SetupDialogTest, ControlsStandWhereTheWindowDesignPutsThem) {
  Open();
  EXPECT_EQ(setup->objectName(), "setupDialog");
  EXPECT_EQ(setup->windowTitle(), "Screen Saver Setup");
  EXPECT_EQ(setup->size(), QSize(386, 505));
  const ControlCase cases[] = {
      {"customOption", {20, 409, 135, 17}, "Custom BMP Logo", 12},
      {"pathBox", {97, 437, 242, 22}, nullptr, 12},
      {"logoPreview", {17, 204, 369, 180}, nullptr, 0},
      {"logoOption", {21, 384, 130, 17}, "Vantrel Logo", 12},
      {"lipsOption", {199, 176, 92, 17}, "Lips Clock", 12},
      {"analogOption", {17, 177, 105, 17}, "Analog Clock", 12},
      {"facePreview", {-6, 1, 174, 166}, nullptr, 0},
      {"lipsPreview", {111, -27, 312, 201}, nullptr, 0},
      {"browseButton", {346, 444, 29, 15}, "...   ", 12},
      {"pathLabel", {21, 439, 83, 20}, "Full File Path", 12},
      {"exitButton", {307, 396, 69, 27}, "Exit", 11},
      {"watchCheck", {20, 470, 92, 20}, "Start after", 12},
      {"watchMinutes", {114, 469, 43, 22}, nullptr, 12},
      {"watchLabel", {163, 472, 188, 20}, "minutes without input", 12},
  };
  for (const ControlCase& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget* control = Find<QWidget>(c.name);
    // Find has already recorded the failure, and the remaining controls are still compared.
    if (!control) continue;
    EXPECT_EQ(control->geometry(), c.pixels);
    if (c.caption) {
      // Labels, buttons and check boxes share no base class with a text() method, but each has a
      // property of this name.
      EXPECT_EQ(control->property("text").toString(), QString::fromLatin1(c.caption));
    }
    if (c.fontPixels) {
      EXPECT_EQ(control->font().pixelSize(), c.fontPixels);
      EXPECT_TRUE(control->font().bold());
      // This is the family asked for, not the one the system found, so the check does not depend
      // on the fonts installed.
      EXPECT_EQ(control->font().family(), "Liberation Sans");
    }
  }
  EXPECT_EQ(setup->pathBox->text(), "");
}

TEST_F(SetupDialogTest, TheFirstRowOfTheDesignIsTopmost) {
  Open();
  // children() lists sibling widgets in stacking order, the lowest first. Helper objects and
  // unnamed widgets are passed over.
  QStringList backToFront;
  for (QObject* child : setup->children())
    if (child->isWidgetType() && !child->objectName().isEmpty()) backToFront << child->objectName();
  // Exactly the table of the layout test read backwards: its first row, customOption, comes last
  // here and so lies on top.
  EXPECT_EQ(backToFront,
            QStringList({"watchLabel", "watchMinutes", "watchCheck", "exitButton", "pathLabel", "browseButton", "lipsPreview", "facePreview", "analogOption",
                         "lipsOption", "logoOption", "logoPreview", "pathBox", "customOption"}));
  // Where two controls overlap, the upper one is what the pointer meets.
  EXPECT_EQ(setup->childAt(100, 445), setup->pathBox);                           // over the end of the label
  // Column 140 belongs to both previews: the face reaches column 167 and the lips begin at 111.
  EXPECT_EQ(setup->childAt(140, 60), setup->preview(&kAnalogClockRow));  // over the left of the lips preview
}

TEST_F(SetupDialogTest, WhiteCaptionsOnABlackWindow) {
  Open();
  EXPECT_EQ(setup->palette().color(QPalette::Window), QColor(Qt::black));
  // WindowText is the colour role that labels and radio buttons draw their captions with.
  for (QWidget* control : std::initializer_list<QWidget*>{
           setup->option(&kAnalogClockRow), setup->option(&kLipsClockRow),
           setup->option(&kLogoRow), setup->option(&kCustomPictureRow), setup->pathLabel})
    EXPECT_EQ(control->palette().color(QPalette::WindowText), QColor(Qt::white)) << control->objectName().toStdString();
  // The path box and the buttons keep the system's own colours.
  EXPECT_EQ(setup->pathBox->palette().color(QPalette::Text), QApplication::palette().color(QPalette::Text));
  EXPECT_EQ(setup->exitButton->palette().color(QPalette::ButtonText),
            QApplication::palette().color(QPalette::ButtonText));
}

// The window as shown, compared pixel by pixel with the picture each preview holds, placed at the
// preview's top-left and cut where the window or an upper control ends.
void ExpectShows(const QImage& window, const QImage& picture, QPoint at, QRect visible) {
  // Ends only this helper; the calling test continues with its next picture.
  ASSERT_FALSE(picture.isNull());
  // Both images are brought to the same format without transparency, so that equal colours give
  // equal pixel values.
  const QImage expected = picture.convertToFormat(QImage::Format_RGB32);
  // Mismatches are counted, so a shifted picture gives one failure and not thousands.
  int wrong = 0;
  // The edges of a QRect are inclusive. For the face at (-6, 1), window pixel (0, 1) is compared
  // with picture pixel (6, 0), the first column that is not cut off.
  for (int y = visible.top(); y <= visible.bottom(); ++y)
    for (int x = visible.left(); x <= visible.right(); ++x)
      if (window.pixel(x, y) != expected.pixel(x - at.x(), y - at.y())) ++wrong;
  EXPECT_EQ(wrong, 0) << "pixels that differ from the picture";
}

TEST_F(SetupDialogTest, PreviewsShowTheSaversPicturesCutAtTheWindowEdges) {
  Open();
  // grab() draws the window with its children into an image, so nothing else on the screen can get
  // into it.
  const QImage window = setup->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // One image pixel for each window pixel: the coordinates below hold only on a display that is
  // not scaled.
  ASSERT_EQ(window.size(), QSize(386, 505));
  // The face is taken from its own preview, so for it only the place and the cut are tested. The
  // lips and the logo are compared with the program's resources.
  const QImage face = setup->preview(&kAnalogClockRow)->picture();
  const QImage lips(QStringLiteral(":/lips.bmp"));
  const QImage logo(QStringLiteral(":/logo0.bmp"));
  ASSERT_EQ(lips.size(), QSize(320, 200));
  // The visible areas below follow from these sizes: of the 200 rows of the lips, 27 lie above the
  // window, which leaves 173.
  ASSERT_EQ(logo.size(), QSize(352, 175));
  // The face, 6 pixels of it left of the window.
  ExpectShows(window, face, {-6, 1}, QRect(0, 1, 168, 166));
  // The lips right of the face, their top 27 rows above the window, cut at its right edge.
  ExpectShows(window, lips, {111, -27}, QRect(168, 0, 218, 173));
  // The logo is shown whole and ends at row 378, while its preview goes on to row 383; row 381 is
  // therefore surface without picture.
  ExpectShows(window, logo, {17, 204}, QRect(17, 204, 352, 175));
  // Below the logo frame its surface is black.
  EXPECT_EQ(window.pixel(200, 381), QColor(Qt::black).rgb());
}

// Window behaviour

struct FocusCase {
  std::string code;
  std::vector<std::string> tabs;  // where each Tab from "Exit" goes
};

class SetupFocusTest : public SetupDialogTest, public ::testing::WithParamInterface<FocusCase> {};

// The four options form one group with one place in the tab order: the selected option's.
TEST_P(SetupFocusTest, FocusStartsOnExitAndTabFollowsTheDesignsOrder) {
  // Written before Open(), because the stored code decides which option is selected and so which
  // one Tab reaches.
  WriteBytes(file(), SettingsAround(GetParam().code, ""));
  Open();
  setup->activateWindow();
  // Only an active window has a focus widget for the application, so without this wait the next
  // check could come too early.
  ASSERT_TRUE(QTest::qWaitForWindowActive(setup));
  ASSERT_EQ(QApplication::focusWidget(), setup->exitButton);
  std::vector<std::string> tabs;
  for (std::size_t i = 0; i < GetParam().tabs.size(); ++i) {
    // Each key goes to whichever control has the focus now, as the window system would send it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    tabs.push_back(QApplication::focusWidget()->objectName().toStdString());
  }
  EXPECT_EQ(tabs, GetParam().tabs);
}

// Five Tabs lead round to "Exit" again. The custom option has its stop after the path box, the
// clock and the logo have theirs before it.
INSTANTIATE_TEST_SUITE_P(SelectedOptions, SetupFocusTest,
                         ::testing::Values(FocusCase{"1", {"analogOption", "pathBox", "browseButton", "watchCheck", "exitButton"}},
                                           FocusCase{"3", {"logoOption", "pathBox", "browseButton", "watchCheck", "exitButton"}},
                                           FocusCase{"4", {"pathBox", "customOption", "browseButton", "watchCheck", "exitButton"}}),
                         [](const ::testing::TestParamInfo<FocusCase>& info) { return "Code" + info.param.code; });

// Of one size, told to the window manager as its smallest and largest, and a dialog: a tiling
// window manager floats it at that size.
TEST_F(SetupDialogTest, ADialogOfOneSizeCentredOnTheScreen) {
  Open();
  EXPECT_FALSE(setup->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(setup->windowType(), Qt::Dialog);
  EXPECT_EQ(setup->minimumSize(), QSize(386, 505));
  EXPECT_EQ(setup->maximumSize(), QSize(386, 505));
  const QRect screen = setup->screen()->geometry();
  const QRect outer = setup->frameGeometry();
  // Compares the margins on both sides, frame included. One pixel is allowed because an odd
  // remainder cannot be halved: a window 386 wide on a screen 801 wide leaves 415, which is 207
  // and 208.
  EXPECT_NEAR(outer.left() - screen.left(), screen.right() - outer.right(), 1);
  EXPECT_NEAR(outer.top() - screen.top(), screen.bottom() - outer.bottom(), 1);
  // Nothing in it moves or scales with the window.
  setup->resize(700, 700);
  // The resize is held to the maximum size checked above, and "Exit" stays where the layout puts
  // it.
  EXPECT_EQ(setup->exitButton->geometry(), QRect(307, 396, 69, 27));
}

// The icon themes the toolkit looks in, replaced for one test by a "hicolor" theme in a folder of
// the test's own, which holds a "vorl" icon of one colour, or no icon at all.
class IconThemeAround {
 public:
  // The theme settings belong to the whole process, so the old ones are saved before anything is
  // changed and put back by the destructor. Create the object before Open(), so that the dialog
  // looks its icon up in this theme.
  explicit IconThemeAround(std::optional<QColor> vorlColour)
      : searchPaths_(QIcon::themeSearchPaths()),
        fallbackPaths_(QIcon::fallbackSearchPaths()),
        themeName_(QIcon::themeName()) {
    const QDir themes(QString::fromStdString(folder_.path().string()));
    themes.mkpath("hicolor/48x48/apps");
    QFile index(themes.filePath("hicolor/index.theme"));
    EXPECT_TRUE(index.open(QIODevice::WriteOnly));
    // A folder counts as a theme only through its index.theme, which here names one directory of
    // icons of the fixed size 48.
    index.write("[Icon Theme]\nName=hicolor\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\nType=Fixed\n");
    // Closed so that the text is on disk before the toolkit reads the theme.
    index.close();
    if (vorlColour) {
      QImage icon(48, 48, QImage::Format_ARGB32);
      icon.fill(*vorlColour);
      EXPECT_TRUE(icon.save(themes.filePath("hicolor/48x48/apps/vorl.png")));
    }
    // Replaces the system's folders and does not add to them; a "vorl" icon installed on the
    // machine would otherwise decide the test.
    QIcon::setThemeSearchPaths({themes.path()});
    // The fallback folders are searched for icons that no theme has, and could bring in an
    // installed one as well.
    QIcon::setFallbackSearchPaths({});
    QIcon::setThemeName("hicolor");
  }
  ~IconThemeAround() {
    QIcon::setThemeSearchPaths(searchPaths_);
    QIcon::setFallbackSearchPaths(fallbackPaths_);
    QIcon::setThemeName(themeName_);
  }

 private:
  testing::TempFolder folder_;
  QStringList searchPaths_;
  QStringList fallbackPaths_;
  QString themeName_;
};

// Converted to a fixed format, as is PicturePixels, so that comparing two images compares their
// pixels and not how they are stored.
QImage IconPixels(const QIcon& icon, int size) {
  return icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage PicturePixels(const char* path) {
  return QImage(QString::fromLatin1(path)).convertToFormat(QImage::Format_ARGB32);
}

TEST_F(SetupDialogTest, WithoutAThemeIconTheWindowShowsTheProgramsOwnClock) {
  IconThemeAround themes(std::nullopt);
  Open();
  const QIcon icon = setup->windowIcon();
  ASSERT_FALSE(icon.isNull());
  // Both sizes built into the program, so that a large task bar entry is not a scaled-up 48.
  EXPECT_TRUE(IconPixels(icon, 48) == PicturePixels(":/icon48.png"));
  EXPECT_TRUE(IconPixels(icon, 256) == PicturePixels(":/icon256.png"));
}

TEST_F(SetupDialogTest, TheIconThemesVorlIconComesBeforeTheBuiltInClock) {
  IconThemeAround themes(QColor(0, 128, 0));
  Open();
  QImage green(48, 48, QImage::Format_ARGB32);
  green.fill(QColor(0, 128, 0));
  // Compared at 48 only, the one size the test's theme holds.
  EXPECT_TRUE(IconPixels(setup->windowIcon(), 48) == green);
}

// Load

struct LoadCase {
  // Becomes part of the test's name, so it has to be unique and made of letters and digits.
  const char* name;
  std::string code;
  std::vector<bool> selection;
};

class SetupLoadTest : public SetupDialogTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(SetupLoadTest, ShowsTheStoredChoice) {
  // \xE9 is the accented e as one Latin-1 byte, as the file stores it; the blank after it also
  // ends the escape. The two blanks at the end have to reach the path box.
  WriteBytes(file(), SettingsAround(GetParam().code, "C:\\pics\\caf\xE9 .bmp  "));
  Open();
  EXPECT_EQ(Selection(), GetParam().selection);
  // The same character, written in UTF-8 as the two bytes C3 A9.
  EXPECT_EQ(setup->pathBox->text(), QString::fromUtf8("C:\\pics\\caf\xC3\xA9 .bmp  "));
}

// A code counts only when it matches exactly. " 4" is the case that proves it: with blanks trimmed
// it would select the custom picture, whereas " 1" and "1 " show the clock either way.
INSTANTIATE_TEST_SUITE_P(StoredCodes, SetupLoadTest,
                         ::testing::Values(LoadCase{"LogoCode", "3", {false, false, true, false}},
                                           LoadCase{"LipsCode", "2", {false, true, false, false}},
                                           LoadCase{"CustomCode", "4", {false, false, false, true}},
                                           LoadCase{"EmptyCodeKeepsTheClock", "", {true, false, false, false}},
                                           LoadCase{"UnknownCodeKeepsTheClock", "5", {true, false, false, false}},
                                           LoadCase{"LeadingBlankKeepsTheClock", " 1", {true, false, false, false}},
                                           LoadCase{"TrailingBlankKeepsTheClock", "1 ", {true, false, false, false}},
                                           LoadCase{"BlankBeforeFourKeepsTheClock", " 4", {true, false, false, false}}),
                         [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

TEST_F(SetupDialogTest, WithoutSettingsItCreatesAnEmptyFileAndClosingLeavesItEmpty) {
  Open();
  EXPECT_EQ(Selection(), (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(setup->pathBox->text(), "");
  ASSERT_TRUE(std::filesystem::exists(file()));
  EXPECT_EQ(std::filesystem::file_size(file()), 0u);
  // Closing also reports the end, but must not fill the empty file with defaults.
  setup->close();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(std::filesystem::file_size(file()), 0u);
}

TEST_F(SetupDialogTest, ALoadFailureLeavesShowSetupAsAnException) {
  Bytes bytes = SettingsAround("2", "x.bmp");
  bytes[testing::kModeStart] = 200;  // a stored length above 48
  WriteBytes(file(), bytes);
  // Called directly and not through Open(), as the exception has to come out of this call. No
  // dialog results, hence no end is reported either.
  EXPECT_THROW(showSetupDialog(settings, [this] { ++ends; }), SettingsError);
  EXPECT_EQ(ends, 0);
}

// Save and close

TEST_F(SetupDialogTest, ExitSavesTheChosenOptionAndThePathWithItsSpaces) {
  // The bytes before the change are kept, so that the saved file can be checked against them.
  const Bytes before = SettingsAround("1", "old.bmp");
  WriteBytes(file(), before);
  Open();
  QTest::mouseClick(setup->option(&kLipsClockRow), Qt::LeftButton);
  TypePath("/home/ann/lips day.bmp   ");
  QTest::mouseClick(setup->exitButton, Qt::LeftButton);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(setup->isVisible());
  testing::ExpectSaved(before, ReadBytes(file()), "2", "/home/ann/lips day.bmp   ");
}

// The watcher's row

void WriteText(const std::filesystem::path& file, const std::string& text) {
  // The test's folder starts empty, without the autostart folder.
  std::filesystem::create_directories(file.parent_path());
  // The stream is a temporary, closed at the end of this statement, so the text is complete when
  // Open() reads it.
  std::ofstream(file, std::ios::binary) << text;
}

std::string ReadText(const std::filesystem::path& file) {
  const Bytes bytes = ReadBytes(file);
  return std::string(bytes.begin(), bytes.end());
}

TEST_F(SetupDialogTest, TheWatchRowShowsTheAutostartEntry) {
  Open();
  EXPECT_FALSE(setup->watchCheck->isChecked());
  EXPECT_EQ(setup->watchMinutes->value(), 10);
  EXPECT_FALSE(setup->watchMinutes->isEnabled()) << "the minutes count only with the box checked";
  EXPECT_EQ(setup->watchMinutes->minimum(), 1);
  EXPECT_EQ(setup->watchMinutes->maximum(), 99);
  // The entry is read when a dialog opens, so the second half of the test needs a new one.
  widget.reset();

  // 300 seconds are shown as 5 minutes. The program is named without its folder here, and the
  // entry still counts.
  WriteText(watchEntry(), "[Desktop Entry]\nType=Application\nExec=vorl --watch 300\n");
  Open();
  EXPECT_TRUE(setup->watchCheck->isChecked());
  EXPECT_EQ(setup->watchMinutes->value(), 5);
  EXPECT_TRUE(setup->watchMinutes->isEnabled());
}

TEST_F(SetupDialogTest, ExitWritesTheEntryWithTheModeAndPathAndTellsTheWatcher) {
  const Bytes before = SettingsAround("1", "old.bmp");
  WriteBytes(file(), before);
  Open();
  QTest::mouseClick(setup->option(&kLogoRow), Qt::LeftButton);
  // Aimed at the box itself, at the left and halfway down its 20 rows; without a position the
  // click would go to the middle of the control.
  QTest::mouseClick(setup->watchCheck, Qt::LeftButton, {}, QPoint(5, 10));
  ASSERT_TRUE(setup->watchCheck->isChecked());
  setup->watchMinutes->setFocus();
  // Selected so that the 7 replaces the 10 and is not typed next to it.
  setup->watchMinutes->selectAll();
  QTest::keyClicks(setup->watchMinutes, "7");
  QTest::mouseClick(setup->exitButton, Qt::LeftButton);
  EXPECT_EQ(ends, 1);
  testing::ExpectSaved(before, ReadBytes(file()), "3", "old.bmp");
  // 7 minutes are 420 seconds. The line breaks on both sides make sure that the whole line
  // matches.
  EXPECT_NE(ReadText(watchEntry()).find("\nExec=/usr/bin/vorl --watch 420\n"), std::string::npos)
      << ReadText(watchEntry());
  EXPECT_EQ(told, (std::vector<WatchChoice>{{true, 7}}));
}

TEST_F(SetupDialogTest, ExitWithTheBoxClearedRemovesTheEntryAndStopsTheWatcher) {
  WriteText(watchEntry(), watchAutostartEntry("/usr/bin/vorl", std::chrono::seconds(120)));
  Open();
  QTest::mouseClick(setup->watchCheck, Qt::LeftButton, {}, QPoint(5, 10));
  QTest::mouseClick(setup->exitButton, Qt::LeftButton);
  EXPECT_FALSE(std::filesystem::exists(watchEntry()));
  // Checked before told[0] is read, which must not happen on an empty list.
  ASSERT_EQ(told.size(), 1u);
  EXPECT_FALSE(told[0].on);
}

// An entry made by hand, with a wait the box shows rounded, is left as it is when the row does not
// change; the close button writes nothing either.
TEST_F(SetupDialogTest, TheEntryIsWrittenOnlyWhenTheRowChangedAndOnlyOnExit) {
  // 100 seconds are about 1.7 minutes and show as 2. Writing the row back would turn them into 120
  // and lose the Name line.
  const std::string byHand = "[Desktop Entry]\nType=Application\nExec=vorl --watch 100\nName=mine\n";
  WriteText(watchEntry(), byHand);
  Open();
  EXPECT_EQ(setup->watchMinutes->value(), 2);
  QTest::mouseClick(setup->exitButton, Qt::LeftButton);
  EXPECT_EQ(ReadText(watchEntry()), byHand);
  EXPECT_TRUE(told.empty());
  widget.reset();

  Open();
  // The row differs from the entry now, so only the way of closing keeps the file as it is.
  setup->watchMinutes->setValue(9);
  setup->close();
  EXPECT_EQ(ReadText(watchEntry()), byHand);
  EXPECT_TRUE(told.empty());
}

TEST_F(SetupDialogTest, ARefusedPathLeavesTheWatchRowUnsaved) {
  Open();
  setup->watchCheck->setChecked(true);
  // 60 characters, more than the 48 that can be stored. The refusal has to come before the
  // watcher's entry is written, or half of the choices would be saved.
  TypePath(QString(60, 'p'));
  QTest::mouseClick(setup->exitButton, Qt::LeftButton);
  EXPECT_FALSE(std::filesystem::exists(watchEntry()));
  EXPECT_TRUE(told.empty());
}

TEST_F(SetupDialogTest, APathTooLongToStoreWritesNothingAndKeepsTheDialogOpen) {
  const Bytes before = SettingsAround("3", "old.bmp");
  WriteBytes(file(), before);
  Open();
  QTest::mouseClick(setup->option(&kLipsClockRow), Qt::LeftButton);
  // 19 + 31 + 3 = 53: the blanks at the end count too, as they are stored with the path.
  const QString longPath = QString("/home/ann/pictures/") + QString(31, 'p') + "   ";  // 53 characters
  TypePath(longPath);
  QTest::mouseClick(setup->exitButton, Qt::LeftButton);

  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(setup->isVisible());
  EXPECT_EQ(ReadBytes(file()), before);
  // The click has returned with the box still open, so the box must not run an event loop of its
  // own, which would hold the test here.
  auto* box = Find<QMessageBox>("refusalBox");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(box->text(), "The picture path has 53 characters; at most 48 can be stored.");
  EXPECT_EQ(Selection(), (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(setup->pathBox->text(), longPath);

  // Dismissed, the box hands the user back to the path; a shorter path then saves.
  QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  // Lets whatever the dismissal has queued run before the focus is read.
  QApplication::processEvents();
  // Asks the window for its own focus child, which does not depend on the window being active.
  EXPECT_EQ(setup->focusWidget(), setup->pathBox);
  TypePath("/home/ann/p.bmp");
  QTest::mouseClick(setup->exitButton, Qt::LeftButton);
  EXPECT_EQ(ends, 1);
  // Code "2" was chosen before the refusal and is saved now, without a second click on the option.
  testing::ExpectSaved(before, ReadBytes(file()), "2", "/home/ann/p.bmp");
}

TEST_F(SetupDialogTest, APathWithACharacterOutsideLatin1IsRefusedByName) {
  WriteBytes(file(), SettingsAround("3", "old.bmp"));
  const Bytes before = ReadBytes(file());
  Open();
  // The euro sign, U+20AC, in UTF-8. Latin-1 ends at U+00FF, so it has no byte for it.
  setup->pathBox->setText(QString::fromUtf8("/tmp/\xE2\x82\xAC.bmp"));
  QTest::mouseClick(setup->exitButton, Qt::LeftButton);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(ReadBytes(file()), before);
  auto* box = Find<QMessageBox>("refusalBox");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->text().contains(QString::fromUtf8("\"\xE2\x82\xAC\""))) << box->text().toStdString();
  EXPECT_TRUE(box->text().contains("cannot be stored")) << box->text().toStdString();
}

TEST_F(SetupDialogTest, ClosingTheWindowAfterChangesWritesNothing) {
  const Bytes before = SettingsAround("1", "old.bmp");
  WriteBytes(file(), before);
  Open();
  QTest::mouseClick(setup->option(&kCustomPictureRow), Qt::LeftButton);
  TypePath("/home/ann/new.bmp");
  setup->close();  // what the window system's close button does
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(ReadBytes(file()), before);
}

// Browse

TEST_F(SetupDialogTest, AChosenFileFillsThePathBoxAndKeepsTheOption) {
  WriteBytes(file(), SettingsAround("3", "old.bmp"));
  const Bytes before = ReadBytes(file());
  Open();
  answers = {"/home/ann/pictures/sun.bmp"};
  QTest::mouseClick(setup->browseButton, Qt::LeftButton);
  EXPECT_EQ(setup->pathBox->text(), "/home/ann/pictures/sun.bmp");
  // Choosing a picture does not switch to the custom option; the logo stays selected.
  EXPECT_EQ(Selection(), (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(ReadBytes(file()), before);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].fileName, "old.bmp") << "the path box's picture, from the current folder";
}

TEST_F(SetupDialogTest, ACancelShowsTheFileChosenLastInTheDialogsLifeOrNothing) {
  WriteBytes(file(), SettingsAround("1", "stored.bmp"));
  Open();
  // A cancel, a choice and a cancel, for the three clicks on Browse below.
  answers = {std::nullopt, "/home/ann/chosen.bmp", std::nullopt};
  QTest::mouseClick(setup->browseButton, Qt::LeftButton);
  EXPECT_EQ(setup->pathBox->text(), "") << "a first browse that is cancelled empties the box";
  QTest::mouseClick(setup->browseButton, Qt::LeftButton);
  // Typed after the choice, so that the last cancel can show which of the two paths it brings
  // back: the chosen one.
  TypePath(QString::fromStdString((folder.path() / "edited by hand.bmp").string()));
  QTest::mouseClick(setup->browseButton, Qt::LeftButton);
  EXPECT_EQ(setup->pathBox->text(), "/home/ann/chosen.bmp");
  ASSERT_EQ(requests.size(), 3u);
  // The typed path arrives split into its folder and its file name.
  EXPECT_EQ(requests[2], (OpenFileRequest{folder.path().string(), "edited by hand.bmp"}))
      << "the dialog starts at the picture in the path box";
}

}  // namespace
}  // namespace vorl
