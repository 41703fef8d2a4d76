#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// An application bundle of the test's own in a temporary folder, holding
// every interface picture of the built bundle and nothing else. The program
// uses it as its bundle while it lives, with no picture loaded yet.
class FixtureBundle {
public:
    FixtureBundle();
    ~FixtureBundle();
    FixtureBundle(const FixtureBundle&) = delete;
    FixtureBundle& operator=(const FixtureBundle&) = delete;

    QString path() const { return mDir.filePath(QStringLiteral("Vantor Reri.app")); }
    // The real path of a file below Contents/Resources ("HTML/notes.html").
    QString resource(const QString& relativePath) const;
    // Writes a file below Contents/Resources (making its folders); returns its path.
    QString writeResource(const QString& relativePath, const QByteArray& content) const;
    // Copies a library into Contents/Frameworks as the framework of that name
    // (<name>.framework/<name>); returns the framework's folder.
    QString installFramework(const QString& name, const QString& libraryFile) const;

private:
    QTemporaryDir mDir;
};
