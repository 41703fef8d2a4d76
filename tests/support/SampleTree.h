#pragma once

#include "support/FixtureRoot.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>

// Runs a program to its end; its exit status (-1 when it did not run or did
// not end within two minutes, which a loaded machine needs to prepare a tree)
// and its standard output.
std::pair<int, QByteArray> Execute(const QString& program, const QStringList& arguments);

// A copy of the sample system of sample-root/ as ./run.sh prepares it, in a
// fixture root. HOME stays the fixture's until a test points it at the
// sample's user (demoHome()), as ./run.sh does.
class SampleTree : public FixtureRoot {
public:
    SampleTree();
    QString demoHome() const { return path(QStringLiteral("/Users/demo")); }
    // The log of the stand-in tools.
    QString log() const;
};
