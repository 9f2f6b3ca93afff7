// The platform builds windows for any program from its templates: a tiny made-up one here.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/runtime.h"
#include "platform/template_check.h"
#include "platform/testing.h"

namespace {

using platform::UnitKind;

constexpr platform::WindowId kWindow = 0x52000001;
constexpr platform::UnitId kRecord = 0x06000000, kTabs = 0x16000001, kGroup = 0x16000002, kButton = 0x16000003,
                           kTitle = 0x16000004, kMenu = 0x26000001, kItem = 0x26000002;

int clicks = 0;
int chosen = 0;
void CountClick() { ++clicks; }
void CountChoice() { ++chosen; }

constexpr platform::UnitTemplate kUnits[] = {
    {.id = kTabs, .name = "选择夹", .kind = UnitKind::高级选择夹, .rect = {0, 0, 300, 200}},
    {.id = kGroup, .name = "分组", .kind = UnitKind::分组框, .parent = kTabs, .page = 0, .rect = {4, 24, 292, 172}},
    {.id = kTitle, .name = "标题", .kind = UnitKind::标签, .parent = kGroup, .rect = {16, 0, 48, 16}, .caption = "标题"},
    {.id = kButton, .name = "按钮", .kind = UnitKind::按钮, .parent = kGroup, .rect = {20, 40, 80, 24},
     .caption = "计数", .handler = CountClick},
};
constexpr platform::TabTemplate kPages[] = {{kTabs, "第一页", "<b>第一页</b>"}};
constexpr platform::MenuItemTemplate kMenuItems[] = {{kMenu, 0, "菜单"}, {kItem, 1, "计数", {.ctrlLetter = 'K'}}};
constexpr platform::Binding kBindings[] = {{kItem, platform::events::kClicked, CountChoice}};
constexpr platform::WindowTemplate kWindows[] = {{
    .id = kWindow,
    .ownRecord = kRecord,
    .caption = "小窗口",
    .outerWidth = 306,
    .outerHeight = 250,
    .units = kUnits,
    .tabs = kPages,
    .menu = kMenuItems,
    .bindings = kBindings,
}};
constexpr platform::TemplateSegment kSegment{.windows = kWindows};
static_assert(platform::SegmentIsSound(kSegment));

}  // namespace

TEST(Builder, BuildsAMadeUpWindowAndRunsWhatItsUnitsAndMenuAreBoundTo)
{
    platform::UseTemplateSegment(&kSegment);
    platform::InitialisePlatform();
    platform::LoadStartupWindow(kWindow);
    auto* window = static_cast<QMainWindow*>(platform::testing::WindowWidget(kWindow));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "小窗口");
    EXPECT_EQ(window->menuBar()->actions().size(), 1);

    // Units are found by their template names, each in its place.
    auto* button = window->findChild<QAbstractButton*>("按钮");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button, platform::testing::UnitWidget(kWindow, kButton));
    EXPECT_EQ(button->parentWidget(), window->findChild<QWidget*>("分组"));
    EXPECT_EQ(button->geometry(), QRect(20, 40, 80, 24));
    EXPECT_EQ(window->findChild<QLabel*>("标题")->text(), "标题");

    clicks = chosen = 0;
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClick(button, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(chosen, 1);
    platform::testing::DestroyAllWindows();
}

TEST(TemplateCheck, BrokenTablesAreTurnedDown)
{
    constexpr platform::UnitTemplate kTwice[] = {{.id = kButton, .kind = UnitKind::按钮}, {.id = kButton, .kind = UnitKind::按钮}};
    constexpr platform::UnitTemplate kOrphan[] = {{.id = kButton, .kind = UnitKind::按钮, .parent = kGroup}};
    constexpr platform::UnitTemplate kChildFirst[] = {{.id = kButton, .kind = UnitKind::按钮, .parent = kGroup},
                                                      {.id = kGroup, .kind = UnitKind::分组框}};
    constexpr platform::UnitTemplate kOffThePages[] = {{.id = kTabs, .kind = UnitKind::高级选择夹},
                                                       {.id = kGroup, .kind = UnitKind::分组框, .parent = kTabs, .page = 1}};
    constexpr platform::UnitTemplate kNoPage[] = {{.id = kTabs, .kind = UnitKind::高级选择夹},
                                                  {.id = kGroup, .kind = UnitKind::分组框, .parent = kTabs}};
    constexpr platform::UnitTemplate kNoId[] = {{.id = 0, .kind = UnitKind::按钮}};
    constexpr platform::MenuItemTemplate kItemFirst[] = {{kItem, 1, "计数"}};
    constexpr platform::MenuItemTemplate kItemTwice[] = {{kMenu, 0, "菜单"}, {kItem, 1, "甲"}, {kItem, 1, "乙"}};
    constexpr platform::Binding kToNothing[] = {{0x16009999, 0, CountClick}};
    constexpr platform::Binding kNoHandler[] = {{kItem, 0, nullptr}};
    constexpr platform::TabTemplate kTabOfNothing[] = {{kGroup, "页", ""}};

    const platform::WindowTemplate sound = kWindows[0];
    const struct {
        const char* what;
        platform::WindowTemplate window;
    } cases[] = {
        {"a unit twice", {.id = kWindow, .units = kTwice}},
        {"a parent that is not there", {.id = kWindow, .units = kOrphan}},
        {"a child before its parent", {.id = kWindow, .units = kChildFirst}},
        {"a page the tab control lacks", {.id = kWindow, .units = kOffThePages, .tabs = kPages}},
        {"no page on a tab control", {.id = kWindow, .units = kNoPage, .tabs = kPages}},
        {"a unit without identifier", {.id = kWindow, .units = kNoId}},
        {"an item before any pop-up", {.id = kWindow, .menu = kItemFirst}},
        {"an item twice", {.id = kWindow, .menu = kItemTwice}},
        {"a binding to nothing", {.id = kWindow, .ownRecord = kRecord, .bindings = kToNothing}},
        {"a binding without handler", {.id = kWindow, .menu = kMenuItems, .bindings = kNoHandler}},
        {"a tab of no tab control", {.id = kWindow, .units = kUnits, .tabs = kTabOfNothing}},
    };
    EXPECT_TRUE(platform::WindowIsSound(sound));
    for (const auto& c : cases)
        EXPECT_FALSE(platform::WindowIsSound(c.window)) << c.what;

    const platform::WindowTemplate twice[] = {sound, sound};
    EXPECT_FALSE(platform::SegmentIsSound({.windows = twice}));
    EXPECT_FALSE(platform::SegmentIsSound({}));
}
