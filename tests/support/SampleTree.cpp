/*
 * Runs programs to completion and fills a FixtureRoot with the sample system: a recursive copy of
 * sample-root, then the preparation script run with the root and the icon path.
 */
#include "support/SampleTree.h"

#include <QProcess>
#include <gtest/gtest.h>

std::pair<int, QByteArray> Execute(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // 120000 ms is two minutes. A timeout or a crash gives -1 and no output, unlike a nonzero exit
    // code.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, {}};
    return {process.exitCode(), process.readAllStandardOutput()};
}

SampleTree::SampleTree() {
    // "sample-root/." copies the folder's contents, hidden entries included, into the root itself
    // rather than into a subfolder.
    EXPECT_EQ(Execute("/bin/cp", {"-R", QStringLiteral(VANTOR_SOURCE_DIR "/sample-root/."), root()}).first,
              0);
    EXPECT_EQ(Execute(VANTOR_SOURCE_DIR "/scripts/prepare-sample-root.sh", {root(), VANTOR_TEST_SAMPLE_ICONS})
                  .first,
              0);
}

QString SampleTree::log() const {
    return QString::fromUtf8(readFile("/private/var/log/vantor-standins.log"));
}
