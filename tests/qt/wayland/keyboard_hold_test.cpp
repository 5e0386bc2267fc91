// When the keyboard hold asks for the keyboard back: only when the keyboard has left the saver's
// surfaces and not come to another of them in the same turn of the event loop.
#include <gtest/gtest.h>
#include <QCoreApplication>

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
  KeyboardHold hold([&reclaims] { ++reclaims; });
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

}  // namespace
}  // namespace vorl
