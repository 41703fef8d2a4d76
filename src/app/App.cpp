#include "app/App.h"

#include "app/AppVersion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
// 11 February 2012, 12:22:43, in seconds since 1904.
constexpr double kBuildDateTotalSeconds = 3411807763.0;
} // namespace

App& App::Instance() {
    static App* app = new App; // lives until the process ends
    return *app;
}

QString App::ShortVersion() const {
    return QString::fromLatin1(AppVersion::Short);
}
int App::MajorVersion() const {
    return AppVersion::Major;
}
int App::MinorVersion() const {
    return AppVersion::Minor;
}
int App::BugVersion() const {
    return AppVersion::BugFix;
}

QString App::ExecutableFile() const {
    return QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
}

QString App::BundleFolder() const {
    if (!mBundleFolder.isEmpty())
        return mBundleFolder;
    const QString exe = ExecutableFile();
    if (exe.isEmpty())
        return {};
    QDir dir = QFileInfo(exe).absoluteDir(); // Contents/MacOS
    if (dir.dirName() != QLatin1String("MacOS") || !dir.cdUp() ||
        dir.dirName() != QLatin1String("Contents") || !dir.cdUp())
        return {};
    return dir.absolutePath();
}

void App::SetBundleFolder(const QString& folder) {
    mBundleFolder = folder;
}

Date App::BuildDate() const {
    return Date::FromTotalSeconds(kBuildDateTotalSeconds);
}
