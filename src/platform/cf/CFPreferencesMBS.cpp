/*
 * Maps Core Foundation preference selectors onto one property list file and passes each call to
 * the shared PreferenceDomains instance. AddressOf turns the application, user and host selectors
 * into a base folder, a folder and a file name. It yields nothing when a selector is unknown or
 * the domain name could leave the preferences folder. Every public method calls AddressOf first,
 * and when it yields nothing the method returns no value, returns false or does nothing.
 * HostIdentifier is worked out once per run and used in ByHost file names.
 */
#include "platform/cf/CFPreferencesMBS.h"

#include "platform/AppVersion.h"
#include "platform/SystemRoot.h"
#include "platform/cf/PreferenceDomains.h"

#include <QSysInfo>
#include <optional>

namespace {

// The domain's file for the selectors, or nothing when they name no file
// this program can reach (an unknown user or host selector, a domain name that
// would leave the preferences folder, no home folder).
std::optional<PreferenceDomains::Address> AddressOf(const QString& application, const QString& user,
                                                    const QString& host) {
    QString domain = application == kCFPreferencesCurrentApplication
                         ? QString::fromLatin1(AppVersion::BundleIdentifier)
                         : application;
    // The global domain is chosen by testing application itself for kCFPreferencesAnyApplication,
    // so the name never reaches the checks below. An empty name, or NSGlobalDomain in any letter
    // case, maps there too: "" and "nsglobaldomain" both name .GlobalPreferences.plist.
    if (domain.isEmpty() || application == kCFPreferencesAnyApplication ||
        domain.compare(QLatin1String("NSGlobalDomain"), Qt::CaseInsensitive) == 0)
        domain = QStringLiteral(".GlobalPreferences");
    // This runs after the global mapping. A slash or NUL in the name would reach another folder or
    // cut the path short, and "." and ".." are refused as well.
    if (domain.contains(QLatin1Char('/')) || domain.contains(QChar(0)) || domain == QLatin1String(".") ||
        domain == QLatin1String(".."))
        return std::nullopt;

    PreferenceDomains::Address address;
    if (user == kCFPreferencesCurrentUser) {
        address.base = SystemRoot::Home();
        // With an empty home, or the root folder as home, the current user's file is never looked
        // for at all.
        if (address.base.isEmpty() || address.base == QLatin1String("/"))
            return std::nullopt;
        // base is the home folder itself, and Write needs it to exist before it makes any missing
        // folders below it.
        address.folder = SystemRoot::UserLibrary() + QStringLiteral("/Preferences");
    } else if (user == kCFPreferencesAnyUser) {
        address.base = SystemRoot::Root();
        address.folder = SystemRoot::Map(QStringLiteral("/Library/Preferences"));
    } else {
        return std::nullopt;
    }
    if (host == kCFPreferencesAnyHost) {
        address.fileName = domain + QStringLiteral(".plist");
    } else if (host == kCFPreferencesCurrentHost) {
        address.folder += QStringLiteral("/ByHost");
        // For example, domain com.example.app on the current host names
        // ByHost/com.example.app.<HostIdentifier>.plist in the chosen folder.
        address.fileName =
            domain + QLatin1Char('.') + CFPreferencesMBS::HostIdentifier() + QStringLiteral(".plist");
    } else {
        return std::nullopt;
    }
    return address;
}

} // namespace

QString CFPreferencesMBS::HostIdentifier() {
    // The lambda runs on the first call only, and every later call returns the same string.
    static const QString identifier = [] {
        // The machine's identifier, in the form of a hardware UUID.
        const QByteArray id = QSysInfo::machineUniqueId();
        // A 32-character id is cut into 8-4-4-4-12 groups joined by dashes and made upper case.
        // Any other non-empty id is used as it is. With no id at all, the host name is used.
        if (id.size() == 32)
            return QString::fromLatin1(id.left(8) + '-' + id.mid(8, 4) + '-' + id.mid(12, 4) + '-' +
                                       id.mid(16, 4) + '-' + id.mid(20))
                .toUpper();
        if (!id.isEmpty())
            return QString::fromLatin1(id);
        return QSysInfo::machineHostName();
    }();
    return identifier;
}

CFObjectMBS CFPreferencesMBS::CopyValue(const CFObjectMBS& key, const QString& application,
                                        const QString& user, const QString& host) const {
    const auto address = AddressOf(application, user, host);
    // An unknown selector or a non-string key returns no value before the domain is looked up, so
    // no file is read.
    if (!address || !key.IsString())
        return {};
    return PreferenceDomains::Instance().CopyValue(*address, key.StringBytes());
}

void CFPreferencesMBS::SetValue(const CFObjectMBS& key, const CFObjectMBS& value, const QString& application,
                                const QString& user, const QString& host) {
    const auto address = AddressOf(application, user, host);
    // In those two cases the change is dropped, and nothing tells the caller.
    if (address && key.IsString())
        PreferenceDomains::Instance().SetValue(*address, key.StringBytes(), value);
}

bool CFPreferencesMBS::Synchronize(const QString& application, const QString& user, const QString& host,
                                   QString* failure) {
    const auto address = AddressOf(application, user, host);
    // An unknown selector counts as a failed write, and failure is left untouched.
    return address && PreferenceDomains::Instance().Synchronize(*address, failure);
}

bool CFPreferencesMBS::ReplaceUnreadable(const QString& application, const QString& user,
                                         const QString& host) {
    const auto address = AddressOf(application, user, host);
    return address && PreferenceDomains::Instance().ReplaceUnreadable(*address);
}
