#include "platform/DirectorySize.h"
#include "platform/DirectorySizeQueue.h"

#include "support/EventWait.h"
#include "support/QtPrinters.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using DirectorySize::PhysicalTotalSize;

uint64_t Blocks(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(QFile::encodeName(path), &st), 0) << path.toStdString();
    return uint64_t(st.st_blocks) * 512;
}

void Write(const QString& path, qsizetype bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(bytes, 'x'));
}

// What du says the tree takes, in bytes of disk space, counting each file once
// and following no link; an unreadable folder makes du complain, not stop.
uint64_t Du(const QString& path) {
    QProcess du;
    du.start(QStringLiteral("du"), {QStringLiteral("-s"), QStringLiteral("-B1"), path});
    du.waitForFinished();
    return du.readAllStandardOutput().split('\t').value(0).toULongLong();
}

// A tree with every kind of entry the walk must get right, in a folder that
// every user may enter.
class Tree {
public:
    Tree() {
        ::chmod(QFile::encodeName(mDir.path()), 0755);
        Write(top("notes.txt"), 10000);
        Write(top("a/b/c/deep.log"), 70000);
        Write(top("a/b/one.bin"), 5000);
        // The same file under two more names.
        ::link(QFile::encodeName(top("a/b/one.bin")), QFile::encodeName(top("a/again.bin")));
        ::link(QFile::encodeName(top("a/b/one.bin")), QFile::encodeName(top("notes-link.bin")));
        // A sparse file: 64 MB long, one page written.
        const int fd = ::open(QFile::encodeName(top("sparse.img")), O_CREAT | O_WRONLY, 0644);
        ::pwrite(fd, "x", 1, 64 << 20);
        ::close(fd);
        // A link to a large folder outside the tree, and one inside it.
        Write(mDir.filePath("outside/large.bin"), 2 << 20);
        QFile::link(mDir.filePath("outside"), top("to-outside"));
        QFile::link(top("a"), top("to-a"));
        // A folder nobody but root may read.
        Write(top("locked/secret.bin"), 30000);
        ::chmod(QFile::encodeName(top("locked")), 0);
    }
    ~Tree() { ::chmod(QFile::encodeName(top("locked")), 0755); }

    QString top(const QString& name = QString()) const {
        return name.isEmpty() ? mDir.filePath("top") : mDir.filePath("top/" + name);
    }

    // Each entry counted once, the links themselves, not what they point to.
    uint64_t Expected(bool lockedReadable) const {
        uint64_t total = 0;
        for (const char* name : {"", "notes.txt", "a", "a/b", "a/b/c", "a/b/c/deep.log", "a/b/one.bin",
                                 "sparse.img", "to-outside", "to-a", "locked"})
            total += Blocks(top(name));
        if (lockedReadable)
            total += Blocks(top("locked/secret.bin"));
        return total;
    }

private:
    QTemporaryDir mDir;
};

} // namespace

TEST(DirectorySize, CountsEveryEntryOnceFollowsNoLinkAndCountsWhatItCanRead) {
    Tree tree;
    EXPECT_LT(Blocks(tree.top("sparse.img")), uint64_t(1) << 20); // the disk space, not the length
    const bool root = ::geteuid() == 0;
    EXPECT_EQ(PhysicalTotalSize({tree.top()}), tree.Expected(root));
    EXPECT_EQ(PhysicalTotalSize({tree.top()}), Du(tree.top()));
    if (!root)
        return;
    // The unreadable folder as another user sees it: its own space, nothing
    // of what it holds, and du agrees.
    const struct passwd* nobody = ::getpwnam("nobody");
    if (!nobody)
        GTEST_SKIP() << "no user nobody to run as";
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            const bool dropped = ::setgid(nobody->pw_gid) == 0 && ::setuid(nobody->pw_uid) == 0;
            const uint64_t walked = PhysicalTotalSize({tree.top()});
            std::_Exit(dropped && walked == tree.Expected(false) && walked == Du(tree.top()) ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(DirectorySize, ItemsGivenTogetherCountOnceAndLinksGivenCountThemselves) {
    Tree tree;
    const uint64_t a = PhysicalTotalSize({tree.top("a")});
    EXPECT_EQ(a, Blocks(tree.top("a")) + Blocks(tree.top("a/b")) + Blocks(tree.top("a/b/c")) +
                     Blocks(tree.top("a/b/c/deep.log")) + Blocks(tree.top("a/b/one.bin")));
    EXPECT_EQ(PhysicalTotalSize({tree.top("a"), tree.top("a/b"), tree.top("a")}), a);
    EXPECT_EQ(PhysicalTotalSize({tree.top("a/b/one.bin"), tree.top("notes-link.bin")}),
              Blocks(tree.top("a/b/one.bin")));
    EXPECT_EQ(PhysicalTotalSize({tree.top("to-a")}), Blocks(tree.top("to-a")));
    EXPECT_EQ(PhysicalTotalSize({tree.top("missing"), QString()}), 0u);
    EXPECT_EQ(PhysicalTotalSize({}), 0u);

    const std::atomic<bool> cancelled = true;
    EXPECT_EQ(PhysicalTotalSize({tree.top()}, &cancelled),
              Blocks(tree.top())); // stopped before the first folder
}

TEST(DirectorySizeQueue, HandsResultsOverInOrderAndNeverAfterClear) {
    Tree tree;
    DirectorySizeQueue queue;
    QList<uint64_t> results;
    QList<int> order;
    queue.Add({tree.top("a")}, [&](uint64_t bytes) { order << 1, results << bytes; });
    queue.Add({tree.top("missing")}, [&](uint64_t bytes) { order << 2, results << bytes; });
    EXPECT_TRUE(queue.Busy());
    ASSERT_TRUE(RunEventsUntil([&] { return !queue.Busy(); }));
    EXPECT_EQ(order, (QList<int>{1, 2}));
    EXPECT_EQ(results, (QList<uint64_t>{PhysicalTotalSize({tree.top("a")}), 0}));

    // Dropped measurements never reach their callbacks, even when their
    // results were already on their way; later ones still do.
    bool dropped = false, later = false;
    for (int i = 0; i < 20; ++i)
        queue.Add({tree.top()}, [&](uint64_t) { dropped = true; });
    queue.Clear();
    EXPECT_FALSE(queue.Busy());
    queue.Add({tree.top("notes.txt")},
              [&](uint64_t bytes) { later = bytes == Blocks(tree.top("notes.txt")); });
    ASSERT_TRUE(RunEventsUntil([&] { return !queue.Busy(); }));
    EXPECT_TRUE(later);
    EXPECT_FALSE(dropped);
}

TEST(DirectorySizeQueue, DeletedWhileMeasuringItWaitsForItsThreadAndHandsNothingOver) {
    Tree tree;
    bool called = false;
    {
        DirectorySizeQueue queue;
        for (int i = 0; i < 20; ++i)
            queue.Add({tree.top()}, [&](uint64_t) { called = true; });
    }
    QTest::qWait(50);
    EXPECT_FALSE(called);
}
