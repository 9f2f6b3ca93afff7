// One colour-picker tick against a raw one-pixel read (pointer position, a 1 x 1 grab of the screen, its
// pixel) on the real X screen; then 100,000 ticks back to back, whose resource levels must stay where
// the first 1,000 left them.
#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <benchmark/benchmark.h>

#include "bench/support.h"
#include "tools/colour_picker.h"

namespace {

void BM_PickScreenColour(benchmark::State& state)
{
    for (auto _ : state)
        PickScreenColour();
}

void BM_RawPixelRead(benchmark::State& state)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    for (auto _ : state) {
        const QPoint pos = QCursor::pos();
        const QImage pixel = screen->grabWindow(0, pos.x(), pos.y(), 1, 1).toImage();
        benchmark::DoNotOptimize(pixel.pixel(0, 0));
    }
}

BENCHMARK(BM_PickScreenColour)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawPixelRead)->Unit(benchmark::kMicrosecond);

/** Ticks in bursts, letting the window repaint what each burst changed, as the timer's ticks would. */
void Tick(int count)
{
    for (int i = 0; i < count; ++i) {
        PickScreenColour();
        if (i % 100 == 99)
            QCoreApplication::processEvents();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::ShowMainWindow();
    // The pointer over the swatch's page, so that every tick reads a pixel of the program's own window.
    platform::testing::ShowPageOf(ids::kMainWindow, bench::mw::图片框2);
    QCursor::setPos(bench::Unit(bench::mw::图片框2)->mapToGlobal(QPoint(4, 4)));
    QCoreApplication::processEvents();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    Tick(1000);
    const bench::Levels first = bench::MeasureLevels();
    Tick(99000);
    const bool steady = bench::ReportLevels("picker, 100,000 ticks", first, bench::MeasureLevels());
    bench::CloseMainWindow();
    return steady ? 0 : 1;
}
