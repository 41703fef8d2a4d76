/*
 * Runs a flat list of rows on a tree widget. Rows are Row items that carry a tag, a picture,
 * folder state and an indent level, while each cell's settings live in its item data under the
 * roles below. The list paints every cell itself through PaintCell: the delegate calls it for real
 * rows, and paintEvent calls it for the blank rows below the last one, and the owner may paint
 * first in both cases. UserInput guards count the user's events, so that SelectionChanged can tell
 * a user clearing the selection from code clearing it. Mouse, key, sort, paint and drag steps are
 * raised to the owner by name through Events::Raise, and a false answer lets the list's own
 * behaviour run.
 */
#include "framework/Listbox.h"

#include "framework/CellGraphics.h"
#include "framework/Keyboard.h"

#include <QDrag>
#include <QDragMoveEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>

namespace {

// Where a cell keeps its settings beside its text.
enum CellRole {
    // The roles start above Qt::UserRole, so they never overlap Qt's own item roles.
    TagRole = Qt::UserRole + 1,
    BoldRole,
    ItalicRole,
    UnderlineRole,
    AlignmentRole,
    OffsetRole,
    TypeRole,
};

// Room between a cell's left edge and its text, and between right-aligned
// text and the cell's right edge: a drawing that adds its own indent to the
// suggested place still keeps clear of the next column.
constexpr int kTextInset = 4;
constexpr int kRightTextInset = 10;

// The mark of rows dragged within one list to a new place.
const char* const kReorderMime = "application/x-vantor-listbox-rows";

// Counts the user's mouse and key events being handled.
class UserInput {
public:
    // Raises the counter for the scope of one event handler and lowers it on every way out, so a
    // count above zero means a user's event is being handled.
    explicit UserInput(int& depth) : mDepth(depth) { ++mDepth; }
    ~UserInput() { --mDepth; }
    UserInput(const UserInput&) = delete;
    UserInput& operator=(const UserInput&) = delete;

private:
    int& mDepth;
};

// The one delegate of a list: every cell is painted by the list itself, and an
// editable cell opens a one-line or a multi-line editor.
class ListboxDelegate final : public QStyledItemDelegate {
public:
    // The list owns the delegate as its QObject parent.
    explicit ListboxDelegate(Listbox* list) : QStyledItemDelegate(list), mList(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // Every cell goes to the list's own painter, whether its row is selected or not; the style
        // draws nothing of its own here.
        mList->PaintCell(*painter, option.rect, index.row(), index.column());
    }

    QSize sizeHint(const QStyleOptionViewItem& /*option*/, const QModelIndex& /*index*/) const override {
        // A width of 0 and the list's row height give every row the same height, which
        // setUniformRowHeights relies on.
        return QSize(0, mList->RowHeight());
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        // A text-area cell edits in a multi-line editor; every other cell gets the default
        // one-line editor.
        if (mList->CellType(index.row(), index.column()) == Listbox::TypeEditableTextArea)
            return new QPlainTextEdit(parent);
        return QStyledItemDelegate::createEditor(parent, option, index);
    }

private:
    Listbox* mList;
};

} // namespace

// A row: its cells are the item's columns; the row's own settings are here.
class Listbox::Row final : public QTreeWidgetItem {
public:
    Row(const QStringList& cells, bool isFolder, int indentLevel)
        : QTreeWidgetItem(cells), folder(isFolder), level(indentLevel) {}

    bool operator<(const QTreeWidgetItem& other) const override {
        // A Row sorts only inside a Listbox, so the cast holds. mSortingColumn is the column that
        // Sort set for this sort, and -1 outside it.
        auto* list = static_cast<Listbox*>(treeWidget());
        return list->LessThan(*this, other, list->mSortingColumn);
    }

    Variant tag;
    PictureRef picture;
    bool folder = false;
    bool expanded = false;
    // The number of indent steps; PaintCell moves the text 16 pixels right for each one.
    int level = 0;
};

// Negative rows are refused here; a row past the end gives null from topLevelItem.
Listbox::Row* Listbox::RowAt(int row) const {
    // Rows that came in past the list's own operations have no settings.
    return row >= 0 ? dynamic_cast<Row*>(topLevelItem(row)) : nullptr;
}

Listbox::Listbox(QWidget* parent) : QTreeWidget(parent) {
    // All painting and editing go through this delegate.
    setItemDelegate(new ListboxDelegate(this));
    setFrameShape(QFrame::NoFrame);
    setRootIsDecorated(false);
    // With no root decoration and no indentation the rows form a flat list; a hierarchy shows only
    // as the 16-pixel step of each row's level.
    setIndentation(0);
    setUniformRowHeights(true);
    setHeaderHidden(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells are edited only through EditCell, never by a click or a key.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // ApplyColumnWidths fits the columns to the viewport, so there is never anything to scroll
    // sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setMouseTracking(true);
    header()->setStretchLastSection(false);
    header()->setSectionsClickable(true);
    connect(header(), &QHeaderView::sectionClicked, this, [this](int column) { PressHeader(column); });
    // Every change of selection, whether by the user or by code, goes through SelectionChanged,
    // which raises Change.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { SelectionChanged(); });
    // A list has at least one column, and this call also sizes the per-column settings.
    SetColumnCount(1);
}

// ---- Rows

void Listbox::AddItem(int row, QTreeWidgetItem* item) {
    // An out-of-range row is clamped: InsertRow(99, ...) on a 3-row list adds the row at 3, and -1
    // adds it at 0. mLastIndex keeps the index actually used.
    row = std::clamp(row, 0, ListCount());
    insertTopLevelItem(row, item);
    mLastIndex = row;
}

void Listbox::AddRow(const QStringList& cells) {
    AddItem(ListCount(), new Row(cells, false, 0));
}

void Listbox::AddFolder(const QString& text) {
    AddItem(ListCount(), new Row({text}, true, 0));
}

void Listbox::InsertRow(int row, const QString& text, int level) {
    AddItem(row, new Row({text}, false, level));
}

void Listbox::InsertFolder(int row, const QString& text, int level) {
    AddItem(row, new Row({text}, true, level));
}

void Listbox::RemoveRow(int row) {
    // Deleting the taken item frees it; a row out of range is ignored.
    if (row >= 0 && row < ListCount())
        delete takeTopLevelItem(row);
}

void Listbox::DeleteAllRows() {
    clear();
    // No row is left to be the last one added.
    mLastIndex = -1;
}

Variant Listbox::RowTag(int row) const {
    const Row* item = RowAt(row);
    // A missing row answers an empty Variant, like a row that never had a tag.
    return item ? item->tag : Variant();
}

void Listbox::SetRowTag(int row, const Variant& tag) {
    if (Row* item = RowAt(row))
        item->tag = tag;
}

PictureRef Listbox::RowPicture(int row) {
    const Row* item = RowAt(row);
    return item ? item->picture : nullptr;
}

void Listbox::SetRowPicture(int row, const PictureRef& picture) {
    if (Row* item = RowAt(row)) {
        item->picture = picture;
        // A column of -1 makes InvalidateCell repaint the whole viewport.
        InvalidateCell(row, -1);
    }
}

bool Listbox::RowIsFolder(int row) const {
    const Row* item = RowAt(row);
    return item && item->folder;
}

bool Listbox::Expanded(int row) const {
    const Row* item = RowAt(row);
    return item && item->expanded;
}

void Listbox::SetExpanded(int row, bool expanded) {
    // Only a folder row of a hierarchical list changes state, and only on a real change, so the
    // owner never gets ExpandRow twice in a row for one row.
    if (!mHierarchical || !RowIsFolder(row) || Expanded(row) == expanded)
        return;
    // The state is set before the event, so the handler already reads the new Expanded(row). The
    // list itself adds or removes no rows here.
    RowAt(row)->expanded = expanded;
    if (expanded)
        Event_ExpandRow(row);
    else
        Event_CollapseRow(row);
    InvalidateCell(row, -1);
}

// ---- Cells

namespace {
// Any row or column out of range gives an invalid QVariant, which the getters below read as empty
// text, false or 0.
QVariant CellData(const QTreeWidget* list, int row, int column, int role) {
    const QTreeWidgetItem* item = row >= 0 ? list->topLevelItem(row) : nullptr;
    if (!item || column < 0 || column >= list->columnCount())
        return QVariant();
    return item->data(column, role);
}

void SetCellData(QTreeWidget* list, int row, int column, int role, const QVariant& value) {
    QTreeWidgetItem* item = row >= 0 ? list->topLevelItem(row) : nullptr;
    // Writes out of range are dropped.
    if (item && column >= 0 && column < list->columnCount())
        item->setData(column, role, value);
}
} // namespace

QString Listbox::Cell(int row, int column) const {
    return CellData(this, row, column, Qt::DisplayRole).toString();
}
void Listbox::SetCell(int row, int column, const QString& text) {
    SetCellData(this, row, column, Qt::DisplayRole, text);
}
Variant Listbox::CellTag(int row, int column) const {
    return CellData(this, row, column, TagRole);
}
void Listbox::SetCellTag(int row, int column, const Variant& tag) {
    SetCellData(this, row, column, TagRole, tag);
}
bool Listbox::CellBold(int row, int column) const {
    return CellData(this, row, column, BoldRole).toBool();
}
void Listbox::SetCellBold(int row, int column, bool on) {
    SetCellData(this, row, column, BoldRole, on);
}
bool Listbox::CellItalic(int row, int column) const {
    return CellData(this, row, column, ItalicRole).toBool();
}
void Listbox::SetCellItalic(int row, int column, bool on) {
    SetCellData(this, row, column, ItalicRole, on);
}
bool Listbox::CellUnderline(int row, int column) const {
    return CellData(this, row, column, UnderlineRole).toBool();
}
void Listbox::SetCellUnderline(int row, int column, bool on) {
    SetCellData(this, row, column, UnderlineRole, on);
}
int Listbox::CellAlignment(int row, int column) const {
    return CellData(this, row, column, AlignmentRole).toInt();
}
void Listbox::SetCellAlignment(int row, int column, int alignment) {
    SetCellData(this, row, column, AlignmentRole, alignment);
}
int Listbox::ColumnAlignment(int column) const {
    // Column alignments are kept in the list, not in the items; when painting, a cell's own
    // alignment other than AlignDefault overrides them.
    return column >= 0 && column < mColumnAlignments.size() ? mColumnAlignments.at(column) : 0;
}
void Listbox::SetColumnAlignment(int column, int alignment) {
    if (column >= 0 && column < mColumnAlignments.size()) {
        mColumnAlignments[column] = alignment;
        // Only one column changes, but the whole viewport repaints because the row is -1.
        InvalidateCell(-1, column);
    }
}
int Listbox::CellAlignmentOffset(int row, int column) const {
    return CellData(this, row, column, OffsetRole).toInt();
}
void Listbox::SetCellAlignmentOffset(int row, int column, int offset) {
    SetCellData(this, row, column, OffsetRole, offset);
}
int Listbox::CellType(int row, int column) const {
    return CellData(this, row, column, TypeRole).toInt();
}
void Listbox::SetCellType(int row, int column, int type) {
    SetCellData(this, row, column, TypeRole, type);
}

void Listbox::EditCell(int row, int column) {
    const int type = CellType(row, column);
    // Only cells typed as editable open an editor. Rows are created without the editable flag, so
    // it is added just before editing.
    if (type != TypeEditable && type != TypeEditableTextArea)
        return;
    QTreeWidgetItem* item = topLevelItem(row);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    editItem(item, column);
}

// ---- Selection

int Listbox::ListIndex() const {
    // Scans from the top, so in a multi-selection list this is the topmost selected row; -1 when
    // no row is selected.
    for (int row = 0; row < ListCount(); ++row)
        if (topLevelItem(row)->isSelected())
            return row;
    return -1;
}

void Listbox::SetListIndex(int row) {
    QTreeWidgetItem* item = row >= 0 ? topLevelItem(row) : nullptr;
    if (!item) {
        // A negative or past-the-end row deselects everything.
        selectionModel()->clearSelection();
        return;
    }
    const QModelIndex index = indexFromItem(item);
    // The current index moves to the row without touching the selection, so keyboard navigation
    // starts from it.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    // Selecting an unchanged selection emits no selectionChanged, so for that case
    // SelectionChanged is called directly below.
    if (SelCount() == 1 && item->isSelected()) {
        // Setting the selected row again is reported as a change all the same.
        SelectionChanged();
        return;
    }
    // Replaces any multi-selection with this one row.
    selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int Listbox::SelCount() const {
    return int(selectedItems().size());
}

bool Listbox::Selected(int row) const {
    const QTreeWidgetItem* item = row >= 0 ? topLevelItem(row) : nullptr;
    return item && item->isSelected();
}

void Listbox::SetSelected(int row, bool selected) {
    QTreeWidgetItem* item = row >= 0 ? topLevelItem(row) : nullptr;
    if (!item)
        return;
    const auto command = selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect;
    // Adds or removes one row and leaves the rest of the selection alone.
    selectionModel()->select(indexFromItem(item), command | QItemSelectionModel::Rows);
}

void Listbox::SetSelectionType(int type) {
    mSelectionType = type;
    // A value of 1 allows extended (Shift/Ctrl) selection; any other value keeps at most one row
    // selected.
    setSelectionMode(type == 1 ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void Listbox::SelectionChanged() {
    // Selecting the rows again below emits selectionChanged once more; this flag drops those
    // nested calls.
    if (mRestoring)
        return;
    if (mRequiresSelection && mUserInput > 0 && selectionModel()->selectedRows().isEmpty()) {
        // The user cleared the selection (a click beside the rows, a Ctrl-click
        // on the selected row): the list keeps what it had.
        bool restored = false;
        mRestoring = true;
        // A persistent index becomes invalid when its row is removed. If none is left, the empty
        // selection stands and is recorded and reported like any other.
        for (const QPersistentModelIndex& index : std::as_const(mLastSelection))
            if (index.isValid()) {
                selectionModel()->select(QModelIndex(index),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
                restored = true;
            }
        mRestoring = false;
        if (restored)
            return;
    }
    // The selection is recorded only once a change is accepted, as the state to restore next time.
    mLastSelection.clear();
    for (const QModelIndex& index : selectionModel()->selectedRows())
        mLastSelection.append(index);
    Event_Change();
}

// ---- Columns

void Listbox::SetColumnCount(int count) {
    // A count below one becomes one.
    count = std::max(count, 1);
    setColumnCount(count);
    // resize keeps the settings of existing columns; new columns start with no minimum or maximum
    // (-1) and alignment 0.
    mMinWidths.resize(count, -1);
    mMaxWidths.resize(count, -1);
    mColumnAlignments.resize(count, 0);
    // A heading or sort column that no longer exists is dropped.
    if (mHeadingIndex >= count)
        SetHeadingIndex(-1);
    if (mSortedColumn >= count)
        mSortedColumn = -1;
    ApplyColumnWidths();
}

void Listbox::SetColumnWidths(const QString& widths) {
    mColumnWidths = widths;
    ApplyColumnWidths();
}

void Listbox::ApplyColumnWidths() {
    const int count = columnCount();
    // Each entry is a column's width in pixels, and an entry that is not a number ("*") makes that
    // column share the room left. With a 400-pixel viewport and "100,*,*", fixed is 100 and room
    // is 300, so columns 1 and 2 get 150 each before their limits. Columns past the list also
    // share. Empty entries are dropped, so "100,,50" gives the 50 to column 1.
    const QStringList given = mColumnWidths.split(',', Qt::SkipEmptyParts);
    QList<int> widths(count, -1);
    int fixed = 0;
    int shares = 0;
    for (int column = 0; column < count; ++column) {
        bool number = false;
        const int width = column < given.size() ? given.at(column).trimmed().toInt(&number) : 0;
        if (number) {
            // A negative number counts as 0.
            widths[column] = std::max(width, 0);
            fixed += widths[column];
        } else {
            ++shares;
        }
    }
    // When the fixed widths exceed the viewport, the shared columns get 0 before their minimums
    // apply.
    const int room = std::max(viewport()->width() - fixed, 0);
    for (int column = 0; column < count; ++column) {
        int width = widths[column];
        if (width < 0) {
            width = room / std::max(shares, 1);
            // The minimum is applied after the maximum, so the minimum wins when the two conflict.
            if (mMaxWidths.at(column) >= 0)
                width = std::min(width, mMaxWidths.at(column));
            if (mMinWidths.at(column) >= 0)
                width = std::max(width, mMinWidths.at(column));
        }
        setColumnWidth(column, width);
    }
}

int Listbox::WidthActual(int column) const {
    return column >= 0 && column < columnCount() ? columnWidth(column) : 0;
}

int Listbox::MinWidthActual(int column) const {
    // -1 means no limit, here and for the maximum.
    return column >= 0 && column < mMinWidths.size() ? mMinWidths.at(column) : -1;
}

void Listbox::SetMinWidthActual(int column, int width) {
    if (column >= 0 && column < mMinWidths.size()) {
        mMinWidths[column] = width;
        ApplyColumnWidths();
    }
}

int Listbox::MaxWidthActual(int column) const {
    return column >= 0 && column < mMaxWidths.size() ? mMaxWidths.at(column) : -1;
}

void Listbox::SetMaxWidthActual(int column, int width) {
    if (column >= 0 && column < mMaxWidths.size()) {
        mMaxWidths[column] = width;
        ApplyColumnWidths();
    }
}

// ---- Headings and sorting

QString Listbox::Heading(int column) const {
    return column >= 0 && column < columnCount() ? headerItem()->text(column) : QString();
}

void Listbox::SetHeading(int column, const QString& text) {
    if (column >= 0 && column < columnCount())
        headerItem()->setText(column, text);
}

void Listbox::SetHeadingIndex(int column) {
    // The sort indicator shows only for a column of 0 or more; mSortOrder gives its direction.
    mHeadingIndex = column;
    header()->setSortIndicatorShown(column >= 0);
    header()->setSortIndicator(column, mSortOrder);
}

void Listbox::SetSortedColumn(int column) {
    // Only records the column; nothing is sorted until Sort runs.
    mSortedColumn = column;
}

void Listbox::Sort() {
    if (mSortedColumn < 0 || mSortedColumn >= columnCount())
        return;
    // Row::operator< reads mSortingColumn while sortItems compares rows. It is reset afterwards so
    // that no other comparison sees it.
    mSortingColumn = mSortedColumn;
    sortItems(mSortedColumn, mSortOrder);
    mSortingColumn = -1;
    // The indicator follows mHeadingIndex, which can differ from the sorted column.
    header()->setSortIndicator(mHeadingIndex, mSortOrder);
}

void Listbox::PressHeader(int column) {
    if (column < 0 || column >= columnCount())
        return;
    // Pressing the same heading again while it is ascending makes the order descending; any other
    // press sorts ascending. Pressing column 2 three times gives ascending, descending, ascending.
    mSortOrder = column == mLastPressedHeading && mSortOrder == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                                   : Qt::AscendingOrder;
    mLastPressedHeading = column;
    Listbox::SetHeadingIndex(column);
    Listbox::SetSortedColumn(column);
    Sort();
}

bool Listbox::LessThan(const QTreeWidgetItem& a, const QTreeWidgetItem& b, int column) {
    const int row1 = indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(&a));
    const int row2 = indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(&b));
    int result = 0;
    // When the owner handles CompareRows, its result decides, and a result below 0 puts row1
    // first. Otherwise the column texts are compared without case, so "apple" comes before
    // "Banana".
    if (Event_CompareRows(row1, row2, column, result))
        return result < 0;
    return a.text(column).compare(b.text(column), Qt::CaseInsensitive) < 0;
}

// ---- Looks and geometry

void Listbox::SetRowHeight(int height) {
    // The height is at least 1 pixel. doItemsLayout makes the view ask the delegate again, because
    // uniform row heights are cached.
    mRowHeight = std::max(height, 1);
    doItemsLayout();
}

QString Listbox::TextFont() const {
    const QString name = ControlInfo::TextFont(this);
    // A list with no font set answers "System".
    return name.isEmpty() ? QStringLiteral("System") : name;
}

void Listbox::SetTextSize(int size) {
    mTextSize = size;
    Invalidate();
}

bool Listbox::Active() const {
    // Cells paint with the Active palette only while their window is the active one.
    return window()->isActiveWindow();
}

int Listbox::ScrollPositionX() const {
    return horizontalScrollBar()->value();
}

bool Listbox::ScrollBarVertical() const {
    // AsNeeded counts as on: the bar shows when the rows overflow.
    return verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
}

void Listbox::SetScrollBarVertical(bool on) {
    setVerticalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void Listbox::SetEnableDrag(bool on) {
    mEnableDrag = on;
    // Dragging starts when either kind of drag is on, and startDrag decides what the drag carries.
    setDragEnabled(mEnableDrag || mEnableDragReorder);
}

void Listbox::SetEnableDragReorder(bool on) {
    mEnableDragReorder = on;
    setDragEnabled(mEnableDrag || mEnableDragReorder);
    // Drops are taken only for reordering, and dragEnterEvent further limits them to this list's
    // own drags.
    setAcceptDrops(on);
}

int Listbox::RowFromXY(int x, int y) const {
    const QTreeWidgetItem* item = itemAt(x, y);
    // Coordinates are in viewport pixels; a point below the last row gives -1.
    return item ? indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)) : -1;
}

int Listbox::ColumnFromXY(int x, int /*y*/) const {
    // A point past the last column gives -1.
    return header()->logicalIndexAt(x);
}

void Listbox::InvalidateCell(int row, int column) {
    QTreeWidgetItem* item = row >= 0 ? topLevelItem(row) : nullptr;
    // A missing row or a negative column repaints the whole viewport, so InvalidateCell(-1, -1)
    // repaints the whole list.
    if (!item || column < 0) {
        viewport()->update();
        return;
    }
    viewport()->update(visualRect(indexFromItem(item, column)));
}

// ---- Painting

QPoint Listbox::SuggestedTextPosition(CellGraphics& g, int row, int column) const {
    // A cell's own alignment wins unless it is AlignDefault, in which case the column's alignment
    // is used.
    const int alignment =
        CellAlignment(row, column) != AlignDefault ? CellAlignment(row, column) : ColumnAlignment(column);
    const int width = int(std::ceil(g.StringWidth(Cell(row, column))));
    // Left-aligned text starts at 4 pixels plus the cell's offset. Right-aligned text ends 10
    // pixels before the edge and ignores the offset, so in a 100-pixel cell a 40-pixel text starts
    // at 50. Centre and decimal alignment centre the text.
    int x = kTextInset + CellAlignmentOffset(row, column);
    if (alignment == AlignRight)
        x = g.Width() - width - kRightTextInset;
    else if (alignment == AlignCenter || alignment == AlignDecimal)
        x = (g.Width() - width) / 2;
    // y is the baseline: in a 20-pixel row with a 14-pixel text height and an 11-pixel ascent it
    // is 3 + 11 = 14.
    return QPoint(x, (g.Height() - g.TextHeight()) / 2 + g.TextAscent());
}

void Listbox::PaintCell(QPainter& painter, const QRect& rect, int row, int column) {
    painter.save();
    // Cell coordinates start at the cell's top left, and the clip keeps the owner's drawing inside
    // the cell. save and restore undo both before the next cell.
    painter.translate(rect.topLeft());
    painter.setClipRect(0, 0, rect.width(), rect.height());
    CellGraphics g(painter, rect.width(), rect.height());
    g.SetTextFont(TextFont());
    g.SetTextSize(TextSize());
    const bool selected = Selected(row);
    const auto group = Active() ? QPalette::Active : QPalette::Inactive;
    g.SetForeColor(palette().color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    // The owner's CellBackgroundPaint goes first, and a selected row gets the highlight only when
    // the owner declines. Rows past the end also arrive here, from paintEvent.
    if (!Event_CellBackgroundPaint(g, row, column) && selected)
        painter.fillRect(0, 0, rect.width(), rect.height(), palette().color(group, QPalette::Highlight));
    // Text is drawn only for real rows; the blank rows below the list get a background only.
    if (row >= 0 && row < ListCount()) {
        const QPoint at = SuggestedTextPosition(g, row, column);
        if (!Event_CellTextPaint(g, row, column, at.x(), at.y())) {
            const Row* item = RowAt(row);
            // Each indent level moves the text 16 pixels right. A picture shows only in column 0,
            // and the text then starts 4 pixels past it.
            int x = at.x() + 16 * (item ? item->level : 0);
            if (const PictureRef picture = column == 0 ? RowPicture(row) : nullptr) {
                g.DrawPicture(*picture, x, (rect.height() - picture->height()) / 2);
                x += picture->width() + 4;
            }
            // The text gets the width left up to the cell's right edge.
            g.DrawString(Cell(row, column), x, at.y(), rect.width() - x, true);
        }
    }
    painter.restore();
}

void Listbox::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // Replaces the tree view's own row drawing. The delegate paints each shown column in the
    // rectangle the header gives it, so no style background or branch is drawn.
    QStyleOptionViewItem cell = option;
    for (int column = 0; column < columnCount(); ++column) {
        if (header()->isSectionHidden(column))
            continue;
        cell.rect =
            QRect(columnViewportPosition(column), option.rect.y(), columnWidth(column), option.rect.height());
        itemDelegate()->paint(painter, cell, index.siblingAtColumn(column));
    }
}

void Listbox::paintEvent(QPaintEvent* event) {
    QTreeWidget::paintEvent(event);
    // The rows past the last one that fill the rest of the view.
    int y = 0;
    // y starts just below the last row's rectangle, or at the top when the list is empty.
    if (ListCount() > 0)
        y = visualItemRect(topLevelItem(ListCount() - 1)).bottom() + 1;
    QPainter painter(viewport());
    // Blank rows continue the row numbers past ListCount, so CellBackgroundPaint can paint them
    // (stripes, for instance) until the viewport is full.
    for (int row = ListCount(); y < viewport()->height(); ++row, y += mRowHeight)
        for (int column = 0; column < columnCount(); ++column)
            PaintCell(painter, QRect(columnViewportPosition(column), y, columnWidth(column), mRowHeight), row,
                      column);
}

// ---- User input

void Listbox::keyPressEvent(QKeyEvent* event) {
    UserInput input(mUserInput);
    // mUserInput counts any user event, while mKeyInput counts key presses only.
    UserInput keyInput(mKeyInput);
    // The modifiers are recorded before KeyDown is raised.
    mKeyModifiers = event->modifiers();
    const QString key = Keyboard::KeyText(*event);
    // Keys that type nothing give empty text and go straight to the tree; a KeyDown answered true
    // keeps the key from the tree.
    if (!key.isEmpty() && Event_KeyDown(key))
        return event->accept();
    QTreeWidget::keyPressEvent(event);
}

void Listbox::mousePressEvent(QMouseEvent* event) {
    UserInput input(mUserInput);
    const QPoint at = event->position().toPoint();
    // mContextualClick is true only while the MouseDown handler runs for a right-button press.
    mContextualClick = event->button() == Qt::RightButton;
    mPressClaimed = Event_MouseDown(at.x(), at.y());
    mContextualClick = false;
    // A claimed press skips the tree's selection handling, and its moves and its release go to
    // MouseDrag and MouseUp below.
    if (mPressClaimed)
        return event->accept();
    const int row = RowFromXY(at.x(), at.y());
    const int column = ColumnFromXY(at.x(), at.y());
    if (row >= 0 && column >= 0) {
        const QRect cell = visualRect(indexFromItem(topLevelItem(row), column));
        // CellClick gets the position inside the cell; an answer of true keeps the tree from
        // selecting the row.
        if (Event_CellClick(row, column, at.x() - cell.left(), at.y() - cell.top()))
            return event->accept();
    }
    QTreeWidget::mousePressEvent(event);
}

void Listbox::mouseMoveEvent(QMouseEvent* event) {
    UserInput input(mUserInput);
    // Only a press that MouseDown claimed turns moves into MouseDrag; other moves go to the tree
    // for its own dragging and hovering.
    if (mPressClaimed) {
        const QPoint at = event->position().toPoint();
        Event_MouseDrag(at.x(), at.y());
        return event->accept();
    }
    QTreeWidget::mouseMoveEvent(event);
}

void Listbox::mouseReleaseEvent(QMouseEvent* event) {
    UserInput input(mUserInput);
    if (mPressClaimed) {
        // Cleared first, so the next press decides afresh.
        mPressClaimed = false;
        const QPoint at = event->position().toPoint();
        Event_MouseUp(at.x(), at.y());
        return event->accept();
    }
    QTreeWidget::mouseReleaseEvent(event);
}

void Listbox::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click is a press like the first.
    mousePressEvent(event);
    // DoubleClick is raised whether or not MouseDown claimed the second press, and the tree's own
    // double-click handling never runs.
    Event_DoubleClick();
}

void Listbox::focusInEvent(QFocusEvent* event) {
    QTreeWidget::focusInEvent(event);
    Event_GotFocus();
}

void Listbox::focusOutEvent(QFocusEvent* event) {
    QTreeWidget::focusOutEvent(event);
    Event_LostFocus();
}

void Listbox::enterEvent(QEnterEvent* event) {
    QTreeWidget::enterEvent(event);
    Event_MouseEnter();
}

void Listbox::leaveEvent(QEvent* event) {
    QTreeWidget::leaveEvent(event);
    Event_MouseExit();
}

void Listbox::resizeEvent(QResizeEvent* event) {
    QTreeWidget::resizeEvent(event);
    // Shared column widths follow the viewport's new width.
    ApplyColumnWidths();
}

// ---- Drag

void Listbox::startDrag(Qt::DropActions /*supportedActions*/) {
    // Only the first selected row is offered to DragRow.
    const int row = ListIndex();
    if (row < 0)
        return;
    DragItem item;
    // Text goes on the drag only when drag is on and the owner's DragRow fills item and answers
    // true. Without that, a reorder drag still runs with the mark alone.
    const bool withText = mEnableDrag && Event_DragRow(item, row);
    if (!withText && !mEnableDragReorder)
        return;
    auto* mime = new QMimeData;
    if (withText)
        mime->setText(item.Text);
    if (mEnableDragReorder)
        mime->setData(kReorderMime, QByteArray());
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    // The drag only moves, unless there is text to copy.
    drag->exec(withText ? Qt::CopyAction | Qt::MoveAction : Qt::MoveAction);
}

void Listbox::dragEnterEvent(QDragEnterEvent* event) {
    // Only this list's own reorder drags are taken; drags from anywhere else are refused.
    if (event->source() == this && mEnableDragReorder && event->mimeData()->hasFormat(kReorderMime))
        event->acceptProposedAction();
    else
        event->ignore();
}

void Listbox::dragMoveEvent(QDragMoveEvent* event) {
    if (event->source() == this && mEnableDragReorder && event->mimeData()->hasFormat(kReorderMime))
        event->acceptProposedAction();
    else
        event->ignore();
}

int Listbox::DropRow(const QPoint& point) const {
    const int row = RowFromXY(point.x(), point.y());
    if (row < 0)
        return ListCount();
    const QRect rect = visualItemRect(topLevelItem(row));
    // Below the middle of a row means after that row; below the last row means the end of the
    // list.
    return point.y() > rect.center().y() ? row + 1 : row;
}

void Listbox::dropEvent(QDropEvent* event) {
    if (event->source() != this || !mEnableDragReorder || !event->mimeData()->hasFormat(kReorderMime))
        return event->ignore();
    // The place between rows becomes the first moved row's new index.
    const int gap = DropRow(event->position().toPoint());
    int newPosition = gap;
    // Each selected row above the gap leaves it, so the index shifts up by one for each. With rows
    // 1 and 2 selected and a drop at gap 4 (between rows 3 and 4), newPosition is 2, and the list
    // 0,1,2,3,4,5 becomes 0,3,1,2,4,5.
    for (int row = 0; row < gap; ++row)
        if (Selected(row))
            --newPosition;
    // DragReorderRows gets parent -1 in this flat list; a handler that answers true moves the rows
    // itself.
    if (!Event_DragReorderRows(newPosition, -1))
        MoveSelectedRows(newPosition);
    // The rows have already been moved here, so the drop reports no action for the drag to act on.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
}

void Listbox::MoveSelectedRows(int newPosition) {
    QList<QTreeWidgetItem*> moved;
    // Rows are taken from the last one up, so the rows not yet taken keep their indices; prepend
    // keeps the moved rows in their old order.
    for (int row = ListCount() - 1; row >= 0; --row)
        if (Selected(row))
            moved.prepend(takeTopLevelItem(row));
    // The position is clamped to the rows left after the take.
    newPosition = std::clamp(newPosition, 0, ListCount());
    insertTopLevelItems(newPosition, moved);
    // Taking rows out drops them from the selection, so the moved rows are selected again.
    for (QTreeWidgetItem* item : std::as_const(moved))
        item->setSelected(true);
}

// ---- Events raised to the owner

void Listbox::Event_Open() {
    // Each Event_ method raises a named event to the owner through Events::Raise. When no handler
    // takes it, handled stays false and the list's own behaviour runs.
    Events::Raise(this, "Open");
}

void Listbox::Event_Change() {
    Events::Raise(this, "Change");
}

bool Listbox::Event_KeyDown(const QString& key) {
    bool handled = false;
    Events::Raise(this, "KeyDown", {Events::Arg(key)}, Q_RETURN_ARG(bool, handled));
    return handled;
}

bool Listbox::Event_CellClick(int row, int column, int x, int y) {
    bool handled = false;
    Events::Raise(this, "CellClick", {Events::Arg(row), Events::Arg(column), Events::Arg(x), Events::Arg(y)},
                  Q_RETURN_ARG(bool, handled));
    return handled;
}

bool Listbox::Event_MouseDown(int x, int y) {
    bool handled = false;
    Events::Raise(this, "MouseDown", {Events::Arg(x), Events::Arg(y)}, Q_RETURN_ARG(bool, handled));
    return handled;
}

void Listbox::Event_MouseUp(int x, int y) {
    Events::Raise(this, "MouseUp", {Events::Arg(x), Events::Arg(y)});
}

void Listbox::Event_MouseDrag(int x, int y) {
    Events::Raise(this, "MouseDrag", {Events::Arg(x), Events::Arg(y)});
}

void Listbox::Event_DoubleClick() {
    Events::Raise(this, "DoubleClick");
}

void Listbox::Event_ExpandRow(int row) {
    Events::Raise(this, "ExpandRow", {Events::Arg(row)});
}

void Listbox::Event_CollapseRow(int row) {
    Events::Raise(this, "CollapseRow", {Events::Arg(row)});
}

void Listbox::Event_GotFocus() {
    Events::Raise(this, "GotFocus");
}

void Listbox::Event_LostFocus() {
    Events::Raise(this, "LostFocus");
}

void Listbox::Event_MouseEnter() {
    Events::Raise(this, "MouseEnter");
}

void Listbox::Event_MouseExit() {
    Events::Raise(this, "MouseExit");
}

bool Listbox::Event_CellBackgroundPaint(CellGraphics& g, int row, int column) {
    bool handled = false;
    // A pointer is passed so that the handler draws into, or writes into, the caller's object.
    CellGraphics* graphics = &g;
    Events::Raise(this, "CellBackgroundPaint", {Events::Arg(graphics), Events::Arg(row), Events::Arg(column)},
                  Q_RETURN_ARG(bool, handled));
    return handled;
}

bool Listbox::Event_CellTextPaint(CellGraphics& g, int row, int column, int x, int y) {
    bool handled = false;
    CellGraphics* graphics = &g;
    Events::Raise(
        this, "CellTextPaint",
        {Events::Arg(graphics), Events::Arg(row), Events::Arg(column), Events::Arg(x), Events::Arg(y)},
        Q_RETURN_ARG(bool, handled));
    return handled;
}

bool Listbox::Event_DragRow(DragItem& drag, int row) {
    bool handled = false;
    DragItem* item = &drag;
    Events::Raise(this, "DragRow", {Events::Arg(item), Events::Arg(row)}, Q_RETURN_ARG(bool, handled));
    return handled;
}

bool Listbox::Event_DragReorderRows(int newPosition, int parentRow) {
    bool handled = false;
    Events::Raise(this, "DragReorderRows", {Events::Arg(newPosition), Events::Arg(parentRow)},
                  Q_RETURN_ARG(bool, handled));
    return handled;
}

bool Listbox::Event_CompareRows(int row1, int row2, int column, int& result) {
    bool handled = false;
    // The handler writes result through this pointer, and the result is used only when the handler
    // answers true.
    int* answer = &result;
    Events::Raise(this, "CompareRows",
                  {Events::Arg(row1), Events::Arg(row2), Events::Arg(column), Events::Arg(answer)},
                  Q_RETURN_ARG(bool, handled));
    return handled;
}
