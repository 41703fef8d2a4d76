#pragma once

#include "ui/controls/PopupMenuXPN.h"

#include <QString>

// A pop-up menu bound to one text key of a preference domain: each row's tag
// is a value of the key. The caller fills the rows before loading. Choosing
// the row of DefaultValue (the tag of the application's own default) removes
// the key instead of writing the default. The pane synchronises the domain;
// these operations never do.
class CFPopupMenuXPN : public PopupMenuXPN {
    Q_OBJECT
    Q_PROPERTY(bool AnyHost MEMBER AnyHost)
    Q_PROPERTY(bool AnyUser MEMBER AnyUser)
    Q_PROPERTY(QString DefaultValue MEMBER DefaultValue)
    Q_PROPERTY(QString Domain MEMBER Domain)
    Q_PROPERTY(QString Key MEMBER Key)
public:
    explicit CFPopupMenuXPN(QWidget* parent = nullptr);

    // Selects the first row tagged DefaultValue, or no row.
    void LoadDefaultValue();
    // Selects the first row tagged with the stored value read as text (or
    // DefaultValue when the key is absent); else the row of DefaultValue;
    // else no row.
    void LoadSystemValue();
    // Writes the selected row's tag as a string; no row selected, or the row
    // of DefaultValue (in any case), removes the key.
    void SaveValueToSystem();

    bool AnyHost = false;
    bool AnyUser = false;
    QString DefaultValue;
    QString Domain;
    QString Key;
};
