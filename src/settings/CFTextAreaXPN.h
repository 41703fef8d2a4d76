#pragma once

#include "ui/controls/TextAreaUndo.h"

#include <QString>

// A multi-line entry bound to one key of a preference domain: a text, or with
// TypeIsNumeric a whole number. DefaultValue is the text shown when the key
// is absent. The pane synchronises the domain; these operations never do.
class CFTextAreaXPN : public TextAreaUndo {
    Q_OBJECT
    Q_PROPERTY(QString Domain MEMBER Domain)
    Q_PROPERTY(bool AnyUser MEMBER AnyUser)
    Q_PROPERTY(bool AnyHost MEMBER AnyHost)
    Q_PROPERTY(QString DefaultValue MEMBER DefaultValue)
    Q_PROPERTY(QString Key MEMBER Key)
    Q_PROPERTY(bool TypeIsNumeric MEMBER TypeIsNumeric)
public:
    explicit CFTextAreaXPN(QWidget* parent = nullptr);

    // Writes the text, or with TypeIsNumeric its whole number; empty text
    // removes the key, and numeric text that is not a whole number within 32
    // bits leaves it as it is.
    void SaveValueToSystem();
    // Shows the stored value as text, or DefaultValue when the key is absent.
    void LoadSystemValue();
    // Shows DefaultValue; reads and writes nothing.
    void LoadDefaultValue();

    QString Domain;
    bool AnyUser = false;
    bool AnyHost = false;
    QString DefaultValue;
    QString Key;
    bool TypeIsNumeric = false;
};
