#pragma once

#include "framework/Control.h"
#include "ui/controls/EditableText.h"

#include <QLineEdit>
#include <QStringList>

// The single-line text entry that keeps its own undo history of at most 21
// texts. Return, Enter or a line end at the end of its text (which it cuts)
// ends the entry and raises Action. Focus that arrives from the keyboard puts
// the insertion point at the end of the text.
//
// Events raised to the owner: TextChange, EnableMenuItems, Open, MouseDown(x,
// y) returning true when the click is consumed, GotFocus, LostFocus, Action,
// KeyDown(key) returning true when the key is consumed.
class TextFieldUndo : public QLineEdit, public EditableText, public OpenHandler {
    Q_OBJECT
    Q_CLASSINFO("OptionalEvents", "Action TextChange KeyDown MouseDown GotFocus LostFocus EnableMenuItems")
public:
    explicit TextFieldUndo(QWidget* parent = nullptr);

    // Forgets the earlier texts: the current text becomes the only state.
    void ResetHistory();
    QStringList History() const { return mUndoString; }

    QString Text() const override { return text(); }
    int SelStart() const override;
    int SelLength() const override { return int(selectedText().size()); }
    bool ReadOnly() const override { return isReadOnly(); }
    bool Password() const override { return echoMode() != QLineEdit::Normal; }
    int HistoryCount() const override { return int(mUndoString.size()); }
    bool HasFocus() const { return mHasFocus; }

    using EditableText::StyleReplace;
    using EditableText::StyleReplaceAll;

    void OpenControl() override;

protected:
    void UndoAction() override;
    void SetSelection(int start, int length) override { setSelection(start, length); }
    void SetSelText(const QString& text) override { insert(text); }
    void SelectAllText() override { selectAll(); }

    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void TextChanged();

    QStringList mUndoString;
    bool mUndoing = false;
    QString mLastText;
    bool mHasFocus = false;
    bool mGotFocusFromClick = false;
};
