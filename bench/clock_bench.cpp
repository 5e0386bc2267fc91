// One dial redraw of the analog clock: what the display does once a second, off screen.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include "modes/analog_clock.h"

namespace {

void BM_AnalogClockDrawHands(benchmark::State& state) {
  vorl::AnalogClock clock;
  vorl::ClockTime time{10, 8, 0};
  for (auto _ : state) {
    time.ClockSecond = static_cast<std::int16_t>((time.ClockSecond + 1) % 60);
    clock.DrawHands(time);
    benchmark::DoNotOptimize(clock.picture().constBits());
  }
}
BENCHMARK(BM_AnalogClockDrawHands);

// Making the display: the face drawn once before the first frame.
void BM_AnalogClockConstruct(benchmark::State& state) {
  for (auto _ : state) {
    vorl::AnalogClock clock;
    benchmark::DoNotOptimize(clock.picture().constBits());
  }
}
BENCHMARK(BM_AnalogClockConstruct);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
