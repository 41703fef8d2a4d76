/*
 * Tests SetPopupSelectionXPN, which picks the row of a PopupMenuXPN whose text or whose tag
 * matches a value, case not mattering. When nothing matches, a numeric fallback selects that row
 * number, and with fallbackIsValue set the fallback is instead looked up as a second text or tag
 * in the same way. A search that finds nothing deselects the menu.
 */
#include "ui/controls/PopupMenuXPN.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

// Every case starts from row 4 selected, so a result of -1 shows the selection was cleared, not
// just left alone; fallbacks 0, -1 and -2 show that a numeric fallback only selects a row that
// exists.
TEST(PopupMenuXPN, SelectsByTextOrTagWithEachKindOfFallback) {
    struct Case {
        const char* name;
        Variant value;
        bool byTag;
        Variant fallback;
        bool fallbackIsValue;
        int selected;
    } cases[] = {
        {"text ignoring case", QStringLiteral("SECOND"), false, -2, false, 1},
        {"tag ignoring case, first of two", QStringLiteral("B"), true, -2, false, 1},
        {"tag that is a number", 7, true, -2, false, 3},
        {"nothing, no fallback", QStringLiteral("none"), true, -2, false, -1},
        {"nothing, fallback row 0", QStringLiteral("none"), true, 0, false, 0},
        {"nothing, fallback no row", QStringLiteral("none"), true, -1, false, -1},
        {"nothing, fallback tag found", QStringLiteral("none"), true, QStringLiteral("c"), true, 2},
        {"nothing, fallback text found", QStringLiteral("none"), false, QStringLiteral("third"), true, 2},
        {"nothing, fallback tag not found", QStringLiteral("none"), true, QStringLiteral("z"), true, -1},
        {"a text is not the tag's text", QStringLiteral("First"), true, -2, false, -1},
    };
    PopupMenuXPN menu;
    // Rows hold string tags a, b, c, the number 7, and b again at row 4.
    menu.AddRowWithTagXPN("First", QStringLiteral("a"));
    menu.AddRowWithTagXPN("Second", QStringLiteral("b"));
    menu.AddRowWithTagXPN("Third", QStringLiteral("c"));
    menu.AddRowWithTagXPN("Fourth", 7);
    // The repeated tag b lets the "first of two" case show the first matching row, 1, wins over
    // row 4.
    menu.AddRowWithTagXPN("Fifth", QStringLiteral("b"));
    EXPECT_EQ(menu.itemText(0), "First");
    EXPECT_EQ(menu.itemData(0), Variant(QStringLiteral("a")));
    for (const Case& c : cases) {
        menu.setCurrentIndex(4);
        // A text search compares row texts only, so "First" sought by tag finds nothing even
        // though it is row 0's text.
        menu.SetPopupSelectionXPN(c.value, c.byTag, c.fallback, c.fallbackIsValue);
        EXPECT_EQ(menu.currentIndex(), c.selected) << c.name;
    }
}

TEST(PopupMenuXPN, AnEmptyMenuSelectsNothing) {
    PopupMenuXPN menu;
    // With no rows neither the value nor the fallback can match, whether looked up by tag or as a
    // row number.
    menu.SetPopupSelectionXPN(QStringLiteral("a"), true, QStringLiteral("b"), true);
    EXPECT_EQ(menu.currentIndex(), -1);
    menu.SetPopupSelectionXPN(QStringLiteral("a"), false, -1, false);
    EXPECT_EQ(menu.currentIndex(), -1);
}
