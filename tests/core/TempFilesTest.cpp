/*
 * Tests naming temporary files, replacing a destination from a temporary file, and saving text
 * through a temporary file. Each test builds a TempFixture: its tmp() folder is where
 * GetTempFolderItemXPN places names, and its work() paths hold destinations. DialogResponder
 * records each dialog instead of showing it. The tests follow one order:
 * GetTempFolderItemXPN(true) makes an empty private file, the test writes content into it, then
 * ApplyTempFile replaces the destination and removes the temporary file. Some tests point TMPDIR
 * at a missing path or a plain file so that the temporary folder cannot be used.
 */
#include "core/FolderItemExtension.h"
#include "core/GlobalMethods.h"
#include "support/DialogResponder.h"
#include "support/TempFixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

using namespace FolderItemExtension;

namespace {

// A name is the fixed prefix plus exactly twenty lowercase letters or digits, and the anchors
// reject anything after them, so the tests cut an extension off before matching.
const QRegularExpression kTempName("^XPNTemp-[a-z0-9]{20}$");

} // namespace

TEST(TempFiles, NamesAreFreshAndNothingIsMadeWithoutCreate) {
    TempFixture fixture;
    for (int i = 0; i < 20; ++i) {
        // With create false only a name is drawn. Each of the 20 draws must sit directly in the
        // fixture's temporary folder and must not exist yet.
        const FolderItem item = GetTempFolderItemXPN(false);
        EXPECT_EQ(item.Parent().NativePath(), fixture.tmp());
        EXPECT_TRUE(kTempName.match(item.Name()).hasMatch()) << item.Name().toStdString();
        EXPECT_FALSE(item.Exists());
    }
    const FolderItem page = GetTempFolderItemXPN(false, ".html");
    // chopped(5) removes the five characters of ".html" so that the bare name can be matched.
    EXPECT_TRUE(kTempName.match(page.Name().chopped(5)).hasMatch());
    EXPECT_TRUE(page.Name().endsWith(".html"));
    // A dot plus 240 characters is 241 characters. Added to the 28-character name that would be
    // 269, over 255, so the name is cut to exactly 255. The prefix and the whole extension are
    // kept, which leaves 255 - 8 - 241 = 6 random characters.
    const QString longExtension = "." + QString(240, QChar('x'));
    const FolderItem cut = GetTempFolderItemXPN(false, longExtension);
    EXPECT_EQ(cut.Name().size(), 255);
    EXPECT_TRUE(cut.Name().startsWith("XPNTemp-"));
    EXPECT_TRUE(cut.Name().endsWith(longExtension));
    // No draw with create false may leave a file behind.
    EXPECT_TRUE(QDir(fixture.tmp()).isEmpty());
}

TEST(TempFiles, CreatedFilesAreEmptyAndPrivate) {
    TempFixture fixture;
    const FolderItem item = GetTempFolderItemXPN(true, ".txt");
    ASSERT_TRUE(item.Exists());
    // A created file is empty and readable and writable by its owner only.
    EXPECT_EQ(QFileInfo(item.NativePath()).size(), 0);
    EXPECT_EQ(item.Permissions(), 0600);
}

TEST(TempFiles, ATakenNameIsNeverReused) {
    TempFixture fixture;
    const QString victim = TempFixture::write(fixture.work("victim.txt"), "untouched");
    // Seeding the master generator makes the draw repeatable, so seeding 4242 again below would
    // draw the same name as first.
    GlobalMethods::MasterRandom().Seed(4242);
    const FolderItem first = GetTempFolderItemXPN(false);
    // Someone plants a link at the name that will be drawn next.
    ASSERT_TRUE(QFile::link(victim, first.NativePath()));
    // Both modes would draw the name the link now holds. Each must skip it and still return a
    // valid fresh name, whether or not it creates a file.
    for (bool create : {false, true}) {
        GlobalMethods::MasterRandom().Seed(4242);
        const FolderItem item = GetTempFolderItemXPN(create);
        ASSERT_FALSE(item.IsNull());
        EXPECT_NE(item, first);
        EXPECT_TRUE(kTempName.match(item.Name()).hasMatch());
    }
    // The link's target is never written, and the link itself stays in place.
    EXPECT_EQ(TempFixture::read(victim), "untouched");
    EXPECT_TRUE(QFileInfo(first.NativePath()).isSymLink());
}

TEST(TempFiles, NoTemporaryFolderGivesNone) {
    TempFixture fixture;
    // A TMPDIR naming a missing path leaves no temporary folder, so both modes return a null item.
    qputenv("TMPDIR", fixture.work("missing").toUtf8());
    EXPECT_TRUE(GetTempFolderItemXPN(false).IsNull());
    EXPECT_TRUE(GetTempFolderItemXPN(true).IsNull());
    // A TMPDIR that names a regular file also fails when a file must be created.
    qputenv("TMPDIR", TempFixture::write(fixture.work("plain"), "").toUtf8());
    EXPECT_TRUE(GetTempFolderItemXPN(true).IsNull());
}

TEST(SafeReplacement, KeepsPermissionsOwnerAndGroupOfTheFormerFile) {
    TempFixture fixture;
    DialogResponder dialogs;
    const QString path = TempFixture::write(fixture.work("settings.conf"), "old", 0754);
    // As root the test can hand the file to another user and group.
    if (::geteuid() == 0 && ::getpwnam("nobody") && ::getgrnam("nogroup")) {
        ASSERT_EQ(
            ::chown(QFile::encodeName(path), ::getpwnam("nobody")->pw_uid, ::getgrnam("nogroup")->gr_gid), 0);
    }
    FolderItem destination(path);
    const QString owner = destination.Owner(), group = destination.Group();

    const FolderItem temp = GetTempFolderItemXPN(true);
    TempFixture::write(temp.NativePath(), "new content", 0600);
    // The third argument is the silent flag. Success shows no dialog even with false.
    ASSERT_TRUE(ApplyTempFile(temp, destination, false));

    EXPECT_EQ(TempFixture::read(path), "new content");
    EXPECT_EQ(destination.NativePath(), path);
    EXPECT_EQ(destination.Permissions(), 0754);
    EXPECT_EQ(destination.Owner(), owner);
    EXPECT_EQ(destination.Group(), group);
    // The temporary file is used up by a successful replacement.
    EXPECT_FALSE(temp.Exists());
    EXPECT_EQ(fixture.workEntries(), QStringList{"settings.conf"}); // nothing left aside
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

// With no file at the destination, the temporary file's own 0600 mode carries over to the new
// file.
TEST(SafeReplacement, CreatesAMissingDestination) {
    TempFixture fixture;
    FolderItem destination(fixture.work("new.html"));
    const FolderItem temp = GetTempFolderItemXPN(true);
    TempFixture::write(temp.NativePath(), "<html/>", 0600);
    ASSERT_TRUE(ApplyTempFile(temp, destination, true));
    EXPECT_EQ(TempFixture::read(destination.NativePath()), "<html/>");
    EXPECT_EQ(destination.Permissions(), 0600);
    EXPECT_FALSE(temp.Exists());
}

// The destination path holds a link. Afterwards a regular file sits at that path, and the link's
// target keeps its contents.
TEST(SafeReplacement, ALinkAtTheDestinationIsReplacedNotWrittenThrough) {
    TempFixture fixture;
    const QString victim = TempFixture::write(fixture.work("victim.txt"), "untouched");
    ASSERT_TRUE(QFile::link(victim, fixture.work("link.txt")));
    FolderItem destination(fixture.work("link.txt"));
    const FolderItem temp = GetTempFolderItemXPN(true);
    TempFixture::write(temp.NativePath(), "new", 0600);
    ASSERT_TRUE(ApplyTempFile(temp, destination, true));
    EXPECT_FALSE(QFileInfo(fixture.work("link.txt")).isSymLink());
    EXPECT_EQ(TempFixture::read(fixture.work("link.txt")), "new");
    EXPECT_EQ(TempFixture::read(victim), "untouched");
    // The new file has the permissions of the file the link pointed to.
    EXPECT_EQ(destination.Permissions(), 0644);
    // Only the two original names remain, so no backup or temporary name is left in the work
    // folder.
    EXPECT_EQ(fixture.workEntries(), (QStringList{"link.txt", "victim.txt"}));
}

TEST(SafeReplacement, AFailedCopyPutsTheFormerFileBack) {
    TempFixture fixture;
    const QString path = TempFixture::write(fixture.work("keep.txt"), "precious", 0640);
    // This temporary path was never created, so the copy step fails.
    const FolderItem missingTemp(fixture.tmp() + "/XPNTemp-gone");
    for (bool silent : {true, false}) {
        DialogResponder dialogs;
        FolderItem destination(path);
        // On failure the former content, its 0640 mode and the single directory entry are all back
        // in place, in both modes.
        EXPECT_FALSE(ApplyTempFile(missingTemp, destination, silent));
        EXPECT_EQ(TempFixture::read(path), "precious");
        EXPECT_EQ(FolderItem(path).Permissions(), 0640);
        EXPECT_EQ(fixture.workEntries(), QStringList{"keep.txt"});
        if (silent) {
            EXPECT_TRUE(dialogs.shown.isEmpty());
            continue;
        }
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_EQ(dialogs.shown[0].header, "Failed to copy temporary file to destination file.");
        // A failure that is not silent shows one modal dialog. Its description gives the error
        // name, its code, a message, and the source and destination paths.
        EXPECT_EQ(dialogs.shown[0].description,
                  "FileNotFound (Code 101).\n\nThe file was not found.\n\nFrom: " + missingTemp.NativePath() +
                      "\nTo: " + path);
        EXPECT_TRUE(dialogs.shown[0].modal);
    }
}

TEST(SafeReplacement, FailureMessages) {
    TempFixture fixture;
    const FolderItem temp = GetTempFolderItemXPN(true);
    QDir().mkpath(fixture.work("folder/inside"));
    const struct {
        FolderItem temp;
        FolderItem destination;
        QString header;
        QString description;
    } cases[] = {
        {temp, FolderItem(), "The destination location could not be found.", ""},
        {FolderItem(), FolderItem(fixture.work("a")), "The source file could not be found.", ""},
        // A folder that is not empty cannot be replaced.
        {temp, FolderItem(fixture.work("folder")), "Failed to delete pre-existing destination file.",
         "FileInUse (Code 104).\n\nThe file is in use.\n\n" + fixture.work("folder")},
    };
    // Each case fails: a null destination, a null source, and a folder that still holds a
    // subfolder. When silent, no dialog appears; otherwise exactly one appears, with the case's
    // header and description.
    for (const auto& c : cases) {
        for (bool silent : {true, false}) {
            DialogResponder dialogs;
            FolderItem destination = c.destination;
            EXPECT_FALSE(ApplyTempFile(c.temp, destination, silent));
            // The destination is passed by reference and comes back unchanged on failure.
            EXPECT_EQ(destination, c.destination);
            if (silent) {
                EXPECT_TRUE(dialogs.shown.isEmpty());
                continue;
            }
            ASSERT_EQ(dialogs.shown.size(), 1);
            EXPECT_EQ(dialogs.shown[0].header, c.header);
            EXPECT_EQ(dialogs.shown[0].description, c.description);
        }
    }
    // None of the failures removes the temporary file or the folder's contents.
    EXPECT_TRUE(temp.Exists());
    EXPECT_TRUE(QFileInfo::exists(fixture.work("folder/inside")));
}

TEST(SafeReplacement, ATempFileThatCannotBeDeletedIsLogged) {
    TempFixture fixture;
    const FolderItem temp = GetTempFolderItemXPN(true);
    TempFixture::write(temp.NativePath(), "new", 0600);
    // A read-only temporary folder keeps the temporary file.
    const auto replace = [&] {
        DialogResponder dialogs;
        FolderItem destination(fixture.work("out.txt"));
        return ::chmod(QFile::encodeName(fixture.tmp()), 0555) == 0 &&
               !ApplyTempFile(temp, destination, false) &&
               TempFixture::read(fixture.work("out.txt")) == "new" && dialogs.shown.isEmpty() &&
               temp.Exists() &&
               fixture.debugLog().contains("Failed to delete temp file: 102(" + temp.NativePath() + ")\n");
    };
    // When not root, the lambda runs directly, and the folder is made writable again afterwards.
    if (::geteuid() != 0) {
        EXPECT_TRUE(replace());
        ::chmod(QFile::encodeName(fixture.tmp()), 0755);
        return;
    }
    // Root may delete in a read-only folder: the replacement runs as nobody,
    // in a child process, on files handed to nobody.
    const struct passwd* nobody = ::getpwnam("nobody");
    if (!nobody)
        GTEST_SKIP() << "no user nobody to run as";
    // The root, temporary folder, temporary file and work folder are handed to nobody, so the
    // child can write the destination but not delete in the read-only folder.
    for (const QString& path : {fixture.root(), fixture.tmp(), temp.NativePath(), fixture.work("")})
        ASSERT_EQ(::chown(QFile::encodeName(path), nobody->pw_uid, nobody->pw_gid), 0);
    // The fast style forks without re-running the test, so the child inherits temp and the fixture
    // as they stand.
    GTEST_FLAG_SET(death_test_style, "fast");
    // The child drops the group before the user, because after setuid it could no longer change
    // its group. It exits 0 only if both drops and every check in the lambda succeed.
    EXPECT_EXIT(
        {
            const bool dropped = ::setgid(nobody->pw_gid) == 0 && ::setuid(nobody->pw_uid) == 0;
            std::_Exit(dropped && replace() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// Empty text still creates an empty file, and no temporary file is left behind.
TEST(SaveInfoToFile, WritesTheTextThroughATemporaryFile) {
    TempFixture fixture;
    DialogResponder dialogs;
    const FolderItem empty(fixture.work("empty.txt"));
    EXPECT_TRUE(SaveInfoToFile(empty, ""));
    EXPECT_EQ(TempFixture::read(empty.NativePath()), "");

    const QString path = TempFixture::write(fixture.work("page.html"), "old", 0644);
    EXPECT_TRUE(SaveInfoToFile(FolderItem(path), "caf\u00e9\r\nline"));
    // The text is written as UTF-8, é as its two bytes, with CR LF kept as given, and the former
    // 0644 mode stays.
    EXPECT_EQ(TempFixture::read(path), "caf\xc3\xa9\r\nline");
    EXPECT_EQ(FolderItem(path).Permissions(), 0644);
    EXPECT_TRUE(QDir(fixture.tmp()).isEmpty());
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST(SaveInfoToFile, AWriteErrorIsShown) {
    TempFixture fixture;
    DialogResponder dialogs;
    // Without a temporary folder the write fails before the destination is created. The dialog
    // reports ENOENT with the system's message for it.
    qputenv("TMPDIR", fixture.work("missing").toUtf8());
    EXPECT_FALSE(SaveInfoToFile(FolderItem(fixture.work("out.txt")), "text"));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].header, "There was en error writing to the destination file.");
    EXPECT_EQ(dialogs.shown[0].description,
              QString("Error Number: %1\nError Message: %2").arg(ENOENT).arg(strerror(ENOENT)));
    EXPECT_TRUE(fixture.workEntries().isEmpty());
}
