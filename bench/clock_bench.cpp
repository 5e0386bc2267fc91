// One dial redraw of the analog clock: what the saver does once a second, off screen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "core/displays/analog_clock.h"
#include "qt/common/draw_list_painter.h"
#include "qt/common/picture_store.h"

namespace {

// A tick on a new second: the display's drawing, rendered inside the dial's area only.
void BM_AnalogClockDialRedraw(benchmark::State& state) {
  const vorl::PictureStore pictures;
  QImage face(174, 165, QImage::Format_RGB32);
  vorl::AnalogClock clock;
  int second = 1;
  for (auto _ : state) {
    second = (second + 1) % 60;
    const std::optional<vorl::PixelRect> changed = clock.tick({10, 8, second, 0});
    vorl::DrawList list;
    clock.draw(list, 1);
    vorl::paintDrawList(face, list, *changed, pictures);
    benchmark::DoNotOptimize(face.constBits());
  }
}
BENCHMARK(BM_AnalogClockDialRedraw);

// The face drawn whole, as before the first frame.
void BM_AnalogClockWhole(benchmark::State& state) {
  const vorl::PictureStore pictures;
  QImage face(174, 165, QImage::Format_RGB32);
  const vorl::AnalogClock clock;
  for (auto _ : state) {
    vorl::DrawList list;
    clock.draw(list, 1);
    vorl::paintDrawList(face, list, {0, 0, 174, 165}, pictures);
    benchmark::DoNotOptimize(face.constBits());
  }
}
BENCHMARK(BM_AnalogClockWhole);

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
