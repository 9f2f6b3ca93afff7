// One paint of an edit box holding 5 MB of text against one of the box holding 1 KB, and one character
// typed and taken back in each. The box is the main window's 编辑框2, focused, with the caret at the
// end of the text, as a paste leaves it; offscreen platform.
#include <QApplication>
#include <QTest>
#include <cstdio>
#include <benchmark/benchmark.h>

#include "bench/support.h"
#include "platform/edit_box.h"

namespace {

constexpr int kSmallKilobytes = 1, kLargeKilobytes = 5000;
platform::EditBoxUnit* box = nullptr;
QString smallText, largeText;

/** One line of template code and text, no line break, about `bytes` long in UTF-8. */
QString Line(qsizetype bytes)
{
    const QString piece = QStringLiteral("{pc:content num=\"20\"}模板标签😀<div>{$r[title]}</div>");
    const qsizetype pieceBytes = piece.toUtf8().size();
    QString line;
    line.reserve((bytes / pieceBytes + 1) * piece.size());
    for (qsizetype size = 0; size < bytes; size += pieceBytes)
        line += piece;
    return line;
}

/** The box holding the measure's text, shown once before the measure starts. */
void Fill(const benchmark::State& state)
{
    const QString& text = state.range(0) == kSmallKilobytes ? smallText : largeText;
    if (box->text() != text)
        box->setText(text);
    box->repaint();
}

void BM_PaintEditBox(benchmark::State& state)
{
    Fill(state);
    for (auto _ : state)
        box->repaint();
}

void BM_TypeInEditBox(benchmark::State& state)
{
    Fill(state);
    for (auto _ : state) {
        QTest::keyClick(box, Qt::Key_A);
        QTest::keyClick(box, Qt::Key_Backspace);
        box->repaint();
    }
}

/** Each measure for the small text and the large one, one after the other. */
void Register()
{
    for (const int kilobytes : {kSmallKilobytes, kLargeKilobytes}) {
        constexpr benchmark::TimeUnit kUnit = benchmark::kMicrosecond;
        benchmark::RegisterBenchmark("BM_PaintEditBox", BM_PaintEditBox)->Arg(kilobytes)->Unit(kUnit);
        benchmark::RegisterBenchmark("BM_TypeInEditBox", BM_TypeInEditBox)->Arg(kilobytes)->Unit(kUnit);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    Register();
    QMainWindow* window = bench::ShowMainWindow();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        std::fputs("the main window is not active: the box shows no caret\n", stderr);
    platform::testing::ShowPageOf(ids::kMainWindow, bench::mw::编辑框2);
    box = static_cast<platform::EditBoxUnit*>(bench::Unit(bench::mw::编辑框2));
    box->setFocus();
    smallText = Line(kSmallKilobytes * 1000);
    largeText = Line(kLargeKilobytes * 1000);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::CloseMainWindow();
}
