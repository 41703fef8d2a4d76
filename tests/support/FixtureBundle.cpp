/*
 * Gives a test its own application bundle. The constructor copies every PNG from the built
 * bundle's Contents/Resources into a fresh Contents/Resources folder, makes that bundle the App's
 * bundle folder and unloads GlobalImages. The destructor unloads the images again and then clears
 * the bundle folder. The other helpers write resources and frameworks below path().
 */
#include "support/FixtureBundle.h"

#include "app/App.h"
#include "core/GlobalImages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

FixtureBundle::FixtureBundle() {
    // resource() of an empty path is the Resources folder with a trailing slash, so "resources +
    // file" below needs no separator.
    const QString resources = resource(QString());
    QDir().mkpath(resources);
    const QDir built(QStringLiteral(VANTOR_TEST_BUNDLE_DIR "/Contents/Resources"));
    for (const QString& file : built.entryList({QStringLiteral("*.png")}, QDir::Files))
        QFile::copy(built.filePath(file), resources + file);
    App::Instance().SetBundleFolder(path());
    // Runs after the folder is switched, so no picture loaded earlier stays loaded.
    GlobalImages::UnloadForTesting();
}

FixtureBundle::~FixtureBundle() {
    GlobalImages::UnloadForTesting();
    App::Instance().SetBundleFolder(QString());
}

QString FixtureBundle::resource(const QString& relativePath) const {
    return path() + QStringLiteral("/Contents/Resources/") + relativePath;
}

QString FixtureBundle::writeResource(const QString& relativePath, const QByteArray& content) const {
    const QString file = resource(relativePath);
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    // EXPECT only records the failure; the test goes on, the write does nothing and the path is
    // still returned.
    EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << file.toStdString();
    out.write(content);
    return file;
}

QString FixtureBundle::installFramework(const QString& name, const QString& libraryFile) const {
    const QString folder =
        path() + QStringLiteral("/Contents/Frameworks/") + name + QStringLiteral(".framework");
    QDir().mkpath(folder);
    // QFile::copy does not overwrite, so installing the same name twice fails this expectation.
    EXPECT_TRUE(QFile::copy(libraryFile, folder + QLatin1Char('/') + name)) << libraryFile.toStdString();
    return folder;
}
