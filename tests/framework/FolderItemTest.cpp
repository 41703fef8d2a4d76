/*
 * Exercises FolderItem against the real file system, each test working in its own QTemporaryDir so
 * that nothing outside it is touched. Path handling is checked first: a path is normalised when
 * the item is built, and FolderItem converts it between native, shell, URL and absolute forms.
 * After that come file operations, and each of them records its outcome in the LastErrorCode of
 * the item it was called on, never in the item it was given. The two helpers below set up file
 * contents and read them back through QFile directly, without going through FolderItem.
 */
#include "framework/FolderItem.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Returns the path it was given, so a call can be passed straight into a FolderItem constructor; a
// failed open is recorded, but the caller still goes on.
QString write(const QString& path, const QByteArray& content) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
}

QByteArray read(const QString& path) {
    QFile file(path);
    // A file that cannot be read yields a marker text, so a missing file fails the comparison
    // instead of matching empty content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

TEST(FolderItem, NamesParentsAndChildren) {
    const FolderItem none;
    EXPECT_TRUE(none.IsNull());
    EXPECT_FALSE(none.Exists());
    EXPECT_TRUE(none.Parent().IsNull());
    EXPECT_TRUE(none.Child("a").IsNull());
    // Only absolute paths make an item; a relative path gives a null item.
    EXPECT_TRUE(FolderItem("relative/path").IsNull());

    // "." and ".." are resolved and the trailing slash is dropped, so the path comes out as
    // /Users/tester/Notes.txt.
    const FolderItem item("/Users/tester/./Documents/../Notes.txt/");
    EXPECT_EQ(item.NativePath(), "/Users/tester/Notes.txt");
    EXPECT_EQ(item.Name(), "Notes.txt");
    EXPECT_EQ(item.Parent().NativePath(), "/Users/tester");
    EXPECT_EQ(FolderItem("/Users").Parent().NativePath(), "/");
    EXPECT_TRUE(FolderItem("/").Parent().IsNull());
    // ".." above the root stays at the root, while "..x" is kept as an ordinary name.
    EXPECT_EQ(FolderItem("/a/../..").NativePath(), "/");
    EXPECT_EQ(FolderItem("/../../etc/..x").NativePath(), "/etc/..x");
    EXPECT_EQ(FolderItem("/").Child("Users").NativePath(), "/Users");
    // Child refuses empty names, "." and "..", names with a slash, and names holding a NUL
    // character.
    for (const QString& bad :
         {QString(), QString("."), QString(".."), QString("a/b"), QString("a") + QChar(0)})
        EXPECT_TRUE(item.Parent().Child(bad).IsNull()) << bad.toStdString();
}

TEST(FolderItem, PathFormsComeBackToTheSameItem) {
    const FolderItem item("/Users/tester/My File's $HOME (2)/na\u00efve.txt");
    // Spaces, the quote, $ and parentheses each get a backslash, and the non-ASCII letter is left
    // as it is.
    EXPECT_EQ(item.ShellPath(), "/Users/tester/My\\ File\\'s\\ \\$HOME\\ \\(2\\)/na\u00efve.txt");
    EXPECT_EQ(FolderItem::FromShellPath(item.ShellPath()), item);
    EXPECT_TRUE(item.URLPath().startsWith("file:///Users/tester/My%20File"));
    EXPECT_EQ(FolderItem::FromURLPath(item.URLPath()), item);
    EXPECT_EQ(FolderItem::FromAbsolutePath(item.AbsolutePath()), item);
    // A URL of any scheme other than file gives a null item.
    EXPECT_TRUE(FolderItem::FromURLPath("http://example.com/a").IsNull());
    EXPECT_TRUE(FolderItem::FromShellPath("not/absolute").IsNull());
}

TEST(FolderItem, ErrnoMapsToTheFileCodes) {
    const struct {
        int error;
        int32_t code;
    } cases[] = {
        {0, 0},           {ENOENT, 101}, {ENOTDIR, 101},      {EACCES, 102},  {EROFS, 102},
        {ELOOP, 102},     {ENOMEM, 103}, {EBUSY, 104},        {ETXTBSY, 104}, {EEXIST, 104},
        {ENOTEMPTY, 104}, {EINVAL, 105}, {ENAMETOOLONG, 105}, {EILSEQ, 105},  {EMLINK, -33},
        {ENOSPC, -34},    {EDQUOT, -34}, {EPERM, -5000},      {EIO, -EIO},    {EISDIR, -EISDIR},
    };
    // As the EIO and EISDIR rows show, some errno values come back as their own negation.
    for (const auto& c : cases)
        EXPECT_EQ(FolderItem::ErrorCodeFromErrno(c.error), c.code) << c.error;
}

TEST(FolderItem, CopyDeleteAndMoveReportTheirErrors) {
    QTemporaryDir dir;
    const FolderItem folder(dir.path());
    FolderItem source(write(dir.filePath("source.txt"), "content"));
    ASSERT_EQ(::chmod(QFile::encodeName(source.NativePath()), 0640), 0);

    // Onto a new name: the copy has the content and the permission bits.
    source.CopyFileTo(folder.Child("copy.txt"));
    EXPECT_EQ(source.LastErrorCode(), 0);
    EXPECT_EQ(read(dir.filePath("copy.txt")), "content");
    EXPECT_EQ(folder.Child("copy.txt").Permissions(), 0640);

    // Into a folder: the copy takes the source's name.
    QDir(dir.path()).mkdir("sub");
    source.CopyFileTo(folder.Child("sub"));
    EXPECT_EQ(source.LastErrorCode(), 0);
    EXPECT_EQ(read(dir.filePath("sub/source.txt")), "content");

    // A name that is taken, by a file or by a link, is never written through.
    write(dir.filePath("target.txt"), "keep");
    ASSERT_TRUE(QFile::link(dir.filePath("target.txt"), dir.filePath("link.txt")));
    source.CopyFileTo(folder.Child("link.txt"));
    // The link is taken as an existing name, even though what it points to is a file.
    EXPECT_EQ(source.LastErrorCode(), FolderItem::FileInUse);
    source.CopyFileTo(folder.Child("target.txt"));
    EXPECT_EQ(source.LastErrorCode(), FolderItem::FileInUse);
    EXPECT_EQ(read(dir.filePath("target.txt")), "keep");

    source.CopyFileTo(folder.Child("missing").Child("copy.txt"));
    // A destination whose parent folder is missing gets its own error, kept apart from a missing
    // source.
    EXPECT_EQ(source.LastErrorCode(), FolderItem::DestDoesNotExistError);
    FolderItem missing = folder.Child("missing.txt");
    missing.CopyFileTo(folder.Child("other.txt"));
    EXPECT_EQ(missing.LastErrorCode(), FolderItem::FileNotFound);
    missing.Delete();
    EXPECT_EQ(missing.LastErrorCode(), FolderItem::FileNotFound);

    FolderItem sub = folder.Child("sub");
    sub.Delete();
    // "sub" still holds source.txt from the earlier copy, so deleting it fails and the folder
    // stays.
    EXPECT_EQ(sub.LastErrorCode(), FolderItem::FileInUse);
    EXPECT_TRUE(sub.Exists());

    // A link is deleted itself, never its target.
    FolderItem link = folder.Child("link.txt");
    link.Delete();
    EXPECT_EQ(link.LastErrorCode(), 0);
    EXPECT_FALSE(link.Exists());
    EXPECT_EQ(read(dir.filePath("target.txt")), "keep");

    FolderItem copy = folder.Child("copy.txt");
    copy.MoveFileTo(folder.Child("target.txt"));
    // Moving onto a name that is taken fails in the same way copying does, and the source stays
    // where it was.
    EXPECT_EQ(copy.LastErrorCode(), FolderItem::FileInUse);
    copy.MoveFileTo(folder.Child("moved.txt"));
    EXPECT_EQ(copy.LastErrorCode(), 0);
    EXPECT_FALSE(copy.Exists());
    EXPECT_EQ(read(dir.filePath("moved.txt")), "content");
}

TEST(FolderItem, PermissionsOwnerGroupAndKind) {
    QTemporaryDir dir;
    FolderItem file(write(dir.filePath("notes.txt"), "text"));
    file.SetPermissions(0604);
    EXPECT_EQ(file.LastErrorCode(), 0);
    EXPECT_EQ(file.Permissions(), 0604);
    EXPECT_FALSE(file.Owner().isEmpty());
    EXPECT_FALSE(file.Group().isEmpty());

    // Setting the values just read changes nothing and succeeds.
    file.SetGroup(file.Group());
    EXPECT_EQ(file.LastErrorCode(), 0);
    file.SetOwner(file.Owner());
    EXPECT_EQ(file.LastErrorCode(), 0);
    // A numeric group id given as text is accepted, just as a group name is.
    file.SetGroup(QString::number(::getgid()));
    EXPECT_EQ(file.LastErrorCode(), 0);
    file.SetOwner("no-such-user-here");
    // An unknown user name is reported as InvalidName.
    EXPECT_EQ(file.LastErrorCode(), FolderItem::InvalidName);

    EXPECT_FALSE(file.Kind().isEmpty());
    EXPECT_FALSE(FolderItem(dir.path()).Kind().isEmpty());
    EXPECT_TRUE(FolderItem(dir.filePath("missing")).Kind().isEmpty());
    // An item whose file is missing has an empty Kind and reads 0 as its permissions.
    EXPECT_EQ(FolderItem(dir.filePath("missing")).Permissions(), 0);
    EXPECT_TRUE(FolderItem(dir.path()).Directory());
    EXPECT_FALSE(file.Directory());
}
