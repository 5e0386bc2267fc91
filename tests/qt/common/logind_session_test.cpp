// What the saver and the watcher learn of a lock from logind: the Lock signal, LockedHint as it
// changes, and LockedHint as it already was; against the stand-in logind on a private bus.
#include <gtest/gtest.h>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <memory>

#include "qt/common/logind_session.h"

namespace vorl {
namespace {

const QString kSessionPath = QStringLiteral("/org/freedesktop/login1/session/_31");

class LogindSessionTest : public ::testing::Test {
protected:
    // One bus for the whole suite: the toolkit connects to the system bus once per process.
    static void SetUpTestSuite() {
        folder_ = new QTemporaryDir;
        const QString socket = folder_->filePath(QStringLiteral("system_bus"));
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", ("unix:path=" + socket).toUtf8());
        bus_ = new QProcess;
        bus_->start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                     QStringLiteral("--address=unix:path=") + socket});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket), 5000);
    }
    static void TearDownTestSuite() {
        bus_->kill();
        bus_->waitForFinished();
        delete bus_;
        delete folder_;
    }

    void SetUp() override {
        logind_ = std::make_unique<QProcess>();
        logind_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        logind_->start(QStringLiteral("/usr/bin/python3"),
                       {QStringLiteral(VORL_SOURCE_DIR "/tests/e2e/helpers/stand_in_logind.py")});
        ASSERT_TRUE(logind_->waitForReadyRead(10000)) << "the stand-in logind did not start";
    }
    void TearDown() override {
        logind_->kill();
        logind_->waitForFinished();
    }

    static void call(const QString& method, const QVariantList& arguments = {}) {
        auto message = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.login1"), kSessionPath,
                                                      QStringLiteral("org.freedesktop.login1.Session"), method);
        message.setArguments(arguments);
        const QDBusMessage reply = QDBusConnection::systemBus().call(message);
        ASSERT_NE(reply.type(), QDBusMessage::ErrorMessage) << reply.errorMessage().toStdString();
    }

    // The session has found logind once a hint that changes reaches it; the first answers come
    // without waiting, so a test first lets them arrive.
    static void settle(LogindSession& session, bool locked) {
        QTRY_COMPARE_WITH_TIMEOUT(session.isLocked(), locked, 5000);
    }

    std::unique_ptr<QProcess> logind_;
    static inline QTemporaryDir* folder_ = nullptr;
    static inline QProcess* bus_ = nullptr;
};

TEST_F(LogindSessionTest, FollowsTheLockedHintBothWays) {
    LogindSession session;
    QSignalSpy changes(&session, &LogindSession::lockedChanged);
    QSignalSpy requests(&session, &LogindSession::lockRequested);
    // The session's signals are only followed once logind has named the session: keep asking.
    QTRY_VERIFY_WITH_TIMEOUT((call("SetLockedHint", {true}), session.isLocked()), 5000);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_TRUE(changes.at(0).at(0).toBool());
    EXPECT_EQ(requests.count(), 1);

    call("SetLockedHint", {false});
    settle(session, false);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(requests.count(), 1) << "an unlock is no lock request";
}

TEST_F(LogindSessionTest, ALockRequestComesWithoutTheHint) {
    LogindSession session;
    QSignalSpy requests(&session, &LogindSession::lockRequested);
    QTRY_VERIFY_WITH_TIMEOUT((call("Lock"), !requests.isEmpty()), 5000);
    EXPECT_FALSE(session.isLocked()) << "the locker has not reported the lock yet";
}

TEST_F(LogindSessionTest, ASessionLockedBeforeItStartsIsLocked) {
    call("SetLockedHint", {true});
    LogindSession session;
    QSignalSpy requests(&session, &LogindSession::lockRequested);
    settle(session, true);
    EXPECT_EQ(requests.count(), 1);
}

}  // namespace
}  // namespace vorl
