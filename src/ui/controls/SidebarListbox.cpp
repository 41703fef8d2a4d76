/*
 * A list control that keeps one shared record per row (header flag, picture, row type, the
 * caller's tag and a count badge) inside the base list's own row tag, and paints rows itself in
 * the styles chosen by BackgroundStyle and SelectionStyle. Rows are added through the Listbox
 * base, and MakeRecord then attaches the record; every accessor finds it through PrivateRowData
 * and answers a neutral value for rows out of range. Header rows are painted bold and are skipped
 * by arrow stepping, type-ahead search, pointer selection and clicks, and Event_Change filters
 * them out of the selection. Most event handlers first give the Listbox base a chance, whose true
 * answer means the holder handled the event.
 */
#include "ui/controls/SidebarListbox.h"

#include "core/UniversalExtension.h"
#include "framework/CellGraphics.h"
#include "framework/OutOfBoundsException.h"
#include "framework/SystemColors.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "ui/controls/SelectionColors.h"

#include <QPainter>
#include <QScopedValueRollback>
#include <algorithm>
#include <cmath>

namespace {

// The gradient colours of a header row (BackgroundStyle 1) and of a selected
// row (SelectionStyle 1): line, top, bottom.
struct Gradient {
    // The line colour is painted over the top row of the gradient; top and bottom are its two
    // ends.
    QColor line, top, bottom;
};
// Blue and graphite are the active themes, chosen by IsGraphite; the inactive bar replaces either
// of them when the list is not both active and enabled.
const Gradient kBlue{QColor(0x2D79DE), QColor(0x4797EA), QColor(0x0959D4)};
const Gradient kGraphite{QColor(0x68788C), QColor(0x8192A5), QColor(0x435A73)};
const Gradient kInactiveBar{QColor(0x7E7E7E), QColor(0x979797), QColor(0x666666)};
const Gradient kSourceListSelection{QColor(0xA1B1C9), QColor(0xB0BFD7), QColor(0x8096B6)};
const Gradient kSourceListInactive{QColor(0xA8A8A8), QColor(0xC1C1C1), QColor(0x9C9C9C)};

// The two tints fill background style 2; the drop-target pair paints the drag-highlight row in
// selection style 2; the divider is the right border line.
const QColor kSourceListTint(0xDDE4EA);
const QColor kSourceListTintInactive(0xEDEDED);
const QColor kDropTarget(0x4D73D4);
const QColor kDropTargetInside(0xCFDFF3);
const QColor kDivider(0xC3C3C3);

// Keys that never go into the type-ahead text: Enter, Return, Delete, the
// arrows and forward delete.
bool IsEditingKey(int code) {
    return code == 3 || code == 13 || code == 8 || (code >= 28 && code <= 31) || code == 127;
}

// A number, or a text that is one number as a whole.
bool IsNumeric(const Variant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    case QMetaType::QString: {
        bool number = false;
        // Trimmed, so " 12 " counts as a number, but the whole text must parse, so "12 kg" does
        // not.
        value.toString().trimmed().toDouble(&number);
        return number;
    }
    default:
        return false;
    }
}

double NumberOf(const Variant& value) {
    // Texts go through Val, and other types go through the variant's own conversion to double.
    return value.typeId() == QMetaType::QString ? Val(value.toString()) : value.toDouble();
}

} // namespace

// The appearance theme is read once here, so IsGraphite keeps answering for the theme that was
// current when this list was built.
SidebarListbox::SidebarListbox(QWidget* parent)
    : Listbox(parent), CurrentAppleTheme(SystemColors::CurrentAppearanceTheme()),
      OddRowColor(SystemColors::ThemeBrushColor(56, QColor(0xFFFFFF))),
      EvenRowColor(SystemColors::ThemeBrushColor(57, QColor(0xEDF3FE))) {}

// The column count is set first because SetColumnCount throws below one column; a bad preset then
// leaves every later setting untouched. Mouse and arrow handling are left to the base list, and
// type-ahead search is turned on.
void SidebarListbox::ApplyPreset(const Preset& preset) {
    SetColumnCount(preset.columns);
    SetHasHeading(false);
    SetHasBorder(preset.border);
    SetRowHeight(preset.rowHeight);
    SetScrollBarVertical(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetSelectionType(preset.multipleSelection ? 1 : 0);
    SetRequiresSelection(preset.requiresSelection);
    SetHierarchical(false);
    SetEnableDrag(false);
    SetEnableDragReorder(false);
    SetSelectionStyle(preset.selectionStyle);
    SetBackgroundStyle(preset.backgroundStyle);
    SkipDefaultIndent = preset.skipDefaultIndent;
    SetHasRightBorder(false);
    SearchOnKeydown = true;
    DefaultSearchColumn = 0;
    CustomRowPictureColumn = -1;
    HandleMouseDown = false;
    HandleUpDownArrows = false;
    CompareRowsCellTag = false;
}

// ---- Style properties

void SidebarListbox::SetSelectionStyle(int32_t style) {
    // Each style setter repaints the whole list, because every row's background depends on the
    // style.
    mSelectionStyle = style;
    Invalidate();
}

void SidebarListbox::SetBackgroundStyle(int32_t style) {
    mBackgroundStyle = style;
    Invalidate();
}

void SidebarListbox::SetHasRightBorder(bool on) {
    mHasRightBorder = on;
    Invalidate();
}

// ---- Rows and their records

SidebarListboxData* SidebarListbox::PrivateRowData(int row) const {
    // The base list's row tag holds the shared record. A tag holding anything else converts to an
    // empty pointer, so the answer is null just as for a row out of range.
    if (!RowInBounds(row))
        return nullptr;
    return Listbox::RowTag(row).value<SidebarListboxDataRef>().get();
}

void SidebarListbox::SetPrivateRowData(int row, const SidebarListboxDataRef& record) {
    Listbox::SetRowTag(row, QVariant::fromValue(record));
}

void SidebarListbox::MakeRecord(int row, bool isHeader, const PictureRef& picture, int32_t rowType,
                                const Variant& tag, int32_t indent) {
    // A new record replaces any earlier one on that row. The indent becomes column 0's alignment
    // offset, which GetRowCellIndent adds to every indent.
    SetPrivateRowData(row, std::make_shared<SidebarListboxData>(isHeader, picture, rowType, tag));
    SetCellAlignmentOffset(row, 0, indent);
    FixCompositeScrollbar();
}

void SidebarListbox::AddRow(const QStringList& cells) {
    Listbox::AddRow(cells);
    // Plain rows get row type 0 and folders get type 1; Handle_DoubleClick toggles expansion only
    // for type 1.
    MakeRecord(LastIndex(), false, nullptr, 0, Variant(), 0);
}

void SidebarListbox::AddFolder(const QString& text) {
    Listbox::AddFolder(text);
    MakeRecord(LastIndex(), false, nullptr, 1, Variant(), 0);
}

void SidebarListbox::InsertRow(int row, const QString& text, int indent) {
    Listbox::InsertRow(row, text, 0);
    MakeRecord(LastIndex(), false, nullptr, 0, Variant(), indent);
}

void SidebarListbox::AddRowSmartXPN(const QString& text, bool isHeader, const Variant& tag,
                                    const PictureRef& picture, int32_t indent) {
    Listbox::AddRow({text});
    MakeRecord(LastIndex(), isHeader, picture, 0, tag, indent);
}

void SidebarListbox::InsertRowSmartXPN(int32_t row, const QString& text, bool isHeader, const Variant& tag,
                                       const PictureRef& picture, int32_t indent) {
    Listbox::InsertRow(row, text, 0);
    MakeRecord(LastIndex(), isHeader, picture, 0, tag, indent);
}

void SidebarListbox::AddFolderSmartXPN(const QString& text, bool isHeader, const Variant& tag,
                                       const PictureRef& picture, int32_t indent) {
    Listbox::AddFolder(text);
    MakeRecord(LastIndex(), isHeader, picture, 1, tag, indent);
}

void SidebarListbox::InsertFolder(int32_t row, const QString& text, bool isHeader, const Variant& tag,
                                  const PictureRef& picture, int32_t indent) {
    Listbox::InsertFolder(row, text, 0);
    MakeRecord(LastIndex(), isHeader, picture, 1, tag, indent);
}

void SidebarListbox::RemoveRow(int row) {
    Listbox::RemoveRow(row);
    FixCompositeScrollbar();
}

void SidebarListbox::DeleteAllRows() {
    Listbox::DeleteAllRows();
    FixCompositeScrollbar();
}

void SidebarListbox::SetCellTags(int row, const QList<Variant>& cellTags) {
    for (int column = 0; column < cellTags.size(); ++column)
        SetCellTag(row, column, cellTags.at(column));
}

void SidebarListbox::AddRowWithCellTagsXPN(const QString& text, const QList<Variant>& cellTags) {
    AddRow({text});
    SetCellTags(LastIndex(), cellTags);
}

void SidebarListbox::AddRowWithColumnsXPN(const QStringList& texts) {
    if (texts.isEmpty())
        return;
    AddRow({texts.first()});
    const int row = LastIndex();
    // Columns are capped by the texts given, by 65 and by the list's columns. For example, 3 texts
    // in a 2-column list fill column 1 and drop the third text.
    const int columns = std::min({int(texts.size()), 65, ColumnCount()});
    for (int column = 1; column < columns; ++column)
        SetCell(row, column, texts.at(column));
}

void SidebarListbox::AddRowWithRowTagAndCellTagsXPN(const QString& text, const Variant& rowTag,
                                                    const QList<Variant>& cellTags) {
    // AddRow must run first: SetRowTag writes into the row's record and does nothing on a row that
    // has none yet.
    AddRow({text});
    SetRowTag(LastIndex(), rowTag);
    SetCellTags(LastIndex(), cellTags);
}

// The caller's tag lives in the record, because the base row tag is taken by the record itself.
Variant SidebarListbox::RowTag(int row) const {
    const SidebarListboxData* record = PrivateRowData(row);
    return record ? record->RowTag : Variant();
}

void SidebarListbox::SetRowTag(int row, const Variant& tag) {
    if (SidebarListboxData* record = PrivateRowData(row))
        record->RowTag = tag;
}

PictureRef SidebarListbox::RowPicture(int row) {
    const SidebarListboxData* record = PrivateRowData(row);
    if (!record)
        return nullptr;
    PictureRef custom;
    // The holder may answer a custom picture through GetCustomRowIcon, and a non-null answer wins
    // over the stored one. Rows out of range return null without raising the event.
    Events::Raise(this, "GetCustomRowIcon", {Events::Arg(row)}, Q_RETURN_ARG(PictureRef, custom));
    return custom ? custom : record->RowPicture;
}

void SidebarListbox::SetRowPicture(int row, const PictureRef& picture) {
    if (SidebarListboxData* record = PrivateRowData(row))
        record->RowPicture = picture;
}

int32_t SidebarListbox::RowTypeForIndex(int row) const {
    const SidebarListboxData* record = PrivateRowData(row);
    return record ? record->RowType : 0;
}

bool SidebarListbox::RowIsHeader(int row) const {
    const SidebarListboxData* record = PrivateRowData(row);
    return record && record->RowIsHeader;
}

void SidebarListbox::SetRowIsHeader(int row, bool isHeader) {
    if (SidebarListboxData* record = PrivateRowData(row)) {
        record->RowIsHeader = isHeader;
        // Column -1 repaints the whole row, since the header flag changes both its background and
        // its text style.
        InvalidateCell(row, -1);
    }
}

bool SidebarListbox::RowShowCount(int row) const {
    const SidebarListboxData* record = PrivateRowData(row);
    return record && record->RowShowCount;
}

void SidebarListbox::SetRowShowCount(int row, bool show) {
    if (SidebarListboxData* record = PrivateRowData(row)) {
        record->RowShowCount = show;
        InvalidateCell(row, -1);
    }
}

int32_t SidebarListbox::RowCountBoxValue(int row) const {
    const SidebarListboxData* record = PrivateRowData(row);
    return record ? record->RowCountBoxValue : 0;
}

void SidebarListbox::SetRowCountBoxValue(int row, int32_t value) {
    if (SidebarListboxData* record = PrivateRowData(row)) {
        record->RowCountBoxValue = value;
        // A hidden badge needs no repaint when its value changes.
        if (record->RowShowCount)
            InvalidateCell(row, -1);
    }
}

bool SidebarListbox::RowInBounds(int row) const {
    // With an empty list the upper bound is -1, so no row is in bounds.
    return row >= 0 && row <= ListCount() - 1;
}

bool SidebarListbox::ColumnInBounds(int column) const {
    return column >= 0 && column <= ColumnCount() - 1;
}

bool SidebarListbox::CellInBounds(int row, int column) const {
    return RowInBounds(row) && ColumnInBounds(column);
}

void SidebarListbox::SetHighlightRow(int32_t row) {
    // The drag-highlight row is painted like a selected row. The whole list is repainted so that
    // the previously highlighted row is cleared too.
    mDragHighlightRow = row;
    InvalidateCell(-1, -1);
}

void SidebarListbox::FixCompositeScrollbar() {
    // Every window of this platform is composited: setting the scroll bar on
    // again makes it follow the new row count.
    if (ScrollBarVertical())
        SetScrollBarVertical(true);
}

// ---- Columns

void SidebarListbox::AdjustColumnWidths() {
    // An empty list clears the widths. Otherwise text is measured on a 1×1 scratch image with the
    // list's font and size.
    if (ListCount() == 0) {
        SetColumnWidths(QString());
        return;
    }
    QImage scratch(1, 1, QImage::Format_ARGB32);
    QPainter painter(&scratch);
    CellGraphics g(painter, 1, 1);
    g.SetTextFont(TextFont());
    g.SetTextSize(TextSize());
    QStringList widths;
    for (int column = 0; column < ColumnCount(); ++column) {
        int width = 0;
        for (int row = 0; row < ListCount(); ++row) {
            // A header row is measured bold, as it is painted.
            g.SetBold(CellBold(row, column) || RowIsHeader(row));
            // Each row needs its text indent, which includes any picture, plus the text width plus
            // 4.
            width = int(std::max(GetRowTextIndent(row, column) + g.StringWidth(Cell(row, column)) + 4,
                                 double(width)));
        }
        // The heading needs its width plus 12. The maximum is applied before the minimum, so the
        // minimum wins when they conflict. For example, a text indent of 4 plus a text of 50 gives
        // 58; a heading of 40 gives 52; a maximum of 55 makes the width 55.
        width = int(std::max(g.StringWidth(Heading(column)) + 12, double(width)));
        if (MaxWidthActual(column) != -1)
            width = std::min(width, MaxWidthActual(column));
        if (MinWidthActual(column) != -1)
            width = std::max(width, MinWidthActual(column));
        // Column 0 of a hierarchical list gains 13 more.
        if (column == 0 && Hierarchical())
            width += 13;
        widths << QString::number(width);
    }
    SetColumnWidths(widths.join(','));
}

// Each width is raised to at least the minimum. For example, widths 30 and 120 with a minimum of
// 50 give "50,120".
QString SidebarListbox::GetActualColumnWidths(int32_t minimum) const {
    QStringList widths;
    for (int column = 0; column < ColumnCount(); ++column)
        widths << QString::number(std::max(WidthActual(column), minimum));
    return widths.join(',');
}

int SidebarListbox::ColumnFromXY(int x, int y, bool useBaseList) const {
    if (useBaseList)
        return Listbox::ColumnFromXY(x, y);
    // Columns are walked from the scrolled left edge. An x on a boundary belongs to the left
    // column, and an x past the last column gives -1.
    int left = -ScrollPositionX();
    for (int column = 0; column < ColumnCount(); ++column) {
        const int width = WidthActual(column);
        if (left <= x && x <= left + width)
            return column;
        left += width;
    }
    return -1;
}

void SidebarListbox::SetColumnCount(int count) {
    if (count < 1)
        throw OutOfBoundsException(QStringLiteral("A list has at least one column."));
    // When shrinking would drop the heading or sorted column, both are reset to -1 through the
    // setters below, which keep the two equal.
    if (count < ColumnCount() &&
        (Listbox::HeadingIndex() > count - 1 || Listbox::SortedColumn() > count - 1)) {
        SetHeadingIndex(-1);
        SetSortedColumn(-1);
    }
    Listbox::SetColumnCount(count);
}

// The sorted column and the heading index are always set together, so the two never differ.
void SidebarListbox::SetSortedColumn(int column) {
    Listbox::SetHeadingIndex(column);
    Listbox::SetSortedColumn(column);
}

void SidebarListbox::SetHeadingIndex(int column) {
    Listbox::SetHeadingIndex(column);
    Listbox::SetSortedColumn(column);
}

void SidebarListbox::PressHeader(int column) {
    Listbox::SetHeadingIndex(column);
    Listbox::SetSortedColumn(column);
    Listbox::PressHeader(column);
}

// ---- Indents

bool SidebarListbox::IsPictureColumn(int column) const {
    // A CustomRowPictureColumn of -1 puts the picture in column 0.
    return (CustomRowPictureColumn == -1 && column == 0) || column == CustomRowPictureColumn;
}

int32_t SidebarListbox::GetRowCellIndent(int row, int column) const {
    const SidebarListboxData* record = PrivateRowData(row);
    if (!record)
        return 0;
    // The indent is 4, plus 12 for a non-header row in background style 2 unless SkipDefaultIndent
    // is set, plus the cell's alignment offset. For example, style 2, a non-header row and an
    // offset of 10 give 26.
    int32_t indent = 4;
    if (mBackgroundStyle == 2 && !record->RowIsHeader && !SkipDefaultIndent)
        indent += 12;
    return indent + CellAlignmentOffset(row, column);
}

int32_t SidebarListbox::GetRowTextIndent(int row, int column) {
    // The picture column adds the picture's width plus 4, so 26 with a 16-wide picture becomes 46.
    // Calling RowPicture raises GetCustomRowIcon.
    int32_t indent = GetRowCellIndent(row, column);
    if (IsPictureColumn(column))
        if (const PictureRef picture = RowPicture(row))
            indent += picture->width() + 4;
    return indent;
}

// ---- Painting

bool SidebarListbox::IsGraphite() const {
    return CurrentAppleTheme.compare(QLatin1String("com.apple.theme.appearance.aqua.graphite"),
                                     Qt::CaseInsensitive) == 0;
}

void SidebarListbox::PaintGradient(CellGraphics& g, const QColor& line, const QColor& top,
                                   const QColor& bottom) {
    const int height = g.Height();
    // A height of zero returns early, which avoids dividing by zero below.
    if (height <= 0)
        return;
    // Each line blends linearly from top (y = 0) to bottom (y = height), so at height 10 and y 5
    // every channel is halfway between. Lines run one pixel past each edge so that no gap is left
    // at the sides.
    for (int y = 0; y <= height; ++y) {
        const double a = double(height - y) / height;
        const double b = double(y) / height;
        auto channel = [a, b](int bottomChannel, int topChannel) {
            return int(std::lround(bottomChannel * b + topChannel * a));
        };
        g.SetForeColor(QColor(channel(bottom.red(), top.red()), channel(bottom.green(), top.green()),
                              channel(bottom.blue(), top.blue())));
        g.DrawLine(-1, y, g.Width() + 1, y);
    }
    g.SetForeColor(line);
    g.DrawLine(-1, 0, g.Width() + 1, 0);
}

bool SidebarListbox::Event_CellBackgroundPaint(CellGraphics& g, int row, int column) {
    const bool inBounds = RowInBounds(row);
    const bool header = inBounds && RowIsHeader(row);
    const bool activeEnabled = Active() && Enabled();
    const Gradient& theme = IsGraphite() ? kGraphite : kBlue;
    // Background style 1 alternates plain rows by index (odd rows use OddRowColor) and gives
    // header rows the theme gradient. Style 2 fills with a tint, and style 0 leaves the background
    // alone.
    if (mBackgroundStyle == 1 && !header) {
        g.SetForeColor(row % 2 != 0 ? OddRowColor : EvenRowColor);
        g.FillRect(0, 0, g.Width(), g.Height());
    } else if (mBackgroundStyle == 1) {
        PaintGradient(g, theme.line, theme.top, theme.bottom);
    } else if (mBackgroundStyle == 2) {
        g.SetForeColor(activeEnabled ? kSourceListTint : kSourceListTintInactive);
        g.FillRect(0, 0, g.Width(), g.Height());
    }

    if (header && Selected(row)) {
        // A header row is never highlighted, whatever the holder answers.
        SetProperListTextStyle(g, row, column);
        Listbox::Event_CellBackgroundPaint(g, row, column);
        return true;
    }

    bool highlighted = false;
    // The drag-highlight row is painted even when it is not selected.
    if (inBounds && (Selected(row) || row == mDragHighlightRow)) {
        highlighted = true;
        if (mSelectionStyle == 1) {
            const Gradient& bar = activeEnabled ? theme : kInactiveBar;
            PaintGradient(g, bar.line, bar.top, bar.bottom);
        } else if (mSelectionStyle == 2 && row == mDragHighlightRow) {
            g.SetForeColor(kDropTarget);
            g.FillRoundRect(1, 0, g.Width() - 2, RowHeight(), 8, 8);
            if (!Selected(row)) {
                g.SetForeColor(kDropTargetInside);
                g.FillRoundRect(3, 2, g.Width() - 6, RowHeight() - 4, 8, 8);
            }
        } else if (mSelectionStyle == 2) {
            const Gradient& bar = activeEnabled ? kSourceListSelection : kSourceListInactive;
            PaintGradient(g, bar.line, bar.top, bar.bottom);
        } else {
            // Other selection styles fill flat, with the dark colour only while the list is
            // active, enabled and focused.
            g.SetForeColor(activeEnabled && HasFocus ? SelectionColors::DarkHighlightColor()
                                                     : SelectionColors::InactiveHighlightColor());
            g.FillRect(0, 0, g.Width(), g.Height());
        }
    }

    // The right border is a divider 3 pixels inside the right edge of the last column.
    if (mHasRightBorder && column == ColumnCount() - 1) {
        g.SetForeColor(kDivider);
        g.DrawLine(g.Width() - 3, 0, g.Width() - 3, g.Height() - 1);
    }

    SetProperListTextStyle(g, row, column);
    // The text style is set before the holder is asked, so the holder draws with it. The answer is
    // true when the holder drew or the row was highlighted.
    const bool holderDrew = Listbox::Event_CellBackgroundPaint(g, row, column);
    return holderDrew || highlighted;
}

void SidebarListbox::SetProperListTextStyle(CellGraphics& g, int row, int column) {
    // The style is rebuilt from plain black text on every call, including the text-shadow flag
    // that Event_CellTextPaint reads, so no earlier row's style carries over.
    TextShadowEnabled = false;
    g.SetTextFont(TextFont());
    g.SetTextSize(TextSize());
    g.SetBold(false);
    g.SetItalic(false);
    g.SetUnderline(false);
    g.SetForeColor(Qt::black);

    const bool inBounds = RowInBounds(row);
    const bool header = inBounds && RowIsHeader(row);
    const bool activeEnabled = Active() && Enabled();
    if (header && mBackgroundStyle == 1) {
        g.SetBold(true);
        g.SetForeColor(Qt::white);
    } else if (header && mBackgroundStyle == 2) {
        g.SetBold(true);
        g.SetTextFont(QStringLiteral("SmallSystem"));
        g.SetTextSize(11);
        if (activeEnabled) {
            g.SetForeColor(QColor(0x728291));
            TextShadowColor = QColor(0xEBEFF2);
            TextShadowEnabled = true;
        } else {
            g.SetForeColor(QColor(0x606060));
        }
    }

    // Selection style 2 makes selected non-header rows bold white with a shadow. Style 0 turns
    // selected rows white only while the list is active, enabled and focused, and header rows are
    // included.
    if (mSelectionStyle == 2 && inBounds && !header && Selected(row)) {
        g.SetBold(true);
        TextShadowEnabled = true;
        g.SetForeColor(Qt::white);
        TextShadowColor = activeEnabled ? QColor(0x556D91) : QColor(0x646464);
    } else if (mSelectionStyle == 0 && inBounds && Selected(row)) {
        g.SetForeColor(activeEnabled && HasFocus ? Qt::white : Qt::black);
    }

    if (CellInBounds(row, column)) {
        // A cell's own flags can only add to the style, so a header stays bold whatever its cell
        // says.
        g.SetBold(g.Bold() || CellBold(row, column));
        g.SetItalic(g.Italic() || CellItalic(row, column));
        g.SetUnderline(g.Underline() || CellUnderline(row, column));
    }
}

int SidebarListbox::DrawCountBadge(CellGraphics& g, int row) {
    // The badge colours swap on a selected non-header row.
    const bool inverted = !RowIsHeader(row) && Selected(row);
    const QString text = UniversalExtension::ToStringXPN(RowCountBoxValue(row), true);
    g.SetTextFont(QStringLiteral("SmallSystem"));
    g.SetTextSize(0);
    g.SetBold(true);
    const int width = int(g.StringWidth(text));
    // The badge is the text width plus 14, and it takes 4 more pixels of margin on the right. For
    // example, a 10-wide text gives a 24-wide badge and reserves 28; in a 20-wide cell nothing is
    // drawn and 0 is returned.
    const int badgeWidth = width + 14;
    const int badgeHeight = g.TextHeight() + 2;
    int reserved = badgeWidth + 4;
    if (reserved < g.Width()) {
        const QColor bevel = SystemColors::DarkBevelColor();
        g.SetForeColor(inverted ? QColor(Qt::white) : bevel);
        // A corner radius equal to the height rounds the ends fully. The badge is centred
        // vertically in the row height.
        g.FillRoundRect(g.Width() - badgeWidth - 4, int(std::lround((RowHeight() - badgeHeight) / 2.0)),
                        badgeWidth, badgeHeight, badgeHeight, badgeHeight);
        g.SetForeColor(inverted ? bevel : QColor(Qt::white));
        g.DrawString(text, g.Width() - badgeWidth + 3, g.TextAscent() + (RowHeight() - g.TextHeight()) / 2);
    } else {
        reserved = 0;
    }
    return reserved;
}

bool SidebarListbox::Event_CellTextPaint(CellGraphics& g, int row, int column, int x, int /*y*/) {
    // Rows out of range draw nothing and are not claimed.
    if (!RowInBounds(row))
        return false;
    SetProperListTextStyle(g, row, column);

    // The picture sits 4 pixels left of the cell indent, centred vertically.
    if (IsPictureColumn(column))
        if (const PictureRef picture = RowPicture(row))
            g.DrawPicture(*picture, GetRowCellIndent(row, column) - 4,
                          int(std::lround((RowHeight() - picture->height()) / 2.0)));

    int reserved = 0;
    if (RowShowCount(row)) {
        reserved = DrawCountBadge(g, row);
        // The badge changed the font, size and bold, so the row's style is set again before the
        // text.
        SetProperListTextStyle(g, row, column);
    }

    const QString text = Cell(row, column);
    // The cell's own alignment wins unless it is AlignDefault, in which case the column's is used.
    const int alignment =
        CellAlignment(row, column) != AlignDefault ? CellAlignment(row, column) : ColumnAlignment(column);
    const int cellWidth = WidthActual(column);
    const int indent = GetRowTextIndent(row, column);
    // Left-aligned text ignores x. For example, an indent of 26 in a 100-wide cell with no badge
    // gives textX 22 and a width of 74.
    int textX = indent - 4;
    int textWidth = 0;
    if (alignment == AlignRight) {
        textX = x + indent;
        textWidth = cellWidth - textX - reserved;
    } else if (alignment == AlignCenter || alignment == AlignDecimal) {
        textX = x + indent - reserved;
        textWidth = cellWidth - textX - 4 - reserved;
    } else {
        textWidth = cellWidth - textX - 4 - reserved;
    }
    // The text height is measured at a very large width so it does not wrap, and the line is
    // centred in the row height.
    const int baseline =
        int(std::lround((RowHeight() - g.StringHeight(text, 1000000)) / 2.0 + g.TextAscent()));

    // The holder gets the first chance, at the computed position; when it draws, nothing more is
    // painted.
    if (Listbox::Event_CellTextPaint(g, row, column, textX, baseline))
        return true;
    if (textWidth > 0) {
        // The shadow is drawn one pixel below in the shadow colour, and the text colour is then
        // restored for the text itself.
        if (TextShadowEnabled) {
            const QColor color = g.ForeColor();
            g.SetForeColor(TextShadowColor);
            g.DrawString(text, textX, baseline + 1, textWidth, true);
            g.SetForeColor(color);
        }
        g.DrawString(text, textX, baseline, textWidth, true);
    }
    return true;
}

// ---- Keys

bool SidebarListbox::StepSelection(int step) {
    // With nothing selected the step does nothing. Otherwise it moves to the next non-header row
    // in that direction; when none remains, the selection stays. The key is always consumed.
    const int selected = ListIndex();
    if (selected < 0)
        return true;
    for (int row = selected + step; row >= 0 && row < ListCount(); row += step)
        if (!RowIsHeader(row)) {
            SetListIndex(row);
            break;
        }
    return true;
}

bool SidebarListbox::Event_KeyDown(const QString& key) {
    // An empty key gives code 0. With HandleUpDownArrows set, code 30 steps up and 31 steps down
    // past header rows.
    const int code = key.isEmpty() ? 0 : key.at(0).unicode();
    if (HandleUpDownArrows && code == 30)
        return StepSelection(-1);
    if (HandleUpDownArrows && code == 31)
        return StepSelection(1);
    if (!SearchOnKeydown)
        return Listbox::Event_KeyDown(key);
    return HandleKeyDownSearch(key);
}

bool SidebarListbox::HandleKeyDownSearch(const QString& key) {
    const int code = key.isEmpty() ? 0 : key.at(0).unicode();
    const bool modifier = KeyModifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier);
    // Only unmodified keys that are not editing keys search. The column is the sorted column, or
    // DefaultSearchColumn, clamped into range.
    if (!modifier && !IsEditingKey(code)) {
        int column = SortedColumn() >= 0 ? SortedColumn() : DefaultSearchColumn;
        column = std::min(std::max(column, 0), ColumnCount() - 1);
        const double now = double(Ticks());
        const double elapsed = now - LastKeyPressedAt;
        // The same key as the last one typed, within 20 ticks, is treated as a repeat and searches
        // nothing.
        const bool repeat = elapsed < 20 && !LastKeyPressed.isEmpty() &&
                            key.compare(LastKeyPressed.right(1), Qt::CaseInsensitive) == 0;
        if (!repeat) {
            // After 60 ticks or more the search text restarts with this key; sooner, the key is
            // appended. For example, "b" then "o" searches "bo", which matches "Books" before
            // "Bags". The first non-header row whose cell starts with the text (case ignored) is
            // selected. With no match, the selection is cleared unless a selection is required.
            LastKeyPressed = elapsed >= 60 ? key : LastKeyPressed + key;
            LastKeyPressedAt = now;
            const QString typed = LastKeyPressed.toLower();
            const int count = ListCount();
            int match = -1;
            for (int row = 0; row < count && match < 0; ++row)
                if (!RowIsHeader(row) && Cell(row, column).left(typed.size()).toLower() == typed)
                    match = row;
            if (match >= 0)
                SetListIndex(match);
            else if (!RequiresSelection())
                SetListIndex(-1);
        }
    }
    // The key always goes on to the base list as well.
    return Listbox::Event_KeyDown(key);
}

// ---- Selection

void SidebarListbox::Event_Change() {
    // The filter's own corrections are no news to the holder.
    if (MouseStillDown || mFilteringSelection)
        return;
    // When a header row becomes the selected index and differs from the row last announced, the
    // selection is corrected instead of announced. In multiple selection, the other selected
    // non-header rows are kept; otherwise the list goes back to the last row if it is a valid
    // non-header row.
    const int selected = ListIndex();
    if (RowInBounds(selected) && RowIsHeader(selected) && selected != mLastListIndex) {
        // A header row is never selected: keep the rows that are no header
        // rows, or go back to the row announced last.
        const QScopedValueRollback filtering(mFilteringSelection, true);
        QList<int> rows;
        if (SelCount() > 1)
            for (int row = 0; row < ListCount(); ++row)
                if (Selected(row) && !RowIsHeader(row))
                    rows << row;
        if (!rows.isEmpty()) {
            for (int row = 0; row < ListCount(); ++row)
                if (Selected(row) && !rows.contains(row))
                    SetSelected(row, false);
        } else if (RowInBounds(mLastListIndex) && !RowIsHeader(mLastListIndex)) {
            SetListIndex(mLastListIndex);
        }
        return;
    }
    Listbox::Event_Change();
    // The index is remembered only once the holder has been told about it.
    mLastListIndex = ListIndex();
}

void SidebarListbox::SetSelectionFromXY(int x, int y) {
    const int row = RowFromXY(x, y);
    if (RowInBounds(row) && !RowIsHeader(row))
        SetListIndex(row);
}

void SidebarListbox::SetListboxSelection(const Variant& primaryTag, const Variant& fallbackTag,
                                         int32_t defaultRow) {
    // Every row is tried against the primary tag before any row is tried against the fallback tag,
    // using variant equality. With no match, defaultRow is selected.
    for (const Variant& tag : {primaryTag, fallbackTag})
        for (int row = 0; row < ListCount(); ++row)
            if (RowTag(row) == tag) {
                SetListIndex(row);
                return;
            }
    SetListIndex(defaultRow);
}

// ---- Mouse

bool SidebarListbox::Event_CellClick(int row, int column, int x, int y) {
    // The clicked cell is remembered for Handle_DoubleClick, even on a header row, whose click is
    // consumed.
    LastCellClickRow = row;
    LastCellClickColumn = column;
    if (RowInBounds(row) && RowIsHeader(row))
        return true;
    return Listbox::Event_CellClick(row, column, x, y);
}

bool SidebarListbox::Event_MouseDown(int x, int y) {
    LastClickedRow = RowFromXY(x, y);
    LastClickedColumn = ColumnFromXY(x, y, false);
    MouseDownX = x;
    MouseDownY = y;
    // The widths of the columns left of the clicked one are taken off to give x within the cell.
    // With column -1 nothing is subtracted.
    int xInCell = x;
    for (int column = 0; column < LastClickedColumn; ++column)
        xInCell -= WidthActual(column);
    bool handled = false;
    Events::Raise(this, "MouseDown",
                  {Events::Arg(x), Events::Arg(y), Events::Arg(xInCell), Events::Arg(LastClickedRow),
                   Events::Arg(LastClickedColumn)},
                  Q_RETURN_ARG(bool, handled));
    // When the holder handles MouseDown, the list does nothing more.
    if (handled)
        return true;
    // Without HandleMouseDown, or on a contextual click, the base list handles the press.
    if (!HandleMouseDown || IsContextualClick())
        return false;
    setFocus(Qt::MouseFocusReason);
    SetSelectionFromXY(x, y);
    // While MouseStillDown is set, Event_Change returns without announcing, so the holder hears
    // nothing until the press ends.
    MouseStillDown = true;
    LastDownAtTicks = double(Ticks());
    return true;
}

void SidebarListbox::Event_MouseDrag(int x, int y) {
    Listbox::Event_MouseDrag(x, y);
    // The selection follows the pointer during a drag, skipping header rows, even without
    // HandleMouseDown.
    SetSelectionFromXY(x, y);
}

void SidebarListbox::Event_MouseUp(int x, int y) {
    if (HandleMouseDown) {
        MouseStillDown = false;
        SetSelectionFromXY(x, y);
        // Both times are in ticks divided by 60, so more than 60 ticks must pass. For example, a
        // press at 120 and a release at 181 give 2 + 1 < 3.02, which counts; resetting
        // LastDownAtTicks to 0 keeps the next press from reusing this one.
        if (LastDownAtTicks / 60 + 1 < double(Ticks()) / 60) {
            // A press held longer than a second is a double click.
            LastDownAtTicks = 0;
            Handle_DoubleClick();
            Listbox::Event_DoubleClick();
        }
    }
    Listbox::Event_MouseUp(x, y);
}

void SidebarListbox::Event_DoubleClick() {
    // The list's own double-click handling runs before the base list's.
    Handle_DoubleClick();
    Listbox::Event_DoubleClick();
}

void SidebarListbox::Handle_DoubleClick() {
    const int selected = ListIndex();
    // In a hierarchical list, a double-clicked folder row (type 1) toggles between expanded and
    // collapsed.
    if (selected >= 0 && Hierarchical() && RowTypeForIndex(selected) == 1)
        SetExpanded(selected, !Expanded(selected));
    // The editor opens on the cell last clicked, which Event_CellClick recorded, when that cell is
    // an editable type.
    if (CellInBounds(LastCellClickRow, LastCellClickColumn)) {
        const int type = CellType(LastCellClickRow, LastCellClickColumn);
        if (type == TypeEditable || type == TypeEditableTextArea)
            EditCell(LastCellClickRow, LastCellClickColumn);
    }
}

// ---- Opening, focus and pointer

void SidebarListbox::Event_Open() {
    mDragHighlightRow = -1;
    // Every row that exists at opening gets a fresh default record, which replaces any record set
    // before.
    for (int row = 0; row < ListCount(); ++row)
        SetPrivateRowData(row, std::make_shared<SidebarListboxData>());
    Listbox::Event_Open();
}

void SidebarListbox::Event_GotFocus() {
    // The focus flag decides the dark highlight and white text of selection style 0.
    HasFocus = true;
}

void SidebarListbox::Event_LostFocus() {
    HasFocus = false;
}

void SidebarListbox::Event_MouseEnter() {
    MouseWithinBounds = true;
}

void SidebarListbox::Event_MouseExit() {
    MouseWithinBounds = false;
}

// ---- Drag and sorting

bool SidebarListbox::Event_DragReorderRows(int newPosition, int parentRow) {
    const int selected = ListIndex();
    if (selected < 0)
        return true;
    // The block is the run of non-header rows around the selection. For example, with headers at
    // rows 0 and 4 and row 2 selected, the block is 1 to 3, and a move to 5 is refused. Refused
    // moves return true, so the base list never moves the row.
    int first = selected;
    for (int row = selected; row >= 0 && !RowIsHeader(row); --row)
        first = row;
    int last = selected;
    for (int row = selected; row < ListCount() && !RowIsHeader(row); ++row)
        last = row;
    if (newPosition < first || newPosition > last)
        return true;
    return Listbox::Event_DragReorderRows(newPosition, parentRow);
}

bool SidebarListbox::Event_DragRow(DragItem& drag, int row) {
    // Rows out of range give no drag, and the holder is asked before the list builds its own text.
    if (!RowInBounds(row))
        return false;
    if (Listbox::Event_DragRow(drag, row))
        return true;
    if (!EnableDrag())
        return false;
    QStringList lines;
    auto line = [this](auto textOf) {
        QStringList texts;
        for (int column = 0; column < ColumnCount(); ++column)
            texts << textOf(column);
        return texts.join('\t');
    };
    // Columns are joined by tabs and rows by newlines. The heading line comes first only when
    // every row is selected and the list shows a heading.
    if (SelCount() == ListCount() && HasHeading())
        lines << line([this](int column) { return Heading(column); });
    for (int selected = 0; selected < ListCount(); ++selected)
        if (Selected(selected))
            lines << line([this, selected](int column) { return Cell(selected, column); });
    drag.Text = lines.join('\n');
    return true;
}

bool SidebarListbox::Event_CompareRows(int row1, int row2, int column, int& result) {
    if (!RowInBounds(row1) || !RowInBounds(row2))
        return false;
    // The holder's own comparison wins; column -1 leaves the order to the default.
    if (Listbox::Event_CompareRows(row1, row2, column, result))
        return true;
    if (column == -1)
        return false;
    const Variant a = CompareRowsCellTag ? CellTag(row1, column) : Variant(Cell(row1, column));
    const Variant b = CompareRowsCellTag ? CellTag(row2, column) : Variant(Cell(row2, column));
    // When neither side is a number, the default text comparison is kept. When at least one side
    // is a number, both compare as numbers, so "10" sorts after "9" where text order would put it
    // first.
    if (!IsNumeric(a) && !IsNumeric(b))
        return false;
    const double first = NumberOf(a);
    const double second = NumberOf(b);
    result = first > second ? 1 : first < second ? -1 : 0;
    return true;
}
