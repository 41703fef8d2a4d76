#pragma once

#include "platform/cf/CFObjectMBS.h"
#include "platform/cf/CFPreferencesMBS.h"
#include "platform/cf/PropertyList.h"
#include "support/FixtureRoot.h"

#include <QFile>

// The file of a domain for the current user and any host, as the bound
// controls of the panes address it, filled and read back by the tests.
class BoundStore {
public:
    BoundStore(const FixtureRoot& fixture, const QString& domain)
        : mDomain(domain), mFile(fixture.home() + "/Library/Preferences/" + domain + ".plist") {}

    // Puts the key's value in the file, as another program would; no value
    // leaves the file without the key.
    void store(const char* key, const CFObjectMBS& value) const {
        CFObjectMBS root = NewCFMutableDictionaryMBS();
        root.SetValue(key, value);
        QFile file(mFile);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(PropertyList::Write(root, PropertyList::Format::XML));
    }
    // Synchronises the domain, as a pane does after saving, and reads the key
    // from the file.
    CFObjectMBS stored(const char* key) const {
        CFPreferencesMBS().Synchronize(mDomain, kCFPreferencesCurrentUser, kCFPreferencesAnyHost);
        return onDisk(key);
    }
    CFObjectMBS onDisk(const char* key) const {
        QFile file(mFile);
        return file.open(QIODevice::ReadOnly) ? PropertyList::Read(file.readAll()).Value(key) : CFObjectMBS();
    }
    QString file() const { return mFile; }

private:
    QString mDomain;
    QString mFile;
};
