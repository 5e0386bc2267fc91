// The watcher's org.freedesktop.ScreenSaver: whose Inhibit holds idle off, and how long, as
// browsers and players call it; against a private session bus, each caller a connection of its
// own.
#include "qt/watch/screen_saver_service.h"

#include <gtest/gtest.h>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <memory>
#include <optional>

namespace vorl {
namespace {

// The service under test runs on the test's own thread and the callers reach it through a real
// dbus-daemon. Each wait therefore has to keep the event loop turning, or the service could not
// answer.
class ScreenSaverServiceTest : public ::testing::Test {
 protected:
  // One bus for the whole suite: the toolkit connects to the session bus once per process.
  static void SetUpTestSuite() {
    folder_ = new QTemporaryDir;
    address_ = QStringLiteral("unix:path=") + folder_->filePath(QStringLiteral("session_bus"));
    // Has to be set before the first use of the session bus in this process; set later, it would
    // no longer change which bus the service joins.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address_.toUtf8());
    bus_ = new QProcess;
    // --nofork keeps the daemon as the direct child of this process, so that kill() in the
    // teardown reaches it.
    bus_->start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                 QStringLiteral("--address=") + address_});
    // The socket file appears once the daemon listens; connecting earlier would fail.
    ASSERT_TRUE(QTest::qWaitFor([] { return QFile::exists(folder_->filePath(QStringLiteral("session_bus"))); }, 5000));
  }
  static void TearDownTestSuite() {
    bus_->kill();
    bus_->waitForFinished();
    delete bus_;
    delete folder_;
  }

  // A program of its own on the bus; it leaves once every copy of the connection is gone.
  static QDBusConnection caller(const QString& name) { return QDBusConnection::connectToBus(address_, name); }
  static void leave(std::optional<QDBusConnection>& connection) {
    // The name is read first, because the connection is gone after the reset. Dropping this copy
    // and then the toolkit's own closes the connection, and the bus reports the caller as gone.
    const QString name = connection->name();
    connection.reset();
    QDBusConnection::disconnectFromBus(name);
  }

  // A call answered by the service, which runs on this thread: waited for without blocking it.
  static QDBusMessage call(QDBusConnection& from, const QString& method, const QVariantList& arguments = {}) {
    auto message = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"),
                                                  QStringLiteral("/org/freedesktop/ScreenSaver"),
                                                  QStringLiteral("org.freedesktop.ScreenSaver"), method);
    message.setArguments(arguments);
    // A blocking call would stop the very thread that has to answer it.
    QDBusPendingCall pending = from.asyncCall(message);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pending.isFinished(); }, 5000)) << method.toStdString();
    return pending.reply();
  }
  static uint inhibit(QDBusConnection& from) {
    const QDBusMessage reply =
        call(from, QStringLiteral("Inhibit"), {QStringLiteral("player"), QStringLiteral("film")});
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    // value(0) gives 0 for a reply without arguments, where indexing would go out of range.
    return reply.arguments().value(0).toUInt();
  }

  static QTemporaryDir* folder_;
  static QProcess* bus_;
  static QString address_;
};

QTemporaryDir* ScreenSaverServiceTest::folder_ = nullptr;
QProcess* ScreenSaverServiceTest::bus_ = nullptr;
QString ScreenSaverServiceTest::address_;

TEST_F(ScreenSaverServiceTest, AnInhibitHoldsUntilItsOwnCallerEndsIt) {
  ScreenSaverService service;
  ASSERT_TRUE(service.isOwned());
  QSignalSpy changes(&service, &ScreenSaverService::inhibitedChanged);
  // Two connections have two unique names on the bus, which is how the service can tell one
  // program from another.
  QDBusConnection player = caller(QStringLiteral("player")), other = caller(QStringLiteral("other"));
  const uint cookie = inhibit(player);
  EXPECT_TRUE(service.isInhibited());
  // The right cookie from the wrong caller; the next call is the right caller with a wrong cookie.
  call(other, QStringLiteral("UnInhibit"), {cookie});
  EXPECT_TRUE(service.isInhibited()) << "another program cannot end it";
  call(player, QStringLiteral("UnInhibit"), {cookie + 100});
  EXPECT_TRUE(service.isInhibited()) << "nor a cookie never given";
  call(player, QStringLiteral("UnInhibit"), {cookie});
  EXPECT_FALSE(service.isInhibited());
  // One change on and one off: the two refused calls must not have signalled anything.
  ASSERT_EQ(changes.size(), 2);
  EXPECT_EQ(changes[0][0].toBool(), true);
  EXPECT_EQ(changes[1][0].toBool(), false);
}

TEST_F(ScreenSaverServiceTest, AProgramLeavingTheBusEndsItsInhibitsOnly) {
  ScreenSaverService service;
  // The toolkit hands out the existing connection when a name is used again, and the test above
  // does not disconnect "player", so this one needs a name of its own.
  std::optional<QDBusConnection> browser = caller(QStringLiteral("browser")),
                                 player = caller(QStringLiteral("player2"));
  inhibit(*browser);
  // The browser holds two inhibits. This one is ended by its cookie below, the other only by the
  // browser leaving.
  const uint browsers = inhibit(*browser);
  inhibit(*player);
  // Set up after the inhibits, so that their own change is not counted.
  QSignalSpy changes(&service, &ScreenSaverService::inhibitedChanged);
  call(*browser, QStringLiteral("UnInhibit"), {browsers});
  leave(browser);
  // That nothing happens cannot be waited for; a fixed time lets the news of the browser's leaving
  // arrive.
  QTest::qWait(300);
  EXPECT_TRUE(service.isInhibited()) << "the player's inhibit stays";
  EXPECT_TRUE(changes.isEmpty());
  leave(player);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !service.isInhibited(); }, 5000)) << "gone with the player";
  EXPECT_EQ(changes.size(), 1);
}

TEST_F(ScreenSaverServiceTest, GetActiveSaysWhetherTheWatchersSaverRunsAndSimulatedActivityIsTold) {
  ScreenSaverService service;
  QDBusConnection asker = caller(QStringLiteral("asker"));
  EXPECT_EQ(call(asker, QStringLiteral("GetActive")).arguments().value(0).toBool(), false);
  service.setSaverRunning(true);
  EXPECT_EQ(call(asker, QStringLiteral("GetActive")).arguments().value(0).toBool(), true);
  QSignalSpy simulated(&service, &ScreenSaverService::activitySimulated);
  call(asker, QStringLiteral("SimulateUserActivity"));
  EXPECT_EQ(simulated.size(), 1);
}

// Where the desktop already provides the name, its inhibits are the desktop's to honour.
TEST_F(ScreenSaverServiceTest, LeavesTheNameToADesktopThatProvidesIt) {
  // Has to take the name before the service is created, which then finds it in use.
  std::optional<QDBusConnection> desktop = caller(QStringLiteral("desktop"));
  ASSERT_EQ(desktop->interface()->registerService(QStringLiteral("org.freedesktop.ScreenSaver")).value(),
            QDBusConnectionInterface::ServiceRegistered);
  ScreenSaverService service;
  EXPECT_FALSE(service.isOwned());
  // Gives the name back, as the bus is shared with the suite's other tests.
  leave(desktop);
}

}  // namespace
}  // namespace vorl
