#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

// A temporary folder of the system ($TMPDIR) and a work folder, both in a
// fresh folder of their own, and a debug log file; all restored afterwards.
class TempFixture {
public:
    TempFixture() : mOldTmp(qgetenv("TMPDIR")), mOldLog(qgetenv("VANTOR_DEBUG_LOG")) {
        QDir(mDir.path()).mkpath("tmp");
        QDir(mDir.path()).mkpath("work");
        qputenv("TMPDIR", tmp().toUtf8());
        qputenv("VANTOR_DEBUG_LOG", mDir.filePath("debug.log").toUtf8());
    }
    ~TempFixture() {
        qputenv("TMPDIR", mOldTmp);
        qputenv("VANTOR_DEBUG_LOG", mOldLog);
    }
    QString root() const { return mDir.path(); }
    QString tmp() const { return mDir.filePath("tmp"); }
    QString work(const QString& name) const { return mDir.filePath("work/" + name); }
    QStringList workEntries() const {
        return QDir(mDir.filePath("work")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // What the debug log holds; empty while nothing was written to it.
    QString debugLog() const {
        const QString log = mDir.filePath("debug.log");
        return QFile::exists(log) ? QString::fromUtf8(read(log)) : QString();
    }

    static QString write(const QString& path, const QByteArray& content, int mode = 0644) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        EXPECT_EQ(::chmod(QFile::encodeName(path), mode), 0);
        return path;
    }
    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

private:
    QTemporaryDir mDir;
    QByteArray mOldTmp;
    QByteArray mOldLog;
};
