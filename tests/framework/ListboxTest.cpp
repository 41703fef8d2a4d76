/*
 * Drives the framework's Listbox inside a shown 200 by 100 window. The window's slots, named after
 * the list and its events, log what is raised and can take over row comparison, so the tests can
 * check column widths, selection events, header sorting and painting. The List fixture creates and
 * shows the window and destroys it when the test ends.
 */
#include "framework/Listbox.h"
#include "framework/CellGraphics.h"
#include "framework/Window.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A window holding one framework list; it logs the events the list raises.
class wndList : public Window {
    Q_OBJECT
public:
    static inline const LayoutRow kControls[] = {
        Row<Listbox>("lstItems", 0, 0, 200, 100),
    };

    wndList() : Window({.title = "List", .width = 200, .height = 100}) { BuildControls(kControls); }

    Listbox* list() const { return Control<Listbox>("lstItems"); }

    QStringList log;
    bool reverse = false;

public slots:
    void lstItems_Change() { log << QString("Change %1").arg(list()->ListIndex()); }
    // Returning false leaves the comparison to the list; when reverse is set, this inverts
    // QString::compare, which compares by character code.
    bool lstItems_CompareRows(int row1, int row2, int column, int* result) {
        if (!reverse)
            return false;
        *result = -list()->Cell(row1, column).compare(list()->Cell(row2, column));
        return true;
    }
    bool lstItems_CellBackgroundPaint(CellGraphics* /*g*/, int row, int column) {
        log << QString("Background %1 %2").arg(row).arg(column);
        return false;
    }
    bool lstItems_CellTextPaint(CellGraphics* /*g*/, int row, int column, int /*x*/, int /*y*/) {
        log << QString("Text %1 %2").arg(row).arg(column);
        return false;
    }
};

struct List {
    // The QPointer goes null if the window is destroyed first, and deleting null in the destructor
    // then does nothing.
    QPointer<wndList> window = Window::New<wndList>();
    // Shown so that layout and painting happen as they would for a real window.
    List() { window->Show(); }
    ~List() { delete window.data(); }
    wndList* operator->() const { return window; }
};

QStringList Column0(Listbox* list) {
    QStringList cells;
    for (int row = 0; row < list->ListCount(); ++row)
        cells << list->Cell(row, 0);
    return cells;
}

} // namespace

TEST(Listbox, ColumnWidthsGivePixelsAndShareTheRest) {
    List list;
    Listbox* lst = list->list();
    lst->SetColumnCount(3);
    struct Case {
        const char* widths;
        QList<int> actual;
    };
    // With 200 pixels across three columns: "" gives 200/3 = 66 each, the remainder being dropped;
    // "40,*" leaves 160 to share between the * column and the column with no width, 80 each;
    // "*,50" leaves 150, so 75 each.
    for (const Case& c : {Case{"", {66, 66, 66}}, Case{"40,*", {40, 80, 80}},
                          Case{"40,100,60", {40, 100, 60}}, Case{"*,50", {75, 50, 75}}}) {
        SCOPED_TRACE(c.widths);
        lst->SetColumnWidths(c.widths);
        EXPECT_EQ(lst->ColumnWidths(), c.widths);
        EXPECT_EQ(QList<int>({lst->WidthActual(0), lst->WidthActual(1), lst->WidthActual(2)}), c.actual);
    }
    // Under "*,50", the maximum shortens the shared column 0 to 30, but column 1 keeps its 50
    // pixels.
    lst->SetMaxWidthActual(0, 30);
    lst->SetMaxWidthActual(1, 30);
    EXPECT_EQ(lst->WidthActual(0), 30);
    EXPECT_EQ(lst->WidthActual(1), 50);
}

TEST(Listbox, SettingTheSelectionRaisesChangeEachTime) {
    List list;
    Listbox* lst = list->list();
    for (const char* text : {"a", "b", "c"})
        lst->AddRow({text});
    lst->SetListIndex(1);
    // Setting the index it already has raises Change again.
    lst->SetListIndex(1);
    lst->SetListIndex(-1);
    EXPECT_EQ(list->log.filter("Change"), QStringList({"Change 1", "Change 1", "Change -1"}));
    // LastIndex is the row added last, here "c" at 2.
    EXPECT_EQ(lst->LastIndex(), 2);
    // A y two pixels into the second row gives row 1; y 99 lies below the three rows, so it gives
    // -1.
    EXPECT_EQ(lst->RowFromXY(5, lst->RowHeight() + 2), 1);
    EXPECT_EQ(lst->RowFromXY(5, 99), -1);
}

TEST(Listbox, SortingAsksTheHolderFirst) {
    List list;
    Listbox* lst = list->list();
    for (const char* text : {"b", "C", "a"})
        lst->AddRow({text});
    lst->PressHeader(0);
    // The default order ignores case, so "C" comes after "b"; a second press reverses it.
    EXPECT_EQ(Column0(lst), QStringList({"a", "b", "C"}));
    lst->PressHeader(0);
    EXPECT_EQ(Column0(lst), QStringList({"C", "b", "a"}));
    list->reverse = true;
    lst->SetSortedColumn(0);
    lst->PressHeader(0);
    // The holder's inverted code comparison puts 'C' (67) after 'a' (97) and 'b' (98), so the
    // order is b, a, C.
    EXPECT_EQ(Column0(lst), QStringList({"b", "a", "C"})) << "the holder's order, by code";
}

TEST(Listbox, EveryCellIsPaintedThroughTheEventsAndRowsPastTheLastGetABackground) {
    List list;
    Listbox* lst = list->list();
    lst->SetRowHeight(40);
    lst->AddRow({"only"});
    // Clears the entries logged while the row was added, so only the grab's painting is compared.
    list->log.clear();
    // grab paints the viewport at once, and with 40-pixel rows the empty rows 1 and 2 below "only"
    // get a background event but no text event.
    lst->viewport()->grab();
    EXPECT_EQ(list->log, QStringList({"Background 0 0", "Text 0 0", "Background 1 0", "Background 2 0"}));
}

#include "ListboxTest.moc"
