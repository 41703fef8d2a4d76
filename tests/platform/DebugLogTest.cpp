#include "platform/DebugLog.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(DebugLog, AppendsLinesToTheNamedFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("debug.log");
    qputenv("VANTOR_DEBUG_LOG", path.toUtf8());
    System::DebugLog("first line");
    System::DebugLog(QString::fromUtf8("zweite Zeile \xc3\xa4"));
    qunsetenv("VANTOR_DEBUG_LOG");
    System::DebugLog("only on stderr");

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), QString::fromUtf8("first line\nzweite Zeile \xc3\xa4\n"));
}

TEST(DebugLog, UnwritableFileIsIgnored) {
    qputenv("VANTOR_DEBUG_LOG", "/nonexistent-folder/debug.log");
    System::DebugLog("goes to stderr only");
    qunsetenv("VANTOR_DEBUG_LOG");
    SUCCEED();
}
