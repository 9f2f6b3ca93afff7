// A fresh main window for every test, built from Tagforge's templates, with helpers to drive its units.
#pragma once

#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>

#include "app/startup.h"
#include "platform/runtime.h"
#include "platform/testing.h"
#include "platform/unit_widgets.h"
#include "ui/ids.h"
#include "ui/templates.h"

namespace mw = ids::main_window;

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::UseTemplateSegment(ui::TagforgeTemplates());
        platform::InitialisePlatform();
        ReserveGlobals();
        platform::LoadStartupWindow(ids::kMainWindow);
        ASSERT_NE(mainWindow(), nullptr);
        mainWindow()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow()));
    }

    void TearDown() override
    {
        platform::testing::DestroyAllWindows();
        ReleaseGlobals();
    }

    static QMainWindow* mainWindow()
    {
        return static_cast<QMainWindow*>(platform::testing::WindowWidget(ids::kMainWindow));
    }

    static QWidget* unit(ids::UnitId id) { return platform::testing::UnitWidget(ids::kMainWindow, id); }

    template <typename T>
    static T* unitAs(ids::UnitId id)
    {
        return dynamic_cast<T*>(unit(id));
    }

    static platform::EditorUnit* editor() { return unitAs<platform::EditorUnit>(mw::超级编辑框1); }

    /** The output editor's whole content, CR LF line breaks as the program reads it. */
    static std::string editorText() { return editor()->content().toStdString(); }

    /** Clicks a unit with the mouse, turning to its page first. */
    static void click(ids::UnitId id)
    {
        platform::testing::ShowPageOf(ids::kMainWindow, id);
        QWidget* widget = unit(id);
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }

    static void type(ids::UnitId editBox, const QString& text)
    {
        auto* edit = unitAs<QLineEdit>(editBox);
        ASSERT_NE(edit, nullptr);
        edit->setText(text);
    }

    /** Puts the output editor's caret at a position, with an optional selection up to `anchorEnd`. */
    static void placeCaret(int position, int selectionEnd = -1)
    {
        QTextCursor cursor = editor()->textCursor();
        cursor.setPosition(position);
        if (selectionEnd >= 0)
            cursor.setPosition(selectionEnd, QTextCursor::KeepAnchor);
        editor()->setTextCursor(cursor);
    }
};
