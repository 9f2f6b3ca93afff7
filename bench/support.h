// What several benchmark programs share: the real main window, and the process's resource levels.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTest>
#include <QThreadPool>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <string>

#include "app/startup.h"
#include "names/ids.h"
#include "platform/runtime.h"
#include "platform/testing.h"
#include "platform/unit_widgets.h"
#include "ui/templates.h"

namespace bench {

namespace mw = ids::main_window;

/** Builds and shows the main window from the real templates, as the test fixture does. */
inline QMainWindow* ShowMainWindow()
{
    platform::UseTemplateSegment(ui::TagforgeTemplates());
    platform::InitialisePlatform();
    ReserveGlobals();
    platform::LoadStartupWindow(ids::kMainWindow);
    auto* window = static_cast<QMainWindow*>(platform::testing::WindowWidget(ids::kMainWindow));
    if (!window || !QTest::qWaitForWindowExposed(window)) {
        std::fputs("the main window did not come up\n", stderr);
        std::exit(2);
    }
    return window;
}

inline void CloseMainWindow()
{
    platform::testing::DestroyAllWindows();
    ReleaseGlobals();
}

inline QWidget* Unit(ids::UnitId id)
{
    return platform::testing::UnitWidget(ids::kMainWindow, id);
}

inline platform::EditorUnit* Editor()
{
    return static_cast<platform::EditorUnit*>(Unit(mw::超级编辑框1));
}

/** A mouse click on a unit of the main window, its page turned up first. */
inline void Click(ids::UnitId id)
{
    platform::testing::ShowPageOf(ids::kMainWindow, id);
    QWidget* widget = Unit(id);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

/** Lines of template code, LF-ended, up to at least `chars` characters. */
inline QString FillerText(qsizetype chars)
{
    const QString line = QStringLiteral("<li><a href=\"{$r[url]}\" target=\"_blank\">{$r[title]}</a> 发布时间</li>\n");
    QString text;
    text.reserve(chars + line.size());
    while (text.size() < chars)
        text += line;
    return text;
}

/** Resource levels of the process; growth between two of them is what a leak looks like. */
struct Levels {
    long residentKiB = 0;
    long descriptors = 0;
    long liveBlocks = 0;
};

inline Levels MeasureLevels()
{
    // Finish what was posted (deferred deletes, repaints) and hand free heap pages back, so that only
    // what is still held counts. Qt's shared thread pool keeps idle workers, each with the descriptor of
    // its event dispatcher, for 30 s after image work; they are retired first, as they come back on demand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QThreadPool::globalInstance()->waitForDone();
    malloc_trim(0);
    Levels levels;
    {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmRSS:", 0) == 0)
                levels.residentKiB = std::atol(line.c_str() + 6);
    }
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++levels.descriptors;  // the listing's own descriptor included, every time alike
    levels.liveBlocks = long(platform::testing::LiveBlockCount());
    return levels;
}

/** One runner line per level: name, level at the end, level after the first part, allowed growth. */
inline bool ReportLevels(const char* what, const Levels& first, const Levels& last)
{
    std::printf("level\t%s: resident memory (MiB)\t%.2f\t%.2f\t1\n", what, last.residentKiB / 1024.0,
                first.residentKiB / 1024.0);
    std::printf("level\t%s: open descriptors\t%ld\t%ld\t0\n", what, last.descriptors, first.descriptors);
    std::printf("level\t%s: live Text blocks\t%ld\t%ld\t0\n", what, last.liveBlocks, first.liveBlocks);
    std::fflush(stdout);
    return last.residentKiB - first.residentKiB <= 1024 && last.descriptors <= first.descriptors &&
           last.liveBlocks <= first.liveBlocks;
}

}  // namespace bench
