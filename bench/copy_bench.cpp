// The copy button's handler on 10 MiB of editor content, against a raw QClipboard::setText of the same
// editor's plain text. Real X clipboard (xcb).
#include <QApplication>
#include <QClipboard>
#include <benchmark/benchmark.h>

#include "bench/support.h"
#include "generators/editor_commands.h"

namespace {

constexpr qsizetype kContentSize = 10 * 1024 * 1024;

void BM_CopyEditor(benchmark::State& state)
{
    for (auto _ : state)
        CopyEditor();
}

void BM_RawClipboardSetText(benchmark::State& state)
{
    for (auto _ : state)
        QGuiApplication::clipboard()->setText(bench::Editor()->toPlainText());
}

BENCHMARK(BM_CopyEditor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawClipboardSetText)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::ShowMainWindow();
    bench::Editor()->setPlainText(bench::FillerText(kContentSize));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::CloseMainWindow();
}
