// The sample system of sample-root/ that ./run.sh starts the program against:
// its bundles are found and drawn as the program finds and draws them, and its
// stand-in tools act inside the tree only.
#include "core/FolderItemExtension.h"
#include "core/XMLExtension.h"
#include "framework/CheckBox.h"
#include "framework/Date.h"
#include "framework/Label.h"
#include "panes/maintenance/ccMain_Maintenance.h"
#include "platform/ApplicationBundles.h"
#include "platform/IconFamily.h"
#include "platform/cf/PropertyList.h"
#include "support/EventWait.h"
#include "support/FixtureRoot.h"
#include "support/SampleTree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>

namespace {

// Checks the sample tree two ways: against the program's own bundle lookup, plist reading, icon
// drawing and maintenance pane, and by running the tree's tools to see that they act only inside
// it. Bundles walks a root for "*.app" folders and gives the list the tests compare lookups and
// Info.plist reads against. SampleTree gives each test a prepared tree with root(), path(), log()
// and readFile(), and Execute runs a program and returns its exit code and output. Tests that read
// log() count the lines written since their tree was made, so the number and order of Execute
// calls in those tests matter.
const QString kSampleRoot = QStringLiteral(VANTOR_SOURCE_DIR "/sample-root");

// Every application bundle of the sample tree, by its path below the root.
QStringList Bundles(const QString& root) {
    QStringList bundles;
    // Subdirectories also descends into each found bundle, so a bundle nested inside another
    // bundle is listed as well.
    QDirIterator it(root, {"*.app"}, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        bundles.append(it.next().mid(root.size()));
    // Sorted so the comparison with the sorted expected list does not depend on the order the
    // directory iteration returns.
    bundles.sort();
    return bundles;
}

} // namespace

TEST(SampleSystem, EveryBundleHasAReadableInfoPlistAndIsFoundByItsIdentifier) {
    // The identifiers as the program asks for them (the main window's rows,
    // the applications its panes end), and where the lookup must find them.
    // clang-format off
    const struct { const char* identifier; const char* bundle; } lookups[] = {
        {"com.apple.finder",            "/System/Library/CoreServices/Finder.app"},
        {"com.apple.dock",              "/System/Library/CoreServices/Dock.app"},
        {"com.apple.iTunes",            "/Applications/iTunes.app"},
        {"com.apple.mail",              "/Applications/Mail.app"},
        {"com.apple.QuickTimePlayerX",  "/Applications/QuickTime Player.app"},
        {"com.apple.safari",            "/Applications/Safari.app"},
        {"com.apple.systemuiserver",    "/System/Library/CoreServices/SystemUIServer.app"},
        {"com.apple.helpviewer",        "/System/Library/CoreServices/Help Viewer.app"},
        {"com.apple.archiveutility",    "/System/Library/CoreServices/Archive Utility.app"},
        {"com.apple.Terminal",          "/Applications/Utilities/Terminal.app"},
        {"com.apple.systempreferences", "/Applications/System Preferences.app"},
        {"com.apple.Dictionary",        "/Applications/Dictionary.app"},
    };
    // clang-format on
    FixtureRoot fixture;
    // Every lookup below is expected to resolve under kSampleRoot, because this variable names it
    // as the system root.
    qputenv("VANTOR_SYSTEM_ROOT", kSampleRoot.toUtf8());
    QStringList expected;
    for (const auto& lookup : lookups) {
        EXPECT_EQ(ApplicationBundles::FindApplication(lookup.identifier), kSampleRoot + lookup.bundle)
            << lookup.identifier;
        expected.append(lookup.bundle);
    }
    expected.sort();
    // Together with the loop above, this requires the sample to hold exactly the table's bundles:
    // none missing and none without a lookup.
    EXPECT_EQ(Bundles(kSampleRoot), expected);

    for (const QString& bundle : Bundles(kSampleRoot)) {
        SCOPED_TRACE(bundle.toStdString());
        QFile file(kSampleRoot + bundle + "/Contents/Info.plist");
        // An ASSERT inside the loop ends the whole test at the first unreadable plist, and
        // SCOPED_TRACE names that bundle.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        PropertyList::Format format;
        const CFObjectMBS info = PropertyList::Read(file.readAll(), &format);
        ASSERT_TRUE(info.IsDictionary());
        // The format out-parameter reports how the plist was stored, and every sample plist must
        // be XML.
        EXPECT_EQ(format, PropertyList::Format::XML);
        for (const char* key : {"CFBundleIdentifier", "CFBundleName", "CFBundleShortVersionString",
                                "CFBundleVersion", "CFBundleExecutable", "CFBundleIconFile"})
            EXPECT_TRUE(info.Value(key).IsString()) << key;
        // The executable named by CFBundleExecutable must exist under Contents/MacOS with execute
        // permission.
        EXPECT_TRUE(
            QFileInfo(kSampleRoot + bundle + "/Contents/MacOS/" + info.Value("CFBundleExecutable").str())
                .isExecutable());
    }
}

TEST(SampleSystem, ThePreparedTreeDrawsEveryApplicationWithItsOwnIcon) {
    // Unlike the previous test, this one uses a prepared tree rather than the source sample-root.
    SampleTree tree;
    for (const QString& bundle : Bundles(tree.root())) {
        SCOPED_TRACE(bundle.toStdString());
        const QString path = tree.root() + bundle;
        const QString identifier = ApplicationBundles::InfoValue(path, "CFBundleIdentifier").str();
        // The expected picture comes from a separate icons folder, found by the bundle's
        // identifier plus ".icns".
        QFile drawn(QStringLiteral(VANTOR_TEST_SAMPLE_ICONS "/") + identifier + ".icns");
        ASSERT_TRUE(drawn.open(QIODevice::ReadOnly));
        // Converted to ARGB32 so that the equality check below compares pixels and does not fail
        // on the pixel format alone.
        const QImage expected = QImage::fromData(IconFamily::Read(drawn.readAll()).BestPng(32), "PNG")
                                    .convertToFormat(QImage::Format_ARGB32);
        const PictureRef icon = FolderItemExtension::IconXPN(FolderItem(path), 32, false);
        ASSERT_TRUE(icon);
        EXPECT_EQ(*icon, expected);
    }
}

TEST(SampleSystem, StandInToolsLogTheirRunsAndKeepTheirStateInTheTree) {
    SampleTree tree;
    const QString nvram = tree.path("/usr/sbin/nvram");
    // Read, set, read back, delete, and read again: state survives between runs, and a missing
    // variable exits 1 with no output.
    EXPECT_EQ(Execute(nvram, {"boot-args"}), std::make_pair(0, QByteArray("boot-args\tarch=x86_64\n")));
    EXPECT_EQ(Execute(nvram, {"boot-args=-v arch=i386"}).first, 0);
    EXPECT_EQ(Execute(nvram, {"boot-args"}), std::make_pair(0, QByteArray("boot-args\t-v arch=i386\n")));
    EXPECT_EQ(Execute(nvram, {"-d", "boot-args"}).first, 0);
    EXPECT_EQ(Execute(nvram, {"boot-args"}), std::make_pair(1, QByteArray()));
    // whoami must print some non-empty name.
    EXPECT_EQ(Execute(tree.path("/usr/bin/whoami"), {}).second.trimmed().isEmpty(), false);

    const QStringList lines = tree.log().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines[1].endsWith("\t/usr/sbin/nvram\tboot-args=-v arch=i386")) << lines[1].toStdString();
    EXPECT_TRUE(lines[5].endsWith("\t/usr/bin/whoami")) << lines[5].toStdString();
}

TEST(SampleSystem, StandInsRemoveAndEndOnlyWhatLiesInsideTheTree) {
    SampleTree tree;
    QTemporaryDir outside;
    const QString kept = outside.filePath("kept");
    QDir().mkpath(kept);
    QFile(kept + "/file").open(QIODevice::WriteOnly);
    // A link inside the tree to a folder outside it: removing it, even with a
    // trailing slash, removes the link and nothing behind it.
    const QString caches = tree.path("/Users/demo/Library/Caches");
    QDir().mkpath(caches + "/com.apple.Safari");
    ASSERT_TRUE(QFile::link(kept, caches + "/outside"));
    const QString rm = tree.path("/bin/rm");
    // A trailing slash must not make rm follow the link into the outside folder.
    EXPECT_EQ(Execute(rm, {"-rf", caches + "/outside/"}).first, 0);
    EXPECT_EQ(Execute(rm, {"-rf", caches + "/com.apple.Safari"}).first, 0);
    EXPECT_FALSE(QFileInfo(caches + "/outside").isSymLink());
    EXPECT_FALSE(QFileInfo::exists(caches + "/com.apple.Safari"));
    // Each call must fail. The last path climbs five levels from Caches, which lies four below the
    // root (Caches, Library, demo, Users, root), so it reaches the folder above the tree.
    for (const QString& path :
         {kept, tree.root() + "/.", tree.root() + "/Users/..", caches + "/../../../../.."})
        EXPECT_NE(Execute(rm, {"-rf", path}).first, 0) << path.toStdString();
    EXPECT_TRUE(QFileInfo::exists(kept + "/file"));
    // A file at the top of the tree surviving shows the root itself was left alone.
    EXPECT_TRUE(QFileInfo::exists(tree.path("/System/Library/CoreServices/SystemVersion.plist")));

    // killall ends the tree's Finder and leaves a Finder of the same name
    // that runs from elsewhere.
    const QString elsewhere = outside.filePath("Finder.app/Contents/MacOS");
    QDir().mkpath(elsewhere);
    const QString finder = tree.path("/System/Library/CoreServices/Finder.app/Contents/MacOS/Finder");
    // The copy has the same executable name but runs from outside the tree.
    ASSERT_TRUE(QFile::copy(finder, elsewhere + "/Finder"));
    QProcess inside, other;
    inside.start(finder, {});
    other.start(elsewhere + "/Finder", {});
    ASSERT_TRUE(inside.waitForStarted() && other.waitForStarted());
    // Exits 1 because no process of that name runs from the tree.
    EXPECT_EQ(Execute(tree.path("/usr/bin/killall"), {"Dock"}).first, 1);
    EXPECT_EQ(Execute(tree.path("/usr/bin/killall"), {"Finder"}).first, 0);
    EXPECT_TRUE(inside.waitForFinished(10000));
    // The outside copy must still be running after 300 ms, so killall matched by location and not
    // only by name.
    EXPECT_FALSE(other.waitForFinished(300));
    // Cleanup, so the outside process does not outlive the test.
    other.kill();
    other.waitForFinished();
}

TEST(SampleSystem, TheToolsPagesStandInsTakeTheArgumentsOfTheRealTools) {
    SampleTree tree;
    const QString docs = tree.path("/Users/demo/Documents");
    // Builds name/inner/.DS_Store and name/kept under Documents and returns the folder's path.
    const auto make = [&](const QString& name) {
        QDir().mkpath(docs + "/" + name + "/inner");
        QFile(docs + "/" + name + "/inner/.DS_Store").open(QIODevice::WriteOnly);
        QFile(docs + "/" + name + "/kept").open(QIODevice::WriteOnly);
        return docs + "/" + name;
    };
    const QString folder = make("folder");
    const QString file = folder + "/kept";

    // srm takes srm's options and refuses those it does not know.
    const QString srm = tree.path("/usr/bin/srm");
    // Each call includes an option this srm does not accept, so both fail and the file stays.
    EXPECT_NE(Execute(srm, {"-r", "-v", "-m", file}).first, 0);
    EXPECT_NE(Execute(srm, {"-f", "-v", "-m", "-R", folder}).first, 0);
    EXPECT_TRUE(QFileInfo::exists(file));
    // A file with a further hard link stays, as srm leaves it.
    ASSERT_TRUE(QFile::link(file, docs + "/soft"));
    // The hard link comes from the system ln. It raises the file's link count, which makes the srm
    // call below refuse.
    ASSERT_EQ(Execute("/bin/ln", {file, docs + "/hard"}).first, 0);
    EXPECT_NE(Execute(srm, {"-l", "-v", "--", file}).first, 0);
    EXPECT_TRUE(QFileInfo::exists(file));
    // Removing the hard link brings the count back to one, so the srm call further down succeeds
    // on the same file.
    QFile::remove(docs + "/hard");

    // find erases the ".DS_Store" files with the tree's own rm.
    EXPECT_EQ(Execute(tree.path("/usr/bin/find"),
                      {folder, "-name", ".DS_Store", "-depth", "-exec", tree.path("/bin/rm"), "{}", ";"})
                  .first,
              0);
    EXPECT_FALSE(QFileInfo::exists(folder + "/inner/.DS_Store"));
    EXPECT_TRUE(QFileInfo::exists(file));
    // Expected to fail even though no .DS_Store is left to match, so the refusal comes from the
    // bare "rm" argument and not from running it.
    EXPECT_NE(Execute(tree.path("/usr/bin/find"),
                      {folder, "-name", ".DS_Store", "-depth", "-exec", "rm", "{}", ";"})
                  .first,
              0);

    // srm on the symbolic link removes only the link and leaves the target in place.
    EXPECT_EQ(Execute(srm, {"-l", "-v", "--", docs + "/soft"}).first, 0);
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(Execute(srm, {"-l", "-v", "--", file}).first, 0);
    // With -r the folder goes, including what is left inside it.
    EXPECT_EQ(Execute(srm, {"-r", "-l", "-v", "--", folder}).first, 0);
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST(SampleSystem, TheMaintenancePageFindsEveryLogAndCacheAndTheLastRuns) {
    SampleTree tree;
    // HOME points at the demo user's home so the pane reads that user's Library.
    qputenv("HOME", tree.demoHome().toUtf8());
    ccMain_Maintenance pane;
    pane.LoadSettings();
    // Sizes fill in in the background, so the labels are read only after SizesPending turns false,
    // waiting up to 20 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pane.SizesPending(); }, 20000));
    for (Label* label : pane.findChildren<Label*>()) {
        const QString name = label->objectName();
        // Every cron label must show a run date, and every logs label a non-zero size.
        if (name.startsWith("lblCron")) {
            EXPECT_NE(label->text(), "Last Run: Never") << name.toStdString();
        }
        if (name.startsWith("lblLogs")) {
            EXPECT_NE(label->text(), "0 bytes") << name.toStdString();
        }
    }
    // Checkbox captions carry a size suffix, and none may report an empty size.
    for (CheckBox* box : pane.findChildren<CheckBox*>())
        EXPECT_FALSE(box->text().endsWith("(0 bytes)")) << box->objectName().toStdString();
}

// Git and a copy keep no dates: the prepared tree dates the periodic scripts'
// outputs and the logs as the sample was left, the same on every run, so the
// Cron rows never claim that the scripts ran as the tree was made. A run since
// keeps its date when the tree is prepared again.
TEST(SampleSystem, TheCronRowsShowTheSamplesOwnLastRuns) {
    SampleTree tree;
    qputenv("HOME", tree.demoHome().toUtf8());
    const QDateTime left(QDate(2026, 12, 4), QTime(9, 41));
    const struct {
        const char* label;
        const char* file;
        QDateTime ran;
    } runs[] = {
        {"lblCronDailyRun", "/var/log/daily.out", QDateTime(QDate(2026, 12, 4), QTime(3, 15))},
        {"lblCronWeeklyRun", "/var/log/weekly.out", QDateTime(QDate(2026, 11, 28), QTime(3, 15))},
        {"lblCronMonthlyRun", "/var/log/monthly.out", QDateTime(QDate(2026, 12, 1), QTime(5, 30))},
    };
    {
        ccMain_Maintenance pane;
        pane.LoadSettings();
        // The cron labels are checked right after LoadSettings, before the size wait, so their
        // dates are already set by loading.
        for (const auto& run : runs)
            EXPECT_EQ(pane.findChild<Label*>(run.label)->text(),
                      "Last Run: " + XMLExtension::NiceDateXPN(Date::FromDateTime(run.ran), false))
                << run.label;
        // The pane is destroyed at the closing brace only after its sizes stop pending.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !pane.SizesPending(); }, 20000));
    }
    for (const char* logs : {"/Library/Logs", "/Users/demo/Library/Logs"}) {
        // Every file under both log folders must carry the time the sample was left.
        QDirIterator it(tree.path(logs), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            EXPECT_EQ(QFileInfo(it.next()).lastModified(), left) << it.filePath().toStdString();
    }

    QFile weekly(tree.path("/var/log/weekly.out"));
    ASSERT_TRUE(weekly.open(QIODevice::Append));
    weekly.write("-- End of weekly output --\n");
    weekly.close();
    // Appending gives weekly.out a new modification time, and that new time must survive the next
    // step.
    const QDateTime ranNow = QFileInfo(weekly).lastModified();
    // Preparing the same tree again must keep that newer time while daily.out still gets its
    // sample time.
    ASSERT_EQ(
        Execute(VANTOR_SOURCE_DIR "/scripts/prepare-sample-root.sh", {tree.root(), VANTOR_TEST_SAMPLE_ICONS})
            .first,
        0);
    EXPECT_EQ(QFileInfo(weekly).lastModified(), ranNow);
    EXPECT_EQ(QFileInfo(tree.path("/var/log/daily.out")).lastModified(), runs[0].ran);
}

TEST(SampleSystem, TheBundlesSupportScriptsRunTheTreesTools) {
    SampleTree tree;
    const QString scripts = QStringLiteral(VANTOR_SOURCE_DIR "/resources/Scripts/");
    // LaunchServices_Rebuild.sh runs with no arguments and must report registering the Safari
    // bundle by its path below the tree.
    const auto [rebuilt, registered] = Execute(scripts + "LaunchServices_Rebuild.sh", {});
    EXPECT_EQ(rebuilt, 0);
    EXPECT_TRUE(registered.contains("registered /Applications/Safari.app\n")) << registered.toStdString();

    const QByteArray weekly = tree.readFile("/var/log/weekly.out");
    const QByteArray daily = tree.readFile("/var/log/daily.out");
    // Argument "2" shows up in the log as "periodic weekly". Its output is appended unchanged to
    // weekly.out, and daily.out stays as it was.
    const auto [ran, printed] = Execute(scripts + "vt_periodic", {"2"});
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(printed.endsWith("-- End of weekly output --\n")) << printed.toStdString();
    EXPECT_EQ(tree.readFile("/var/log/weekly.out"), weekly + printed);
    EXPECT_EQ(tree.readFile("/var/log/daily.out"), daily);
    // A word such as "weekly" is refused with exit code 64.
    EXPECT_EQ(Execute(scripts + "vt_periodic", {"weekly"}).first, 64);
    EXPECT_EQ(Execute(QStringLiteral(VANTOR_SOURCE_DIR "/resources/Tools/launchmdutil"), {"-E", "/"}),
              std::make_pair(0, QByteArray("/:\n\tIndexing enabled. \n")));

    // Four script runs give only three log lines, one each for lsregister, periodic and mdutil, so
    // the refused "weekly" call logged nothing.
    const QStringList lines = tree.log().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(
        lines[0].endsWith("/LaunchServices.framework/Support/lsregister\t-kill\t-r\t-v\t-f\t-domain\tlocal\t"
                          "-domain\tsystem\t-domain\tuser"))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith("\t/usr/sbin/periodic\tweekly")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].endsWith("\t/usr/bin/mdutil\t-E\t/")) << lines[2].toStdString();
}
