// The colour picker on a display of several X screens, which Qt lays over one another at the same
// desktop coordinates: the pixel read is the one of the X screen that holds the pointer. The suite
// starts a virtual display of its own with three X screens of 24, 16 and 8 bits (the last with a colour
// map) and runs the picker in a child process on it.
#include <QApplication>
#include <QProcess>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <gmock/gmock.h>
#include <sys/uio.h>
#include <xcb/randr.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include "support/main_window_fixture.h"
#include "support/x_connection.h"
#include "tools/colour_picker.h"
#include "tools/globals.h"

namespace {

constexpr char kChildMarker[] = "TAGFORGE_ON_THREE_X_SCREENS";

const xcb_screen_t* XScreen(int number)
{
    auto it = xcb_setup_roots_iterator(xcb_get_setup(Connection()));
    for (int i = 0; i < number && it.rem; ++i)
        xcb_screen_next(&it);
    return it.rem ? it.data : nullptr;
}

/** Paints a root window in one colour, its own background; false when the colour map has no such colour. */
bool FillRoot(const xcb_screen_t* screen, const QColor& colour)
{
    xcb_connection_t* c = Connection();
    Reply<xcb_alloc_color_reply_t> allocated(xcb_alloc_color_reply(
        c,
        xcb_alloc_color(c, screen->default_colormap, std::uint16_t(colour.red() * 257),
                        std::uint16_t(colour.green() * 257), std::uint16_t(colour.blue() * 257)),
        nullptr));
    if (!allocated || QColor(allocated->red >> 8, allocated->green >> 8, allocated->blue >> 8) != colour)
        return false;
    const std::uint32_t pixel = allocated->pixel;
    xcb_change_window_attributes(c, screen->root, XCB_CW_BACK_PIXEL, &pixel);
    xcb_clear_area(c, false, screen->root, 0, 0, 0, 0);
    xcb_flush(c);
    return true;
}

void WarpPointer(const xcb_screen_t* screen, QPoint to)
{
    xcb_connection_t* c = Connection();
    xcb_warp_pointer(c, XCB_NONE, screen->root, 0, 0, 0, 0, std::int16_t(to.x()), std::int16_t(to.y()));
    // A round trip: the pointer is there once the answer comes.
    Reply<xcb_get_input_focus_reply_t>(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

std::uint32_t PixelUnderThePointer(QPoint at)
{
    const platform::DeviceContext dc = platform::GetDC(0);
    const std::uint32_t pixel = platform::GetPixel(dc, at.x(), at.y());
    platform::ReleaseDC(0, dc);
    return pixel;
}

std::uint32_t ColourValue(const QColor& colour)
{
    return std::uint32_t(colour.red()) | std::uint32_t(colour.green()) << 8 | std::uint32_t(colour.blue()) << 16;
}

/**
 * Makes a monitor of a root window, shown by one output. The request is laid out here as the protocol
 * gives it: libxcb 1.15's xcb_randr_set_monitor sends one that the connection does not survive.
 */
bool SetMonitor(xcb_window_t root, xcb_atom_t name, QRect area, xcb_randr_output_t output)
{
    struct {
        std::uint8_t major, minor;
        std::uint16_t length;  // the three are filled in by xcb
        xcb_window_t window;
        xcb_randr_monitor_info_t monitor;
        xcb_randr_output_t output;
    } request = {0, 0, 0, root,
                 {name, 1, 0, 1, std::int16_t(area.x()), std::int16_t(area.y()), std::uint16_t(area.width()),
                  std::uint16_t(area.height()), 100, 100},
                 output};
    static_assert(sizeof request == 36);
    iovec parts[3] = {};  // xcb's own use takes the two before the request
    parts[2] = {&request, sizeof request};
    xcb_protocol_request_t protocol = {1, &xcb_randr_id, XCB_RANDR_SET_MONITOR, 1};
    xcb_connection_t* c = Connection();
    const xcb_void_cookie_t sent = {xcb_send_request(c, XCB_REQUEST_CHECKED, parts + 2, &protocol)};
    return !Reply<xcb_generic_error_t>(xcb_request_check(c, sent)) && !xcb_connection_has_error(c);
}

/** Runs in the child only, on the display the parent started. */
class OnThreeXScreens : public MainWindowTest {
protected:
    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet(kChildMarker))
            GTEST_SKIP() << "runs in a child process on a display of its own";
        ASSERT_NE(Connection(), nullptr);
        ASSERT_EQ(xcb_setup_roots_length(xcb_get_setup(Connection())), 3);
        MainWindowTest::SetUp();
    }

    void TearDown() override
    {
        if (qEnvironmentVariableIsSet(kChildMarker))
            MainWindowTest::TearDown();
    }
};

}  // namespace

// The same point of three X screens, each of its own colour; the main window stands on the first, clear
// of that point.
TEST_F(OnThreeXScreens, ThePickerReadsTheXScreenThatHoldsThePointer)
{
    const QPoint at(100, 100);
    ASSERT_FALSE(mainWindow()->frameGeometry().contains(at));
    const struct {
        int screen;
        QColor colour;
        const char* digits;
        QPoint beyond;  // a point beyond this X screen's root, on the first X screen when it can be
    } cases[] = {
        {0, QColor(0x12, 0x34, 0x56), "123456", {1280, 100}},
        {1, QColor(255, 0, 255), "FF00FF", {1000, 900}},
        {2, QColor(0, 255, 0), "00FF00", {700, 500}},
    };
    for (const auto& expected : cases)
        ASSERT_TRUE(FillRoot(XScreen(expected.screen), expected.colour)) << expected.screen;
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.digits);
        WarpPointer(XScreen(expected.screen), at);
        ASSERT_TRUE(QTest::qWaitFor([&] { return PixelUnderThePointer(at) == ColourValue(expected.colour); }, 5000))
            << std::hex << PixelUnderThePointer(at);

        platform::Point pointer;
        ASSERT_TRUE(platform::GetCursorPos(&pointer));
        EXPECT_EQ(pointer.x, at.x());
        EXPECT_EQ(pointer.y, at.y());
        const platform::DeviceContext dc = platform::GetDC(0);
        ASSERT_NE(dc, 0);
        EXPECT_EQ(platform::GetPixel(dc, expected.beyond.x(), expected.beyond.y()), platform::kInvalidColour);
        EXPECT_EQ(platform::GetPixel(dc, -1, 0), platform::kInvalidColour);
        EXPECT_EQ(platform::ReleaseDC(0, dc), 1);

        PickScreenColour();
        EXPECT_EQ(caption(mw::标签24), std::string("当前颜色值：#") + expected.digits);
        EXPECT_EQ(platform::ReadUnitInteger(ids::kMainWindow, mw::图片框2, platform::图片框属性::背景颜色),
                  std::int32_t(ColourValue(expected.colour)));
    }
}

// The server lists the monitors that show a root; a point of the root outside all of them has no pixel,
// as a point between two monitors has none.
TEST_F(OnThreeXScreens, APointOfTheRootThatNoMonitorShowsHasNoPixel)
{
    xcb_connection_t* c = Connection();
    const xcb_screen_t* second = XScreen(1);
    ASSERT_TRUE(FillRoot(second, Qt::red));
    WarpPointer(second, {50, 50});
    ASSERT_TRUE(QTest::qWaitFor([] { return PixelUnderThePointer({50, 50}) == 0x0000FF; }, 5000));

    // One monitor over the left half of the second X screen, in place of the one over all of it.
    Reply<xcb_randr_get_screen_resources_current_reply_t> resources(xcb_randr_get_screen_resources_current_reply(
        c, xcb_randr_get_screen_resources_current(c, second->root), nullptr));
    ASSERT_TRUE(resources);
    ASSERT_GE(xcb_randr_get_screen_resources_current_outputs_length(resources.get()), 1);
    static constexpr char kName[] = "left half";
    Reply<xcb_intern_atom_reply_t> name(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, false, sizeof kName - 1, kName), nullptr));
    ASSERT_TRUE(name);
    ASSERT_TRUE(SetMonitor(second->root, name->atom, {0, 0, 400, 600},
                           xcb_randr_get_screen_resources_current_outputs(resources.get())[0]));

    const platform::DeviceContext dc = platform::GetDC(0);
    EXPECT_EQ(platform::GetPixel(dc, 399, 300), 0x0000FFu);
    EXPECT_EQ(platform::GetPixel(dc, 400, 300), platform::kInvalidColour);
    EXPECT_EQ(platform::GetPixel(dc, 799, 599), platform::kInvalidColour);

    Reply<xcb_generic_error_t> refused(
        xcb_request_check(c, xcb_randr_delete_monitor_checked(c, second->root, name->atom)));
    ASSERT_FALSE(refused);
    EXPECT_EQ(platform::GetPixel(dc, 400, 300), 0x0000FFu);
    EXPECT_EQ(platform::ReleaseDC(0, dc), 1);
}

TEST(ColourPickerOnThreeXScreens, RunsOnADisplayOfItsOwn)
{
    // The server names the first free display once it is ready for clients.
    QProcess server;
    server.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1024x24", "-screen", "1",
                          "800x600x16", "-screen", "2", "640x480x8"});
    ASSERT_TRUE(server.waitForStarted(5000)) << "no Xvfb";
    QByteArray display;
    while (!display.endsWith('\n') && server.waitForReadyRead(10000))
        display += server.readAllStandardOutput();
    ASSERT_TRUE(display.endsWith('\n')) << server.readAllStandardError().toStdString();

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", ":" + QString::fromLatin1(display.trimmed()));
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert(kChildMarker, "1");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=OnThreeXScreens.*"});
    const bool finished = child.waitForFinished(60000);
    if (!finished)
        child.kill();
    const std::string output = child.readAll().toStdString();
    EXPECT_TRUE(finished);
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << output;
    EXPECT_THAT(output, ::testing::HasSubstr("[  PASSED  ] 2 tests."));

    server.terminate();
    if (!server.waitForFinished(5000))
        server.kill();
}
