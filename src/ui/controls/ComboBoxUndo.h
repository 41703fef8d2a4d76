#pragma once

#include "ui/controls/ComboBoxBugFix.h"
#include "ui/controls/EditableText.h"

#include <QStringList>

// The completing combo box that keeps an undo history of every text it held,
// without a limit, and shows the Edit/Speech menu on a contextual click.
//
// Events raised to the owner: Open, TextChanged, LostFocus, GotFocus.
class ComboBoxUndo : public ComboBoxBugFix, public EditableText {
    Q_OBJECT
public:
    explicit ComboBoxUndo(QWidget* parent = nullptr);

    // Forgets the earlier texts: the current text becomes the only state.
    void ResetHistory();
    QStringList History() const { return mUndoString; }

    QString Text() const override { return currentText(); }
    int SelStart() const override;
    int SelLength() const override;
    int HistoryCount() const override { return int(mUndoString.size()); }

protected:
    void HandleOpen() override;
    void HandleTextChanged() override;
    bool HandleMouseDown(int /*x*/, int /*y*/) override { return false; }

    void UndoAction() override;
    void SetSelection(int start, int length) override;
    void SetSelText(const QString& text) override;
    void SelectAllText() override;

    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QStringList mUndoString;
    bool mUndoing = false;
    QString mLastText;
};
