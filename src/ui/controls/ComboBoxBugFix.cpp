/*
 * An editable combo box that completes typed text from its own rows and reports text, focus and
 * mouse events to its owner. editTextChanged records the text and raises TextChanged. Losing the
 * focus raises it again only when the text differs from that record. Key presses go first to
 * Complete, and presses on the inner line edit are caught by an event filter and offered to the
 * owner.
 */
#include "ui/controls/ComboBoxBugFix.h"

#include "framework/Keyboard.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

ComboBoxBugFix::ComboBoxBugFix(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    // The box completes from its rows itself, and Return adds no row.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    // The filter lets the owner see mouse presses inside the line edit.
    lineEdit()->installEventFilter(this);
    connect(this, &QComboBox::editTextChanged, this, [this] {
        mLastChangedText = currentText();
        HandleTextChanged();
    });
}

void ComboBoxBugFix::RaiseNeededTextChange() {
    if (currentText().compare(mLastChangedText, Qt::CaseInsensitive) != 0)
        HandleTextChanged();
}

void ComboBoxBugFix::AddRowWithTagXPN(const QString& text, const Variant& tag) {
    addItem(text, tag);
}

bool ComboBoxBugFix::HandleMouseDown(int x, int y) {
    bool handled = false;
    Events::Raise(this, "MouseDown", {Events::Arg(x), Events::Arg(y)}, Q_RETURN_ARG(bool, handled));
    return handled;
}

bool ComboBoxBugFix::Complete(const QString& key) {
    if (key.isEmpty())
        return false;
    QLineEdit* edit = lineEdit();
    const QString text = edit->text();
    // Example: text "ab", cursor at 2, key "c" gives typed "abc"; a row "abcdef" yields "def", the
    // text becomes "abcdef" with "def" selected, and the next key replaces that selected tail.
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const int length = int(edit->selectedText().size());
    const QString typed = text.left(start) + text.mid(start + length) + key;
    QString completion;
    for (int row = 0; row < count() && completion.isEmpty(); ++row) {
        const QString candidate = itemText(row);
        // A row exactly as long as typed is skipped, so an exact match completes nothing.
        if (candidate.size() != typed.size() && candidate.startsWith(typed, Qt::CaseInsensitive))
            completion = candidate.mid(typed.size());
    }
    // Only typing at the end of the text completes; elsewhere the key is handled as usual.
    if (completion.isEmpty() || start + length != text.size())
        return false;
    edit->setText(typed.left(start + 1) + completion);
    edit->setSelection(start + 1, int(completion.size()));
    return true;
}

void ComboBoxBugFix::keyPressEvent(QKeyEvent* event) {
    if (!Complete(Keyboard::KeyText(*event)))
        QComboBox::keyPressEvent(event);
}

void ComboBoxBugFix::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    // Focus coming back from the open list is not a new GotFocus.
    if (event->reason() != Qt::PopupFocusReason)
        Events::Raise(this, "GotFocus");
}

void ComboBoxBugFix::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    // The list and the contextual menu take the focus only while they are open.
    if (event->reason() == Qt::PopupFocusReason)
        return;
    RaiseNeededTextChange();
    Events::Raise(this, "LostFocus");
}

bool ComboBoxBugFix::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress) {
        // The press position in combo box coordinates; returning true consumes the press before
        // the line edit sees it.
        const QPoint at = lineEdit()->mapTo(this, static_cast<QMouseEvent*>(event)->position().toPoint());
        return HandleMouseDown(at.x(), at.y());
    }
    return QComboBox::eventFilter(watched, event);
}
