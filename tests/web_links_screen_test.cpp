// The web links as the desktop sees them: each trigger hands "http://" and its own address to the
// desktop's URL opener, here a stub that records what it is given.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gmock/gmock.h>
#include <set>
#include <string_view>

#include "commands/web_links.h"
#include "support/main_window_fixture.h"

namespace {

/** A directory holding nothing but the stub, under the opener's name. Qt remembers the opener it
 *  found for the rest of the run, so the directory lives as long as the suite. */
QString StubDirectory()
{
    static QTemporaryDir directory;
    static const bool ready = [] {
        const QString stub = directory.filePath("xdg-open");
        return QFile::copy(TAGFORGE_SOURCE_DIR "/tests/support/xdg-open-stub.sh", stub) &&
               QFile::setPermissions(stub, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }();
    return ready ? directory.path() : QString();
}

QAction* MenuItem(const QString& caption)
{
    auto* window = static_cast<QMainWindow*>(platform::testing::WindowWidget(ids::kMainWindow));
    for (QAction* top : window->menuBar()->actions())
        for (QAction* item : top->menu()->actions())
            if (item->text().section(QLatin1Char('\t'), 0, 0) == caption)
                return item;
    return nullptr;
}

const struct MenuLink {
    const char* caption;
    Qt::Key key;  // with Ctrl
    const char* address;
} kMenuLinks[] = {
    {"PHPCMS教程资料", Qt::Key_J, web::kTutorials},      {"PHPCMS模板下载", Qt::Key_M, web::kTemplateDownloads},
    {"模板分享社区", Qt::Key_E, web::kTemplateCommunity}, {"PHPCMS帮助手册", Qt::Key_P, web::kHelpManual},
    {"PHPCMS官方网站", Qt::Key_R, web::kPhpcmsSite},      {"版本升级", Qt::Key_U, web::kMakerHomePage},
};

class WebLinksTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(StubDirectory().isEmpty());
        savedPath_ = qgetenv("PATH");
        qputenv("PATH", StubDirectory().toLocal8Bit());
        qunsetenv("BROWSER");
        qunsetenv("DEFAULT_BROWSER");
        ASSERT_TRUE(logDirectory_.isValid());
        qputenv("TAGFORGE_OPENED_LOG", log().toLocal8Bit());
        MainWindowTest::SetUp();
    }

    void TearDown() override
    {
        MainWindowTest::TearDown();
        qunsetenv("TAGFORGE_OPENED_LOG");
        qputenv("PATH", savedPath_);
    }

    QString log() const { return logDirectory_.filePath("opened.log"); }

    /** What the opener was handed so far, one "<argument count> <arguments>" line a call. */
    QStringList opened() const
    {
        QFile file(log());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    bool waitForOpened(int calls) const
    {
        return QTest::qWaitFor([&] { return opened().size() >= calls; }, 5000);
    }

    static QString handed(const char* address) { return QStringLiteral("1 http://") + QString::fromUtf8(address); }

    /** Every trigger of a web link once: the six menu items and "[BUG反馈]". */
    static void chooseEveryLink()
    {
        for (const MenuLink& link : kMenuLinks)
            MenuItem(link.caption)->trigger();
        click(mw::超级按钮20);
    }

    /** The program's windows on screen: the main window alone, and nothing modal. */
    static std::string windowsShown()
    {
        int shown = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            shown += top->isVisible() ? 1 : 0;
        return "windows=" + std::to_string(platform::testing::LoadedWindowCount()) + " shown=" + std::to_string(shown) +
               " modal=" + (QApplication::activeModalWidget() ? "yes" : "no");
    }

private:
    QByteArray savedPath_;
    QTemporaryDir logDirectory_;
};

}  // namespace

TEST_F(WebLinksTest, EachMenuItemHandsItsOwnAddressByMouseAndByShortcutEveryTime)
{
    editor()->setFocus();
    for (const MenuLink& link : kMenuLinks) {
        SCOPED_TRACE(link.caption);
        QFile::remove(log());
        QAction* item = MenuItem(link.caption);
        ASSERT_NE(item, nullptr);
        item->trigger();
        ASSERT_TRUE(waitForOpened(1));
        QTest::keyClick(editor(), link.key, Qt::ControlModifier);
        ASSERT_TRUE(waitForOpened(2));
        EXPECT_EQ(opened(), QStringList({handed(link.address), handed(link.address)}));
    }
    EXPECT_EQ(editorText(), "");
    EXPECT_EQ(windowsShown(), "windows=1 shown=1 modal=no");
}

TEST_F(WebLinksTest, BugReportButtonHandsTheContactPageEveryTime)
{
    click(mw::超级按钮20);
    ASSERT_TRUE(waitForOpened(1));
    click(mw::超级按钮20);
    ASSERT_TRUE(waitForOpened(2));
    EXPECT_EQ(opened(), QStringList({handed(web::kContactPage), handed(web::kContactPage)}));
    EXPECT_EQ(editorText(), "");
}

TEST_F(WebLinksTest, StoredAddressesAreWwwHostsWithoutASchemeAndOnlyTwoHavePaths)
{
    const std::string_view maker = web::kMakerHomePage;
    EXPECT_EQ(std::string(web::kContactPage), std::string(maker) + "/html/contact/");
    const std::string_view tutorials = web::kTutorials;
    ASSERT_TRUE(tutorials.ends_with("/html/PHPCMS/")) << tutorials;

    std::set<std::string_view> hosts;
    for (std::string_view address : {web::kContactPage, web::kTutorials, web::kTemplateDownloads,
                                     web::kTemplateCommunity, web::kHelpManual, web::kPhpcmsSite, web::kMakerHomePage}) {
        SCOPED_TRACE(address);
        EXPECT_TRUE(address.starts_with("www.")) << "the shell takes only www. addresses without a scheme";
        EXPECT_EQ(address.find(':'), std::string_view::npos);
        const std::string_view host = address.substr(0, address.find('/'));
        EXPECT_GT(host.size(), 4u);
        EXPECT_NE(host.find('.', 4), std::string_view::npos) << "a host name beyond its www label";
        hosts.insert(host);
    }
    for (std::string_view bare : {web::kTemplateDownloads, web::kTemplateCommunity, web::kHelpManual,
                                  web::kPhpcmsSite, web::kMakerHomePage})
        EXPECT_EQ(bare.find('/'), std::string_view::npos) << bare;
    // The contact and home pages share the maker's host; the other five have one each.
    EXPECT_EQ(hosts.size(), 6u);
}

TEST_F(WebLinksTest, ForumItemAndCtrlLHandNothing)
{
    QAction* forum = MenuItem("PHPCMS官方论坛");
    ASSERT_NE(forum, nullptr);
    forum->trigger();
    QTest::keyClick(editor(), Qt::Key_L, Qt::ControlModifier);
    // A link chosen afterwards marks the end of what the two could have handed over.
    MenuItem("版本升级")->trigger();
    ASSERT_TRUE(waitForOpened(1));
    QTest::qWait(300);
    EXPECT_EQ(opened(), QStringList({handed(web::kMakerHomePage)}));
    EXPECT_EQ(windowsShown(), "windows=1 shown=1 modal=no");
}

TEST_F(WebLinksTest, AnOpenerThatFailsLeavesTheProgramAsItWas)
{
    qunsetenv("TAGFORGE_OPENED_LOG");
    editor()->setPlainText("kept");
    chooseEveryLink();
    QTest::qWait(500);
    EXPECT_EQ(editorText(), "kept");
    EXPECT_EQ(windowsShown(), "windows=1 shown=1 modal=no");
    EXPECT_FALSE(QFile::exists(log()));
}

TEST_F(WebLinksTest, NoOpenerAtAllLeavesTheProgramAsItWas)
{
    // A process of its own, since Qt keeps the opener it found first.
    EXPECT_EXIT(
        {
            QTemporaryDir empty;
            qputenv("PATH", empty.path().toLocal8Bit());
            editor()->setPlainText("kept");
            chooseEveryLink();
            QTest::qWait(300);
            const bool none = QStandardPaths::findExecutable("xdg-open").isEmpty();
            std::fprintf(stderr, "opener=%s %s editor=%s\n", none ? "none" : "found", windowsShown().c_str(),
                         editorText().c_str());
            std::fflush(stderr);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), ::testing::HasSubstr("opener=none windows=1 shown=1 modal=no editor=kept"));
}
