#pragma once

#include "framework/Listbox.h"
#include "ui/controls/SidebarListboxData.h"

#include <QColor>
#include <QList>
#include <cstdint>

// The program's list: the source-list sidebar of a window (tall rows with
// pictures on a tinted background, small bold section headers) and the plain
// information list with header rows. Every row carries a SidebarListboxData
// record in the base list's row tag; RowTag reads and writes the caller's tag
// inside that record. Rows are added only through this class's operations,
// which make the record; the rows of a layout get theirs when the list opens.
//
// The list paints every cell itself, keeps header rows out of the selection,
// selects rows by typing (type-ahead), can take over the mouse, limits a drag
// reorder to the section between two header rows, gives dragged rows as
// tab-separated text and sorts numeric columns by number. Each of its handlers
// raises the event of the same name to the window that holds it:
// CellBackgroundPaint(CellGraphics*, row, column) -> bool,
// CellTextPaint(CellGraphics*, row, column, x, y) -> bool, KeyDown(key) -> bool,
// Change(), CellClick(row, column, x, y) -> bool,
// MouseDown(x, y, xInCell, row, column) -> bool, MouseUp(x, y), MouseDrag(x, y),
// DoubleClick(), CollapseRow(row), Open(), GetCustomRowIcon(row) -> PictureRef,
// DragReorderRows(newPosition, parentRow) -> bool, DragRow(DragItem*, row) -> bool,
// CompareRows(row1, row2, column, int* result) -> bool.
//
// Rows and columns given from outside are checked: a row or column that is
// not in the list reads as false, 0 or none and a change to it does nothing.
class SidebarListbox : public Listbox {
    Q_OBJECT
    Q_CLASSINFO("OptionalEvents",
                "Change KeyDown CellClick MouseDown MouseUp MouseDrag DoubleClick ExpandRow CollapseRow "
                "CellBackgroundPaint CellTextPaint DragRow DragReorderRows CompareRows "
                "GetCustomRowIcon")
public:
    explicit SidebarListbox(QWidget* parent = nullptr);

    // How a window sets up one of the program's lists: what differs between
    // the kinds of list. Besides these, every list has no heading, no drag and
    // no drag reordering, no folders, no right border, type-ahead on column
    // 0, its picture in column 0, neither its own mouse mode nor its own
    // arrow keys, sorting on the cell texts, and a vertical scroll bar (never
    // a horizontal one) that hides itself when it is not needed.
    struct Preset {
        int columns;
        int rowHeight;
        bool multipleSelection;
        bool requiresSelection;
        bool border;
        int32_t selectionStyle;
        int32_t backgroundStyle;
        bool skipDefaultIndent;
    };
    // A window's source-list sidebar: one column of 40-pixel rows drawn as a
    // source list, one row always selected.
    static constexpr Preset Sidebar = {.columns = 1,
                                       .rowHeight = 40,
                                       .multipleSelection = false,
                                       .requiresSelection = true,
                                       .border = false,
                                       .selectionStyle = 2,
                                       .backgroundStyle = 2,
                                       .skipDefaultIndent = true};
    // A framed information list: two columns of 20-pixel rows on alternating
    // colours with header rows, any number of rows selectable.
    static constexpr Preset InformationList = {.columns = 2,
                                               .rowHeight = 20,
                                               .multipleSelection = true,
                                               .requiresSelection = false,
                                               .border = true,
                                               .selectionStyle = 0,
                                               .backgroundStyle = 1,
                                               .skipDefaultIndent = false};
    void ApplyPreset(const Preset& preset);

    // Highlight of selected rows: 0 a plain fill in the selection colours, 1 a
    // blue gradient bar, 2 the source list's grey-blue gradient with bold
    // white text. Each setter redraws the whole list.
    int32_t SelectionStyle() const { return mSelectionStyle; }
    void SetSelectionStyle(int32_t style);
    // Row background: 0 the framework's, 1 alternating colours with gradient
    // header rows, 2 the source list's flat tint with small header text.
    int32_t BackgroundStyle() const { return mBackgroundStyle; }
    void SetBackgroundStyle(int32_t style);
    // A divider line at the right edge of the last column.
    bool HasRightBorder() const { return mHasRightBorder; }
    void SetHasRightBorder(bool on);

    // The up and down arrow keys step over header rows.
    bool HandleUpDownArrows = false;
    // The list's own mouse mode: a press selects at once, moving with the
    // button down selects the row under the pointer, and a press held longer
    // than a second acts as a double click.
    bool HandleMouseDown = false;
    // Typing selects the first row whose text starts with what was typed.
    bool SearchOnKeydown = false;
    // The column that typing searches while the list is not sorted.
    int32_t DefaultSearchColumn = 0;
    // The column that shows the row picture; -1 means column 0.
    int32_t CustomRowPictureColumn = 0;
    // The list holds the keyboard focus.
    bool HasFocus = false;
    // No item indent under BackgroundStyle 2.
    bool SkipDefaultIndent = false;
    // The pointer is over the list.
    bool MouseWithinBounds = false;
    // The row and column under the last press (-1 when none).
    int32_t LastClickedRow = 0;
    int32_t LastClickedColumn = 0;
    // Sort numerically on the cell tags instead of the cell texts.
    bool CompareRowsCellTag = false;

    // Rows, each with its record.
    void AddRow(const QStringList& cells) override;
    void AddFolder(const QString& text) override;
    // Inserts a plain row whose text is moved indent pixels to the right.
    void InsertRow(int row, const QString& text, int indent = 0) override;
    void RemoveRow(int row) override;
    void DeleteAllRows() override;
    void AddRowSmartXPN(const QString& text, bool isHeader, const Variant& tag, const PictureRef& picture,
                        int32_t indent);
    void InsertRowSmartXPN(int32_t row, const QString& text, bool isHeader, const Variant& tag,
                           const PictureRef& picture, int32_t indent);
    void AddFolderSmartXPN(const QString& text, bool isHeader, const Variant& tag, const PictureRef& picture,
                           int32_t indent);
    using Listbox::InsertFolder;
    void InsertFolder(int32_t row, const QString& text, bool isHeader, const Variant& tag,
                      const PictureRef& picture, int32_t indent);
    // Adds a row and gives its cells the tags, column by column.
    void AddRowWithCellTagsXPN(const QString& text, const QList<Variant>& cellTags);
    // Adds a row from the cell texts, one a column, at most 65 and never more
    // than the list has columns.
    void AddRowWithColumnsXPN(const QStringList& texts);
    void AddRowWithRowTagAndCellTagsXPN(const QString& text, const Variant& rowTag,
                                        const QList<Variant>& cellTags);

    // The row record's fields.
    Variant RowTag(int row) const override;
    void SetRowTag(int row, const Variant& tag) override;
    // The holder's GetCustomRowIcon when it gives one, else the record's.
    PictureRef RowPicture(int row) override;
    void SetRowPicture(int row, const PictureRef& picture) override;
    int32_t RowTypeForIndex(int row) const;
    bool RowIsHeader(int row) const;
    void SetRowIsHeader(int row, bool isHeader);
    bool RowShowCount(int row) const;
    void SetRowShowCount(int row, bool show);
    int32_t RowCountBoxValue(int row) const;
    void SetRowCountBoxValue(int row, int32_t value);

    virtual bool RowInBounds(int row) const;
    virtual bool ColumnInBounds(int column) const;
    virtual bool CellInBounds(int row, int column) const;

    // The selected row last announced with Change, -1 before the first.
    int32_t LastListIndex() const { return mLastListIndex; }
    // The drop-target row of a drag, -1 for none.
    void SetHighlightRow(int32_t row);
    int32_t GetHighlightRow() const { return mDragHighlightRow; }

    // Fits every column's width to its texts and heading.
    void AdjustColumnWidths();
    // The columns' widths as comma-separated text, each at least minimum.
    QString GetActualColumnWidths(int32_t minimum) const;
    // The column under a point, -1 for none; with useBaseList the
    // framework's own answer.
    using Listbox::ColumnFromXY;
    int ColumnFromXY(int x, int y, bool useBaseList) const;
    // At least one column; fewer throws OutOfBoundsException. Shrinking below
    // the heading or sorted column clears both.
    void SetColumnCount(int count) override;
    // Setting either of the two sets both.
    void SetSortedColumn(int column) override;
    void SetHeadingIndex(int column) override;
    void PressHeader(int column) override;

    // The left offset of a cell's text: the cell indent, and the picture's
    // width and 4 in the picture column of a row with a picture.
    virtual int32_t GetRowTextIndent(int row, int column);
    // Selects the row under a point unless it is a header row or none.
    virtual void SetSelectionFromXY(int x, int y);
    // Selects the first row whose tag equals the primary tag, else the first
    // whose tag equals the fallback, else defaultRow (-1 for none).
    void SetListboxSelection(const Variant& primaryTag, const Variant& fallbackTag, int32_t defaultRow);

    // Fills the cell with a vertical gradient from the top colour to the
    // bottom colour and draws its top line in the line colour.
    virtual void PaintGradient(CellGraphics& g, const QColor& line, const QColor& top, const QColor& bottom);
    // Sets the text style of a cell: font, colour, bold, shadow.
    virtual void SetProperListTextStyle(CellGraphics& g, int row, int column);

protected:
    bool Event_CellBackgroundPaint(CellGraphics& g, int row, int column) override;
    bool Event_CellTextPaint(CellGraphics& g, int row, int column, int x, int y) override;
    bool Event_KeyDown(const QString& key) override;
    void Event_Change() override;
    bool Event_CellClick(int row, int column, int x, int y) override;
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    void Event_DoubleClick() override;
    void Event_Open() override;
    void Event_GotFocus() override;
    void Event_LostFocus() override;
    bool Event_DragReorderRows(int newPosition, int parentRow) override;
    void Event_MouseExit() override;
    void Event_MouseEnter() override;
    bool Event_DragRow(DragItem& drag, int row) override;
    bool Event_CompareRows(int row1, int row2, int column, int& result) override;

private:
    // The record of a row, nullptr for a row outside the list or without one.
    SidebarListboxData* PrivateRowData(int row) const;
    void SetPrivateRowData(int row, const SidebarListboxDataRef& record);
    // Gives the row at index row its record and its column-0 offset.
    void MakeRecord(int row, bool isHeader, const PictureRef& picture, int32_t rowType, const Variant& tag,
                    int32_t indent);
    void SetCellTags(int row, const QList<Variant>& cellTags);
    int32_t GetRowCellIndent(int row, int column) const;
    bool IsPictureColumn(int column) const;
    bool IsGraphite() const;
    bool HandleKeyDownSearch(const QString& key);
    // Moves the selection to the first row that is no header row, walking from
    // the selection by step; true always (the key is consumed).
    bool StepSelection(int step);
    void Handle_DoubleClick();
    void FixCompositeScrollbar();
    // Draws the count badge at the right end of the cell; the room it takes.
    int DrawCountBadge(CellGraphics& g, int row);

    int32_t mSelectionStyle = 0;
    int32_t mBackgroundStyle = 0;
    bool mHasRightBorder = false;
    bool MouseStillDown = false;
    int32_t MouseDownX = 0;
    int32_t MouseDownY = 0;
    double LastKeyPressedAt = 0;
    QString LastKeyPressed;
    int32_t mDragHighlightRow = -1;
    int32_t mLastListIndex = -1;
    bool mFilteringSelection = false;
    double LastDownAtTicks = 0;
    int32_t LastCellClickColumn = 0;
    int32_t LastCellClickRow = 0;
    QColor TextShadowColor = Qt::black;
    bool TextShadowEnabled = false;
    QString CurrentAppleTheme;
    QColor OddRowColor;
    QColor EvenRowColor;
};
