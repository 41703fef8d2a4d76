#pragma once

#include "framework/BoundControl.h"
#include "ui/controls/TextFieldUndo.h"

#include <QString>

// A single-line entry bound to one key of a preference domain: a text, or
// with TypeIsNumeric a whole number, or with NumericIsFloatPercent as well a
// fraction shown as a percentage (1.25 shows as 125): the options of its
// binding. The binding's DefaultValue is the text shown when the key is absent. The pane synchronises the
// domain; these operations never do.
class CFTextFieldXPN : public TextFieldUndo, public BoundControl {
    Q_OBJECT
    Q_PROPERTY(int LimitText READ LimitText WRITE SetLimitText)
    Q_PROPERTY(QString Mask READ Mask WRITE SetMask)
public:
    explicit CFTextFieldXPN(QWidget* parent = nullptr);

    // Writes the text as the options say; empty text removes the key, and
    // numeric text that is not a whole number within 32 bits leaves it as it
    // is.
    void SaveValueToSystem() override;
    // Shows the stored value, or DefaultValue when the key is absent.
    void LoadSystemValue() override;
    // Shows DefaultValue; reads and writes nothing.
    void LoadDefaultValue() override;
    int BindingOptions() const override { return OptionNumeric | OptionPercent; }

    // The most characters the user can type (0: no limit). A longer text that
    // a load shows is shown whole; typing can shorten it but not lengthen it.
    int LimitText() const;
    void SetLimitText(int limit);
    // The input mask: a mask of "#" places (one for each digit) holds what the
    // user types to digits; empty admits any text. As with LimitText, a text
    // that a load shows is shown whole.
    QString Mask() const;
    void SetMask(const QString& mask);

protected:
    // What the user types, pastes or drops is held to LimitText.
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void SetSelText(const QString& text) override;

private:
    class TypingLimit;
    template <class Edit> void Typed(Edit edit);

    TypingLimit* mTyping;
};
