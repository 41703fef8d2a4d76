#pragma once

#include "support/QtPrinters.h"
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A system root in a temporary folder for one test. While it lives,
// VANTOR_SYSTEM_ROOT points at it and HOME at Users/tester inside it; both are
// restored when it goes. It starts with SystemVersion.plist (10.6.8), empty
// Library/Preferences folders and the home folder.
class FixtureRoot {
public:
    // What a stand-in tool does when it runs, after logging its arguments.
    struct Tool {
        QByteArray standardOutput;
        QByteArray standardError;
        int exitStatus = 0;
    };
    // One logged run of a stand-in tool.
    struct Run {
        QString route; // "user", or what VANTOR_ROUTE said ("root" from the stand-in helper)
        QString tool;  // the system path of the tool, as the test named it
        QStringList arguments;
    };

    FixtureRoot();
    ~FixtureRoot();
    FixtureRoot(const FixtureRoot&) = delete;
    FixtureRoot& operator=(const FixtureRoot&) = delete;

    QString root() const { return mDir.path(); }
    QString home() const;
    // The real path of a system path ("/Library/Logs") under this root.
    QString path(const QString& systemPath) const;

    // Writes a file (making its folders) and returns its real path.
    QString writeFile(const QString& systemPath, const QByteArray& content) const;
    QByteArray readFile(const QString& systemPath) const;
    void setProductVersion(const QString& version) const;

    // Puts an executable stand-in at the system path. Every run appends one
    // line to the tool log, then prints the given output and exits with the
    // given status.
    QString addTool(const QString& systemPath, const Tool& behaviour) const;
    QString addTool(const QString& systemPath) const { return addTool(systemPath, Tool()); }
    QList<Run> toolRuns() const;

private:
    QTemporaryDir mDir;
    QByteArray mOldRoot;
    QByteArray mOldHome;
    bool mHadRoot;
    bool mHadHome;
};
