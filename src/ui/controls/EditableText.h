#pragma once

#include "framework/MenuBar.h"

#include <QString>

class MenuItem;

// The editing commands that the program's text controls share: Undo, Cut,
// Copy, Paste, Delete, Select All, Start Speaking and Stop Speaking. Each
// command has one key, its contextual-menu caption; keys compare without
// regard to case. A control offers the commands in a contextual menu built
// anew on every contextual click; a text area and a text field also enable
// the Edit and Speech items of the menu bar while they have the focus and
// answer them.
//
// A read-only control is never changed by a command, and a password field
// never gives its text to the clipboard.
class EditableText : public MenuTarget {
public:
    enum class Kind {
        // Command items tagged with their captions; answers the menu bar.
        Area,
        // Command items tagged with empty text; answers the menu bar.
        Field,
        // Command items tagged with empty text; leaves the menu bar alone.
        ComboBox,
    };

    explicit EditableText(Kind kind);

    // Builds the contextual menu, shows it at the pointer and performs the
    // command chosen.
    void ShowPopup();
    // Appends the contextual menu's items to the menu.
    virtual void PopulateBase(MenuItem& menu);
    // Performs the command of an item of the contextual menu.
    virtual void HandleItem(const MenuItem& item);

    // Enables the menu bar's items of the commands that the control can do
    // now, then raises the control's EnableMenuItems to its owner.
    void HandleEnableMenuItems() override;

    // The control's text, selection and settings as the commands read them.
    virtual QString Text() const = 0;
    virtual int SelStart() const = 0;
    virtual int SelLength() const = 0;
    virtual bool ReadOnly() const { return false; }
    virtual bool Password() const { return false; }
    // The number of states in the control's undo history.
    virtual int HistoryCount() const = 0;

protected:
    // Puts the state before the newest back, when the control allows it.
    virtual void UndoAction() = 0;
    // Selects length characters from start.
    virtual void SetSelection(int start, int length) = 0;
    // Replaces the selection with the text.
    virtual void SetSelText(const QString& text) = 0;
    virtual void SelectAllText() = 0;

    // Replaces the first occurrence of find (ignoring case) through the
    // selection, or every one, each a change of its own; the text put in is
    // never searched again. A read-only control is left alone.
    void StyleReplace(const QString& find, const QString& replacement);
    void StyleReplaceAll(const QString& find, const QString& replacement);

private:
    // Whether the command of that key can be done now.
    bool CanDo(const QString& key) const;
    // Performs the command of that key; a key of no command does nothing.
    void Perform(const QString& key);

    Kind mKind;
};
