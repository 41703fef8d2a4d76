#pragma once

#include "framework/Control.h"
#include "framework/Picture.h"
#include "framework/Variant.h"

#include <QPersistentModelIndex>
#include <QStringList>
#include <QTreeWidget>

class CellGraphics;

// What a drag out of a list carries: the text the rows give.
struct DragItem {
    QString Text;
};

// The framework's list: rows of one or more columns, addressed by row and
// column from 0, with a tag per row and per cell, headings, sorting, drag and
// editable cells.
//
// Every cell is painted by one item delegate that asks the list twice, first
// for the cell's background (Event_CellBackgroundPaint) and then for its text
// (Event_CellTextPaint), each with a CellGraphics whose origin is the cell's
// top-left corner; a true answer means the list drew that part itself. Rows
// past the last one that fill the rest of the view are asked for their
// background too, with their row numbers.
//
// Events come as virtual methods; each default raises the event of the same
// name to the owner (lstName_Change(), lstName_KeyDown(QString) -> bool, ...),
// and a subclass that handles an event overrides its Event_ method.
class Listbox : public QTreeWidget, public OpenHandler {
    Q_OBJECT
    Q_CLASSINFO("OptionalEvents",
                "Change KeyDown CellClick MouseDown MouseUp MouseDrag DoubleClick ExpandRow "
                "CollapseRow GotFocus LostFocus MouseEnter MouseExit CellBackgroundPaint "
                "CellTextPaint DragRow DragReorderRows CompareRows")
public:
    // Cell and column alignments.
    enum Alignment { AlignDefault = 0, AlignLeft = 1, AlignCenter = 2, AlignRight = 3, AlignDecimal = 4 };
    // Cell types: 3 an editable one-line cell, 4 an editable multi-line cell.
    enum CellKind { TypeDefault = 0, TypeNormal = 1, TypeEditable = 3, TypeEditableTextArea = 4 };

    explicit Listbox(QWidget* parent = nullptr);

    // Rows. Adding, inserting and removing change nothing but the rows: the
    // selection moves with its rows.
    int ListCount() const { return topLevelItemCount(); }
    // The row added or inserted last, -1 before the first.
    int LastIndex() const { return mLastIndex; }
    virtual void AddRow(const QStringList& cells);
    virtual void AddFolder(const QString& text);
    // Inserts at row (the end when row is past it) at the hierarchy level
    // given (drawn 16 pixels further right for each level).
    virtual void InsertRow(int row, const QString& text, int level = 0);
    virtual void InsertFolder(int row, const QString& text, int level = 0);
    virtual void RemoveRow(int row);
    virtual void DeleteAllRows();
    // The framework's own tag of a row.
    virtual Variant RowTag(int row) const;
    virtual void SetRowTag(int row, const Variant& tag);
    virtual PictureRef RowPicture(int row);
    virtual void SetRowPicture(int row, const PictureRef& picture);
    bool RowIsFolder(int row) const;
    // A folder of a hierarchical list is expanded or collapsed; changing it
    // raises ExpandRow or CollapseRow.
    bool Expanded(int row) const;
    void SetExpanded(int row, bool expanded);
    bool Hierarchical() const { return mHierarchical; }
    void SetHierarchical(bool hierarchical) { mHierarchical = hierarchical; }

    // Cells; a cell outside the list reads empty and ignores a change.
    QString Cell(int row, int column) const;
    void SetCell(int row, int column, const QString& text);
    Variant CellTag(int row, int column) const;
    void SetCellTag(int row, int column, const Variant& tag);
    bool CellBold(int row, int column) const;
    void SetCellBold(int row, int column, bool on);
    bool CellItalic(int row, int column) const;
    void SetCellItalic(int row, int column, bool on);
    bool CellUnderline(int row, int column) const;
    void SetCellUnderline(int row, int column, bool on);
    int CellAlignment(int row, int column) const;
    void SetCellAlignment(int row, int column, int alignment);
    int ColumnAlignment(int column) const;
    void SetColumnAlignment(int column, int alignment);
    // Pixels the cell's text is moved to the right.
    int CellAlignmentOffset(int row, int column) const;
    void SetCellAlignmentOffset(int row, int column, int offset);
    int CellType(int row, int column) const;
    void SetCellType(int row, int column, int type);
    // Opens an editable cell (type 3 or 4) for editing.
    void EditCell(int row, int column);

    // Selection. ListIndex is the first selected row, -1 for none; setting it
    // selects that row alone (-1 clears the selection) and raises Change, also
    // when that row was the one selected. SelectionType 0 allows
    // one row, 1 several.
    int ListIndex() const;
    void SetListIndex(int row);
    int SelCount() const;
    bool Selected(int row) const;
    void SetSelected(int row, bool selected);
    int SelectionType() const { return mSelectionType; }
    void SetSelectionType(int type);
    // With RequiresSelection the user cannot leave the list without a selected
    // row: a click or key that would clear the selection selects the row again.
    bool RequiresSelection() const { return mRequiresSelection; }
    void SetRequiresSelection(bool on) { mRequiresSelection = on; }

    // Columns. ColumnWidths is the widths as text, comma-separated, as set: a
    // number of pixels or "*" (a share of the room the numbered columns leave);
    // columns it does not name share that room too. The width limits bound
    // the shares; a number of pixels is taken as it is.
    int ColumnCount() const { return columnCount(); }
    virtual void SetColumnCount(int count);
    QString ColumnWidths() const { return mColumnWidths; }
    void SetColumnWidths(const QString& widths);
    int WidthActual(int column) const;
    // Width limits of a column, -1 for none.
    int MinWidthActual(int column) const;
    void SetMinWidthActual(int column, int width);
    int MaxWidthActual(int column) const;
    void SetMaxWidthActual(int column, int width);

    // Headings and sorting. The heading row shows only with HasHeading.
    // HeadingIndex is the heading shown pressed and SortedColumn the column
    // the list sorts by, each -1 for none.
    bool HasHeading() const { return !isHeaderHidden(); }
    void SetHasHeading(bool on) { setHeaderHidden(!on); }
    QString Heading(int column) const;
    void SetHeading(int column, const QString& text);
    int HeadingIndex() const { return mHeadingIndex; }
    virtual void SetHeadingIndex(int column);
    int SortedColumn() const { return mSortedColumn; }
    virtual void SetSortedColumn(int column);
    // Sorts the rows by the sorted column, asking CompareRows for each pair.
    void Sort();
    // Acts as a click on the column's heading: sorts by it, reversing the
    // order when it already sorts by it.
    virtual void PressHeader(int column);

    // Looks and geometry.
    int RowHeight() const { return mRowHeight; }
    void SetRowHeight(int height);
    QString TextFont() const;
    int TextSize() const { return mTextSize; }
    void SetTextSize(int size);
    // The list's window is the active window.
    bool Active() const;
    bool Enabled() const { return isEnabled(); }
    int ScrollPositionX() const;
    bool ScrollBarVertical() const;
    void SetScrollBarVertical(bool on);
    // A frame around the list.
    bool HasBorder() const { return frameShape() != QFrame::NoFrame; }
    void SetHasBorder(bool on) { setFrameShape(on ? QFrame::StyledPanel : QFrame::NoFrame); }
    bool EnableDrag() const { return mEnableDrag; }
    void SetEnableDrag(bool on);
    bool EnableDragReorder() const { return mEnableDragReorder; }
    void SetEnableDragReorder(bool on);

    // A key press of the user is being handled: a change of the selection
    // meanwhile comes from the keyboard.
    bool HandlingKey() const { return mKeyInput > 0; }

    // The row under a point of the list's own coordinates, -1 below the last.
    int RowFromXY(int x, int y) const;
    // The column under a point, -1 outside every column.
    int ColumnFromXY(int x, int y) const;

    // Marks a cell for redrawing; -1 for the row or the column means every row
    // or every column.
    virtual void InvalidateCell(int row, int column);
    // Marks the whole list for redrawing.
    void Invalidate() { viewport()->update(); }

    void OpenControl() override { Event_Open(); }

    // Paints one cell into the rectangle (the delegate's work).
    void PaintCell(QPainter& painter, const QRect& rect, int row, int column);

protected:
    virtual void Event_Open();
    virtual void Event_Change();
    virtual bool Event_KeyDown(const QString& key);
    virtual bool Event_CellClick(int row, int column, int x, int y);
    virtual bool Event_MouseDown(int x, int y);
    virtual void Event_MouseUp(int x, int y);
    virtual void Event_MouseDrag(int x, int y);
    virtual void Event_DoubleClick();
    virtual void Event_ExpandRow(int row);
    virtual void Event_CollapseRow(int row);
    virtual void Event_GotFocus();
    virtual void Event_LostFocus();
    virtual void Event_MouseEnter();
    virtual void Event_MouseExit();
    virtual bool Event_CellBackgroundPaint(CellGraphics& g, int row, int column);
    virtual bool Event_CellTextPaint(CellGraphics& g, int row, int column, int x, int y);
    // Fills the drag item of rows dragged out of the list; true lets the drag go.
    virtual bool Event_DragRow(DragItem& drag, int row);
    // The user moves the selected rows to newPosition; true refuses the move.
    virtual bool Event_DragReorderRows(int newPosition, int parentRow);
    // Orders two rows by the column: true with result -1, 0 or 1 set, false
    // for the list's own order of the texts.
    virtual bool Event_CompareRows(int row1, int row2, int column, int& result);

    // The keyboard modifiers of the key being handled.
    Qt::KeyboardModifiers KeyModifiers() const { return mKeyModifiers; }
    // The press being handled is a contextual click (the context-menu button).
    bool IsContextualClick() const { return mContextualClick; }

    void keyPressEvent(QKeyEvent* event) override;
    void keyboardSearch(const QString&) override {}
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    class Row;
    Row* RowAt(int row) const;

    void SelectionChanged();
    void AddItem(int row, QTreeWidgetItem* item);
    void ApplyColumnWidths();
    bool LessThan(const QTreeWidgetItem& a, const QTreeWidgetItem& b, int column);
    // Moves the selected rows so that the first lands at newPosition.
    void MoveSelectedRows(int newPosition);
    // The drop row of a point while rows are dragged within the list.
    int DropRow(const QPoint& point) const;
    // The suggested text position of a cell in the style g has: left edge and
    // baseline. Left-aligned text starts 4 pixels in (plus the cell's offset),
    // right-aligned text ends 10 pixels before the right edge.
    QPoint SuggestedTextPosition(CellGraphics& g, int row, int column) const;

    int mLastIndex = -1;
    int mSelectionType = 0;
    bool mRequiresSelection = false;
    bool mHierarchical = false;
    QString mColumnWidths;
    QList<int> mMinWidths;
    QList<int> mMaxWidths;
    QList<int> mColumnAlignments;
    int mHeadingIndex = -1;
    int mSortedColumn = -1;
    int mRowHeight = 20;
    int mTextSize = 0;
    bool mEnableDrag = false;
    bool mEnableDragReorder = false;
    Qt::KeyboardModifiers mKeyModifiers;
    // A press that Event_MouseDown claimed is in progress.
    bool mPressClaimed = false;
    // A mouse or key event of the user is being handled.
    int mUserInput = 0;
    // A key event of the user is being handled.
    int mKeyInput = 0;
    // A press with the context-menu button is being handled.
    bool mContextualClick = false;
    // The selection as last reported, to restore under RequiresSelection.
    QList<QPersistentModelIndex> mLastSelection;
    bool mRestoring = false;
    // The column and order of the sort in progress and of the last heading press.
    int mSortingColumn = -1;
    Qt::SortOrder mSortOrder = Qt::AscendingOrder;
    int mLastPressedHeading = -1;
};
