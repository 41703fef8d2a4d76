/*
 * Tests SidebarListbox, a list whose rows each carry a record, a SidebarListboxDataRef kept in the
 * base Listbox's row tag, holding the header flag, picture, count badge and the caller's own tag.
 * TestSidebar opens the protected handlers to the tests; wndSidebar logs the events the list
 * raises and answers its icon, text paint and reorder queries from its fields; Sidebar shows and
 * activates such a window and deletes it at the end. FakeClock drives the tick-timed type-ahead
 * and long-press cases, and the painting cases read pixels back from a grab of the viewport.
 */
#include "ui/controls/SidebarListbox.h"
#include "framework/CellGraphics.h"
#include "framework/OutOfBoundsException.h"
#include "framework/Window.h"
#include "support/FakeClock.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The list with its protected handlers open to the tests.
class TestSidebar : public SidebarListbox {
public:
    using SidebarListbox::Event_CompareRows;
    using SidebarListbox::Event_DragReorderRows;
    using SidebarListbox::Event_DragRow;
    using SidebarListbox::SidebarListbox;
};

// A window holding one list; it logs the events the list raises.
class wndSidebar : public Window {
    Q_OBJECT
public:
    // A single column 151 wide; the painting tests rely on that width.
    static inline const LayoutRow kControls[] = {
        Row<TestSidebar>("lstPanels", 0, 0, 151, 240),
    };

    wndSidebar() : Window({.title = "Sidebar", .width = 300, .height = 240}) { BuildControls(kControls); }

    // The cast holds because the layout row above creates a TestSidebar.
    TestSidebar* list() const { return static_cast<TestSidebar*>(Control<SidebarListbox>("lstPanels")); }

    // The holder's view of the events, in the order the list raised them.
    QStringList log;
    // The icon handler returns the picture stored for a row, or a null PictureRef for rows with
    // none.
    QMap<int, PictureRef> customIcons;
    // The x at which the list asked each row's text to be painted, kept by the paint handler.
    QMap<int, int> textX;
    // The answer the reorder handler gives; false unless a test changes it.
    bool holderReorders = false;

public slots:
    // Logs the row count at the moment Open is raised.
    void lstPanels_Open() { log << QString("Open %1").arg(list()->ListCount()); }
    void lstPanels_Change() { log << QString("Change %1").arg(list()->ListIndex()); }
    bool lstPanels_KeyDown(const QString& key) {
        log << "KeyDown " + key;
        // Returning false leaves the key to the list, so type-ahead still runs after the entry is
        // logged.
        return false;
    }
    bool lstPanels_CellClick(int row, int column, int /*x*/, int /*y*/) {
        log << QString("CellClick %1 %2").arg(row).arg(column);
        // Returning false leaves the click to the list, which then selects the row and raises
        // Change.
        return false;
    }
    void lstPanels_DoubleClick() { log << "DoubleClick"; }
    void lstPanels_MouseUp(int /*x*/, int /*y*/) { log << "MouseUp"; }
    PictureRef lstPanels_GetCustomRowIcon(int row) { return customIcons.value(row); }
    bool lstPanels_CellTextPaint(CellGraphics* /*g*/, int row, int /*column*/, int x, int /*y*/) {
        textX[row] = x;
        // Returning false lets the list draw the text itself; only the x is kept.
        return false;
    }
    bool lstPanels_DragReorderRows(int newPosition, int /*parentRow*/) {
        log << QString("DragReorderRows %1").arg(newPosition);
        return holderReorders;
    }
};

// A shown, active window with its list, deleted at the end of the test.
struct Sidebar {
    // A QPointer turns null if the window is deleted first, so the destructor's delete is then of
    // null.
    QPointer<wndSidebar> window = Window::New<wndSidebar>();
    Sidebar() {
        window->Show();
        // Activating the window makes the list active, which the painting test asserts before it
        // reads colours.
        QApplication::setActiveWindow(window);
    }
    ~Sidebar() { delete window.data(); }
    wndSidebar* operator->() const { return window; }
    TestSidebar* list() const { return window->list(); }
};

PictureRef SolidPicture(int size, QColor color) {
    // Solid colours make the picture's pixels easy to find in a grab, and each call gives a
    // distinct pointer for identity checks.
    auto picture = std::make_shared<Picture>(size, size, QImage::Format_ARGB32);
    picture->fill(color);
    return picture;
}

QImage Grab(SidebarListbox* list) {
    // Repainting first runs the paint handlers at once, so textX matches the image returned.
    list->viewport()->repaint();
    return list->viewport()->grab().toImage();
}

QString Hex(QRgb pixel) {
    // Upper-case #RRGGBB with alpha dropped, the form the expected colours are written in.
    return QColor(pixel).name(QColor::HexRgb).toUpper();
}

// The point in the middle of a row, for the mouse.
QPoint RowPoint(SidebarListbox* list, int row) {
    // x 40 lies in the first column; y is the row's middle, so row 2 at height 20 gives y 50.
    return QPoint(40, row * list->RowHeight() + list->RowHeight() / 2);
}

// Sets the fake clock to a tick count.
void AtTick(FakeClock& clock, int tick) {
    // The factor makes 60 ticks equal 1000000 clock units; the added 1 keeps the time just past
    // the tick's start so it is not rounded down to the tick before.
    clock.set(tick * 1000000.0 / 60.0 + 1.0);
}

} // namespace

TEST(SidebarListbox, RowsCarryTheirRecordAndTheCallersTagInsideIt) {
    Sidebar sidebar;
    TestSidebar* list = sidebar.list();
    const PictureRef picture = SolidPicture(16, Qt::red);

    list->AddRow({"Plain"});
    EXPECT_FALSE(list->RowIsHeader(0));
    EXPECT_EQ(list->RowPicture(0), nullptr);
    // A plain row is type 0; the folder row below is type 1.
    EXPECT_EQ(list->RowTypeForIndex(0), 0);
    EXPECT_FALSE(list->RowTag(0).isValid());
    EXPECT_FALSE(list->RowShowCount(0));
    EXPECT_EQ(list->RowCountBoxValue(0), 0);

    // Text, header flag, caller's tag, picture and indent; the indent 7 shows up as the cell's
    // alignment offset.
    list->AddFolderSmartXPN("Folder", true, QString("tag"), picture, 7);
    EXPECT_EQ(list->RowTypeForIndex(1), 1);
    EXPECT_TRUE(list->RowIsHeader(1));
    EXPECT_EQ(list->RowPicture(1), picture);
    EXPECT_EQ(list->RowTag(1), QVariant("tag"));
    EXPECT_FALSE(list->RowShowCount(1));
    EXPECT_EQ(list->CellAlignmentOffset(1, 0), 7);

    // The tag goes into the record; the base list's row tag still holds it.
    list->SetRowTag(0, 42);
    EXPECT_EQ(list->RowTag(0), QVariant(42));
    // Read through the base list, the row tag yields the record itself, whose RowTag field holds
    // the caller's 42.
    const auto record = list->Listbox::RowTag(0).value<SidebarListboxDataRef>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->RowTag, QVariant(42));

    // The holder's picture wins over the record's.
    const PictureRef custom = SolidPicture(8, Qt::blue);
    sidebar->customIcons[1] = custom;
    // Once the holder answers for row 1 its picture replaces the one the record holds.
    EXPECT_EQ(list->RowPicture(1), custom);

    // A plain row inserted with an indent is moved, not nested.
    list->InsertRow(1, "Inserted", 10);
    EXPECT_EQ(list->Cell(1, 0), "Inserted");
    EXPECT_EQ(list->CellAlignmentOffset(1, 0), 10);
    EXPECT_EQ(list->RowTypeForIndex(1), 0);
    EXPECT_EQ(list->Cell(2, 0), "Folder");

    // A count kept while no badge shows is there when the badge is turned on.
    list->SetRowCountBoxValue(0, 1234);
    list->SetRowShowCount(0, true);
    EXPECT_EQ(list->RowCountBoxValue(0), 1234);

    list->DeleteAllRows();
    EXPECT_EQ(list->ListCount(), 0);
}

TEST(SidebarListbox, RowsOfTheLayoutGetRecordsBeforeOpenIsRaised) {
    // A window whose layout fills the list before it opens.
    class wndFilled : public wndSidebar {
    public:
        wndFilled() {
            // Going through the base Listbox skips the sidebar's own AddRow, so these rows start
            // without records, and row 1 even holds a foreign tag.
            list()->Listbox::AddRow({"Your Details"});
            list()->Listbox::AddRow({"Crash Log"});
            list()->Listbox::SetRowTag(1, QString("not a record"));
        }
    };
    QPointer<wndFilled> window = Window::New<wndFilled>();
    // Open is raised once with both rows in place, and by then each holds a record whose caller
    // tag is empty, so the foreign string is not passed on as a tag.
    EXPECT_EQ(window->log, QStringList({"Open 2"}));
    for (int row : {0, 1}) {
        EXPECT_FALSE(window->list()->RowIsHeader(row));
        EXPECT_EQ(window->list()->RowTypeForIndex(row), 0);
        EXPECT_FALSE(window->list()->RowTag(row).isValid());
        EXPECT_NE(window->list()->Listbox::RowTag(row).value<SidebarListboxDataRef>(), nullptr);
    }
    delete window.data();
}

TEST(SidebarListbox, RowsOutsideTheListOrWithoutARecordAnswerNeutrally) {
    Sidebar sidebar;
    TestSidebar* list = sidebar.list();
    list->AddRow({"One"});
    // A row added past the list's own operations has no record.
    list->Listbox::AddRow({"Bare"});
    // Clearing the base tag removes row 1's record.
    list->Listbox::SetRowTag(1, QVariant());

    // -1, 2 and 1000 lie outside the list and 1 has no record: every getter answers neutrally and
    // each setter below leaves nothing behind.
    for (int row : {-1, 1, 2, 1000}) {
        SCOPED_TRACE(row);
        EXPECT_FALSE(list->RowIsHeader(row));
        EXPECT_FALSE(list->RowShowCount(row));
        EXPECT_EQ(list->RowCountBoxValue(row), 0);
        EXPECT_EQ(list->RowTypeForIndex(row), 0);
        EXPECT_FALSE(list->RowTag(row).isValid());
        EXPECT_EQ(list->RowPicture(row), nullptr);
        EXPECT_EQ(list->GetRowTextIndent(row, 0), 0);
        list->SetRowTag(row, 5);
        list->SetRowIsHeader(row, true);
        list->SetRowShowCount(row, true);
        list->SetRowCountBoxValue(row, 3);
        list->SetRowPicture(row, SolidPicture(4, Qt::red));
        EXPECT_FALSE(list->RowTag(row).isValid());
        EXPECT_FALSE(list->RowIsHeader(row));
    }
    list->SetEnableDrag(true);
    list->SetListIndex(0);
    DragItem drag;
    // With drag on and row 0 selected, a drag from row 5, past the end, is refused and leaves the
    // drag text empty.
    EXPECT_FALSE(list->Event_DragRow(drag, 5));
    EXPECT_TRUE(drag.Text.isEmpty());
    int result = 7;
    // A comparison naming row 9 or -1 returns false and never writes result, which keeps its 7.
    EXPECT_FALSE(list->Event_CompareRows(0, 9, 0, result));
    EXPECT_FALSE(list->Event_CompareRows(-1, 0, 0, result));
    EXPECT_EQ(result, 7);
}

TEST(SidebarListbox, BoundsChecks) {
    Sidebar sidebar;
    TestSidebar* list = sidebar.list();
    // An empty list still has its one column, so column 0 is in bounds while no row or cell is.
    EXPECT_FALSE(list->RowInBounds(0));
    EXPECT_FALSE(list->CellInBounds(0, 0));
    EXPECT_TRUE(list->ColumnInBounds(0));
    for (int i = 0; i < 12; ++i)
        list->AddRow({QString::number(i)});
    EXPECT_TRUE(list->RowInBounds(11));
    EXPECT_FALSE(list->RowInBounds(12));
    EXPECT_FALSE(list->RowInBounds(-1));
    EXPECT_FALSE(list->ColumnInBounds(1));
    EXPECT_TRUE(list->CellInBounds(11, 0));
}

TEST(SidebarListbox, AddRowWithColumnsFillsAtMost65ColumnsAndNeverPastTheLast) {
    struct Case {
        int columns;
        int texts;
        int filled; // columns of the new row that hold their text
    };
    // Each case is columns, texts, filled: 70 texts fill only 65 of 70 columns, 5 texts into 3
    // columns drop the last two, and 2 texts into 3 leave the third cell empty.
    for (const Case& c : {Case{70, 70, 65}, Case{3, 5, 3}, Case{3, 2, 2}, Case{1, 1, 1}}) {
        SCOPED_TRACE(c.columns * 100 + c.texts);
        Sidebar sidebar;
        TestSidebar* list = sidebar.list();
        list->SetColumnCount(c.columns);
        QStringList texts;
        for (int i = 0; i < c.texts; ++i)
            texts << QString("t%1").arg(i);
        list->AddRowWithColumnsXPN(texts);
        ASSERT_EQ(list->ListCount(), 1);
        for (int column = 0; column < c.columns; ++column)
            EXPECT_EQ(list->Cell(0, column), column < c.filled ? texts.at(column) : QString());
        EXPECT_FALSE(list->RowIsHeader(0));
    }
    Sidebar sidebar;
    // An empty text list adds no row at all.
    sidebar.list()->AddRowWithColumnsXPN({});
    EXPECT_EQ(sidebar.list()->ListCount(), 0);
}

TEST(SidebarListbox, RowsWithCellTagsAndARowTag) {
    Sidebar sidebar;
    TestSidebar* list = sidebar.list();
    list->SetColumnCount(2);
    // An empty cell tag list leaves the cell tags invalid.
    list->AddRowWithCellTagsXPN("no tags", {});
    EXPECT_FALSE(list->CellTag(0, 0).isValid());
    list->AddRowWithRowTagAndCellTagsXPN("tagged", QString("row"), {1, 2});
    EXPECT_EQ(list->RowTag(1), QVariant("row"));
    EXPECT_EQ(list->CellTag(1, 0), QVariant(1));
    EXPECT_EQ(list->CellTag(1, 1), QVariant(2));
}

TEST(SidebarListbox, AdjustColumnWidthsFitsTextsAndHeadings) {
    Sidebar sidebar;
    TestSidebar* list = sidebar.list();
    list->SetColumnCount(2);
    list->SetHeading(0, "Name");
    list->SetHeading(1, "A heading wider than its cells");
    EXPECT_NO_THROW(list->AdjustColumnWidths());
    // With no rows the call neither throws nor sets widths, leaving an empty string even though
    // headings are set.
    EXPECT_EQ(list->ColumnWidths(), "");

    // Measured as the list measures: its font, bold where a cell is bold.
    QImage scratch(1, 1, QImage::Format_ARGB32);
    QPainter painter(&scratch);
    // A one-pixel scratch image is enough, since the graphics is used only to measure text.
    CellGraphics g(painter, 1, 1);
    auto width = [&g](const QString& text, bool bold) {
        g.SetBold(bold);
        return g.StringWidth(text);
    };
    list->AddRow({"A rather long first cell", "x"});
    list->AddRow({"Short", "y"});
    list->SetCellBold(1, 0, true);
    list->SetCellAlignmentOffset(1, 0, 30);

    struct Case {
        int maxWidth, minWidth;
        bool hierarchical;
        int expected0;
    };
    // Column 0 fits its widest cell with 4 pixels on each side, counting the 30-pixel alignment
    // offset of the bold "Short" cell.
    const int fitted0 =
        int(std::max(4 + width("A rather long first cell", false) + 4, 4 + 30 + width("Short", true) + 4));
    // Column 1 holds single letters, so its heading decides the width: the heading's width plus
    // 12.
    const int fitted1 = int(width("A heading wider than its cells", false) + 12);
    // No limits gives the fitted width, a maximum of 50 caps it at 50, a minimum of 500 raises it
    // to 500, and the same cap of 50 on a hierarchical list yields 63; column 1 stays fitted
    // throughout.
    for (const Case& c : {Case{-1, -1, false, fitted0}, Case{50, -1, false, 50}, Case{-1, 500, false, 500},
                          Case{50, -1, true, 63}}) {
        SCOPED_TRACE(c.expected0);
        list->SetMaxWidthActual(0, c.maxWidth);
        list->SetMinWidthActual(0, c.minWidth);
        list->SetHierarchical(c.hierarchical);
        list->AdjustColumnWidths();
        EXPECT_EQ(list->ColumnWidths(), QString("%1,%2").arg(c.expected0).arg(fitted1));
        EXPECT_EQ(list->WidthActual(0), c.expected0);
    }
}

TEST(SidebarListbox, ColumnFromXYCountsTheBoundaryToTheLeftColumnAndFollowsScrolling) {
    Sidebar sidebar;
    TestSidebar* list = sidebar.list();
    list->SetColumnCount(2);
    list->SetColumnWidths("100,150");
    struct Case {
        int scroll, x, column;
    };
    // With widths 100 and 150, x 100 still belongs to column 0 and 101 to column 1; 251, past 250,
    // and -1 give -1; scrolled by 30, x 70 is content x 100 and so column 0, and 71 is column 1.
    for (const Case& c : {Case{0, 100, 0}, Case{0, 101, 1}, Case{0, 251, -1}, Case{0, -1, -1}, Case{0, 0, 0},
                          Case{30, 70, 0}, Case{30, 71, 1}}) {
        SCOPED_TRACE(c.scroll * 1000 + c.x);
        list->horizontalScrollBar()->setValue(c.scroll);
        ASSERT_EQ(list->ScrollPositionX(), c.scroll);
        EXPECT_EQ(list->ColumnFromXY(c.x, 5, false), c.column);
    }
    EXPECT_EQ(list->GetActualColumnWidths(120), "120,150");
}

TEST(SidebarListbox, ColumnCountSortedColumnAndHeadingSetters) {
    Sidebar sidebar;
    TestSidebar* list = sidebar.list();
    list->SetColumnCount(3);
    // Zero columns is refused with an exception and the count stays 3.
    EXPECT_THROW(list->SetColumnCount(0), OutOfBoundsException);
    EXPECT_EQ(list->ColumnCount(), 3);

    struct Case {
        const char* name;
        std::function<void()> set;
        int heading, sorted;
    };
    // The cases run in order on one list, so each starts from the state the one before left.
    const Case cases[] = {
        {"SortedColumn sets both", [list] { list->SetSortedColumn(1); }, 1, 1},
        {"HeadingIndex sets both", [list] { list->SetHeadingIndex(0); }, 0, 0},
        {"shrinking past them keeps them when in range",
         [list] {
             list->SetSortedColumn(1);
             list->SetColumnCount(2);
         },
         1, 1},
        {"shrinking below them clears both",
         [list] {
             // Column 2 vanishes when the count drops to 2, so heading and sorted column both go
             // to -1.
             list->SetColumnCount(3);
             list->SetSortedColumn(2);
             list->SetColumnCount(2);
         },
         -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        EXPECT_EQ(list->HeadingIndex(), c.heading);
        EXPECT_EQ(list->SortedColumn(), c.sorted);
    }
}

TEST(SidebarListbox, SourceListPaintsTheSelectedRowGradientTheDividerAndTheTextPlaces) {
    Sidebar sidebar;
    TestSidebar* list = sidebar.list();
    ASSERT_TRUE(list->Active());
    list->SetRowHeight(20);
    // Style 2 for selection and background gives the source-list look whose colours are checked
    // below.
    list->SetSelectionStyle(2);
    list->SetBackgroundStyle(2);
    list->SkipDefaultIndent = true;
    list->SetHasRightBorder(true);
    list->AddRowSmartXPN("Alpha", false, QVariant(), SolidPicture(16, QColor(0xFF0000)), 0);
    list->AddRow({"Beta"});
    list->AddRow({"Gamma"});
    // Row 2 is selected, so with height 20 its gradient starts at y 40.
    list->SetListIndex(2);

    const QImage image = Grab(list);
    const int w = list->WidthActual(0);
    // The single column takes the list's full 151 width.
    ASSERT_EQ(w, 151);
    // The selected row (from y 40): line, middle and bottom of the gradient.
    EXPECT_EQ(Hex(image.pixel(120, 40)), "#A1B1C9");
    EXPECT_EQ(Hex(image.pixel(120, 50)), "#98ABC7");
    EXPECT_EQ(Hex(image.pixel(120, 59)), "#8298B8");
    // The source-list tint of an ordinary row and of the rows past the last.
    EXPECT_EQ(Hex(image.pixel(120, 25)), "#DDE4EA");
    // At y 100 there are no rows, yet the same tint fills the space.
    EXPECT_EQ(Hex(image.pixel(120, 100)), "#DDE4EA");
    // The divider, three pixels from the right edge, in every row.
    for (int y : {0, 19, 45, 100}) {
        EXPECT_EQ(Hex(image.pixel(w - 3, y)), "#C3C3C3") << y;
        EXPECT_NE(Hex(image.pixel(w - 4, y)), "#C3C3C3") << y;
    }

    // Text positions: after the picture (at x 0) and without one.
    EXPECT_EQ(sidebar->textX.value(0), 20);
    EXPECT_EQ(sidebar->textX.value(1), 0);
    EXPECT_EQ(Hex(image.pixel(0, 10)), "#FF0000");
    EXPECT_EQ(Hex(image.pixel(15, 10)), "#FF0000");
    // Scans rightwards from the given x through the 20-pixel row and returns the first column
    // holding a pixel darker than gray 160, or -1.
    auto firstInk = [&image](int top, int from) {
        for (int x = from; x < 100; ++x)
            for (int y = top; y < top + 20; ++y)
                if (qGray(image.pixel(x, y)) < 160)
                    return x;
        return -1;
    };
    // Starting at 16 skips the red picture; the glyphs begin within 2 pixels of the reported x.
    EXPECT_GE(firstInk(0, 16), 20);
    EXPECT_LE(firstInk(0, 16), 22);
    EXPECT_GE(firstInk(20, 0), 0);
    EXPECT_LE(firstInk(20, 0), 2);

    // Without SkipDefaultIndent an item row's text moves in by 12.
    list->SkipDefaultIndent = false;
    Grab(list);
    // Both rows move by the same 12, picture or not: 32 and 12.
    EXPECT_EQ(sidebar->textX.value(0), 32);
    EXPECT_EQ(sidebar->textX.value(1), 12);
}

TEST(SidebarListbox, InformationListAlternatesRowsAndPaintsHeaderGradients) {
    Sidebar sidebar;
    TestSidebar* list = sidebar.list();
    list->SetRowHeight(20);
    list->SetBackgroundStyle(1);
    // A header row at 0 followed by two item rows, each 20 high.
    list->AddRowSmartXPN("Card", true, QVariant(), nullptr, 0);
    list->AddRow({"Name"});
    list->AddRow({"Memory"});
    const QImage image = Grab(list);
    // The header's blue gradient: its first line at y 0 differs from its middle at y 10.
    EXPECT_EQ(Hex(image.pixel(120, 0)), "#2D79DE");
    EXPECT_EQ(Hex(image.pixel(120, 10)), "#2878DF");
    // Item rows alternate white and pale blue, row 1 white and row 2 tinted, and the empty space
    // at y 65 continues with white.
    EXPECT_EQ(Hex(image.pixel(120, 25)), "#FFFFFF");
    EXPECT_EQ(Hex(image.pixel(120, 45)), "#EDF3FE");
    EXPECT_EQ(Hex(image.pixel(120, 65)), "#FFFFFF");
}

TEST(SidebarListbox, AGradientWithoutHeightDrawsNothing) {
    Sidebar sidebar;
    for (int height : {0, -5}) {
        QImage image(10, 4, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // A graphics of zero or negative height; the gradient must leave every pixel white.
        CellGraphics g(painter, 10, height);
        sidebar.list()->PaintGradient(g, Qt::black, Qt::black, Qt::black);
        painter.end();
        for (int y = 0; y < 4; ++y)
            EXPECT_EQ(Hex(image.pixel(5, y)), "#FFFFFF") << height;
    }
}

TEST(SidebarListbox, TypeAheadSearchesByTicksBetweenKeys) {
    FakeClock clock;
    Sidebar sidebar;
    TestSidebar* list = sidebar.list();
    list->SearchOnKeydown = true;
    // The header "Settings" is row 0, then Dock 1, Speed 2, Spotlight 3, System 4.
    list->AddRowSmartXPN("Settings", true, QVariant(), nullptr, 0);
    for (const char* text : {"Dock", "Speed", "Spotlight", "System"})
        list->AddRow({text});
    list->setFocus();

    struct Key {
        int tick;
        char key;
        int selected;
    };
    // The second e comes within 20 ticks of the first: a repeat, so the text
    // becomes "sped", which matches nothing; the sidebar keeps its row.
    list->SetRequiresSelection(true);
    // "s" selects Speed at row 2, not the header at row 0; "dd" at 200 matches nothing, so row 1
    // stays; "S" at 300, after a long pause, finds Speed again, case ignored.
    const Key keys[] = {{100, 's', 2},
                        {105, 'p', 2},
                        {110, 'e', 2},
                        {115, 'e', 2},
                        {120, 'd', 2},
                        // A pause of 60 ticks starts a new text.
                        {180, 'd', 1},
                        // The same key 20 ticks later searches "dd".
                        {200, 'd', 1},
                        {300, 'S', 2}};
    for (const Key& key : keys) {
        SCOPED_TRACE(key.tick);
        AtTick(clock, key.tick);
        QTest::keyClick(list, key.key);
        EXPECT_EQ(list->ListIndex(), key.selected);
    }
    // All eight keys reached the KeyDown handler before the search ran.
    EXPECT_EQ(sidebar->log.filter("KeyDown").size(), 8);

    // Without RequiresSelection a search that fails clears the selection.
    list->SetRequiresSelection(false);
    AtTick(clock, 400);
    // "x" matches no row and, with no selection required, the selection goes.
    QTest::keyClick(list, 'x');
    EXPECT_EQ(list->ListIndex(), -1);

    // Keys with a modifier and editing keys leave the search alone.
    AtTick(clock, 500);
    // Neither Control-d nor Return starts a search, so nothing is reselected.
    QTest::keyClick(list, 'd', Qt::ControlModifier);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(list->ListIndex(), -1);
}

TEST(SidebarListbox, HeaderRowsStayOutOfTheSelection) {
    Sidebar sidebar;
    TestSidebar* list = sidebar.list();
    list->AddRowSmartXPN("Header", true, QVariant(), nullptr, 0);
    list->AddRow({"One"});
    list->AddRow({"Two"});
    list->SetListIndex(1);
    // The row announced by the last Change, which the list falls back to.
    EXPECT_EQ(list->LastListIndex(), 1);
    sidebar->log.clear();

    // In code: no Change, back to the row announced last.
    list->SetListIndex(0);
    EXPECT_EQ(list->ListIndex(), 1);
    EXPECT_EQ(sidebar->log, QStringList());

    // A click on a header row is consumed and reaches no CellClick.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowPoint(list, 0));
    EXPECT_EQ(list->ListIndex(), 1);
    EXPECT_EQ(sidebar->log, QStringList());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowPoint(list, 2));
    // A click on an item row raises CellClick first and then Change.
    EXPECT_EQ(sidebar->log, QStringList({"CellClick 2 0", "Change 2"}));

    // A multiple selection loses its header rows.
    list->SetSelectionType(1);
    sidebar->log.clear();
    // Row 2 is still selected from the click; the header is refused silently.
    list->SetSelected(0, true);
    EXPECT_FALSE(list->Selected(0));
    EXPECT_TRUE(list->Selected(2));
    EXPECT_EQ(sidebar->log, QStringList());
}

TEST(SidebarListbox, ArrowKeysStepOverHeaderRows) {
    Sidebar sidebar;
    TestSidebar* list = sidebar.list();
    list->HandleUpDownArrows = true;
    list->AddRowSmartXPN("Header", true, QVariant(), nullptr, 0);
    list->AddRow({"One"});
    list->AddRowSmartXPN("Header", true, QVariant(), nullptr, 0);
    list->AddRow({"Two"});
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    // With nothing selected Down selects nothing.
    EXPECT_EQ(list->ListIndex(), -1);
    list->SetListIndex(1);
    QTest::keyClick(list, Qt::Key_Down);
    // From row 1, Down steps over the header at 2 to row 3; Up returns to 1, and a further Up
    // stays, since only a header lies above.
    EXPECT_EQ(list->ListIndex(), 3);
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(list->ListIndex(), 1);
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(list->ListIndex(), 1);
    // The arrows are handled before the list raises KeyDown, so none is logged.
    EXPECT_TRUE(sidebar->log.filter("KeyDown").isEmpty());
}

TEST(SidebarListbox, ASidebarThatRequiresASelectionKeepsIt) {
    Sidebar sidebar;
    TestSidebar* list = sidebar.list();
    list->SetRequiresSelection(true);
    for (const char* text : {"Welcome", "Finder", "Dock"})
        list->AddRow({text});
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowPoint(list, 1));
    ASSERT_EQ(list->ListIndex(), 1);
    sidebar->log.clear();
    // Control-click would deselect the row, but the list keeps it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, RowPoint(list, 1));
    EXPECT_EQ(list->ListIndex(), 1);
    // A click past the three rows would clear the selection but does not.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(40, 200));
    EXPECT_EQ(list->ListIndex(), 1);
    EXPECT_TRUE(sidebar->log.filter("Change").isEmpty());
}

TEST(SidebarListbox, OwnMouseModeSelectsOnPressAndTakesALongPressForADoubleClick) {
    FakeClock clock;
    Sidebar sidebar;
    TestSidebar* list = sidebar.list();
    // The list handles the mouse itself: selection happens on the press.
    list->HandleMouseDown = true;
    list->SetHierarchical(true);
    list->AddRow({"One"});
    // Folder is row 1 and a header is row 2, for the move onto a header below.
    list->AddFolder("Folder");
    list->AddRowSmartXPN("Header", true, QVariant(), nullptr, 0);

    struct Case {
        int heldTicks;
        bool longPress;
    };
    // A hold of 60 ticks counts as a short press and 61 as a long one; the long press toggles row
    // 1's expansion and raises DoubleClick, and either way MouseUp is logged last.
    for (const Case& c : {Case{60, false}, Case{61, true}}) {
        SCOPED_TRACE(c.heldTicks);
        sidebar->log.clear();
        const bool expanded = list->Expanded(1);
        AtTick(clock, 1000);
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, RowPoint(list, 1));
        EXPECT_EQ(list->ListIndex(), 1);
        // Moving onto a header row keeps the selection.
        QTest::mouseMove(list->viewport(), RowPoint(list, 2));
        EXPECT_EQ(list->ListIndex(), 1);
        AtTick(clock, 1000 + c.heldTicks);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, RowPoint(list, 1));
        EXPECT_EQ(list->Expanded(1), c.longPress ? !expanded : expanded);
        EXPECT_EQ(sidebar->log.contains("DoubleClick"), c.longPress);
        EXPECT_EQ(sidebar->log.last(), "MouseUp");
    }
}

TEST(SidebarListbox, DragReorderStaysWithinTheSectionOfTheSelection) {
    Sidebar sidebar;
    TestSidebar* list = sidebar.list();
    // With no rows and nothing selected the call returns true.
    EXPECT_TRUE(list->Event_DragReorderRows(3, -1)) << "nothing selected";
    // Rows 2 and 7 are headers, so row 4, once selected, lies in the section of rows 3 to 6.
    for (int row = 0; row < 9; ++row) {
        if (row == 2 || row == 7)
            list->AddRowSmartXPN("Header", true, QVariant(), nullptr, 0);
        else
            list->AddRow({QString::number(row)});
    }
    list->SetListIndex(4);
    sidebar->log.clear();
    for (int position = 0; position < 9; ++position) {
        const bool inside = position >= 3 && position <= 6;
        // Positions 3 to 6 reach the holder's handler, whose false becomes the result; every other
        // position returns true without reaching it, as the log shows.
        EXPECT_EQ(list->Event_DragReorderRows(position, -1), !inside) << position;
    }
    EXPECT_EQ(sidebar->log, QStringList({"DragReorderRows 3", "DragReorderRows 4", "DragReorderRows 5",
                                         "DragReorderRows 6"}));
}

TEST(SidebarListbox, DraggedRowsAreTabSeparatedLines) {
    Sidebar sidebar;
    TestSidebar* list = sidebar.list();
    list->SetColumnCount(2);
    list->SetSelectionType(1);
    for (int row = 0; row < 4; ++row)
        list->AddRowWithColumnsXPN({QString("a%1").arg(row), QString("b%1").arg(row)});
    list->SetSelected(1, true);
    list->SetSelected(3, true);
    DragItem drag;
    // With drag off the list refuses to start a drag.
    EXPECT_FALSE(list->Event_DragRow(drag, 1)) << "drag is off";
    list->SetEnableDrag(true);
    EXPECT_TRUE(list->Event_DragRow(drag, 0));
    // Only the selected rows 1 and 3: cells joined by tabs, rows by newlines, with no newline at
    // the end.
    EXPECT_EQ(drag.Text, "a1\tb1\na3\tb3");

    list->SetHasHeading(true);
    list->SetHeading(0, "Name");
    list->SetHeading(1, "Value");
    for (int row = 0; row < 4; ++row)
        list->SetSelected(row, true);
    EXPECT_TRUE(list->Event_DragRow(drag, 0));
    // With a heading the headings come first as a line of their own.
    EXPECT_EQ(drag.Text, "Name\tValue\na0\tb0\na1\tb1\na2\tb2\na3\tb3");
}

TEST(SidebarListbox, NumericColumnsSortByNumber) {
    Sidebar sidebar;
    TestSidebar* list = sidebar.list();
    list->SetColumnCount(2);
    const QStringList texts = {"10", "b", "9", "a", "2"};
    for (int i = 0; i < texts.size(); ++i)
        list->AddRowWithColumnsXPN({texts.at(i), QString::number(100 - i)});
    auto column = [list](int c) {
        QStringList cells;
        for (int row = 0; row < list->ListCount(); ++row)
            cells << list->Cell(row, c);
        return cells;
    };
    list->SetSortedColumn(0);
    list->Sort();
    // Texts that are not numbers sort first alphabetically, then numbers by value, so 2, 9, 10
    // rather than 10, 2, 9.
    EXPECT_EQ(column(0), QStringList({"a", "b", "2", "9", "10"}));

    // On the cell tags, whatever the texts say.
    list->CompareRowsCellTag = true;
    for (int row = 0; row < list->ListCount(); ++row)
        list->SetCellTag(row, 1, row % 2 ? 2 : 10);
    list->SetSortedColumn(1);
    list->Sort();
    EXPECT_EQ(list->CellTag(0, 1), QVariant(2));
    EXPECT_EQ(list->CellTag(4, 1), QVariant(10));
}

TEST(SidebarListbox, SelectionByTagFallsBackToTheSecondTagAndThenTheRow) {
    Sidebar sidebar;
    TestSidebar* list = sidebar.list();
    for (int row = 0; row < 6; ++row)
        list->AddRowSmartXPN(QString::number(row), false, row, nullptr, 0);
    // Tag 99 is missing, so the second tag 4 selects row 4; tag 2 is found directly; with both
    // tags missing the row number 1 is used, and -1 then clears the selection.
    list->SetListboxSelection(99, 4, 1);
    EXPECT_EQ(list->ListIndex(), 4);
    list->SetListboxSelection(2, 4, 1);
    EXPECT_EQ(list->ListIndex(), 2);
    list->SetListboxSelection(98, 99, 1);
    EXPECT_EQ(list->ListIndex(), 1);
    list->SetListboxSelection(98, 99, -1);
    EXPECT_EQ(list->ListIndex(), -1);
}

// A finished source list: twelve rows with their pictures, a section header,
// a selected row and a count badge. Set VANTOR_GRAB_DIR to keep the picture.
TEST(SidebarListbox, ATwelveRowSidebarShowsEveryPicture) {
    Sidebar sidebar;
    TestSidebar* list = sidebar.list();
    // Window and list are 560 high so all 13 rows of 40 pixels, 520 in all, fit.
    sidebar->SetHeight(560);
    list->resize(151, 560);
    list->SetRowHeight(40);
    list->SetSelectionStyle(2);
    list->SetBackgroundStyle(2);
    list->SkipDefaultIndent = true;
    list->SetHasRightBorder(true);
    const QString resources = QStringLiteral(VANTOR_TEST_BUNDLE_DIR) + "/Contents/Resources/";
    const QStringList rows = {"Welcome", "Finder",    "Dock",   "iTunes",        "Mail",        "QuickTime X",
                              "Safari",  "Spotlight", "System", "Miscellaneous", "Maintenance", "Tools"};
    const QStringList pictures = {"picIconWelcome",       "picIconApplication32", "picIconApplication32",
                                  "picIconApplication32", "picIconApplication32", "picIconApplication32",
                                  "picIconApplication32", "picIconSpotlight",     "picIconSystem",
                                  "picIconMiscellaneous", "picIconMaintenance",   "picIconTools"};
    // The header takes row 0, so the twelve picture rows are 1 to 12.
    list->AddRowSmartXPN("SETTINGS", true, QVariant(), nullptr, 0);
    for (int i = 0; i < rows.size(); ++i) {
        auto picture = std::make_shared<Picture>(resources + pictures.at(i) + ".png");
        ASSERT_FALSE(picture->isNull()) << pictures.at(i).toStdString();
        list->AddRowSmartXPN(rows.at(i), false, QVariant(), picture, 0);
    }
    // The badge goes on row 11, "Maintenance".
    list->SetRowShowCount(11, true);
    list->SetRowCountBoxValue(11, 1234);
    list->SetListIndex(2);

    const QImage image = Grab(list);
    if (const QString dir = qEnvironmentVariable("VANTOR_GRAB_DIR"); !dir.isEmpty())
        image.save(QDir(dir).filePath("sidebar.png"));
    // Each row's picture sits at x 0, centred in its row.
    for (int row = 1; row <= rows.size(); ++row) {
        bool ink = false;
        // Along the row's vertical middle, any pixel in the first 32 columns that differs from the
        // background tint counts as the picture.
        for (int x = 0; x < 32 && !ink; ++x)
            ink = Hex(image.pixel(x, row * 40 + 20)) != "#DDE4EA";
        EXPECT_TRUE(ink) << row;
    }
}

// The Tools pane's two-column information list: header rows, right-aligned
// names, fitted columns.
TEST(SidebarListbox, AnInformationListRightAlignsItsNamesWithoutShorteningThem) {
    Sidebar sidebar;
    TestSidebar* list = sidebar.list();
    list->resize(376, 200);
    list->SetHasBorder(true);
    list->SetRowHeight(20);
    list->SetBackgroundStyle(1);
    list->SetSelectionType(1);
    list->SetColumnCount(2);
    const QList<QStringList> rows = {{"ATI Radeon X1600"},        {"Chipset Model:", "ATY,RadeonX1600"},
                                     {"VRAM (Total):", "128 MB"}, {"Vendor:", "ATI (0x1002)"},
                                     {"Memory Module 1"},         {"Size:", "1 GB"},
                                     {"Speed:", "667 MHz"}};
    // A one-cell entry becomes a header row; two cells make an item row.
    for (const QStringList& cells : rows) {
        if (cells.size() == 1) {
            list->AddRowSmartXPN(cells.first(), true, QVariant(), nullptr, 0);
        } else {
            list->AddRow(cells);
        }
    }
    // Widths are fitted to the texts before column 0 is aligned right.
    list->AdjustColumnWidths();
    list->SetColumnAlignment(0, Listbox::AlignRight);
    // Row 2, "VRAM (Total):", is selected; the check below reads row 3, "Vendor:", at y 60 to 79.
    list->SetSelected(2, true);

    const QImage image = Grab(list);
    if (const QString dir = qEnvironmentVariable("VANTOR_GRAB_DIR"); !dir.isEmpty())
        image.save(QDir(dir).filePath("information-list.png"));
    // The name ends a few pixels before its column's right edge: clear of
    // the value, not shortened.
    const int right = list->WidthActual(0);
    int lastInk = -1;
    // Keeps the rightmost column before column 0's edge where the row has a pixel darker than gray
    // 120.
    for (int x = 0; x < right; ++x)
        for (int y = 60; y < 80; ++y)
            if (qGray(image.pixel(x, y)) < 120)
                lastInk = x;
    // The name ends between 4 and 10 pixels before the column's right edge.
    EXPECT_GE(lastInk, right - 10);
    EXPECT_LE(lastInk, right - 4);
}

#include "SidebarListboxTest.moc"
