/*
 * Tests tools run through Authorization with a fixture elevation helper that grants the request,
 * and tests ChildProcess handing off children that are left to end and then reaped. Each
 * Authorization test calls NewAuthorization and then SimpleAuthorize before Execute or
 * ExecuteFile, then reads the stream until EOFStream. LastError holds either the tool's exit
 * status or an Authorization error code. Children::All and Children::Zombies show whether any
 * child of the test process is still waiting to be reaped.
 */
#include "platform/Authorization.h"
#include "platform/ChildProcess.h"
#include "support/Children.h"
#include "support/EventWait.h"
#include "support/FixtureRoot.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

TEST(Authorization, AToolLeftBehindRunsToItsEndAndIsReaped) {
    FixtureRoot fixture;
    fixture.addElevationHelper(FixtureRoot::Elevation::Grant);
    // More output than a pipe holds, written after the stream is gone.
    fixture.addTool("/usr/bin/find",
                    {"first\n", "", 0, "sleep 0.2; head -c 300000 /dev/zero; echo > \"$0.done\""});
    // The same run is checked once with the stream closed before the object is dropped and once
    // with the stream left open.
    for (bool closeFirst : {true, false}) {
        QFile::remove(fixture.path("/usr/bin/find.done"));
        auto auth = std::make_unique<Authorization>();
        ASSERT_TRUE(auth->NewAuthorization());
        auth->SimpleAuthorize();
        ASSERT_TRUE(auth->Authorized());
        auth->Execute("/usr/bin/find", {"/"});
        ASSERT_EQ(auth->LastError(), 0);
        auth->MakeStreamAsyncron();
        if (closeFirst) {
            auth->CloseStream();
            EXPECT_TRUE(auth->EOFStream());
            EXPECT_EQ(auth->ReadStream(1024), "");
        }
        // Dropping the object while the tool still runs must let it finish; events are then run
        // until no child remains.
        auth.reset();
        EXPECT_TRUE(RunEventsUntil([] { return Children::All().isEmpty(); }));
        EXPECT_TRUE(QFile::exists(fixture.path("/usr/bin/find.done")));
    }
}

TEST(ChildProcess, ALeftChildIsReapedHoweverTheEventLoopRuns) {
    enum class Driver { Loop, ProcessEvents, EndedBeforeHandOver };
    for (const Driver driver : {Driver::Loop, Driver::ProcessEvents, Driver::EndedBeforeHandOver}) {
        const bool ended = driver == Driver::EndedBeforeHandOver;
        auto* process = new QProcess;
        process->start("/bin/sh", {"-c", ended ? "exit 0" : "sleep 0.2; echo done"});
        ASSERT_TRUE(process->waitForStarted());
        // Ended, and no event has told Qt so.
        QDeadlineTimer deadline(5000);
        // For the ended case, this waits until the shell has exited and become a zombie, so the
        // handover happens after an exit Qt has not yet seen.
        while (ended && Children::Zombies().isEmpty() && !deadline.hasExpired())
            QThread::msleep(2);
        QPointer<QProcess> watch(process);
        ChildProcess::LetRunToEnd(process);
        // Being reaped needs both the QProcess object deleted after the hand-off and no child
        // process left.
        const auto reaped = [&watch] { return watch.isNull() && Children::All().isEmpty(); };
        if (driver == Driver::Loop) {
            QEventLoop loop;
            QTimer look;
            QObject::connect(&look, &QTimer::timeout, [&] {
                if (reaped())
                    loop.quit();
            });
            look.start(5);
            // This timer ends the loop after the generous wait even if reaping never happens, so
            // the test fails instead of hanging.
            QTimer::singleShot(kGenerousWaitMilliseconds, &loop, &QEventLoop::quit);
            loop.exec();
        } else if (driver == Driver::ProcessEvents) {
            RunEventsUntil(reaped);
        }
        // The EndedBeforeHandOver case runs no events at all, so LetRunToEnd must already have
        // reaped the child by the time it returns.
        EXPECT_TRUE(reaped()) << int(driver);
    }
}

TEST(Authorization, ReadsUntilTheEndAndReportsTheExitStatus) {
    FixtureRoot fixture;
    fixture.addElevationHelper(FixtureRoot::Elevation::Grant);
    // The tool writes "out" to standard output and "err" to standard error and then exits with 3.
    fixture.addTool("/usr/bin/find", {"out\n", "err\n", 3, {}});
    Authorization auth;
    ASSERT_TRUE(auth.NewAuthorization());
    auth.SimpleAuthorize();
    auth.Execute("/usr/bin/find", {});
    QByteArray output;
    // Reading two bytes at a time still collects both outputs in full.
    while (!auth.EOFStream())
        output += auth.ReadStream(2);
    EXPECT_EQ(output, "out\nerr\n");
    EXPECT_EQ(auth.LastError(), 3);
    // Wait returns 0 and leaves LastError at the exit status of 3 that was seen when the stream
    // reached its end.
    EXPECT_EQ(auth.Wait(), 0);
    EXPECT_EQ(auth.LastError(), 3);
    EXPECT_TRUE(Children::All().isEmpty());
}

TEST(Authorization, AFileOfThisMachineRunsUnmappedAndABareNameNever) {
    FixtureRoot fixture;
    fixture.addElevationHelper(FixtureRoot::Elevation::Grant);
    // A file outside the system root, run from where it lies.
    QTemporaryDir outside;
    const QString script = outside.filePath("support.sh");
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The script echoes the route variable and its first argument, so the expected "root 1" shows
    // that the helper set the variable and passed the argument on.
    file.write("#!/bin/sh\necho \"$VANTOR_ROUTE $1\"\n");
    file.close();
    file.setPermissions(file.permissions() | QFile::ExeOwner);
    Authorization auth;
    ASSERT_TRUE(auth.NewAuthorization());
    auth.SimpleAuthorize();
    auth.ExecuteFile(script, {"1"});
    EXPECT_EQ(auth.LastError(), 0);
    EXPECT_EQ(auth.Wait(), 0);
    QByteArray output;
    while (!auth.EOFStream())
        output += auth.ReadStream(64);
    EXPECT_EQ(output, "root 1\n");

    // A name without a leading slash, a relative path and an empty name are each refused with the
    // execute-failure code and leave an empty stream.
    for (const QString& bare : {QString("sh"), QString("bin/sh"), QString()}) {
        auth.ExecuteFile(bare, {"-c", "exit 0"});
        EXPECT_EQ(auth.LastError(), Authorization::errAuthorizationToolExecuteFailure);
        EXPECT_TRUE(auth.EOFStream());
    }
    EXPECT_EQ(fixture.helperRuns().size(), 2); // the question, then the file
}
