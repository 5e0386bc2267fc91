// One dial redraw of the analog clock: what the saver does once a second, off screen.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "core/displays/analog_clock.h"
#include "core/draw_list_renderer.h"
#include "core/picture_store.h"
#include "qt/common/program_pictures.h"

namespace {

// A tick on a new second: the display's drawing, rendered inside the dial's area only.
void BM_AnalogClockDialRedraw(benchmark::State& state) {
  const vorl::PictureStore pictures{vorl::readProgramPicture};
  vorl::PixelImage face = vorl::PixelImage::black(174, 165);
  vorl::AnalogClock clock;
  int second = 1;
  for (auto _ : state) {
    second = (second + 1) % 60;
    const std::optional<vorl::PixelRect> changed = clock.tick({10, 8, second, 0});
    vorl::DrawList list;
    clock.draw(list, 1);
    vorl::renderDrawList(face.view(), list, *changed, pictures);
    benchmark::DoNotOptimize(face.pixels.data());
  }
}
BENCHMARK(BM_AnalogClockDialRedraw);

// The face drawn whole, as before the first frame.
void BM_AnalogClockWhole(benchmark::State& state) {
  const vorl::PictureStore pictures{vorl::readProgramPicture};
  vorl::PixelImage face = vorl::PixelImage::black(174, 165);
  const vorl::AnalogClock clock;
  for (auto _ : state) {
    vorl::DrawList list;
    clock.draw(list, 1);
    vorl::renderDrawList(face.view(), list, {0, 0, 174, 165}, pictures);
    benchmark::DoNotOptimize(face.pixels.data());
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
