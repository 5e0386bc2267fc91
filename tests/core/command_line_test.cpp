#include "core/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace vorl {
namespace {

struct DispatchCase {
  std::vector<const char*> args;
  RunKind expected;
};

void PrintTo(const DispatchCase& c, std::ostream* os) {
  for (const char* a : c.args) *os << '"' << a << "\" ";
}

class DispatchTest : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(DispatchTest, ArgumentTextDecidesTheRun) {
  std::vector<const char*> argv{"vorl"};
  argv.insert(argv.end(), GetParam().args.begin(), GetParam().args.end());
  EXPECT_EQ(dispatch(argumentText(static_cast<int>(argv.size()), argv.data())), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Switches, DispatchTest,
                         ::testing::Values(DispatchCase{{"/c"}, RunKind::Configure},
                                           DispatchCase{{"/s"}, RunKind::Saver}, DispatchCase{{}, RunKind::End},
                                           DispatchCase{{"/S"}, RunKind::End}, DispatchCase{{"/C"}, RunKind::End},
                                           DispatchCase{{"/c:1234"}, RunKind::End},
                                           DispatchCase{{"/c", "1234"}, RunKind::End},
                                           DispatchCase{{"/p", "1234"}, RunKind::End},
                                           DispatchCase{{"/a"}, RunKind::End}, DispatchCase{{"/s "}, RunKind::End},
                                           DispatchCase{{" /s"}, RunKind::End}, DispatchCase{{"/s", ""}, RunKind::End},
                                           DispatchCase{{""}, RunKind::End}));

TEST(ArgumentText, JoinsWithOneBlankAndTrimsNothing) {
  const char* argv[] = {"vorl", "/p", "", "12 34 "};
  EXPECT_EQ(argumentText(4, argv), "/p  12 34 ");
}

}  // namespace
}  // namespace vorl
