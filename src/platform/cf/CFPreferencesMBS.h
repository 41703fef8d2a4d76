#pragma once

#include "platform/cf/CFObjectMBS.h"

#include <QString>

// The selectors of Core Foundation preferences. An application is a domain
// name ("com.apple.finder"), kCFPreferencesCurrentApplication (this program's
// bundle identifier) or kCFPreferencesAnyApplication (the global domain, as
// are an empty name and "NSGlobalDomain" in any case).
inline const QString kCFPreferencesAnyApplication = QStringLiteral("kCFPreferencesAnyApplication");
inline const QString kCFPreferencesCurrentApplication = QStringLiteral("kCFPreferencesCurrentApplication");
inline const QString kCFPreferencesAnyUser = QStringLiteral("kCFPreferencesAnyUser");
inline const QString kCFPreferencesCurrentUser = QStringLiteral("kCFPreferencesCurrentUser");
inline const QString kCFPreferencesAnyHost = QStringLiteral("kCFPreferencesAnyHost");
inline const QString kCFPreferencesCurrentHost = QStringLiteral("kCFPreferencesCurrentHost");

// Core Foundation preferences. Each domain, user and host names one property
// list file:
//   current user, any host:     $HOME/Library/Preferences/<domain>.plist
//   current user, current host: $HOME/Library/Preferences/ByHost/<domain>.<host id>.plist
//   any user, any host:         <root>/Library/Preferences/<domain>.plist
//   any user, current host:     <root>/Library/Preferences/ByHost/<domain>.<host id>.plist
// An existing file whose name differs only in letter case is used.
//
// All objects share one set of domains for the whole run: a value set through
// one object is seen by every other. Files are read once and read again only
// when they changed on disk. Changes stay pending until Synchronize, and what
// is still pending when the program ends normally is written then.
class CFPreferencesMBS {
public:
    // The value of the key: a pending change, else the file's value; no value
    // when the key is absent, the key is not a string or the selectors are
    // not known.
    CFObjectMBS CopyValue(const CFObjectMBS& key, const QString& application, const QString& user,
                          const QString& host) const;
    // Makes a change pending; no value removes the key.
    void SetValue(const CFObjectMBS& key, const CFObjectMBS& value, const QString& application,
                  const QString& user, const QString& host);
    // Reads the file again when it changed, merges the pending changes into it
    // and writes it atomically in its own form (XML for a new file), keeping
    // its permissions. False when it could not be written; the changes then
    // stay pending, and the reason, when there is one, goes to failure when
    // given, else to the debug log.
    bool Synchronize(const QString& application, const QString& user, const QString& host,
                     QString* failure = nullptr);
    // Writes the domain's file afresh when it cannot be read, after keeping
    // it aside under a new name (see PreferenceDomains::SetKeptAsideNotice).
    bool ReplaceUnreadable(const QString& application, const QString& user, const QString& host);

    // The stable identifier of this computer used in ByHost file names.
    static QString HostIdentifier();
};
