#include "platform/SUUpdaterMBS.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

bool SUUpdaterMBS::LoadFramework(const QString& bundlePath) {
    // The library inside the bundle carries the bundle's name without its
    // extension, as the executable of a Mac framework does.
    const QString name = QFileInfo(bundlePath).completeBaseName();
    static QLibrary library;
    library.setFileName(QDir(bundlePath).filePath(name));
    return library.load();
}
