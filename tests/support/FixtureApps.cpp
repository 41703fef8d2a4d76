/*
 * Builds fixture application bundles under a fixture root and runs their processes. addApplication
 * writes an Info.plist and a shell script that records its process number in the bundle's launches
 * file and then loops. launches and waitForLaunches read that file back. Running compares the
 * number of recorded launches before and after a start to know the new script is ready. Running
 * starts each program as its own session, so its destructor can kill the script and everything it
 * started with one signal.
 */
#include "support/FixtureApps.h"

#include "platform/cf/PropertyList.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QThread>
#include <csignal>
#include <unistd.h>

namespace FixtureApps {

QString launchesFile(const QString& bundle) {
    return bundle + "/launches";
}

QString addApplication(const FixtureRoot& fixture, const QString& folder, const QString& name,
                       const QString& identifier, const CFObjectMBS& version, OnQuit onQuit) {
    const QString bundle = fixture.path(folder + "/" + name + ".app");
    QDir().mkpath(bundle + "/Contents/MacOS");
    CFObjectMBS info = NewCFMutableDictionaryMBS();
    // Leaving out an empty identifier, or a version that is no value, lets tests cover bundles
    // that lack either key.
    if (!identifier.isEmpty())
        info.SetValue("CFBundleIdentifier", NewCFStringMBS(identifier));
    info.SetValue("CFBundleExecutable", NewCFStringMBS(name));
    if (!version.IsNone())
        info.SetValue("CFBundleVersion", version);
    QFile plist(bundle + "/Contents/Info.plist");
    if (plist.open(QIODevice::WriteOnly))
        plist.write(PropertyList::Write(info, PropertyList::Format::XML));

    // A script that ignores the request says so before it writes its number,
    // so a test that has seen the number knows how the script answers. It
    // starts nothing that outlives it for more than a tenth of a second.
    const QByteArray trap = onQuit == OnQuit::Ignore ? "trap '' TERM\n" : "";
    QFile script(bundle + "/Contents/MacOS/" + name);
    if (script.open(QIODevice::WriteOnly)) {
        // $$ is the script's own process number, one line per launch. The 0.1 s sleeps bound how
        // long a sleep child outlives the script.
        script.write("#!/bin/sh\n" + trap + "echo $$ >> \"" + launchesFile(bundle).toUtf8() +
                     "\"\n"
                     "while :; do sleep 0.1; done\n");
        script.setPermissions(script.permissions() | QFile::ExeOwner);
    }
    return bundle;
}

QByteArray iconFamily(const QList<std::pair<QByteArray, QByteArray>>& entries) {
    // Four bytes, most significant first: 300 becomes 00 00 01 2C.
    const auto bigEndian = [](quint32 value) {
        const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
        return QByteArray(bytes, 4);
    };
    QByteArray body;
    for (const auto& [type, data] : entries)
        body += type + bigEndian(quint32(data.size() + 8)) + data;
    return "icns" + bigEndian(quint32(body.size() + 8)) + body;
}

QByteArray pngOfColour(int size, const QColor& colour) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(colour);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

void setIcon(const QString& bundle, const QString& iconKey, const QString& file, const QByteArray& bytes) {
    QFile plist(bundle + "/Contents/Info.plist");
    // A missing, unreadable or non-dictionary plist is replaced by an empty dictionary, so the
    // icon key is written either way.
    CFObjectMBS info = plist.open(QIODevice::ReadOnly) ? PropertyList::Read(plist.readAll()) : CFObjectMBS();
    plist.close();
    if (!info.IsDictionary())
        info = NewCFMutableDictionaryMBS();
    info.SetValue("CFBundleIconFile", NewCFStringMBS(iconKey));
    if (plist.open(QIODevice::WriteOnly | QIODevice::Truncate))
        plist.write(PropertyList::Write(info, PropertyList::Format::XML));
    QDir().mkpath(bundle + "/Contents/Resources");
    QFile icon(bundle + "/Contents/Resources/" + file);
    if (icon.open(QIODevice::WriteOnly))
        icon.write(bytes);
}

QList<pid_t> launches(const QString& bundle) {
    QFile file(launchesFile(bundle));
    QList<pid_t> pids;
    // Empty lines, such as the one after the final newline, are skipped.
    if (file.open(QIODevice::ReadOnly))
        for (const QByteArray& line : file.readAll().split('\n'))
            if (!line.isEmpty())
                pids.append(line.toInt());
    return pids;
}

bool waitForLaunches(const QString& bundle, int count) {
    QElapsedTimer waited;
    waited.start();
    while (launches(bundle).size() < count) {
        if (waited.hasExpired(kGenerousWaitMilliseconds))
            return false;
        QThread::msleep(5);
    }
    return true;
}

Running::Running(const QString& bundle) {
    // Counting first lets the wait see this launch even when earlier ones are already in the file.
    const int before = int(launches(bundle).size());
    const QString name = QFileInfo(bundle).completeBaseName();
    // A script that started but never recorded its number gets pid 0, so started() is false; the
    // destructor still kills it through the QProcess.
    if (start(bundle + "/Contents/MacOS/" + name, {}) && !waitForLaunches(bundle, before + 1))
        mPid = 0;
}

Running::Running(const QString& program, const QStringList& arguments) {
    start(program, arguments);
}

bool Running::start(const QString& program, const QStringList& arguments) {
    // setsid makes the child lead a new session and process group whose number is its own process
    // number, which the destructor's group kill relies on.
    mProcess.setChildProcessModifier([] { ::setsid(); });
    mProcess.start(program, arguments);
    if (mProcess.waitForStarted())
        mPid = pid_t(mProcess.processId());
    return started();
}

Running::~Running() {
    const qint64 pid = mProcess.processId();
    if (pid > 0)
        ::kill(-pid_t(pid), SIGKILL);
    mProcess.waitForFinished(kGenerousWaitMilliseconds);
}

bool Running::waitForEnd(int milliseconds) {
    // A process that has already ended counts as ended, without calling waitForFinished.
    return mProcess.state() == QProcess::NotRunning || mProcess.waitForFinished(milliseconds);
}

} // namespace FixtureApps
