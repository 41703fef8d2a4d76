/*
 * Tests that System::DebugLog adds each line, followed by a newline, to the file named by an
 * environment variable, and copies it to standard error only after SetDebugLogOnTerminal(true).
 */
#include "platform/DebugLog.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(DebugLog, AppendsLinesToTheNamedFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("debug.log");
    qputenv("VANTOR_DEBUG_LOG", path.toUtf8());
    System::DebugLog("first line");
    // Non-ASCII text is expected in the file as UTF-8 bytes.
    System::DebugLog(QString::fromUtf8("zweite Zeile \xc3\xa4"));
    qunsetenv("VANTOR_DEBUG_LOG");
    // With the variable unset, the line goes to no file.
    System::DebugLog("not in the file");

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), QString::fromUtf8("first line\nzweite Zeile \xc3\xa4\n"));
}

// The terminal shows the lines only in debugging mode.
TEST(DebugLog, StandardErrorHasTheLinesOnlyInDebuggingMode) {
    qunsetenv("VANTOR_DEBUG_LOG");
    for (bool debugging : {false, true}) {
        System::SetDebugLogOnTerminal(debugging);
        testing::internal::CaptureStderr();
        System::DebugLog("a line");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), debugging ? "a line\n" : "") << debugging;
    }
    // Turning the terminal copy off again keeps later tests free of extra output on standard
    // error.
    System::SetDebugLogOnTerminal(false);
}

TEST(DebugLog, UnwritableFileIsIgnored) {
    qputenv("VANTOR_DEBUG_LOG", "/nonexistent-folder/debug.log");
    System::DebugLog("goes nowhere");
    qunsetenv("VANTOR_DEBUG_LOG");
    // The test passes as long as DebugLog returns when the log file's folder does not exist.
    SUCCEED();
}
