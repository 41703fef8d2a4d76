#include "framework/Label.h"

#include "framework/Control.h"
#include "framework/MenuItem.h"
#include "framework/MenuItems.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTextBoundaryFinder>

namespace {

// The text of a disabled label is secondary text that still reads: 4.6:1 on
// the window's #efefef and 5.3:1 on white, where the style's own disabled
// grey gives about 1.6:1.
const QColor kSecondaryText(0x6b, 0x6b, 0x6b);

// The mark between the characters of a run too wide for the label.
constexpr QChar kZeroWidthSpace(0x200B);

// What a copy of the label's selected text puts on the clipboard, character
// for character: Qt writes a paragraph or line break as "\n" and a no-break
// space as a space.
QString AsCopied(QString selected) {
    for (QChar& c : selected) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
        else if (c == QChar::Nbsp)
            c = u' ';
    }
    return selected;
}

} // namespace

Label::Label(QWidget* parent) : QLabel(parent) {
    QPalette secondary = palette();
    secondary.setColor(QPalette::Disabled, QPalette::WindowText, kSecondaryText);
    setPalette(secondary);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setWordWrap(false);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setTextFormat(Qt::PlainText);
}

bool Label::TextFits() const {
    const QRect box = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QFontMetrics metrics(font());
    if (!wordWrap())
        return metrics.horizontalAdvance(text()) <= box.width();
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, box.width(), 1 << 20), int(alignment()) | Qt::TextWordWrap, text());
    return needed.height() <= box.height();
}

void Label::SetTextSize(int pixels) {
    QFont sized = font();
    sized.setPixelSize(pixels);
    setFont(sized);
}

void Label::SetTextBreakingWideRuns(const QString& text) {
    const QFontMetrics metrics(font());
    QTextBoundaryFinder runs(QTextBoundaryFinder::Line, text);
    QString shown;
    mMarks.clear();
    int start = 0;
    for (int end = runs.toNextBoundary(); end != -1; start = end, end = runs.toNextBoundary()) {
        const QString run = text.mid(start, end - start);
        if (metrics.horizontalAdvance(run.trimmed()) <= width()) {
            shown += run;
            continue;
        }
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, run);
        int from = 0;
        for (int to = characters.toNextBoundary(); to != -1; from = to, to = characters.toNextBoundary()) {
            if (from > 0) {
                mMarks.append(shown.size());
                shown += kZeroWidthSpace;
            }
            shown += run.mid(from, to - from);
        }
    }
    setText(shown);
    mMarkedText = shown;
    disconnect(mClipboardWatch);
    if (!mMarks.isEmpty())
        mClipboardWatch =
            connect(QGuiApplication::clipboard(), &QClipboard::changed, this, &Label::TakeMarksOutOfCopy);
}

void Label::TakeMarksOutOfCopy(QClipboard::Mode mode) {
    // The label was given another text since (setText): no marks of ours.
    if (text() != mMarkedText) {
        disconnect(mClipboardWatch);
        mMarkedText.clear();
        mMarks.clear();
        return;
    }
    // Without a selection the label copied nothing, and another program's
    // text is not fetched for nothing.
    if (!hasSelectedText())
        return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString copied = clipboard->text(mode);
    if (copied != AsCopied(selectedText()))
        return;
    const QString unmarked = SelectionAsGiven();
    if (unmarked == copied)
        return;
    // Once the copy is done, not from inside the clipboard's signal, and only
    // while nothing else has taken the clipboard's place.
    QMetaObject::invokeMethod(
        clipboard,
        [clipboard, mode, copied, unmarked] {
            if (clipboard->text(mode) == copied)
                clipboard->setText(unmarked, mode);
        },
        Qt::QueuedConnection);
}

QString Label::SelectionAsGiven() const {
    QString selected = AsCopied(selectedText());
    if (text() != mMarkedText)
        return selected;
    const int start = selectionStart();
    const int end = start + int(selected.size());
    for (auto mark = mMarks.crbegin(); mark != mMarks.crend(); ++mark)
        if (*mark >= start && *mark < end)
            selected.remove(*mark - start, 1);
    return selected;
}

void Label::SetSelectable() {
    if (textInteractionFlags().testFlag(Qt::TextSelectableByMouse))
        return;
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    AddMenuHandler(QStringLiteral("EditCopy"), [this] {
        if (!hasSelectedText())
            return false;
        QGuiApplication::clipboard()->setText(SelectionAsGiven());
        return true;
    });
    AddMenuHandler(QStringLiteral("EditSelectAll"), [this] {
        setSelection(0, int(text().size()));
        return true;
    });
}

void Label::HandleEnableMenuItems() {
    if (!textInteractionFlags().testFlag(Qt::TextSelectableByMouse))
        return;
    if (MenuItem* copy = MenuBarItem(QStringLiteral("EditCopy")))
        copy->SetEnabled(hasSelectedText());
    if (MenuItem* selectAll = EditSelectAll())
        selectAll->SetEnabled(!text().isEmpty() && selectedText().size() != text().size());
}

void Label::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    bool taken = false;
    Events::Raise(this, "MouseDown", {Events::Arg(at.x()), Events::Arg(at.y())}, Q_RETURN_ARG(bool, taken));
    mPressTaken = taken;
    if (!taken)
        QLabel::mousePressEvent(event);
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    if (!mPressTaken) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    mPressTaken = false;
    const QPoint at = event->position().toPoint();
    Events::Raise(this, "MouseUp", {Events::Arg(at.x()), Events::Arg(at.y())});
}
