// When the keyboard hold asks for the keyboard back: only when the keyboard has left the saver's
// surfaces and not come to another of them in the same turn of the event loop; and when it counts
// the keyboard as taken by a lock: asked back, and not come back within the wait.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QTest>

#include "qt/wayland/keyboard_hold.h"

namespace vorl {
namespace {

struct Case {
  const char* name;
  const char* events;  // l: the keyboard leaves a surface, e: it enters one, '|': the loop turns
  int reclaims;
};

class KeyboardHoldTest : public ::testing::TestWithParam<Case> {};

TEST_P(KeyboardHoldTest, ReclaimsOnlyWhenTheKeyboardIsGone) {
  int reclaims = 0;
  KeyboardHold hold(
      [&reclaims] {
        ++reclaims;
        return true;
      },
      [] {});
  for (const char* event = GetParam().events; *event; ++event) {
    if (*event == 'l') hold.left();
    if (*event == 'e') hold.entered();
    if (*event == '|') QCoreApplication::processEvents();
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(reclaims, GetParam().reclaims);
}

INSTANTIATE_TEST_SUITE_P(
    Events, KeyboardHoldTest,
    ::testing::Values(Case{"FirstEnterAsksNothing", "e|", 0}, Case{"LeavingForAnotherClient", "el|", 1},
                      Case{"MovingBetweenTheSaversSurfaces", "ele|", 0}, Case{"BackAfterTheReclaim", "el|e|", 1},
                      Case{"GoneAgainAfterComingBack", "el|e|l|", 2}, Case{"TwoLeavesInOneTurnAskOnce", "ll|", 1}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

struct TakenCase {
  const char* name;
  bool asks;       // the saver's surface can ask for the keyboard back
  bool comesBack;  // and the keyboard comes back once asked
  bool taken;
};

class KeyboardTakenTest : public ::testing::TestWithParam<TakenCase> {};

TEST_P(KeyboardTakenTest, AKeyboardThatStaysAwayWhenAskedIsTaken) {
  bool taken = false;
  KeyboardHold* held = nullptr;
  KeyboardHold hold(
      [&] {
        if (GetParam().comesBack) QMetaObject::invokeMethod(qApp, [&] { held->entered(); }, Qt::QueuedConnection);
        return GetParam().asks;
      },
      [&taken] { taken = true; });
  held = &hold;
  hold.entered();
  hold.left();
  QTest::qWait(kKeyboardBackWait + 300);
  EXPECT_EQ(taken, GetParam().taken);
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, KeyboardTakenTest,
    ::testing::Values(TakenCase{"ComesBackWhenAsked", true, true, false}, TakenCase{"StaysAway", true, false, true},
                      // A full-screen window asks nothing, and a later window may keep the keys.
                      TakenCase{"NotAskedBack", false, false, false}),
    [](const ::testing::TestParamInfo<TakenCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorl
