/*
 * Adds an undo history to the completing combo box. Each reported text that differs, ignoring
 * case, from the previous one is appended, and UndoAction steps back one entry. Selection editing
 * for the Edit menu works through the inner line edit.
 */
#include "ui/controls/ComboBoxUndo.h"

#include <QContextMenuEvent>
#include <QLineEdit>

// The ComboBox kind keeps EditableText from registering menu bar handlers or setting menu bar
// items.
ComboBoxUndo::ComboBoxUndo(QWidget* parent) : ComboBoxBugFix(parent), EditableText(Kind::ComboBox) {
    // A contextual click in the text shows the box's own menu, not the line's.
    lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
}

void ComboBoxUndo::ResetHistory() {
    mUndoString = {currentText()};
}

void ComboBoxUndo::HandleOpen() {
    ResetHistory();
    ComboBoxBugFix::HandleOpen();
}

void ComboBoxUndo::HandleTextChanged() {
    const QString text = currentText();
    // During an undo the restored text is not recorded again.
    if (!mUndoing && text.compare(mLastText, Qt::CaseInsensitive) != 0)
        mUndoString.append(text);
    mLastText = text;
    ComboBoxBugFix::HandleTextChanged();
}

void ComboBoxUndo::UndoAction() {
    if (mUndoString.size() < 2)
        return;
    mUndoing = true;
    // Example: with history ["a", "ab"], "a" is shown without being recorded, then "ab" is
    // dropped, leaving ["a"].
    setEditText(mUndoString.at(mUndoString.size() - 2));
    mUndoString.removeLast();
    lineEdit()->setCursorPosition(int(currentText().size()));
    mUndoing = false;
}

int ComboBoxUndo::SelStart() const {
    const QLineEdit* edit = lineEdit();
    return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

int ComboBoxUndo::SelLength() const {
    return int(lineEdit()->selectedText().size());
}

void ComboBoxUndo::SetSelection(int start, int length) {
    lineEdit()->setSelection(start, length);
}

void ComboBoxUndo::SetSelText(const QString& text) {
    const QString current = currentText();
    const int start = SelStart();
    setEditText(current.left(start) + text + current.mid(start + SelLength()));
    lineEdit()->setCursorPosition(start + int(text.size()));
}

void ComboBoxUndo::SelectAllText() {
    lineEdit()->selectAll();
}

void ComboBoxUndo::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    ShowPopup();
}
