#pragma once

#include "platform/cf/CFObjectMBS.h"
#include "platform/cf/PropertyList.h"
#include "support/FixtureRoot.h"

#include <QDir>
#include <QFile>

// A domain's preference file of the fixture's user (for any host), as the
// settings pages read and write it.
inline QString PreferenceFile(const FixtureRoot& fixture, const QString& domain) {
    return fixture.home() + QStringLiteral("/Library/Preferences/") + domain + QStringLiteral(".plist");
}

// The program's own settings: the domain named after its bundle.
inline const QString kProgramDomain = QStringLiteral("com.tarvelsw.VantorReri");

// The program's own settings file of the fixture's user.
inline QString ProgramSettingsFile(const FixtureRoot& fixture) {
    return PreferenceFile(fixture, kProgramDomain);
}

// The domain's file as it is on disk; no value when there is none.
inline CFObjectMBS StoredPreferences(const FixtureRoot& fixture, const QString& domain) {
    QFile file(PreferenceFile(fixture, domain));
    return file.open(QIODevice::ReadOnly) ? PropertyList::Read(file.readAll()) : CFObjectMBS();
}

// Replaces the domain's file with one that holds the contents, as another
// program would write it; false when it cannot be written.
inline bool StorePreferences(const FixtureRoot& fixture, const QString& domain, const CFObjectMBS& contents) {
    QDir().mkpath(fixture.home() + QStringLiteral("/Library/Preferences"));
    QFile file(PreferenceFile(fixture, domain));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(PropertyList::Write(contents, PropertyList::Format::XML)) >= 0;
}
