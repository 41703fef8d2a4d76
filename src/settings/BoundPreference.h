#pragma once

#include "platform/cf/CFObjectMBS.h"

#include <QString>

// The preference address shared by the bound controls (checkbox, pop-up menu,
// text field, text area): the key of a domain, for the current or any user
// and the current or any host. An empty domain or "NSGlobalDomain" in any case
// is the global domain of all applications. Neither operation synchronises.
namespace BoundPreference {

struct Address {
    QString domain;
    QString key;
    bool anyUser = false;
    bool anyHost = false;
};

// The stored value, or no value when the key is absent.
CFObjectMBS Read(const Address& address);
// Stores the value; no value removes the key.
void Write(const Address& address, const CFObjectMBS& value);

// A stored value as the bound pop-up menu, text field and text area show it:
// CoreFoundationExtension::ToStringXPN, except that an integer beyond the
// 32-bit range keeps all its digits instead of becoming another number.
QString Text(const CFObjectMBS& value);

} // namespace BoundPreference
