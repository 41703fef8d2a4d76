#pragma once

#include "framework/Date.h"

#include <QObject>
#include <QString>

// The program's application object. It is made once at start and lives for
// the whole run; App::Instance() is the accessor every part of the program uses.
class App : public QObject {
    Q_OBJECT
public:
    static App& Instance();

    // The program's short version text ("1.0.0").
    QString ShortVersion() const;
    int MajorVersion() const;
    int MinorVersion() const;
    int BugVersion() const;

    // The program's executable, and the application bundle that holds it
    // (".../Vantor Reri.app"). The bundle is found from the executable's path:
    // two folders up from Contents/MacOS.
    QString ExecutableFile() const;
    QString BundleFolder() const;
    // Points the program at another bundle; tests use this, since they do not
    // run from inside one.
    void SetBundleFolder(const QString& folder);

    // The moment this program was built, fixed into it by the build: a new
    // Date on every call.
    Date BuildDate() const;

private:
    App() = default;
    QString mBundleFolder;
};
