/*
 * Checks that the results window opens hidden with fixed window settings, and that one plain-text
 * area fills it and follows its size. Each window keeps its own editable text, which wraps, so
 * only vertical scrolling appears.
 */
#include "panes/maintenance/wndLog.h"
#include "ui/controls/TextAreaUndo.h"

#include "support/QtPrinters.h"
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

TEST(ResultsWindow, IsAResizableDocumentWindowFilledByItsTextArea) {
    wndLog window;
    EXPECT_FALSE(window.Visible());
    EXPECT_EQ(window.windowTitle(), "Results");
    EXPECT_EQ(window.Frame(), 0);
    EXPECT_TRUE(window.Resizeable());
    EXPECT_TRUE(window.CloseBox() && window.MinimizeButton() && window.MaximizeButton());
    EXPECT_EQ(QSize(window.MinWidth(), window.MinHeight()), QSize(64, 64));
    EXPECT_EQ(QSize(window.MaxWidth(), window.MaxHeight()), QSize(32000, 32000));
    EXPECT_TRUE(window.IncludeInWindowMenu);

    TextAreaUndo* text = window.txtLog();
    ASSERT_TRUE(text);
    EXPECT_EQ(window.ControlCount(), 1);
    EXPECT_EQ(ControlInfo::TextFont(text), "Monaco");
    EXPECT_TRUE(text->Text().isEmpty());
    EXPECT_FALSE(text->ReadOnly());
    EXPECT_FALSE(text->Styled());
    EXPECT_FALSE(text->KeepSelectionOnLosingFocus());
    EXPECT_TRUE(text->tabChangesFocus());
    EXPECT_EQ(text->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    window.Show();
    // Once shown, the text area covers the whole content area from the origin. Setting the window
    // to 720 by 200 gives the area the same size, so it follows the window instead of keeping its
    // own.
    EXPECT_EQ(text->geometry(), QRect(0, 0, 500, 350));
    window.SetWidth(720);
    window.SetHeight(200);
    EXPECT_EQ(text->geometry(), QRect(0, 0, 720, 200));
}

TEST(ResultsWindow, EachWindowKeepsItsOwnTextWhichWrapsAndScrollsDownOnly) {
    wndLog first, second;
    QString output;
    for (int line = 0; line < 200; ++line)
        output += QStringLiteral("/Users/demo/Library/Preferences/com.example.%1.plist: OK\n").arg(line);
    // A 400-character run with no spaces. The horizontal maximum of 0 checked below shows that
    // even this wraps instead of widening the document.
    output += QString(400, 'w');
    first.txtLog()->SetText(output);
    second.txtLog()->SetText(QStringLiteral("other"));
    first.Show();
    second.Show();
    EXPECT_EQ(first.txtLog()->Text(), output);
    EXPECT_EQ(second.txtLog()->Text(), "other");
    // Two hundred lines overflow the area, so the vertical range is positive. The horizontal
    // scroll bar is always off and lines wrap, so its range stays 0.
    EXPECT_GT(first.txtLog()->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(first.txtLog()->horizontalScrollBar()->maximum(), 0);

    // The user may edit the text; it lasts as long as the window.
    first.txtLog()->setFocus();
    first.txtLog()->moveCursor(QTextCursor::End);
    // Typing at the end appends to the text set earlier. This shows the area accepts edits and
    // still holds what SetText put there.
    QTest::keyClicks(first.txtLog(), "!");
    EXPECT_EQ(first.txtLog()->Text(), output + "!");
}
