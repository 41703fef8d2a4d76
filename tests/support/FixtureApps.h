#pragma once

#include "platform/cf/CFObjectMBS.h"
#include "support/EventWait.h"
#include "support/FixtureRoot.h"

#include <QColor>
#include <QProcess>
#include <QString>
#include <sys/types.h>

// Application bundles in a fixture root, and processes of them.
namespace FixtureApps {

// What a fixture application does when it is asked to quit (SIGTERM).
enum class OnQuit { End, Ignore };

// Makes <folder>/<name>.app under the fixture root: Contents/Info.plist with
// the identifier (none when empty), the version (none when it is no value)
// and CFBundleExecutable; Contents/MacOS/<name>, a script that appends its
// process number to the bundle's "launches" file and then waits to be asked
// to quit, ending or ignoring the request. Returns the bundle's real path.
QString addApplication(const FixtureRoot& fixture, const QString& folder, const QString& name,
                       const QString& identifier, const CFObjectMBS& version = CFObjectMBS(),
                       OnQuit onQuit = OnQuit::End);

// The bytes of an icon family file (".icns") holding the entries in order:
// each a four-letter type and its data, such as a PNG picture.
QByteArray iconFamily(const QList<std::pair<QByteArray, QByteArray>>& entries);
// A PNG picture of size by size pixels filled with one colour.
QByteArray pngOfColour(int size, const QColor& colour);
// Gives the bundle an icon: CFBundleIconFile = iconKey in its Info.plist and
// the bytes as Contents/Resources/<file>.
void setIcon(const QString& bundle, const QString& iconKey, const QString& file, const QByteArray& bytes);

// The file the bundle's script writes its process number to.
QString launchesFile(const QString& bundle);
// The process numbers the bundle's script has written so far.
QList<pid_t> launches(const QString& bundle);
// Waits (kGenerousWaitMilliseconds at most) until the bundle's script has
// written count numbers.
bool waitForLaunches(const QString& bundle, int count);

// A process of a fixture application, started from its Contents/MacOS folder
// (or any program, such as one given its script) as a session of its own.
// When the object goes, the session is killed, the script and whatever it
// started, and the process is reaped.
class Running {
public:
    // Starts the bundle's script and waits until it is ready for requests.
    explicit Running(const QString& bundle);
    // Starts the program with the arguments and waits until it has started.
    Running(const QString& program, const QStringList& arguments);
    ~Running();
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

    pid_t pid() const { return mPid; }
    bool started() const { return mPid > 0; }
    // Waits until the script has ended, at most the given time; false when it
    // still runs.
    bool waitForEnd(int milliseconds = kGenerousWaitMilliseconds);

private:
    bool start(const QString& program, const QStringList& arguments);

    QProcess mProcess;
    pid_t mPid = 0;
};

} // namespace FixtureApps
