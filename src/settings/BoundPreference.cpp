/*
 * Maps a bound control's binding to CFPreferences arguments and converts between stored values and
 * what the controls show or write. Read and Write pass the key as a CF string, with the
 * application, user and host taken from the binding. Text, EntryText and EntryValue are the
 * conversions the pop-up menu and entry controls apply after Read and before Write. None of these
 * functions synchronises; BoundSettings does that around them.
 */
#include "settings/BoundPreference.h"

#include "core/CoreFoundationExtension.h"
#include "platform/cf/CFPreferencesMBS.h"

#include <cmath>

namespace BoundPreference {

namespace {
// The comparison ignores case, so "nsglobaldomain" and an empty domain both become
// kCFPreferencesAnyApplication; any other domain is passed on exactly as given.
QString Application(const QString& domain) {
    if (domain.isEmpty() || domain.compare(QLatin1String("NSGlobalDomain"), Qt::CaseInsensitive) == 0)
        return kCFPreferencesAnyApplication;
    return domain;
}
QString User(const Binding& binding) {
    return binding.AnyUser ? kCFPreferencesAnyUser : kCFPreferencesCurrentUser;
}
QString Host(const Binding& binding) {
    return binding.AnyHost ? kCFPreferencesAnyHost : kCFPreferencesCurrentHost;
}
} // namespace

CFObjectMBS Read(const Binding& binding) {
    return CFPreferencesMBS().CopyValue(NewCFStringMBS(binding.Key), Application(binding.Domain),
                                        User(binding), Host(binding));
}

void Write(const Binding& binding, const CFObjectMBS& value) {
    CFPreferencesMBS().SetValue(NewCFStringMBS(binding.Key), value, Application(binding.Domain),
                                User(binding), Host(binding));
}

QString Text(const CFObjectMBS& value) {
    // Only an integer whose 64-bit value differs from integerValue takes this path; every other
    // value, integer or not, goes through ToStringXPN.
    if (value.kind() == CFObjectMBS::Kind::Integer && value.int64Value() != value.integerValue())
        return QString::number(value.int64Value());
    return CoreFoundationExtension::ToStringXPN(value);
}

QString EntryText(const CFObjectMBS& value, const QString& defaultValue, bool percent) {
    if (value.IsNone())
        return defaultValue;
    if (!percent)
        return Text(value);
    // Adding 0 turns a negative zero into zero, which has no sign to show.
    const double shown = std::round(CoreFoundationExtension::ToDoubleXPN(value) * 100.0) + 0.0;
    return QString::number(shown, 'f', 0);
}

std::optional<CFObjectMBS> EntryValue(const QString& text, bool numeric, bool percent) {
    if (text.isEmpty())
        return CFObjectMBS();
    if (!numeric)
        return NewCFStringMBS(text);
    bool whole = false;
    // The text is trimmed and read in base 10, so " 42 " gives 42, while "4.5", "abc" or
    // "3000000000" fail and give nullopt.
    const int32_t number = text.trimmed().toInt(&whole, 10);
    if (!whole)
        return std::nullopt;
    // With percent, "125" is stored as the real 1.25; without it, as the integer 125.
    return percent ? NewCFNumberMBSDouble(number / 100.0) : NewCFNumberMBSInteger(number);
}

} // namespace BoundPreference
