#pragma once

#include "framework/Control.h"
#include "ui/controls/EditableText.h"

#include <QList>
#include <QStringList>
#include <QTextEdit>
#include <cstdint>

class SpellingHighlighter;

// The multi-line text entry that keeps its own undo history: the text, the
// styled text (as HTML) and every paragraph's alignment, at most 21 states.
// An area that is not multi-line ends its entry on Return, Enter or a line
// end at the end of its text (which it cuts) by raising Action.
//
// Events raised to the owner: TextChange, EnableMenuItems, Open, Action,
// KeyDown(key) returning true when the key is consumed, GotFocus, LostFocus.
class TextAreaUndo : public QTextEdit, public EditableText, public OpenHandler {
    Q_OBJECT
    Q_CLASSINFO("OptionalEvents", "Action TextChange KeyDown GotFocus LostFocus EnableMenuItems")
public:
    // Paragraph alignment codes.
    enum Alignment { AlignLeft = 0, AlignRight = 1, AlignCenter = 2, AlignJustified = 3 };

    explicit TextAreaUndo(QWidget* parent = nullptr);

    // Forgets the earlier states: the current state becomes the only one.
    void ResetHistory();
    QStringList History() const { return mUndoString; }

    QString Text() const override { return toPlainText(); }
    void SetText(const QString& text);
    int SelStart() const override;
    int SelLength() const override;
    // Selects length characters from start, clamped to the text.
    void SetSelection(int start, int length) override;
    QString SelText() const { return textCursor().selectedText(); }
    // Replaces the selection with the text.
    void SetSelText(const QString& text) override;
    void AppendText(const QString& text);

    bool ReadOnly() const override { return isReadOnly(); }
    int HistoryCount() const override { return int(mUndoString.size()); }
    bool MultiLine() const { return mMultiLine; }
    void SetMultiLine(bool multiLine) { mMultiLine = multiLine; }
    // A styled area keeps fonts, colours and alignments; its history holds them.
    bool Styled() const { return acceptRichText(); }
    void SetStyled(bool styled) { setAcceptRichText(styled); }
    bool HasFocus() const { return mHasFocus; }
    bool KeepSelectionOnLosingFocus() const { return mKeepSelectionOnLosingFocus; }
    void SetKeepSelectionOnLosingFocus(bool keep) { mKeepSelectionOnLosingFocus = keep; }

    using EditableText::StyleReplace;
    using EditableText::StyleReplaceAll;

    void SaveSelectionXPN();
    void RestoreSelectionXPN();

    // The alignment code of every paragraph, first to last; the setter sets
    // the first paragraphs, as many as it is given.
    QList<int32_t> ParaghraphAlignments() const;
    void SetParaghraphAlignments(const QList<int32_t>& alignments);

    // The system's spelling check as the user types: unknown words are
    // underlined (not in a read-only area, nor without a dictionary), and a
    // contextual click on one offers the dictionary's suggestions.
    void SetSpellChecking(bool on);
    bool SpellChecking() const { return mSpelling != nullptr; }

    void OpenControl() override;
    void PopulateBase(MenuItem& menu) override;
    void HandleItem(const MenuItem& item) override;

protected:
    void UndoAction() override;
    void SelectAllText() override { selectAll(); }

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void TextChanged();
    void Record();

    // The misspelled word under a contextual click: where it starts, and the word.
    struct Misspelled {
        int start = 0;
        QString word;
    };

    QStringList mUndoString;
    bool mUndoing = false;
    QString mLastText;
    bool mHasFocus = false;
    QStringList mUndoStringBinary;
    int mSavedSelStart = 0;
    int mSavedSelLength = 0;
    QStringList mUndoStringParagraphAlignments;
    bool mKeepSelectionOnLosingFocus = false;
    bool mMultiLine = true;
    SpellingHighlighter* mSpelling = nullptr;
    Misspelled mClicked;
};
