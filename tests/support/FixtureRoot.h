#pragma once

#include "support/QtPrinters.h"
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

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
        QString script; // shell commands run after the output, before exiting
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
    // line to the tool log, prints the given output, runs the given script and
    // exits with the given status.
    QString addTool(const QString& systemPath, const Tool& behaviour) const;
    QString addTool(const QString& systemPath) const { return addTool(systemPath, Tool()); }
    QList<Run> toolRuns() const;
    // The runs of one tool, each as its route and arguments ("user: -i on /"),
    // or as its arguments alone ("Dock").
    QStringList runsOf(const QString& tool) const;
    QStringList argumentsOf(const QString& tool) const;

    // What the stand-in elevation helper does when asked to run a tool.
    enum class Elevation {
        Grant,  // runs the tool with VANTOR_ROUTE=root
        Cancel, // exits 126, as when the user dismisses the dialog
        Refuse, // exits 127, as when the rights are refused
    };
    // Puts the stand-in elevation helper at /usr/bin/pkexec (replacing one
    // put there before), with a stand-in /usr/bin/true beside it.
    void addElevationHelper(Elevation behaviour) const;
    // The arguments of every run of the elevation helper, in order.
    QList<QStringList> helperRuns() const;

    // Puts a stand-in nvram at /usr/sbin/nvram that keeps the firmware
    // variables in a file of the fixture: "nvram name" prints the name, a tab
    // and the value, or fails as the tool does when the variable is not set;
    // "nvram name=value" sets it. Its runs are logged like any stand-in's.
    void addNvram() const;
    // A variable of the stand-in nvram; no value when it is not set.
    std::optional<QString> nvramVariable(const QString& name) const;
    // Sets a variable of the stand-in nvram, or with no value removes it.
    void setNvramVariable(const QString& name, const std::optional<QString>& value) const;

private:
    QTemporaryDir mDir;
    QByteArray mOldRoot;
    QByteArray mOldHome;
    bool mHadRoot;
    bool mHadHome;
};
