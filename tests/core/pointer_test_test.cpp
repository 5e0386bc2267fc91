/*
 * Feeds pointer positions to pointerTest and checks when it reports a movement and what it leaves
 * in the PointerMemory. The sequence table passes one memory from call to call, because a verdict
 * depends on the positions before it. A memory of zero in both coordinates counts as clear, so a
 * run ends only when a remembered position is followed by a different one. The last test looks at
 * the stored values themselves, above all at the rounding of y.
 */
#include "core/pointer_test.h"

#include <gtest/gtest.h>

#include <vector>

namespace vorl {
namespace {

struct Move {
  float x, y;
};

struct SequenceCase {
  const char* name;
  std::vector<Move> moves;
  int endsAt;  // index of the move that ends the run, -1 for none
};

// GoogleTest finds this by its name and prints the case name in a failure instead of the raw bytes
// of the struct.
void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }

class PointerTestSequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(PointerTestSequence, EndsOnlyOnARealMovement) {
  PointerMemory memory;
  int endedAt = -1;
  // The loop stops at the first Moved, so later moves of a row are not fed in and endedAt stays
  // the index of the first ending move.
  for (std::size_t i = 0; i < GetParam().moves.size() && endedAt < 0; ++i)
    if (pointerTest(memory, GetParam().moves[i].x, GetParam().moves[i].y) == PointerVerdict::Moved)
      endedAt = static_cast<int>(i);
  EXPECT_EQ(endedAt, GetParam().endsAt);
}

// RepeatThenNewThenOther shows the whole cycle: move 0 is remembered, move 1 repeats it and clears
// the memory, move 2 is remembered, and move 3 differs in x, so the run ends at index 3.
INSTANTIATE_TEST_SUITE_P(
    Table, PointerTestSequence,
    ::testing::Values(SequenceCase{"FirstIsOnlyRemembered", {{450, 300}}, -1},
                      SequenceCase{"SecondElsewhereEnds", {{450, 300}, {465, 300}}, 1},
                      SequenceCase{"OnlyYDiffers", {{450, 300}, {450, 301}}, 1},
                      SequenceCase{"TinyXDifference", {{450, 300}, {450.01f, 300}}, 1},
                      // Repeats alternate between remembered and clear, so they never end.
                      SequenceCase{"RepeatsNeverEnd", {{450, 300}, {450, 300}, {450, 300}, {450, 300}, {450, 300}}, -1},
                      // After a repeat clears the memory, the next position is only remembered.
                      SequenceCase{"RepeatThenNewIsRemembered", {{450, 300}, {450, 300}, {900, 600}}, -1},
                      SequenceCase{"RepeatThenNewThenOther", {{450, 300}, {450, 300}, {900, 600}, {915, 600}}, 3},
                      SequenceCase{"OriginLeavesMemoryClear", {{0, 0}, {450, 300}}, -1},
                      SequenceCase{"OriginThenTwoPositions", {{0, 0}, {450, 300}, {465, 300}}, 2},
                      SequenceCase{"ZeroXIsRemembered", {{0, 300}, {15, 300}}, 1},
                      SequenceCase{"ZeroYIsRemembered", {{450, 0}, {450, 15}}, 1},
                      SequenceCase{"ZeroXRepeats", {{0, 300}, {0, 300}}, -1},
                      // Y is stored rounded but compared exactly: a fraction never matches.
                      SequenceCase{"FractionalYDiffersFromItsRounding", {{450, 300.4f}, {450, 300.4f}}, 1},
                      SequenceCase{"TallScreenY", {{450, 40000}, {450, 40000}, {450, 40000}}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. The values from 32768 up also
// show that y is not squeezed into 16 bits.
TEST(PointerTest, StoresYRoundedHalfToEven) {
  const struct {
    float y;
    std::int32_t stored;
  } cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2},       {-3.5f, -4},
               {2.4f, 2}, {2.6f, 3}, {40000.5f, 40000}, {32767.5f, 32768}};
  for (const auto& c : cases) {
    PointerMemory memory;
    pointerTest(memory, 450, c.y);
    EXPECT_EQ(memory.lastY, c.stored) << "y = " << c.y;
    EXPECT_FLOAT_EQ(memory.lastX, 450);
  }
}

}  // namespace
}  // namespace vorl
