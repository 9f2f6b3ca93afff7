// A click on "当前栏目" ("{$catname}", one insertion at the caret) into the output editor whose last
// paragraph is a 1 MiB run without a blank, against the same text put in by a raw QTextCursor into a
// QPlainTextEdit that holds the same document and wraps anywhere. The document is loaded through
// QTextDocument::setPlainText, past every insertion path of the editor, so only a guard that watches
// the document itself sees the run. The caret stands at the end of the run; offscreen platform.
#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <benchmark/benchmark.h>
#include <cstdio>

#include "bench/support.h"
#include "snippets/catalogue.h"

namespace {

constexpr qsizetype kRunLength = 1024 * 1024;
// The text inserted since the last reset is taken out again this often, so the run stays near its length.
constexpr int kResetEvery = 16;

QPlainTextEdit* floorEditor = nullptr;
int loadedLength = 0;

/** A few lines of template code, then one paragraph of template code without a blank. */
QString LongRunDocument()
{
    QString run;
    run.reserve(kRunLength + 16);
    while (run.size() < kRunLength)
        run += QStringLiteral("<b>{$r[title]}</b>");
    run.truncate(kRunLength);
    return bench::FillerText(4096) + run;
}

/** The caret at the end, nothing to undo, the last paragraph laid out as a shown editor has it. */
void Settle(QPlainTextEdit* editor)
{
    editor->document()->clearUndoRedoStacks();
    editor->moveCursor(QTextCursor::End);
    editor->document()->documentLayout()->blockBoundingRect(editor->document()->lastBlock());
    QApplication::processEvents();
}

void Load(QPlainTextEdit* editor, const QString& text)
{
    editor->document()->setPlainText(text);
    Settle(editor);
}

/** Takes out everything after the loaded text. */
void Reset(QPlainTextEdit* editor)
{
    QTextCursor cursor(editor->document());
    cursor.setPosition(loadedLength);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    Settle(editor);
}

template <typename Body>
void Measure(benchmark::State& state, QPlainTextEdit* editor, Body body)
{
    int sinceReset = 0;
    for (auto _ : state) {
        body();
        if (++sinceReset == kResetEvery) {
            state.PauseTiming();
            Reset(editor);
            sinceReset = 0;
            state.ResumeTiming();
        }
    }
    Reset(editor);
}

// The button's own click: its clicked signal runs the bound handler, as a mouse click's release does.
void BM_CatnameClickIntoLongRun(benchmark::State& state)
{
    if (bench::Editor()->wordWrapMode() != QTextOption::WrapAnywhere) {
        // Word-boundary wrapping of the run would take minutes for every click.
        state.SkipWithError("the output editor did not switch to wrapping anywhere");
        return;
    }
    auto* button = static_cast<QAbstractButton*>(bench::Unit(bench::mw::超级按钮14));
    Measure(state, bench::Editor(), [button] { button->click(); });
}

void BM_RawInsertTextIntoLongRun(benchmark::State& state)
{
    const QString text = QString::fromUtf8(seq::超级按钮14[0]);
    Measure(state, floorEditor, [&] { floorEditor->textCursor().insertText(text); });
}

BENCHMARK(BM_CatnameClickIntoLongRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawInsertTextIntoLongRun)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::ShowMainWindow();
    // The floor's editor: a plain QPlainTextEdit of the output editor's size, in a window of its own.
    QPlainTextEdit floor;
    floor.setWordWrapMode(QTextOption::WrapAnywhere);
    floor.resize(bench::Editor()->size());
    floor.show();
    floorEditor = &floor;
    platform::testing::ShowPageOf(ids::kMainWindow, bench::mw::超级按钮14);
    const QString text = LongRunDocument();
    loadedLength = int(text.size());
    Load(bench::Editor(), text);
    Load(&floor, text);
    if (bench::Editor()->document()->characterCount() != floor.document()->characterCount())
        std::fputs("the two editors hold different documents\n", stderr);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    floorEditor = nullptr;
    bench::CloseMainWindow();
}
