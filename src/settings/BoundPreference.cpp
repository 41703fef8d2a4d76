#include "settings/BoundPreference.h"

#include "core/CoreFoundationExtension.h"
#include "platform/cf/CFPreferencesMBS.h"

#include <cmath>

namespace BoundPreference {

namespace {
QString Application(const QString& domain) {
    if (domain.isEmpty() || domain.compare(QLatin1String("NSGlobalDomain"), Qt::CaseInsensitive) == 0)
        return kCFPreferencesAnyApplication;
    return domain;
}
QString User(const Address& address) {
    return address.anyUser ? kCFPreferencesAnyUser : kCFPreferencesCurrentUser;
}
QString Host(const Address& address) {
    return address.anyHost ? kCFPreferencesAnyHost : kCFPreferencesCurrentHost;
}
} // namespace

CFObjectMBS Read(const Address& address) {
    return CFPreferencesMBS().CopyValue(NewCFStringMBS(address.key), Application(address.domain),
                                        User(address), Host(address));
}

void Write(const Address& address, const CFObjectMBS& value) {
    CFPreferencesMBS().SetValue(NewCFStringMBS(address.key), value, Application(address.domain),
                                User(address), Host(address));
}

QString Text(const CFObjectMBS& value) {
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
    const int32_t number = text.trimmed().toInt(&whole, 10);
    if (!whole)
        return std::nullopt;
    return percent ? NewCFNumberMBSDouble(number / 100.0) : NewCFNumberMBSInteger(number);
}

} // namespace BoundPreference
