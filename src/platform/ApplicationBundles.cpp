/*
 * Reads a bundle's Contents/Info.plist through PropertyList and derives from it the bundle's icon
 * path, identifier and executable. The file is read again on every lookup, since nothing is cached
 * here. InstalledApplications scans the folders on disk once, and the list it returns can be
 * searched by FindApplication many times. Open first asks ProcessMBS whether a process with the
 * bundle's identifier is already running, and only otherwise starts the executable as a detached
 * process.
 */
#include "platform/ApplicationBundles.h"

#include "platform/ProcessMBS.h"
#include "platform/SystemRoot.h"
#include "platform/cf/PropertyList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

namespace ApplicationBundles {

namespace {
const QString kMacOSFolder = QStringLiteral("/Contents/MacOS");

// A value of another kind, such as a number or an array, gives empty text, so callers treat it the
// same as a missing key.
QString InfoText(const QString& bundlePath, const QString& key) {
    const CFObjectMBS value = InfoValue(bundlePath, key);
    return value.IsString() ? value.str() : QString();
}
} // namespace

CFObjectMBS InfoValue(const QString& bundlePath, const QString& key) {
    const CFObjectMBS info = PropertyList::ReadFile(bundlePath + QStringLiteral("/Contents/Info.plist"));
    return info.IsDictionary() ? info.Value(key) : CFObjectMBS();
}

QString IconFile(const QString& bundlePath) {
    QString name = InfoText(bundlePath, QStringLiteral("CFBundleIconFile"));
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".") ||
        name == QLatin1String(".."))
        return {};
    // A name such as "Icon" becomes "Icon.icns", while "App.icns" is kept as it is; "My.Icon"
    // already has the suffix "Icon", so nothing is added to it.
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".icns");
    return bundlePath + QStringLiteral("/Contents/Resources/") + name;
}

QString BundleOfExecutable(const QString& executablePath) {
    // For "/A.app/Contents/MacOS/A" the folder is "/A.app/Contents/MacOS", and chopping the 15
    // characters of kMacOSFolder leaves "/A.app". The check ignores case, but the chop removes the
    // same count either way.
    const QString folder = QFileInfo(executablePath).path();
    if (!folder.endsWith(kMacOSFolder, Qt::CaseInsensitive))
        return {};
    const QString bundle = folder.chopped(kMacOSFolder.size());
    // The size check refuses a bundle path that is only ".app", with no name before it.
    return bundle.endsWith(QStringLiteral(".app"), Qt::CaseInsensitive) && bundle.size() > 4 ? bundle
                                                                                             : QString();
}

QList<Installed> InstalledApplications() {
    QStringList folders = {SystemRoot::Map(QStringLiteral("/Applications")),
                           SystemRoot::Map(QStringLiteral("/Applications/Utilities")),
                           SystemRoot::Map(QStringLiteral("/System/Library/CoreServices"))};
    // The home folder is added only when SystemRoot knows one.
    if (!SystemRoot::Home().isEmpty())
        folders.append(SystemRoot::Home() + QStringLiteral("/Applications"));
    QList<Installed> installed;
    for (const QString& folder : std::as_const(folders)) {
        // The names are matched here, not by a name filter: a filter is a
        // regular expression, whose compiler is not needed until later.
        const QStringList entries = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString& name : entries) {
            if (!name.endsWith(QStringLiteral(".app"), Qt::CaseInsensitive))
                continue;
            const QString bundle = folder + QLatin1Char('/') + name;
            // The identifier may be empty; FindApplication skips such entries.
            installed.append({bundle, InfoText(bundle, QStringLiteral("CFBundleIdentifier"))});
        }
    }
    return installed;
}

QString FindApplication(const QString& bundleIdentifier, const QList<Installed>& installed) {
    // Entries with an empty identifier are skipped, so an empty search never matches a bundle that
    // gives no identifier.
    for (const Installed& application : installed)
        if (!application.identifier.isEmpty() &&
            application.identifier.compare(bundleIdentifier, Qt::CaseInsensitive) == 0)
            return application.bundle;
    return {};
}

QString FindApplication(const QString& bundleIdentifier) {
    return FindApplication(bundleIdentifier, InstalledApplications());
}

bool Open(const QString& bundlePath) {
    const QString identifier = InfoText(bundlePath, QStringLiteral("CFBundleIdentifier"));
    // A running process whose bundle identifier matches counts as success, and nothing new is
    // started. A bundle with no identifier skips this check.
    if (!identifier.isEmpty()) {
        ProcessMBS processes;
        for (bool more = processes.GetFirstProcess(); more; more = processes.GetNextProcess())
            if (processes.BundleID().compare(identifier, Qt::CaseInsensitive) == 0)
                return true;
    }
    QString executable = InfoText(bundlePath, QStringLiteral("CFBundleExecutable"));
    // The fallback takes "/Applications/Foo.app" to "Foo", which starts
    // "/Applications/Foo.app/Contents/MacOS/Foo". A name with "/" is refused so that it cannot
    // point outside the MacOS folder.
    if (executable.isEmpty() || executable.contains(QLatin1Char('/')))
        executable = QFileInfo(bundlePath).completeBaseName();
    const QString program = bundlePath + kMacOSFolder + QLatin1Char('/') + executable;
    return QProcess::startDetached(program, {});
}

} // namespace ApplicationBundles
