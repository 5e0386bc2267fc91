// One dial redraw of the analog clock: what the display does once a second, off screen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include "qt/displays/analog_clock_display.h"

namespace {

void BM_AnalogClockDrawHands(benchmark::State& state) {
  QWidget window;
  vorl::AnalogClockDisplay clock(&window);
  vorl::ClockTime time{10, 8, 0};
  for (auto _ : state) {
    time.second = static_cast<std::int16_t>((time.second + 1) % 60);
    clock.drawHands(time);
    benchmark::DoNotOptimize(clock.picture().constBits());
  }
}
BENCHMARK(BM_AnalogClockDrawHands);

// Making the display: the face drawn once before the first frame.
void BM_AnalogClockConstruct(benchmark::State& state) {
  QWidget window;
  for (auto _ : state) {
    vorl::AnalogClockDisplay clock(&window);
    benchmark::DoNotOptimize(clock.picture().constBits());
  }
}
BENCHMARK(BM_AnalogClockConstruct);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
