// A long session in one process on the real X screen: palette clicks on every page with the generators'
// boxes typed in, copies and clears between them, the about and contact windows opened and closed, and
// colour-picker ticks. The run is ten equal rounds; the levels after the last must equal those after
// the first (resident memory within 1 MiB, no descriptor and no live Text block more).
//
// Usage: soak [ROUNDS]  (10 by default; each round is 1,000 clicks, 100 openings of each window and
// 10,000 ticks)
#include <QApplication>
#include <QTextDocument>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/support.h"
#include "platform/edit_box.h"
#include "platform/events.h"
#include "ui/pages/page0_4.h"

namespace {

namespace mw = bench::mw;

constexpr int kClicksPerRound = 1000;
constexpr int kClicksBetweenCopies = 20;
constexpr int kOpeningsPerRound = 100;
constexpr int kTicksPerRound = 10000;

/** Every bound unit of pages 0 to 4 but the two that open a web address or the contact window. */
std::vector<ids::UnitId> PaletteUnits()
{
    std::vector<ids::UnitId> units;
    for (const platform::UnitTemplate& unit : ui::pages::kPage0To4Units)
        if (unit.handler && unit.id != mw::超级按钮20 && unit.id != mw::超级按钮22)
            units.push_back(unit.id);
    return units;
}

/** What a user might type into the generators' boxes, a different set each time. */
void TypeValues(int variant)
{
    static const char* const kValues[] = {"10", "div", "", "中文标签", "25", "span class", "0", "ul"};
    const ids::UnitId boxes[] = {mw::编辑框1, mw::编辑框2, mw::编辑框3, mw::编辑框4, mw::编辑框5, mw::编辑框6};
    for (int i = 0; i < 6; ++i)
        static_cast<platform::EditBoxUnit*>(bench::Unit(boxes[i]))->setText(QString::fromUtf8(kValues[(variant + i) % 8]));
}

/** Runs a modal opening; the closing is queued first, since the opening returns only once it is gone. */
void OpenModal(void (*open)(), void (*close)())
{
    QTimer::singleShot(0, close);
    open();
}

void CloseAbout()
{
    QWidget* button = platform::testing::UnitWidget(ids::kAboutWindow, ids::about_window::超级按钮1);
    if (!button)
        std::abort();  // the opening would never return
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

void CloseContact()
{
    QWidget* window = platform::testing::WindowWidget(ids::kContactWindow);
    if (!window)
        std::abort();
    window->close();
}

void Round(int round, const std::vector<ids::UnitId>& palette)
{
    for (int i = 0; i < kClicksPerRound; ++i) {
        if (i % kClicksBetweenCopies == 0)
            TypeValues(round + i / kClicksBetweenCopies);
        bench::Click(palette[(round * kClicksPerRound + i) % palette.size()]);
        if (i % kClicksBetweenCopies == kClicksBetweenCopies - 1) {
            if (bench::Editor()->document()->isEmpty()) {
                std::fputs("the palette clicks inserted nothing\n", stderr);
                std::exit(2);
            }
            bench::Click(mw::按钮1);  // 复制
            bench::Click(mw::按钮2);  // 清空
            QCoreApplication::processEvents();
        }
    }
    for (int i = 0; i < kOpeningsPerRound; ++i) {
        OpenModal([] { platform::RaiseEvent(ids::kMainWindow, ids::menu::关于本软件, platform::events::kClicked); },
                  CloseAbout);
        OpenModal([] { bench::Click(mw::超级按钮22); }, CloseContact);
    }
    for (int i = 0; i < kTicksPerRound; ++i) {
        platform::RaiseEvent(ids::kMainWindow, mw::时钟1, platform::events::kTick);
        if (i % 100 == 99)
            QCoreApplication::processEvents();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 10;
    bench::ShowMainWindow();
    const std::vector<ids::UnitId> palette = PaletteUnits();

    const auto start = std::chrono::steady_clock::now();
    bench::Levels first;
    for (int round = 0; round < rounds; ++round) {
        Round(round, palette);
        if (round == 0)
            first = bench::MeasureLevels();
    }
    const bench::Levels last = bench::MeasureLevels();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("soak: %d clicks, %d openings of each window, %d ticks in %.1f s\n", rounds * kClicksPerRound,
                rounds * kOpeningsPerRound, rounds * kTicksPerRound, took.count());
    const bool steady = bench::ReportLevels("soak", first, last);
    bench::CloseMainWindow();
    return steady ? 0 : 1;
}
