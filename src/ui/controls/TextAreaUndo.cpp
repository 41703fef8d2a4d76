/*
 * A text area that keeps its own undo history of snapshots, one taken on each text change, and
 * passes its keys, focus changes and menu to the window that holds it as events. Each snapshot
 * stores the plain text, the HTML when the area is styled, and the paragraph alignments as
 * comma-joined codes, in three lists that grow and shrink together. The last snapshot stands for
 * the current text, so Undo restores the one before it. A single-line area ends entry on Enter or
 * Return by raising Action.
 */
#include "ui/controls/TextAreaUndo.h"

#include "core/UniversalExtension.h"
#include "framework/Keyboard.h"
#include "framework/SpellChecker.h"
#include "ui/controls/SpellingHighlighter.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>

namespace {

// At most 21 snapshots are kept; as one of them is the current text, this allows 20 undo steps,
// and the oldest is dropped first.
const int kHistoryLimit = 21;
// The spelling guesses a contextual menu offers at most, and their items' name.
const int kMaxGuesses = 5;
const QString kGuessItem = QStringLiteral("SpellingGuess");

const QString kEnter(QChar(3));
const QString kReturn(QChar(13));

// Only the horizontal bits count; any alignment other than right, centre or justified is stored as
// left.
int32_t AlignmentCode(Qt::Alignment alignment) {
    switch (alignment & Qt::AlignHorizontal_Mask) {
    case Qt::AlignRight:
        return TextAreaUndo::AlignRight;
    case Qt::AlignHCenter:
        return TextAreaUndo::AlignCenter;
    case Qt::AlignJustify:
        return TextAreaUndo::AlignJustified;
    default:
        return TextAreaUndo::AlignLeft;
    }
}

Qt::Alignment QtAlignment(int32_t code) {
    switch (code) {
    case TextAreaUndo::AlignRight:
        return Qt::AlignRight;
    case TextAreaUndo::AlignCenter:
        return Qt::AlignHCenter;
    case TextAreaUndo::AlignJustified:
        return Qt::AlignJustify;
    default:
        return Qt::AlignLeft;
    }
}

} // namespace

TextAreaUndo::TextAreaUndo(QWidget* parent) : QTextEdit(parent), EditableText(Kind::Area) {
    // The area keeps its own history; Undo is answered from it.
    setUndoRedoEnabled(false);
    setAcceptRichText(false);
    connect(this, &QTextEdit::textChanged, this, &TextAreaUndo::TextChanged);
}

void TextAreaUndo::OpenControl() {
    ResetHistory();
    Events::Raise(this, "Open");
}

// The three lists share an index: entry i of each is the same snapshot, and its HTML entry is
// empty for an unstyled area.
void TextAreaUndo::Record() {
    mUndoString.append(Text());
    mUndoStringBinary.append(Styled() ? toHtml() : QString());
    mUndoStringParagraphAlignments.append(
        UniversalExtension::JoinIntegerArrayXPN(ParaghraphAlignments(), QStringLiteral(",")));
}

// After a reset the history holds one snapshot, the current text, so Undo does nothing until the
// text changes.
void TextAreaUndo::ResetHistory() {
    mUndoString.clear();
    mUndoStringBinary.clear();
    mUndoStringParagraphAlignments.clear();
    Record();
}

void TextAreaUndo::TextChanged() {
    const QString text = Text();
    // No snapshot is taken while Undo sets the text, nor when the text differs from the last one
    // only in letter case.
    if (!mUndoing && text.compare(mLastText, Qt::CaseInsensitive) != 0) {
        Record();
        while (mUndoString.size() > kHistoryLimit) {
            mUndoString.removeFirst();
            mUndoStringBinary.removeFirst();
            mUndoStringParagraphAlignments.removeFirst();
        }
    }
    mLastText = text;
    if (!mMultiLine) {
        // A document never holds a CR: a line end typed or pasted is one LF.
        if (text.endsWith(QLatin1Char('\n'))) {
            // SetText raises textChanged again, so this method runs once more for the shortened
            // text, recording it, before this call raises TextChange.
            SetText(text.chopped(1));
            SetSelection(int(Text().size()), 0);
            verticalScrollBar()->setValue(0);
            Events::Raise(this, "Action");
        }
    }
    Events::Raise(this, "TextChange");
}

// Needs at least two snapshots: with [A, B, C], C being the current text, it restores B (index
// size - 2) and drops C, keeping the scroll position.
void TextAreaUndo::UndoAction() {
    if (ReadOnly() || mUndoString.size() < 2)
        return;
    const int scroll = verticalScrollBar()->value();
    // Set so that TextChanged does not record the restored text as a new snapshot.
    mUndoing = true;
    const qsizetype p = mUndoString.size() - 2;
    if (Styled()) {
        setHtml(mUndoStringBinary.at(p));
        SetParaghraphAlignments(UniversalExtension::SplitIntegerArrayXPN(mUndoStringParagraphAlignments.at(p),
                                                                         QStringLiteral(",")));
    } else {
        SetText(mUndoString.at(p));
    }
    mUndoString.removeLast();
    mUndoStringBinary.removeLast();
    mUndoStringParagraphAlignments.removeLast();
    SetSelection(int(Text().size()), 0);
    mUndoing = false;
    verticalScrollBar()->setValue(scroll);
}

void TextAreaUndo::SetText(const QString& text) {
    setPlainText(text);
}

int TextAreaUndo::SelStart() const {
    return textCursor().selectionStart();
}

int TextAreaUndo::SelLength() const {
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

// Both ends are clamped into the text: in a 10-character text, (8, 5) selects 8 to 10, and a
// negative length leaves an empty selection at start.
void TextAreaUndo::SetSelection(int start, int length) {
    const int size = int(Text().size());
    start = std::clamp(start, 0, size);
    QTextCursor cursor = textCursor();
    cursor.setPosition(start);
    cursor.setPosition(std::clamp(start + length, start, size), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void TextAreaUndo::SetSelText(const QString& text) {
    textCursor().insertText(text);
}

void TextAreaUndo::AppendText(const QString& text) {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
}

void TextAreaUndo::SaveSelectionXPN() {
    mSavedSelStart = SelStart();
    mSavedSelLength = SelLength();
}

void TextAreaUndo::RestoreSelectionXPN() {
    SetSelection(mSavedSelStart, mSavedSelLength);
}

QList<int32_t> TextAreaUndo::ParaghraphAlignments() const {
    QList<int32_t> alignments;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        alignments.append(AlignmentCode(block.blockFormat().alignment()));
    return alignments;
}

// Blocks beyond the list keep their alignment, and codes beyond the last block are ignored.
void TextAreaUndo::SetParaghraphAlignments(const QList<int32_t>& alignments) {
    QTextBlock block = document()->begin();
    for (int i = 0; block.isValid() && i < alignments.size(); ++i, block = block.next()) {
        QTextCursor cursor(block);
        QTextBlockFormat format = block.blockFormat();
        format.setAlignment(QtAlignment(alignments.at(i)));
        cursor.setBlockFormat(format);
    }
}

void TextAreaUndo::keyPressEvent(QKeyEvent* event) {
    const QString key = Keyboard::KeyText(*event);
    if (key.isEmpty()) // a modifier alone
        return QTextEdit::keyPressEvent(event);
    // In a single-line area Enter and Return raise Action, then KeyDown, and are swallowed
    // whatever KeyDown answers.
    const bool ends = !mMultiLine && (key == kEnter || key == kReturn);
    if (ends)
        Events::Raise(this, "Action");
    bool handled = false;
    Events::Raise(this, "KeyDown", {Events::Arg(key)}, Q_RETURN_ARG(bool, handled));
    if (handled || ends)
        return;
    // Undo is answered from the area's own history and Redo is swallowed, as the built-in undo
    // stack is off.
    if (event->matches(QKeySequence::Undo))
        UndoAction();
    else if (!event->matches(QKeySequence::Redo))
        QTextEdit::keyPressEvent(event);
}

void TextAreaUndo::focusInEvent(QFocusEvent* event) {
    QTextEdit::focusInEvent(event);
    // Focus moving to or from a pop-up, such as the area's contextual menu, raises neither
    // GotFocus nor LostFocus.
    if (event->reason() == Qt::PopupFocusReason)
        return;
    mHasFocus = true;
    Events::Raise(this, "GotFocus");
}

void TextAreaUndo::focusOutEvent(QFocusEvent* event) {
    QTextEdit::focusOutEvent(event);
    // A pop-up menu of the area's own takes the focus only while it is open.
    if (event->reason() == Qt::PopupFocusReason)
        return;
    mHasFocus = false;
    // Unless the area keeps its selection, losing focus collapses it to its start.
    if (!mKeepSelectionOnLosingFocus && SelLength() > 0)
        SetSelection(SelStart(), 0);
    Events::Raise(this, "LostFocus");
}

void TextAreaUndo::SetSpellChecking(bool on) {
    if (on == SpellChecking())
        return;
    delete mSpelling;
    mSpelling = on ? new SpellingHighlighter(this) : nullptr;
}

void TextAreaUndo::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    mClicked = {};
    // A word is remembered only when spell checking is on, the area is editable and the word under
    // the pointer is rejected; its start is stored as a document position, the block's start plus
    // the offset in the block.
    const SpellChecker* checker = mSpelling && !isReadOnly() ? SpellChecker::System() : nullptr;
    if (checker) {
        const QTextCursor at = cursorForPosition(event->pos());
        const QString text = at.block().text();
        const auto [start, length] = SpellingHighlighter::WordAt(text, at.positionInBlock());
        if (length > 0 && !checker->Check(text.mid(start, length)))
            mClicked = {at.block().position() + start, text.mid(start, length)};
    }
    ShowPopup();
    // Cleared after the pop-up call, so a later menu without an unknown word offers no old
    // guesses.
    mClicked = {};
}

void TextAreaUndo::PopulateBase(MenuItem& menu) {
    if (!mClicked.word.isEmpty()) {
        // Up to kMaxGuesses guesses, each item carrying the guess as its text and tag under the
        // guess item name; with none, one placeholder item stands in their place, and the spelling
        // items go above the base items.
        const QStringList guesses = SpellChecker::System()->Suggestions(mClicked.word).mid(0, kMaxGuesses);
        for (const QString& guess : guesses)
            UniversalExtension::AppendXPN(&menu, guess, guess, true, false, kGuessItem, false);
        if (guesses.isEmpty())
            UniversalExtension::AppendXPN(&menu, QStringLiteral("No Guesses Found"), QString(), false, false,
                                          QString(), false);
        UniversalExtension::AddSeparatorXPN(&menu);
    }
    EditableText::PopulateBase(menu);
}

void TextAreaUndo::HandleItem(const MenuItem& item) {
    if (item.Name() != kGuessItem) {
        EditableText::HandleItem(item);
        return;
    }
    // The guess takes the word's place, an undoable change of its own.
    if (Text().mid(mClicked.start, mClicked.word.size()) != mClicked.word)
        return;
    SetSelection(mClicked.start, int(mClicked.word.size()));
    SetSelText(item.Tag().toString());
}
