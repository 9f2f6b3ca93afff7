// On the X screen: what the windows tell the window manager of their size. The about and contact
// windows offer no resizing, neither by their size hints nor by their decorations and functions; the
// main window keeps what Qt gives it.
#include <QApplication>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <xcb/xcb.h>

#include "commands/windows.h"
#include "support/main_window_fixture.h"
#include "support/x_connection.h"

namespace {

// The Motif window-manager hints: flags, functions, decorations.
constexpr std::uint32_t kHintsFunctions = 1u << 0, kHintsDecorations = 1u << 1;
constexpr std::uint32_t kFunctionAll = 1u << 0, kFunctionResize = 1u << 1, kFunctionMove = 1u << 2,
                        kFunctionMinimise = 1u << 3, kFunctionMaximise = 1u << 4, kFunctionClose = 1u << 5;
constexpr std::uint32_t kDecorationAll = 1u << 0, kDecorationBorder = 1u << 1, kDecorationResizeHandle = 1u << 2,
                        kDecorationTitle = 1u << 3, kDecorationMenu = 1u << 4;
// WM_NORMAL_HINTS flags: a minimum and a maximum size are given.
constexpr std::uint32_t kMinimumSize = 1u << 4, kMaximumSize = 1u << 5;

/** A property of a window as 32-bit items, empty when the window has none. */
std::vector<std::uint32_t> Property(xcb_window_t window, xcb_atom_t property)
{
    xcb_connection_t* c = Connection();
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, false, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 64), nullptr));
    if (!reply || reply->format != 32)
        return {};
    const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return std::vector<std::uint32_t>(items, items + xcb_get_property_value_length(reply.get()) / 4);
}

xcb_atom_t Atom(const char* name)
{
    xcb_connection_t* c = Connection();
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, false, std::uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

/** What the window manager reads off a top-level window, as the X server holds it. */
struct WindowManagerView {
    bool mapped = false;
    QSize size;                    // of the X window
    std::optional<QSize> minimum;  // WM_NORMAL_HINTS
    std::optional<QSize> maximum;
    std::uint32_t motifFlags = 0;
    std::uint32_t functions = 0;
    std::uint32_t decorations = 0;
};

WindowManagerView ViewOf(QWidget* top)
{
    xcb_connection_t* c = Connection();
    const xcb_window_t window = xcb_window_t(top->winId());
    WindowManagerView view;
    Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    view.mapped = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    if (geometry)
        view.size = QSize(geometry->width, geometry->height);
    const std::vector<std::uint32_t> sizes = Property(window, XCB_ATOM_WM_NORMAL_HINTS);
    if (sizes.size() >= 9) {
        if (sizes[0] & kMinimumSize)
            view.minimum = QSize(int(sizes[5]), int(sizes[6]));
        if (sizes[0] & kMaximumSize)
            view.maximum = QSize(int(sizes[7]), int(sizes[8]));
    }
    const std::vector<std::uint32_t> motif = Property(window, Atom("_MOTIF_WM_HINTS"));
    if (motif.size() >= 3) {
        view.motifFlags = motif[0];
        view.functions = motif[1];
        view.decorations = motif[2];
    }
    return view;
}

/** Opens a modal window with its handler and looks at it, mapped, from inside the nested loop. */
void WhileShown(ids::WindowId id, void (*open)(), const std::function<void(QWidget*)>& look)
{
    bool looked = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* window = platform::testing::WindowWidget(id);
        if (!window || !window->isVisible())
            return;
        poll.stop();
        looked = true;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        look(window);
        window->close();
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [id] {
        ADD_FAILURE() << "the window did not show within 10 s";
        if (QWidget* window = platform::testing::WindowWidget(id))
            window->close();
    });
    poll.start(10);
    watchdog.start(10000);
    open();
    EXPECT_TRUE(looked);
}

}  // namespace

class FixedWindowsTest : public MainWindowTest {};

TEST_F(FixedWindowsTest, AboutAndContactWindowsOfferNoResizingOnceMapped)
{
    const struct {
        const char* name;
        ids::WindowId id;
        void (*open)();
    } windows[] = {
        {"about", ids::kAboutWindow, OpenAboutWindow},
        {"contact", ids::kContactWindow, OpenContactWindow},
    };
    for (const auto& fixed : windows) {
        SCOPED_TRACE(fixed.name);
        WhileShown(fixed.id, fixed.open, [](QWidget* window) {
            // Qt had its chance to write the hints again while showing; a little longer, for anything queued.
            QTest::qWait(100);
            const WindowManagerView view = ViewOf(window);
            EXPECT_TRUE(view.mapped);
            EXPECT_EQ(view.size, window->size());
            EXPECT_EQ(view.minimum, view.size);
            EXPECT_EQ(view.maximum, view.size);
            EXPECT_EQ(view.motifFlags, kHintsFunctions | kHintsDecorations);
            // Moved and closed, never resized; neither window has a minimise or maximise box.
            EXPECT_EQ(view.functions, kFunctionMove | kFunctionClose);
            EXPECT_EQ(view.decorations, kDecorationBorder | kDecorationTitle | kDecorationMenu);
        });
        EXPECT_EQ(platform::testing::LoadedWindowCount(), 1);
    }
}

TEST_F(FixedWindowsTest, TheMainWindowStaysResizable)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow()));
    const WindowManagerView view = ViewOf(mainWindow());
    EXPECT_TRUE(view.mapped);
    EXPECT_EQ(view.maximum, std::nullopt);
    ASSERT_TRUE(view.motifFlags & kHintsFunctions);
    EXPECT_FALSE(view.functions & kFunctionAll);  // the bits listed are the functions offered
    EXPECT_EQ(view.functions & (kFunctionResize | kFunctionMove | kFunctionMinimise | kFunctionClose),
              kFunctionResize | kFunctionMove | kFunctionMinimise | kFunctionClose);
    EXPECT_FALSE(view.functions & kFunctionMaximise);
    ASSERT_TRUE(view.motifFlags & kHintsDecorations);
    EXPECT_FALSE(view.decorations & kDecorationAll);
    EXPECT_TRUE(view.decorations & kDecorationResizeHandle);
}
