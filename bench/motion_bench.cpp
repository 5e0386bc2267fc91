// One motion tick, the work the saver does 100 times a second whatever the display.
#include <benchmark/benchmark.h>

#include "core/motion.h"

namespace {

// A fixed, cheap sequence so the figure is the tick's own cost and the same on every run.
class FixedRandom final : public vorl::RandomSource {
 public:
  float next() override {
    value_ += 0.379f;
    if (value_ >= 1) value_ -= 1;
    return value_;
  }

 private:
  float value_ = 0.5f;
};

// A 1920 x 1080 screen is 28800 x 16200 twips (15 twips to the pixel).
constexpr float kScreenHeightTwips = 1080 * 15;
constexpr float kScreenWidthTwips = 1920 * 15;
constexpr float kDisplayWidthTwips = 2610;  // the clock face

void BM_MotionTick(benchmark::State& state) {
  FixedRandom random;
  vorl::MotionState motion;
  for (auto _ : state) {
    vorl::motionTick(motion, kScreenHeightTwips, kScreenWidthTwips, kDisplayWidthTwips, random);
    benchmark::DoNotOptimize(motion);
  }
}
BENCHMARK(BM_MotionTick);

// A second of motion: 100 ticks, bouncing at the edges along the way.
void BM_MotionSecond(benchmark::State& state) {
  FixedRandom random;
  vorl::MotionState motion;
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) vorl::motionTick(motion, kScreenHeightTwips, kScreenWidthTwips, kDisplayWidthTwips, random);
    benchmark::DoNotOptimize(motion);
  }
}
BENCHMARK(BM_MotionSecond);

}  // namespace

BENCHMARK_MAIN();
