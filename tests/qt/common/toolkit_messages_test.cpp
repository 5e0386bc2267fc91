// Which of the toolkit's messages a run drops: the known harmless ones only; every other message
// reaches the handler that was in place before.
#include "qt/common/toolkit_messages.h"

#include <gtest/gtest.h>
#include <QByteArray>
#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <string>
#include <vector>

#include "tests/qt/setup/qt_printing.h"

namespace vorl {
namespace {

// Texts that got past the filter, in order of arrival. The list outlives a single test, so SetUp
// clears it before each case.
QStringList reached;
// Plays the handler that was in place before the filter. It records the text alone, so a case
// can't tell whether a kept message arrived with its type or category changed.
void keep(QtMsgType, const QMessageLogContext&, const QString& message) { reached << message; }

struct Message {
  const char* category;
  QtMsgType type;
  const char* text;
};

// Sends the message through Qt's own logger, so the installed handler gets the category in its
// context just as for a real message. The text goes in as an argument to "%s", so a percent sign
// in it would not be read as a format.
void emitMessage(const Message& message) {
  const QMessageLogger logger(nullptr, 0, nullptr, message.category);
  switch (message.type) {
    case QtWarningMsg: logger.warning("%s", message.text); break;
    case QtCriticalMsg: logger.critical("%s", message.text); break;
    default: logger.info("%s", message.text); break;
  }
}

// Dropped only as a warning in the category "default": the cases below expect the same text to be
// kept under "qt.qpa.xcb" or as a critical message.
constexpr const char* kRuntimeUnset = "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'";
// Shares its "QStandardPaths: " start with the text above but must be kept, so a filter matching
// that prefix alone would fail.
constexpr const char* kRuntimeWrongMode =
    "QStandardPaths: wrong permissions on runtime directory /tmp/runtime-root, 0x7777 instead of 0x7700";
constexpr const char* kOtherFailed = "Failed to load client buffer integration: \"wayland-egl\"";
constexpr const char* kListed = "Available client buffer integrations: QList(\"wayland-egl\")";

// One run of messages: those sent, in order, and the texts expected to get through, in the same
// order. An empty kept list means that everything sent is dropped.
struct MessagesCase {
  const char* name;
  std::vector<Message> sent;
  std::vector<const char*> kept;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const MessagesCase& messages, std::ostream* out) { *out << messages.name; }

class ToolkitMessagesTest : public ::testing::TestWithParam<MessagesCase> {
 protected:
  static void SetUpTestSuite() {
    // The recording handler must go in first, so that the filter finds it as the previous handler.
    // Installed afterwards, it would replace the filter and record every message.
    before = qInstallMessageHandler(keep);
    quietHarmlessToolkitMessages();
  }
  static void TearDownTestSuite() { qInstallMessageHandler(before); }

  // The runtime folder's warning comes only when the variable is unset, as in a root shell.
  void SetUp() override {
    // Saved only when set, so that TearDown can tell a variable that was unset, which stays unset,
    // from one that was set but empty.
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) runtimeDir = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("XDG_RUNTIME_DIR");
    reached.clear();
  }
  void TearDown() override {
    if (runtimeDir) qputenv("XDG_RUNTIME_DIR", *runtimeDir);
  }

  static inline QtMessageHandler before = nullptr;
  std::optional<QByteArray> runtimeDir;
};

TEST_P(ToolkitMessagesTest, DropsOnlyTheKnownHarmlessOnes) {
  for (const Message& message : GetParam().sent) emitMessage(message);
  QStringList expected;
  for (const char* text : GetParam().kept) expected << QString::fromUtf8(text);
  // Compares whole lists, so a message that is lost, repeated or out of order fails as well as one
  // wrongly kept.
  EXPECT_EQ(reached, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ToolkitMessagesTest,
    ::testing::Values(
        MessagesCase{"RuntimeFolderUnset", {{"default", QtWarningMsg, kRuntimeUnset}}, {}},
        MessagesCase{"RuntimeFolderWithWrongMode", {{"default", QtWarningMsg, kRuntimeWrongMode}}, {kRuntimeWrongMode}},
        MessagesCase{"ABufferIntegrationAndItsList",
                     {{"qt.qpa.wayland", QtWarningMsg, kOtherFailed}, {"qt.qpa.wayland", QtWarningMsg, kListed}},
                     {kOtherFailed, kListed}},
        MessagesCase{"TheListOnItsOwn",
                     {{"qt.qpa.wayland", QtWarningMsg, kListed}, {"qt.qpa.wayland", QtWarningMsg, kListed}},
                     {kListed, kListed}},
        MessagesCase{"TheRuntimeFolderTextInAnotherCategory",
                     {{"qt.qpa.xcb", QtWarningMsg, kRuntimeUnset}},
                     {kRuntimeUnset}},
        MessagesCase{"TheRuntimeFolderTextAsACriticalMessage",
                     {{"default", QtCriticalMsg, kRuntimeUnset}},
                     {kRuntimeUnset}},
        MessagesCase{"OtherWaylandWarning",
                     {{"qt.qpa.wayland", QtWarningMsg, "Wayland does not support QWindow::requestActivate()"}},
                     {"Wayland does not support QWindow::requestActivate()"}},
        MessagesCase{"ThePngDecodersWarnings",
                     {{"qt.gui.imageio", QtInfoMsg, "libpng warning: gAMA: CRC error"},
                      {"qt.gui.imageio", QtWarningMsg, "libpng warning: iCCP: known incorrect sRGB profile"}},
                     {}},
        MessagesCase{"OtherPictureMessagesAreKept",
                     {{"qt.gui.imageio", QtWarningMsg, "QImageIOHandler: Rejecting image as it exceeds the limit"},
                      {"qt.gui.imageio", QtCriticalMsg, "libpng warning: as a critical message"},
                      {"default", QtWarningMsg, "libpng warning: not from the decoder's category"}},
                     {"QImageIOHandler: Rejecting image as it exceeds the limit",
                      "libpng warning: as a critical message", "libpng warning: not from the decoder's category"}},
        MessagesCase{"TheProgramsOwnMessage",
                     {{"default", QtCriticalMsg, "vorl: cannot read the settings"}},
                     {"vorl: cannot read the settings"}}),
    [](const ::testing::TestParamInfo<MessagesCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorl
