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
  // e1, l1: the keyboard enters or leaves the saver's surface 1 (2: another of its surfaces);
  // r: the seat's keyboard goes; '|': the loop turns
  const char* events;
  int reclaims;
  bool taken;
};

class KeyboardHoldTest : public ::testing::TestWithParam<Case> {};

TEST_P(KeyboardHoldTest, ReclaimsOnlyWhenTheKeyboardIsGone) {
  int reclaims = 0;
  bool taken = false;
  KeyboardHold hold(
      [&reclaims] {
        ++reclaims;
        return true;
      },
      [&taken] { taken = true; });
  const int surfaces[3] = {0, 1, 2};
  for (const char* event = GetParam().events; *event; ++event) {
    if (*event == '|') QCoreApplication::processEvents();
    if (*event == 'r') hold.removed();
    if (*event != 'e' && *event != 'l') continue;
    const void* surface = &surfaces[event[1] - '0'];
    *event == 'e' ? hold.entered(surface) : hold.left(surface);
    ++event;
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(reclaims, GetParam().reclaims);
  EXPECT_EQ(taken, GetParam().taken);
}

INSTANTIATE_TEST_SUITE_P(
    Events, KeyboardHoldTest,
    ::testing::Values(Case{"FirstEnterAsksNothing", "e1|", 0, false}, Case{"LeavingForAnotherClient", "e1l1|", 1, false},
                      Case{"MovingBetweenTheSaversSurfaces", "e1l1e2|", 0, false},
                      Case{"BackAfterTheReclaim", "e1l1|e1|", 1, false},
                      Case{"GoneAgainAfterComingBack", "e1l1|e1|l1|", 2, false},
                      Case{"TwoLeavesInOneTurnAskOnce", "e1l1l2|", 1, false},
                      // sway's way when a locker starts holding every input.
                      Case{"TakenAndHandedBackAtOnce", "e1l1e1|", 0, true},
                      // A keyboard unplugged, then another plugged in.
                      Case{"TheDeviceGoesAndAnotherComes", "e1l1r|e1|", 0, false}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

struct TakenCase {
  const char* name;
  bool asks;       // the saver's surface can ask for the keyboard back
  bool comesBack;  // and the keyboard comes back once asked
  bool removed;    // the seat's keyboard goes once asked
  bool taken;
};

class KeyboardTakenTest : public ::testing::TestWithParam<TakenCase> {};

TEST_P(KeyboardTakenTest, AKeyboardThatStaysAwayWhenAskedIsTaken) {
  bool taken = false;
  KeyboardHold* held = nullptr;
  KeyboardHold hold(
      [&] {
        if (GetParam().comesBack) QMetaObject::invokeMethod(qApp, [&] { held->entered(held); }, Qt::QueuedConnection);
        if (GetParam().removed) QMetaObject::invokeMethod(qApp, [&] { held->removed(); }, Qt::QueuedConnection);
        return GetParam().asks;
      },
      [&taken] { taken = true; });
  held = &hold;
  hold.entered(&hold);
  hold.left(&hold);
  QTest::qWait(kKeyboardBackWait + 300);
  EXPECT_EQ(taken, GetParam().taken);
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, KeyboardTakenTest,
    ::testing::Values(TakenCase{"ComesBackWhenAsked", true, true, false, false},
                      TakenCase{"StaysAway", true, false, false, true},
                      // Unplugged, or a virtual keyboard that ended: nobody took it.
                      TakenCase{"TheDeviceGoes", true, false, true, false},
                      // A full-screen window asks nothing, and a later window may keep the keys.
                      TakenCase{"NotAskedBack", false, false, false, false}),
    [](const ::testing::TestParamInfo<TakenCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorl
