/*
 * Finds the program's bundle folder by walking up from the executable's path. A folder chosen with
 * SetFolder takes precedence over the one found.
 */
#include "platform/ProgramBundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ProgramBundle {
namespace {
QString& ChosenFolder() {
    static QString folder;
    return folder;
}
} // namespace

QString ExecutableFile() {
    // applicationFilePath needs the application object, so without one the result is empty.
    return QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
}

QString Folder() {
    if (!ChosenFolder().isEmpty())
        return ChosenFolder();
    const QString exe = ExecutableFile();
    if (exe.isEmpty())
        return {};
    // For example, /Apps/X.app/Contents/MacOS/x gives /Apps/X.app; any other layout of folders
    // gives empty.
    QDir dir = QFileInfo(exe).absoluteDir(); // Contents/MacOS
    if (dir.dirName() != QLatin1String("MacOS") || !dir.cdUp() ||
        dir.dirName() != QLatin1String("Contents") || !dir.cdUp())
        return {};
    return dir.absolutePath();
}

void SetFolder(const QString& folder) {
    ChosenFolder() = folder;
}

} // namespace ProgramBundle
