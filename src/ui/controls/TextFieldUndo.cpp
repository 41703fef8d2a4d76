#include "ui/controls/TextFieldUndo.h"

#include "framework/Keyboard.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace {

const int kHistoryLimit = 21;

} // namespace

TextFieldUndo::TextFieldUndo(QWidget* parent) : QLineEdit(parent), EditableText(Kind::Field) {
    connect(this, &QLineEdit::textChanged, this, &TextFieldUndo::TextChanged);
}

void TextFieldUndo::OpenControl() {
    ResetHistory();
    Events::Raise(this, "Open");
}

void TextFieldUndo::ResetHistory() {
    mUndoString = {text()};
}

void TextFieldUndo::TextChanged() {
    QString current = text();
    if (!mUndoing && current.compare(mLastText, Qt::CaseInsensitive) != 0) {
        mUndoString.append(current);
        while (mUndoString.size() > kHistoryLimit)
            mUndoString.removeFirst();
    }
    for (const QLatin1String lineEnd : {QLatin1String("\r\n"), QLatin1String("\r"), QLatin1String("\n")}) {
        if (current.endsWith(lineEnd)) {
            setText(current.chopped(lineEnd.size()));
            current = text();
            setCursorPosition(int(current.size()));
            Events::Raise(this, "Action");
            break;
        }
    }
    mLastText = current;
    Events::Raise(this, "TextChange");
}

void TextFieldUndo::UndoAction() {
    if (mUndoString.size() < 2 || ReadOnly())
        return;
    mUndoing = true;
    setText(mUndoString.at(mUndoString.size() - 2));
    mUndoString.removeLast();
    setCursorPosition(int(text().size()));
    mUndoing = false;
}

int TextFieldUndo::SelStart() const {
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void TextFieldUndo::keyPressEvent(QKeyEvent* event) {
    const QString key = Keyboard::KeyText(*event);
    if (!key.isEmpty()) { // a key of no text (a modifier alone) is not raised
        bool handled = false;
        Events::Raise(this, "KeyDown", {Events::Arg(key)}, Q_RETURN_ARG(bool, handled));
        if (handled)
            return;
        if (key == QString(QChar(3)) || key == QString(QChar(13)))
            Events::Raise(this, "Action");
    }
    // Cut leaves a password field alone: its text never reaches the clipboard,
    // so cutting it would only lose it.
    if (event->matches(QKeySequence::Undo))
        UndoAction();
    else if (!event->matches(QKeySequence::Redo) && !(Password() && event->matches(QKeySequence::Cut)))
        QLineEdit::keyPressEvent(event);
}

void TextFieldUndo::mousePressEvent(QMouseEvent* event) {
    mGotFocusFromClick = true;
    // A contextual click shows the Edit menu (contextMenuEvent) and is not
    // raised as a mouse-down.
    if (event->button() != Qt::RightButton) {
        bool handled = false;
        const QPoint at = event->position().toPoint();
        Events::Raise(this, "MouseDown", {Events::Arg(at.x()), Events::Arg(at.y())},
                      Q_RETURN_ARG(bool, handled));
        if (handled)
            return;
    }
    QLineEdit::mousePressEvent(event);
}

void TextFieldUndo::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::PopupFocusReason)
        return;
    // Qt gives the focus before it delivers the click that moved it.
    const bool fromClick = mGotFocusFromClick || event->reason() == Qt::MouseFocusReason;
    if (!fromClick && !text().isEmpty())
        setCursorPosition(int(text().size()));
    mGotFocusFromClick = false;
    mHasFocus = true;
    Events::Raise(this, "GotFocus");
}

void TextFieldUndo::focusOutEvent(QFocusEvent* event) {
    const int start = SelStart();
    QLineEdit::focusOutEvent(event);
    // A pop-up menu of the field's own takes the focus only while it is open.
    if (event->reason() == Qt::PopupFocusReason)
        return;
    mHasFocus = false;
    // The selection collapses to its start.
    setCursorPosition(start);
    Events::Raise(this, "LostFocus");
}

void TextFieldUndo::contextMenuEvent(QContextMenuEvent* event) {
    mGotFocusFromClick = true;
    event->accept();
    ShowPopup();
}
