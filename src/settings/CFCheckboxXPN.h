#pragma once

#include "framework/CheckBox.h"

#include <QString>

// A checkbox bound to one Boolean key of a preference domain. Ticked means
// true, or false when Inverted. DefaultValue is the check mark shown when the
// key is absent, not the stored Boolean. The pane synchronises the domain
// before loading, before saving and after saving; these operations never do.
class CFCheckboxXPN : public CheckBox {
    Q_OBJECT
    Q_PROPERTY(QString Domain MEMBER Domain)
    Q_PROPERTY(bool AnyUser MEMBER AnyUser)
    Q_PROPERTY(bool AnyHost MEMBER AnyHost)
    Q_PROPERTY(bool DefaultValue MEMBER DefaultValue)
    Q_PROPERTY(QString Key MEMBER Key)
    Q_PROPERTY(bool Inverted MEMBER Inverted)
public:
    explicit CFCheckboxXPN(QWidget* parent = nullptr);

    // Writes the Boolean of the check mark; the mixed state removes the key.
    void SaveValueToSystem();
    // Shows the stored value read as a Boolean, or DefaultValue when absent.
    void LoadSystemValue();
    // Shows DefaultValue; reads and writes nothing.
    void LoadDefaultValue();

    QString Domain;
    bool AnyUser = false;
    bool AnyHost = false;
    bool DefaultValue = false;
    QString Key;
    bool Inverted = false;
};
