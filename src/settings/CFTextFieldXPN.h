#pragma once

#include "ui/controls/TextFieldUndo.h"

#include <QString>

// A single-line entry bound to one key of a preference domain: a text, or
// with TypeIsNumeric a whole number, or with NumericIsFloatPercent as well a
// fraction shown as a percentage (1.25 shows as 125). DefaultValue is the
// text shown when the key is absent. The pane synchronises the domain; these
// operations never do.
class CFTextFieldXPN : public TextFieldUndo {
    Q_OBJECT
    Q_PROPERTY(QString Domain MEMBER Domain)
    Q_PROPERTY(bool AnyUser MEMBER AnyUser)
    Q_PROPERTY(bool AnyHost MEMBER AnyHost)
    Q_PROPERTY(QString DefaultValue MEMBER DefaultValue)
    Q_PROPERTY(QString Key MEMBER Key)
    Q_PROPERTY(bool TypeIsNumeric MEMBER TypeIsNumeric)
    Q_PROPERTY(bool NumericIsFloatPercent MEMBER NumericIsFloatPercent)
    Q_PROPERTY(int LimitText READ LimitText WRITE SetLimitText)
public:
    explicit CFTextFieldXPN(QWidget* parent = nullptr);

    // Writes the text as the options say; empty text removes the key, and
    // numeric text that is not a whole number within 32 bits leaves it as it
    // is.
    void SaveValueToSystem();
    // Shows the stored value, or DefaultValue when the key is absent.
    void LoadSystemValue();
    // Shows DefaultValue; reads and writes nothing.
    void LoadDefaultValue();

    // The most characters the user can type (0: no limit). A longer text that
    // a load shows is shown whole; typing can shorten it but not lengthen it.
    int LimitText() const;
    void SetLimitText(int limit);

    QString Domain;
    bool AnyUser = false;
    bool AnyHost = false;
    QString DefaultValue;
    QString Key;
    bool TypeIsNumeric = false;
    bool NumericIsFloatPercent = false;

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
