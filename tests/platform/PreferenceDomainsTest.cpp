/*
 * Exercises CFPreferencesMBS and PreferenceDomains inside a FixtureRoot tree. The tests cover how
 * application, user and host selectors map to plist files, how a file changed on disk is read
 * again, and how pending changes merge at Synchronize. They also check that a file's format,
 * permissions and links are kept, that unreadable files are set aside, that files that are not
 * regular are refused, and that leftover temporary files are removed. SetValue changes are visible
 * to CopyValue at once but reach the file only when Synchronize runs or the program ends. The exit
 * tests rerun this same test binary as a child process, filtered to one disabled test, and then
 * read the file the child left behind.
 */
#include "platform/cf/PreferenceDomains.h"
#include "platform/cf/CFPreferencesMBS.h"
#include "platform/cf/PropertyList.h"
#include "support/FixtureRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Shorthands for the selectors used by most cases.
const QString kUser = kCFPreferencesCurrentUser;
const QString kAnyHost = kCFPreferencesAnyHost;

// Converts as Latin-1; every key passed here is plain ASCII.
CFObjectMBS Key(const char* key) {
    return NewCFStringMBS(QString::fromLatin1(key));
}

// Builds a dictionary of one key and serialises it, in XML unless another format is asked for.
QByteArray PlistWith(const char* key, const CFObjectMBS& value,
                     PropertyList::Format format = PropertyList::Format::XML) {
    CFObjectMBS root = NewCFMutableDictionaryMBS();
    root.SetValue(key, value);
    return PropertyList::Write(root, format);
}

// Yields an empty CFObjectMBS when the file cannot be opened. When format is given, it receives
// the format the file was found in.
CFObjectMBS FileContents(const QString& path, PropertyList::Format* format = nullptr) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? PropertyList::Read(file.readAll(), format) : CFObjectMBS();
}

// Collects the debug-log lines written while it lives.
class DebugLogFile {
public:
    // Points the debug log, through VANTOR_DEBUG_LOG, at a file inside the fixture. The destructor
    // unsets the variable so that later tests log nowhere.
    explicit DebugLogFile(const FixtureRoot& fixture) : mPath(fixture.root() + "/debug.log") {
        qputenv("VANTOR_DEBUG_LOG", mPath.toUtf8());
    }
    ~DebugLogFile() { qunsetenv("VANTOR_DEBUG_LOG"); }
    QStringList lines() const {
        QFile file(mPath);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // SkipEmptyParts drops the empty piece after the final newline, so each logged line
        // becomes exactly one entry.
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private:
    QString mPath;
};

} // namespace

// Worked mapping: current user with any host gives ~/Library/Preferences/<app>.plist, and the
// current host adds ByHost/<app>.<host>.plist. Any user uses the fixture's /Library/Preferences.
// NSGlobalDomain in any case, an empty name, or any application all go to
// .GlobalPreferences.plist.
TEST(PreferenceDomains, SelectorsNameTheFilesOfTheFourScopes) {
    FixtureRoot fixture;
    // A non-empty host identifier is needed for the ByHost file names to be predictable.
    const QString host = CFPreferencesMBS::HostIdentifier();
    ASSERT_FALSE(host.isEmpty());
    struct Case {
        QString application, user, host, file;
    } cases[] = {
        {"com.apple.finder", kUser, kAnyHost, fixture.home() + "/Library/Preferences/com.apple.finder.plist"},
        {"com.apple.finder", kUser, kCFPreferencesCurrentHost,
         fixture.home() + "/Library/Preferences/ByHost/com.apple.finder." + host + ".plist"},
        {"com.apple.dock", kCFPreferencesAnyUser, kAnyHost,
         fixture.path("/Library/Preferences/com.apple.dock.plist")},
        {kCFPreferencesCurrentApplication, kCFPreferencesAnyUser, kCFPreferencesCurrentHost,
         fixture.path("/Library/Preferences/ByHost/com.tarvelsw.VantorReri." + host + ".plist")},
        {"NSGlobalDomain", kUser, kAnyHost, fixture.home() + "/Library/Preferences/.GlobalPreferences.plist"},
        {"nsglobaldomain", kUser, kAnyHost, fixture.home() + "/Library/Preferences/.GlobalPreferences.plist"},
        {"", kUser, kAnyHost, fixture.home() + "/Library/Preferences/.GlobalPreferences.plist"},
        {kCFPreferencesAnyApplication, kUser, kAnyHost,
         fixture.home() + "/Library/Preferences/.GlobalPreferences.plist"},
    };
    // Each case writes its own key and value n. Several cases share the global file, and a write
    // that landed in the wrong place would still be caught by its number.
    int n = 0;
    for (const Case& c : cases) {
        // A fresh object per case, so values cannot carry over from one case to the next.
        CFPreferencesMBS prefs;
        const QByteArray key = "Key" + QByteArray::number(++n);
        prefs.SetValue(NewCFStringMBS(key), NewCFNumberMBSInteger(n), c.application, c.user, c.host);
        ASSERT_TRUE(prefs.Synchronize(c.application, c.user, c.host)) << c.file.toStdString();
        // Reads the file directly, showing that Synchronize put the value on disk.
        EXPECT_EQ(FileContents(c.file).Value(key).integerValue(), n) << c.file.toStdString();
        // Another object sees the same value.
        EXPECT_EQ(
            CFPreferencesMBS().CopyValue(NewCFStringMBS(key), c.application, c.user, c.host).integerValue(),
            n);
    }
}

// Names with a slash or a dot component are refused: Synchronize fails, and CopyValue finds
// nothing even just after SetValue. A user or host other than the current one or "any" is refused
// in the same way.
TEST(PreferenceDomains, UnknownSelectorsAndEscapingNamesReachNoFile) {
    FixtureRoot fixture;
    CFPreferencesMBS prefs;
    const QString applications[] = {"../escape", "a/b", "..", "."};
    for (const QString& application : applications) {
        prefs.SetValue(Key("k"), NewCFBooleanMBS(true), application, kUser, kAnyHost);
        EXPECT_FALSE(prefs.Synchronize(application, kUser, kAnyHost));
        EXPECT_TRUE(prefs.CopyValue(Key("k"), application, kUser, kAnyHost).IsNone());
    }
    prefs.SetValue(Key("k"), NewCFBooleanMBS(true), "com.x", "someone", kAnyHost);
    EXPECT_FALSE(prefs.Synchronize("com.x", "someone", kAnyHost));
    EXPECT_FALSE(prefs.Synchronize("com.x", kUser, "otherhost"));
    // Confirms that nothing was written outside the preferences folder.
    EXPECT_FALSE(QFileInfo::exists(fixture.home() + "/Library/escape.plist"));
}

// An existing file whose name differs only in case is the domain, and its spelling is kept.
// Reading, setting and synchronising here each use a different case. When no file exists, the new
// file takes the spelling first passed to SetValue, not the one passed to Synchronize.
TEST(PreferenceDomains, AnExistingFileOfAnotherCaseIsTheDomain) {
    FixtureRoot fixture;
    const QString existing = fixture.writeFile("/Users/tester/Library/Preferences/com.apple.Safari.plist",
                                               PlistWith("HomePage", NewCFStringMBS("http://example.com/")));
    CFPreferencesMBS prefs;
    EXPECT_EQ(prefs.CopyValue(Key("HomePage"), "com.apple.safari", kUser, kAnyHost).str(),
              "http://example.com/");
    prefs.SetValue(Key("IncludeDebugMenu"), NewCFBooleanMBS(true), "com.apple.SAFARI", kUser, kAnyHost);
    ASSERT_TRUE(prefs.Synchronize("com.apple.safari", kUser, kAnyHost));
    EXPECT_EQ(QDir(fixture.home() + "/Library/Preferences").entryList(QDir::Files),
              QStringList{"com.apple.Safari.plist"});
    EXPECT_TRUE(FileContents(existing).Value("IncludeDebugMenu").BooleanValue());

    prefs.SetValue(Key("k"), NewCFBooleanMBS(true), "com.NewDomain", kUser, kAnyHost);
    ASSERT_TRUE(prefs.Synchronize("com.newdomain", kUser, kAnyHost));
    EXPECT_TRUE(QFileInfo::exists(fixture.home() + "/Library/Preferences/com.NewDomain.plist"));
}

// A none value marks a key for removal. CopyValue reflects both pending changes at once, while the
// file stays unchanged until Synchronize.
TEST(PreferenceDomains, ChangesWaitForSynchronizeAndMergeWithTheFileOnDisk) {
    FixtureRoot fixture;
    const QString path = fixture.writeFile("/Users/tester/Library/Preferences/com.apple.dock.plist",
                                           PlistWith("tilesize", NewCFNumberMBSInteger(48)));
    CFPreferencesMBS prefs;
    EXPECT_EQ(prefs.CopyValue(Key("tilesize"), "com.apple.dock", kUser, kAnyHost).integerValue(), 48);
    prefs.SetValue(Key("autohide"), NewCFBooleanMBS(true), "com.apple.dock", kUser, kAnyHost);
    prefs.SetValue(Key("tilesize"), CFObjectMBS(), "com.apple.dock", kUser, kAnyHost);
    EXPECT_TRUE(prefs.CopyValue(Key("autohide"), "com.apple.dock", kUser, kAnyHost).BooleanValue());
    EXPECT_TRUE(prefs.CopyValue(Key("tilesize"), "com.apple.dock", kUser, kAnyHost).IsNone());
    EXPECT_FALSE(FileContents(path).HasKey("autohide"));

    // Another process changes the file meanwhile: its change is kept.
    CFObjectMBS external = NewCFMutableDictionaryMBS();
    // The external write both changes a key that is pending removal and adds a key of its own.
    external.SetValue("tilesize", NewCFNumberMBSInteger(64));
    external.SetValue("orientation", NewCFStringMBS("left"));
    fixture.writeFile("/Users/tester/Library/Preferences/com.apple.dock.plist",
                      PropertyList::Write(external, PropertyList::Format::XML));

    // The merge keeps the external key, applies the pending one, and lets the pending removal of
    // tilesize win over the external value of 64.
    ASSERT_TRUE(prefs.Synchronize("com.apple.dock", kUser, kAnyHost));
    const CFObjectMBS written = FileContents(path);
    EXPECT_EQ(written.Value("orientation").str(), "left");
    EXPECT_TRUE(written.Value("autohide").BooleanValue());
    EXPECT_FALSE(written.HasKey("tilesize"));
}

TEST(PreferenceDomains, AFileChangedByAnotherProcessIsReadAgain) {
    FixtureRoot fixture;
    const QString file = "/Users/tester/Library/Preferences/com.apple.finder.plist";
    const QString path = fixture.writeFile(file, PlistWith("AppleShowAllFiles", NewCFStringMBS("aaaa")));
    CFPreferencesMBS prefs;
    EXPECT_EQ(prefs.CopyValue(Key("AppleShowAllFiles"), "com.apple.finder", kUser, kAnyHost).str(), "aaaa");

    // Rewritten in place with the same size, at once: only the time can tell.
    fixture.writeFile(file, PlistWith("AppleShowAllFiles", NewCFStringMBS("bbbb")));
    // CopyValue checks the file again instead of serving the cached value forever.
    EXPECT_EQ(prefs.CopyValue(Key("AppleShowAllFiles"), "com.apple.finder", kUser, kAnyHost).str(), "bbbb");

    // Replaced by another file with an old time stamp.
    const QString other =
        fixture.writeFile("/other.plist", PlistWith("AppleShowAllFiles", NewCFStringMBS("cc")));
    // A time stamp of 1000000000 seconds since the epoch is far older than the cached file's. A
    // replacement whose time goes backwards must still be noticed.
    const struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(other).constData(), old, 0), 0);
    ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);
    EXPECT_EQ(prefs.CopyValue(Key("AppleShowAllFiles"), "com.apple.finder", kUser, kAnyHost).str(), "cc");

    // Once the file is gone, the cached value is dropped as well.
    QFile::remove(path);
    EXPECT_TRUE(prefs.CopyValue(Key("AppleShowAllFiles"), "com.apple.finder", kUser, kAnyHost).IsNone());
}

// A binary file stays binary and keeps mode 0640. A symlink stays a link, and its target receives
// the change. A new file is written as XML.
TEST(PreferenceDomains, WritingKeepsFormatPermissionsAndLinks) {
    FixtureRoot fixture;
    const QString binary =
        fixture.writeFile("/Users/tester/Library/Preferences/com.apple.mail.plist",
                          PlistWith("a", NewCFNumberMBSInteger(1), PropertyList::Format::Binary));
    ASSERT_EQ(::chmod(QFile::encodeName(binary).constData(), 0640), 0);
    const QString target =
        fixture.writeFile("/dotfiles/com.apple.terminal.plist", PlistWith("a", NewCFNumberMBSInteger(1)));
    const QString link = fixture.home() + "/Library/Preferences/com.apple.terminal.plist";
    ASSERT_TRUE(QFile::link(target, link));

    CFPreferencesMBS prefs;
    // One domain of each kind is written in the same object.
    for (const char* domain : {"com.apple.mail", "com.apple.terminal", "com.apple.new"}) {
        prefs.SetValue(Key("b"), NewCFNumberMBSInteger(2), domain, kUser, kAnyHost);
        ASSERT_TRUE(prefs.Synchronize(domain, kUser, kAnyHost)) << domain;
    }
    PropertyList::Format format = PropertyList::Format::XML;
    EXPECT_EQ(FileContents(binary, &format).Value("b").integerValue(), 2);
    EXPECT_EQ(format, PropertyList::Format::Binary);
    struct stat info = {};
    ASSERT_EQ(::stat(QFile::encodeName(binary).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);

    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(FileContents(target).Value("b").integerValue(), 2);

    // Only the format of the new file matters here.
    FileContents(fixture.home() + "/Library/Preferences/com.apple.new.plist", &format);
    EXPECT_EQ(format, PropertyList::Format::XML);
    // No temporary file is left behind.
    EXPECT_EQ(QDir(fixture.home() + "/Library/Preferences").entryList(QDir::Files | QDir::Hidden).size(), 3);
}

// Values that need care in the file: a 64-bit integer below the 32-bit range, a repeating
// fraction, a date with a fractional second, and Latin-1 text that is not UTF-8. Each must read
// back equal in both domains.
TEST(PreferenceDomains, ValuesRoundTripThroughTheFile) {
    FixtureRoot fixture;
    CFObjectMBS values = NewCFMutableDictionaryMBS();
    values.SetValue("big", CFObjectMBS::FromInteger64(-5000000000LL));
    values.SetValue("real", NewCFNumberMBSDouble(1.0 / 3.0));
    values.SetValue("date", CFObjectMBS::FromAbsoluteTime(358004709.123456));
    values.SetValue("latin", CFObjectMBS::FromStringBytes("caf\xe9"));
    for (const char* domain : {"com.example.xml", "com.example.binary"}) {
        // A binary domain that gets text that is not UTF-8 is written as XML, losing nothing.
        if (QByteArray(domain).endsWith("binary"))
            fixture.writeFile(QString("/Users/tester/Library/Preferences/%1.plist").arg(domain),
                              PlistWith("x", NewCFBooleanMBS(true), PropertyList::Format::Binary));
        CFPreferencesMBS prefs;
        // Copies every entry of the dictionary into the domain by index.
        for (int i = 0; i < values.Count(); ++i)
            prefs.SetValue(values.Key(i), values.Value(i), domain, kUser, kAnyHost);
        ASSERT_TRUE(prefs.Synchronize(domain, kUser, kAnyHost));
        const CFObjectMBS file =
            FileContents(fixture.home() + QString("/Library/Preferences/%1.plist").arg(domain));
        for (int i = 0; i < values.Count(); ++i)
            EXPECT_TRUE(file.Value(values.KeyBytes(i)) == values.Value(i))
                << domain << values.KeyBytes(i).data();
    }
}

// The inputs are text that is no property list, a truncated binary file, truncated XML, a root
// that is an array rather than a dictionary, and raw bytes. Each reads as empty and is left
// untouched while nothing is pending. The first write moves it to .unreadable, logs one line, and
// raises the notice once; a later write raises nothing more.
TEST(PreferenceDomains, MalformedFilesReadEmptyAndAreKeptBeforeBeingReplaced) {
    const QByteArray valid = PlistWith("k", NewCFStringMBS("value"), PropertyList::Format::Binary);
    const QByteArray cases[] = {
        "this is not a property list",
        valid.left(valid.size() - 12),
        "<?xml version=\"1.0\"?>\n<plist version=\"1.0\">\n<dict>\n<key>k</key>\n<str",
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><string>x</string></array></plist>",
        QByteArray("\x00\x01\x02", 3),
    };
    // Whoever listens is told once, and finds the file kept as it was.
    QStringList told;
    // The notice is process-wide and is cleared at the end of the test. It reads the kept file at
    // the moment it is told, or records "gone" if that file is missing.
    PreferenceDomains::SetKeptAsideNotice([&told](const QString& file, const QString& keptAs) {
        QFile kept(keptAs);
        told << file << keptAs << (kept.open(QIODevice::ReadOnly) ? kept.readAll() : "gone");
    });
    for (const QByteArray& bytes : cases) {
        // Each case starts with an empty record and its own fixture.
        told.clear();
        FixtureRoot fixture;
        DebugLogFile log(fixture);
        const QString path =
            fixture.writeFile("/Users/tester/Library/Preferences/com.apple.broken.plist", bytes);
        CFPreferencesMBS prefs;
        EXPECT_TRUE(prefs.CopyValue(Key("k"), "com.apple.broken", kUser, kAnyHost).IsNone());
        // Nothing is pending, so Synchronize succeeds without touching the unreadable file.
        EXPECT_TRUE(prefs.Synchronize("com.apple.broken", kUser, kAnyHost)); // nothing to write
        EXPECT_EQ(fixture.readFile("/Users/tester/Library/Preferences/com.apple.broken.plist"), bytes);
        EXPECT_TRUE(told.isEmpty());

        prefs.SetValue(Key("new"), NewCFBooleanMBS(true), "com.apple.broken", kUser, kAnyHost);
        ASSERT_TRUE(prefs.Synchronize("com.apple.broken", kUser, kAnyHost));
        EXPECT_EQ(fixture.readFile("/Users/tester/Library/Preferences/com.apple.broken.plist.unreadable"),
                  bytes);
        EXPECT_TRUE(FileContents(path).Value("new").BooleanValue());
        EXPECT_EQ(log.lines(),
                  QStringList{"Kept the unreadable preference file " + path + " as " + path + ".unreadable"});
        // The notice received the original path and the kept path, and the kept file held the
        // original bytes.
        EXPECT_EQ(told, (QStringList{path, path + ".unreadable", QString::fromUtf8(bytes)}));
        prefs.SetValue(Key("later"), NewCFBooleanMBS(true), "com.apple.broken", kUser, kAnyHost);
        ASSERT_TRUE(prefs.Synchronize("com.apple.broken", kUser, kAnyHost));
        // Still three entries: the second write raised no second notice.
        EXPECT_EQ(told.size(), 3);
    }
    PreferenceDomains::SetKeptAsideNotice({});
}

// The notice comes only after the replacement is on disk, so the listener sees the new key in the
// file. A Synchronize made from inside the notice must also succeed and end up beside the first
// change.
TEST(PreferenceDomains, AKeptAsideFileIsToldOfOnceItsReplacementIsWritten) {
    FixtureRoot fixture;
    const QByteArray damaged = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>k</key><tr";
    const QString path =
        fixture.writeFile("/Users/tester/Library/Preferences/com.apple.broken.plist", damaged);
    // What the user would see, and a change made while the notice is shown (a
    // timer running in its window's event loop).
    struct Seen {
        QByteArray kept;
        bool written = false;
    };
    QList<Seen> seen;
    // Inside the notice, a second object writes the same domain again.
    PreferenceDomains::SetKeptAsideNotice([&](const QString& file, const QString& keptAs) {
        QFile kept(keptAs);
        seen.append({kept.open(QIODevice::ReadOnly) ? kept.readAll() : "gone",
                     FileContents(file).Value("new").BooleanValue()});
        CFPreferencesMBS prefs;
        prefs.SetValue(Key("meanwhile"), NewCFBooleanMBS(true), "com.apple.broken", kUser, kAnyHost);
        EXPECT_TRUE(prefs.Synchronize("com.apple.broken", kUser, kAnyHost));
    });
    CFPreferencesMBS prefs;
    prefs.SetValue(Key("new"), NewCFBooleanMBS(true), "com.apple.broken", kUser, kAnyHost);
    EXPECT_TRUE(prefs.Synchronize("com.apple.broken", kUser, kAnyHost));
    PreferenceDomains::SetKeptAsideNotice({});

    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].kept, damaged);
    EXPECT_TRUE(seen[0].written);
    const CFObjectMBS contents = FileContents(path);
    EXPECT_TRUE(contents.Value("new").BooleanValue());
    EXPECT_TRUE(contents.Value("meanwhile").BooleanValue());
}

// Limits the file size to 1000 bytes so that writing the 100000-character value fails partway
// through. The old file must survive, no temporary file may remain, and the change must stay
// pending for a later try.
TEST(PreferenceDomains, AFailedWriteLeavesTheOldFileAndKeepsTheChanges) {
    FixtureRoot fixture;
    const QString file = "/Users/tester/Library/Preferences/com.apple.finder.plist";
    const QByteArray old = PlistWith("a", NewCFStringMBS("old"));
    fixture.writeFile(file, old);
    CFPreferencesMBS prefs;
    prefs.SetValue(Key("big"), NewCFStringMBS(QString(100000, 'x')), "com.apple.finder", kUser, kAnyHost);

    // Files may not grow beyond 1000 bytes: the write fails half way.
    struct rlimit saved = {};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
    // process. The previous handler is returned so it can be put back.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = saved;
    limited.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    // The limit and the handler are restored straight after this call, before any assertion could
    // leave the test early with them still in place.
    const bool synchronized = prefs.Synchronize("com.apple.finder", kUser, kAnyHost);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(synchronized);
    EXPECT_EQ(fixture.readFile(file), old);
    EXPECT_EQ(QDir(fixture.home() + "/Library/Preferences").entryList(QDir::Files | QDir::Hidden).size(), 1);
    EXPECT_EQ(prefs.CopyValue(Key("big"), "com.apple.finder", kUser, kAnyHost).str().size(), 100000);
    // With the limit lifted, the pending change is written and the old key survives beside it.
    EXPECT_TRUE(prefs.Synchronize("com.apple.finder", kUser, kAnyHost));
    EXPECT_EQ(FileContents(fixture.path(file)).Value("a").str(), "old");
}

// A regular file sits where the folder should be, so nothing can be written there. The change
// stays pending in memory.
TEST(PreferenceDomains, AFolderThatCannotBeWrittenFailsTheSynchronize) {
    FixtureRoot fixture;
    QDir(fixture.home() + "/Library/Preferences").removeRecursively();
    fixture.writeFile("/Users/tester/Library/Preferences", "a file where the folder should be");
    CFPreferencesMBS prefs;
    prefs.SetValue(Key("k"), NewCFBooleanMBS(true), "com.apple.finder", kUser, kAnyHost);
    EXPECT_FALSE(prefs.Synchronize("com.apple.finder", kUser, kAnyHost));
    EXPECT_TRUE(prefs.CopyValue(Key("k"), "com.apple.finder", kUser, kAnyHost).BooleanValue());
}

// The child calls std::exit with a change still pending, and the parent then finds that change in
// the file.
TEST(PreferenceDomainsDeathTest, PendingChangesAreWrittenWhenTheProgramEnds) {
    FixtureRoot fixture;
    // The "fast" style forks the death-test child directly, without running the binary again.
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            CFPreferencesMBS prefs;
            prefs.SetValue(Key("written"), NewCFStringMBS("at exit"), "com.apple.finder", kUser, kAnyHost);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(
        FileContents(fixture.home() + "/Library/Preferences/com.apple.finder.plist").Value("written").str(),
        "at exit");
}

// Runs only as the child of the test below, in a program of its own: one key
// synchronised, another left pending, and the program ends by returning from
// main, with every static object of the run going in its own order.
TEST(PreferenceDomainsAtExit, DISABLED_Child) {
    // Runs in the child only: one key is synchronised, and a second is still pending when the
    // program ends.
    CFPreferencesMBS prefs;
    prefs.SetValue(Key("a"), NewCFStringMBS("synchronised"), "com.apple.finder", kUser, kAnyHost);
    ASSERT_TRUE(prefs.Synchronize("com.apple.finder", kUser, kAnyHost));
    prefs.SetValue(Key("b"), NewCFStringMBS("pending"), "com.apple.finder", kUser, kAnyHost);
}

TEST(PreferenceDomainsAtExit, AChangePendingWhenTheProgramEndsIsWrittenBesideTheOthers) {
    FixtureRoot fixture;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // /proc/self/exe is this same test binary. The filter plus the flag for disabled tests runs
    // only the child test.
    child.start("/proc/self/exe",
                {"--gtest_also_run_disabled_tests", "--gtest_filter=PreferenceDomainsAtExit.DISABLED_Child"});
    ASSERT_TRUE(child.waitForFinished(60000));
    ASSERT_EQ(child.exitStatus(), QProcess::NormalExit);
    // The child's standard output is shown when it fails, and its error output goes straight
    // through.
    ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
    const QByteArray bytes = fixture.readFile("/Users/tester/Library/Preferences/com.apple.finder.plist");
    EXPECT_FALSE(bytes.contains('\b'));
    const CFObjectMBS contents = PropertyList::Read(bytes);
    EXPECT_EQ(contents.Value("a").str(), "synchronised");
    EXPECT_EQ(contents.Value("b").str(), "pending");
}

namespace {

// A domain of many keys ("key0" = 0, ...), with one more key when given.
QByteArray ManyKeys(PropertyList::Format format, const char* extra = nullptr) {
    // Builds keys key0 to key199, holding 0 to 199; the extra key makes 201 keys.
    CFObjectMBS root = NewCFMutableDictionaryMBS();
    for (int i = 0; i < 200; ++i)
        root.SetValue("key" + QByteArray::number(i), NewCFNumberMBSInteger(i));
    if (extra)
        root.SetValue(extra, NewCFBooleanMBS(true));
    return PropertyList::Write(root, format);
}

bool WriteWhole(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Succeeds only if the file was truncated and every byte was written.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

// Runs only as the child of the test below: a domain read through the
// preferences, a key left pending, and the program ends by returning from
// main. The file was written just before it was read, or another program
// changes it after it was read: either way the end of the run reads it again.
TEST(PreferenceDomainsAtExit, DISABLED_ReadAgainChild) {
    // The parent passes the file, the format and the kind of change through the environment.
    const QString path = qEnvironmentVariable("VANTOR_TEST_DOMAIN_FILE");
    const auto format = qEnvironmentVariable("VANTOR_TEST_DOMAIN_FORMAT") == "binary"
                            ? PropertyList::Format::Binary
                            : PropertyList::Format::XML;
    const bool writtenJustBefore = qEnvironmentVariable("VANTOR_TEST_DOMAIN_CHANGE") == "written just before";
    // The || makes this write happen only in the "written just before" case; otherwise the
    // assertion holds at once.
    ASSERT_TRUE(!writtenJustBefore || WriteWhole(path, ManyKeys(format)));
    CFPreferencesMBS prefs;
    ASSERT_EQ(prefs.CopyValue(Key("key7"), "com.apple.finder", kUser, kAnyHost).integerValue(), 7);
    prefs.SetValue(Key("pending"), NewCFStringMBS("at exit"), "com.apple.finder", kUser, kAnyHost);
    // In the other case, the "external" key is written only after the domain was read, as another
    // program would.
    ASSERT_TRUE(writtenJustBefore || WriteWhole(path, ManyKeys(format, "external")));
}

TEST(PreferenceDomainsAtExit, AChangePendingWhenTheProgramEndsIsWrittenWhenTheFileMustBeReadAgain) {
    struct Case {
        PropertyList::Format format;
        const char* formatName;
        const char* change;
    } cases[] = {
        {PropertyList::Format::XML, "xml", "written just before"},
        {PropertyList::Format::XML, "xml", "changed by another program"},
        {PropertyList::Format::Binary, "binary", "written just before"},
        {PropertyList::Format::Binary, "binary", "changed by another program"},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(c.formatName) + ", " + c.change;
        FixtureRoot fixture;
        const QString folder = fixture.home() + "/Library/Preferences";
        const QString path = folder + "/com.apple.finder.plist";
        // Whether an outside change follows the child's read.
        const bool changed = QByteArray(c.change) == "changed by another program";
        if (changed) {
            // Written long ago: only the other program's change makes it be read again.
            fixture.writeFile("/Users/tester/Library/Preferences/com.apple.finder.plist", ManyKeys(c.format));
            // An old time stamp makes only the child's later write mark the file as changed.
            const struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
            ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), old, 0), 0);
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VANTOR_TEST_DOMAIN_FILE", path);
        environment.insert("VANTOR_TEST_DOMAIN_FORMAT", c.formatName);
        environment.insert("VANTOR_TEST_DOMAIN_CHANGE", c.change);
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start("/proc/self/exe", {"--gtest_also_run_disabled_tests",
                                       "--gtest_filter=PreferenceDomainsAtExit.DISABLED_ReadAgainChild"});
        ASSERT_TRUE(child.waitForFinished(60000)) << name;
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << name;
        EXPECT_EQ(child.exitCode(), 0) << name << child.readAllStandardOutput().toStdString();

        PropertyList::Format written = PropertyList::Format::XML;
        const CFObjectMBS contents = FileContents(path, &written);
        EXPECT_EQ(written, c.format) << name;
        // Worked count: 200 keys plus "pending" make 201, and the outside change adds "external"
        // for 202.
        EXPECT_EQ(contents.Count(), changed ? 202 : 201) << name;
        EXPECT_EQ(contents.Value("key199").integerValue(), 199) << name;
        EXPECT_EQ(contents.Value("pending").str(), "at exit") << name;
        EXPECT_EQ(contents.Value("external").BooleanValue(), changed) << name;
        // The user's file was readable: nothing is kept aside.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"com.apple.finder.plist"})
            << name;
    }
}

// The file holds a string with an embedded NUL, a date in year 4001 and a date in 1904 with a
// fraction of a second. After another key is written, all three must read back equal, in the same
// format.
TEST(PreferenceDomains, ValuesOldToolsLostAreRewrittenWhole) {
    FixtureRoot fixture;
    DebugLogFile log(fixture);
    static const char xml[] =
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>k</key>"
        "<string>before\0after</string><key>never</key><date>4001-01-01T00:00:00Z</date>"
        "<key>old</key><date>1904-01-01T00:00:00.25Z</date></dict></plist>";
    // Building the array from sizeof keeps the embedded NUL, which a C-string constructor would
    // stop at.
    const QByteArray bytes(xml, sizeof xml - 1);
    for (PropertyList::Format format : {PropertyList::Format::XML, PropertyList::Format::Binary}) {
        const QString file = "/Users/tester/Library/Preferences/com.apple.whole.plist";
        const CFObjectMBS original = PropertyList::Read(bytes);
        ASSERT_EQ(original.Count(), 3);
        const QString path = fixture.writeFile(
            file, format == PropertyList::Format::XML ? bytes : PropertyList::Write(original, format));
        CFPreferencesMBS prefs;
        EXPECT_EQ(prefs.CopyValue(Key("k"), "com.apple.whole", kUser, kAnyHost).StringBytes(),
                  QByteArray("before\0after", 12));
        prefs.SetValue(Key("other"), NewCFBooleanMBS(true), "com.apple.whole", kUser, kAnyHost);
        ASSERT_TRUE(prefs.Synchronize("com.apple.whole", kUser, kAnyHost));
        PropertyList::Format written = PropertyList::Format::XML;
        const CFObjectMBS contents = FileContents(path, &written);
        EXPECT_EQ(written, format);
        for (const char* key : {"k", "never", "old"})
            EXPECT_TRUE(contents.Value(key) == original.Value(key)) << key;
        // Worked number: the 2000 Gregorian years from the 2001-01-01 reference to 4001-01-01 are
        // 730485 days, and 730485 × 86400 s = 63113904000 s.
        EXPECT_EQ(contents.Value("never").AbsoluteTime(), 63113904000.0);
        // Removed so the next format starts without a file and the folder ends empty.
        QFile::remove(path);
    }
    // Nothing needed keeping aside.
    EXPECT_TRUE(log.lines().isEmpty());
    EXPECT_EQ(QDir(fixture.home() + "/Library/Preferences").entryList(QDir::Files | QDir::Hidden).size(), 0);
}

// A FIFO, a link to /dev/zero, a folder and a Unix socket all stand where a plist should be. Each
// reads as empty, and every Synchronize fails and logs one line, while the change stays pending.
// The entries themselves are never moved or replaced.
TEST(PreferenceDomains, AFileThatIsNotRegularIsReadEmptyAndLeftAlone) {
    FixtureRoot fixture;
    DebugLogFile log(fixture);
    const QString folder = fixture.home() + "/Library/Preferences/";
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + "com.apple.fifo.plist").constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", folder + "com.apple.zero.plist"));
    ASSERT_TRUE(QDir(folder).mkdir("com.apple.folder.plist"));
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    struct sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = QFile::encodeName(folder + "com.apple.socket.plist");
    // sun_path must also hold a terminating NUL, which the zero-initialised address provides.
    ASSERT_LT(size_t(socketPath.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QStringList expectedLog;
    // Each domain gets a fresh object and two write attempts, so the expected log grows by two
    // lines per domain.
    for (const char* domain : {"com.apple.fifo", "com.apple.zero", "com.apple.folder", "com.apple.socket"}) {
        CFPreferencesMBS prefs;
        EXPECT_TRUE(prefs.CopyValue(Key("k"), domain, kUser, kAnyHost).IsNone());
        // Never kept aside nor replaced, however often a write is tried.
        prefs.SetValue(Key("k"), NewCFBooleanMBS(true), domain, kUser, kAnyHost);
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_FALSE(prefs.Synchronize(domain, kUser, kAnyHost)) << domain;
            expectedLog << "Preference file " + folder + domain +
                               ".plist is not a regular file; the changes were not written.";
        }
        EXPECT_TRUE(prefs.CopyValue(Key("k"), domain, kUser, kAnyHost).BooleanValue());
    }
    ::close(sock);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              entries);
    EXPECT_EQ(log.lines(), expectedLog);
    struct stat info = {};
    // lstat examines the entry itself, confirming the FIFO was not replaced by a regular file.
    ASSERT_EQ(::lstat(QFile::encodeName(folder + "com.apple.fifo.plist").constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// Only entries named "." + file name + "." + six characters are treated as leftovers of killed
// writes and removed, such as the suffixes a1B2c3 and ZZZZZZ. Suffixes of three or seven
// characters, another base name, a name without the leading dot, a link, a folder and a file
// locked by someone else all stay.
TEST(PreferenceDomains, AWriteRemovesTheTemporaryFilesThatKilledWritesLeft) {
    FixtureRoot fixture;
    const QString folder = fixture.home() + "/Library/Preferences/";
    const QString path = fixture.writeFile("/Users/tester/Library/Preferences/com.apple.dock.plist",
                                           PlistWith("a", NewCFNumberMBSInteger(1)));
    for (const char* leftover : {".com.apple.dock.plist.a1B2c3", ".com.apple.dock.plist.ZZZZZZ"})
        fixture.writeFile(QString("/Users/tester/Library/Preferences/") + leftover, "half a file");
    // Not leftovers of this file: other names, a link, a folder, one being written now.
    const QStringList kept = {".com.apple.dock.plist.abc",     ".com.apple.dock.plist.abcdefg",
                              ".com.apple.dockx.plist.abcdef", "com.apple.dock.plist.abcdef",
                              ".com.apple.dock.plist.link00",  ".com.apple.dock.plist.folder",
                              ".com.apple.dock.plist.locked"};
    // The first four kept names become plain files.
    for (const QString& name : kept.mid(0, 4))
        fixture.writeFile("/Users/tester/Library/Preferences/" + name, "other");
    ASSERT_TRUE(QFile::link(path, folder + kept[4]));
    ASSERT_TRUE(QDir(folder).mkdir(kept[5]));
    fixture.writeFile("/Users/tester/Library/Preferences/" + kept[6], "being written");
    // The exclusive lock stands for a write in progress elsewhere and is held across Synchronize.
    const int locked = ::open(QFile::encodeName(folder + kept[6]).constData(), O_RDONLY);
    ASSERT_EQ(::flock(locked, LOCK_EX), 0);

    CFPreferencesMBS prefs;
    prefs.SetValue(Key("b"), NewCFNumberMBSInteger(2), "com.apple.dock", kUser, kAnyHost);
    ASSERT_TRUE(prefs.Synchronize("com.apple.dock", kUser, kAnyHost));
    ::close(locked);
    // Everything kept plus the domain's own plist, sorted to match the name-ordered listing.
    QStringList expected = kept;
    expected.append("com.apple.dock.plist");
    expected.sort();
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                     QDir::Name),
              expected);
    EXPECT_EQ(FileContents(path).Value("b").integerValue(), 2);
}
