// A click on "搜索代码" (16 insertions at the caret) into the output editor already holding 0, 1 and
// 10 MiB of text, against the same 16 texts put in by a raw QTextCursor into a QPlainTextEdit that holds
// the same text. The caret stands at the end of the text; offscreen platform.
#include <QAbstractButton>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <benchmark/benchmark.h>
#include <vector>

#include "bench/support.h"
#include "snippets/catalogue.h"

namespace {

constexpr qsizetype kMiB = 1024 * 1024;
// The text inserted since the last reset is taken out again this often, so the content stays near its size.
constexpr int kResetEvery = 64;

QPlainTextEdit* floorEditor = nullptr;
qsizetype loadedSize = -1;

/** Both editors hold `size` characters of filler, the caret at the end, nothing to undo. */
void Load(qsizetype size)
{
    if (size == loadedSize)
        return;
    const QString text = bench::FillerText(size);
    bench::Editor()->setPlainText(text);
    floorEditor->setPlainText(text);
    bench::Editor()->moveCursor(QTextCursor::End);
    floorEditor->moveCursor(QTextCursor::End);
    loadedSize = size;
}

/** Takes out everything after the loaded text and forgets the undo steps. */
void Reset(QPlainTextEdit* editor, int baseLength)
{
    QTextCursor cursor(editor->document());
    cursor.setPosition(baseLength);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    editor->document()->clearUndoRedoStacks();
    editor->setTextCursor(cursor);
}

template <typename Body>
void Measure(benchmark::State& state, QPlainTextEdit* editor, Body body)
{
    Load(state.range(0) * kMiB);
    const int baseLength = editor->document()->characterCount() - 1;
    int sinceReset = 0;
    for (auto _ : state) {
        body();
        if (++sinceReset == kResetEvery) {
            state.PauseTiming();
            Reset(editor, baseLength);
            sinceReset = 0;
            state.ResumeTiming();
        }
    }
    Reset(editor, baseLength);
}

// The button's own click: its clicked signal runs the bound handler, as a mouse click's release does.
// Mouse-event delivery and the repaint after it are left out, as the floor has neither.
void BM_SearchCodeClick(benchmark::State& state)
{
    auto* button = static_cast<QAbstractButton*>(bench::Unit(bench::mw::超级按钮6));
    Measure(state, bench::Editor(), [button] { button->click(); });
}

void BM_RawInsertText(benchmark::State& state)
{
    std::vector<QString> texts;
    for (const char* text : seq::超级按钮6)
        texts.push_back(QString::fromUtf8(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    Measure(state, floorEditor, [&] {
        QTextCursor cursor = floorEditor->textCursor();
        for (const QString& text : texts)
            cursor.insertText(text);
    });
}

/** Each size's click and floor run one after the other, so that drift of the machine touches both alike. */
void RegisterBySize()
{
    constexpr benchmark::TimeUnit kUnit = benchmark::kMicrosecond;
    for (const int mebibytes : {0, 1, 10}) {
        benchmark::RegisterBenchmark("BM_SearchCodeClick", BM_SearchCodeClick)->Arg(mebibytes)->Unit(kUnit);
        benchmark::RegisterBenchmark("BM_RawInsertText", BM_RawInsertText)->Arg(mebibytes)->Unit(kUnit);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RegisterBySize();
    bench::ShowMainWindow();
    // The floor's editor: a plain QPlainTextEdit of the output editor's size, in a window of its own.
    QPlainTextEdit floor;
    floor.resize(bench::Editor()->size());
    floor.show();
    floorEditor = &floor;
    platform::testing::ShowPageOf(ids::kMainWindow, bench::mw::超级按钮6);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    floorEditor = nullptr;
    bench::CloseMainWindow();
}
