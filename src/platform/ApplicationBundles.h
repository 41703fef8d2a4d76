#pragma once

#include "platform/cf/CFObjectMBS.h"

#include <QList>
#include <QString>

// Application bundles ("Name.app" folders) as the system knows them: where one
// is installed, what its Info.plist says, how it is started.
namespace ApplicationBundles {

// A value of the bundle's Contents/Info.plist; no value when the file or the
// key is missing or the file is not a property list dictionary.
CFObjectMBS InfoValue(const QString& bundlePath, const QString& key);

// The icon file that the bundle's Info.plist names under CFBundleIconFile, in
// the bundle's Contents/Resources folder, with ".icns" added when the name has
// no extension. Empty when the key is missing or names no plain file name (a
// name with a "/" or one of "." and ".." could lead out of the folder); the
// file itself may be missing.
QString IconFile(const QString& bundlePath);

// The bundle of an executable file that lies directly in a bundle's
// Contents/MacOS folder ("/Applications/Safari.app" for
// "/Applications/Safari.app/Contents/MacOS/Safari"); empty for any other file.
QString BundleOfExecutable(const QString& executablePath);

// An installed application bundle and the CFBundleIdentifier of its
// Info.plist (empty when it gives none).
struct Installed {
    QString bundle;
    QString identifier;
};

// The bundles of /Applications, /Applications/Utilities,
// /System/Library/CoreServices (all under the system root) and
// $HOME/Applications, each folder's bundles in the order of their names: one
// look at the disk that several lookups may share.
QList<Installed> InstalledApplications();

// The installed application whose CFBundleIdentifier is the identifier,
// compared without regard to case: the first match among installed, or among
// the applications installed now. Empty when none carries it.
QString FindApplication(const QString& bundleIdentifier, const QList<Installed>& installed);
QString FindApplication(const QString& bundleIdentifier);

// Starts the bundle's executable (Contents/MacOS/ + CFBundleExecutable, or the
// bundle's name without ".app" when the key is missing) as a process of its
// own that outlives this one. An application that runs already is left as it
// is. False when it could not be started.
bool Open(const QString& bundlePath);

} // namespace ApplicationBundles
