#pragma once

#include "framework/BoundControl.h"
#include "platform/cf/CFObjectMBS.h"

#include <QString>
#include <optional>

// The preference of a bound control (checkbox, pop-up menu, text field, text
// area): the key of a binding's domain, for the current or any user and the
// current or any host. An empty domain or "NSGlobalDomain" in any case is the
// global domain of all applications. Neither operation synchronises.
namespace BoundPreference {

// The stored value, or no value when the key is absent.
CFObjectMBS Read(const Binding& binding);
// Stores the value; no value removes the key.
void Write(const Binding& binding, const CFObjectMBS& value);

// A stored value as the bound pop-up menu, text field and text area show it:
// CoreFoundationExtension::ToStringXPN, except that an integer beyond the
// 32-bit range keeps all its digits instead of becoming another number.
QString Text(const CFObjectMBS& value);

// What a bound text field or text area shows for the key's value: the
// default when the key is absent; with percent, the value read as a number
// times 100, to the nearest whole number (halves away from zero); otherwise
// the value as text.
QString EntryText(const CFObjectMBS& value, const QString& defaultValue, bool percent);

// What a bound text field or text area writes for its text: no value (the key
// is removed) for empty text; the text as a string; with numeric, the text's
// whole number, or with percent that number / 100 as a real. Numeric text
// that is not a whole number within the 32-bit range gives nothing at all:
// the key is left as it is rather than overwritten with another number.
std::optional<CFObjectMBS> EntryValue(const QString& text, bool numeric, bool percent);

} // namespace BoundPreference
