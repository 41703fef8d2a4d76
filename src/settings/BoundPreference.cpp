#include "settings/BoundPreference.h"

#include "core/CoreFoundationExtension.h"
#include "platform/cf/CFPreferencesMBS.h"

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

} // namespace BoundPreference
