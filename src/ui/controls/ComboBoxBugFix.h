#pragma once

#include "framework/Control.h"
#include "framework/Variant.h"

#include <QComboBox>

// The editable combo box with the program's own completion from its rows:
// typing at the end of the text completes it with the first longer row that
// starts with what was typed (ignoring case) and selects the completed tail.
// A change of the text that Qt did not report is reported when the box loses
// the focus.
//
// Events raised to the owner: TextChanged, MouseDown(x, y) returning true
// when the click is consumed, LostFocus, GotFocus, Open.
class ComboBoxBugFix : public QComboBox, public OpenHandler {
    Q_OBJECT
    Q_CLASSINFO("OptionalEvents", "TextChanged MouseDown GotFocus LostFocus")
public:
    explicit ComboBoxBugFix(QWidget* parent = nullptr);

    // The text as it stood at the last change that was reported.
    QString LastChangedText() const { return mLastChangedText; }
    // Raises TextChanged when the text differs (ignoring case) from the one
    // last reported.
    void RaiseNeededTextChange();
    // Appends a row with that text and tag.
    void AddRowWithTagXPN(const QString& text, const Variant& tag);

    void OpenControl() override { HandleOpen(); }

protected:
    // The events as the subclasses receive them; each raises its event.
    virtual void HandleOpen() { Events::Raise(this, "Open"); }
    virtual void HandleTextChanged() { Events::Raise(this, "TextChanged"); }
    virtual bool HandleMouseDown(int x, int y);

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Completes the text for the key typed; false when there is nothing to
    // complete and the key goes on as usual.
    bool Complete(const QString& key);

    QString mLastChangedText;
};
