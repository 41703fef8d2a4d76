#include "ui/controls/HTMLViewerXPN.h"
#include "support/DialogResponder.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include <sys/stat.h>

namespace {

// The system's temporary folder ($TMPDIR) and the debug log in a fresh
// folder, both restored afterwards.
class TempFolder {
public:
    TempFolder() : mOldTmp(qgetenv("TMPDIR")), mOldLog(qgetenv("VANTOR_DEBUG_LOG")) {
        QDir(mDir.path()).mkpath("tmp");
        qputenv("TMPDIR", path().toUtf8());
        qputenv("VANTOR_DEBUG_LOG", mDir.filePath("debug.log").toUtf8());
    }
    ~TempFolder() {
        qputenv("TMPDIR", mOldTmp);
        qputenv("VANTOR_DEBUG_LOG", mOldLog);
    }
    QString path() const { return mDir.filePath("tmp"); }
    QStringList files() const { return QDir(path()).entryList(QDir::Files | QDir::Hidden); }
    bool logged() const { return QFile::exists(mDir.filePath("debug.log")); }

private:
    QTemporaryDir mDir;
    QByteArray mOldTmp, mOldLog;
};

} // namespace

TEST(HTMLViewerXPN, EveryPageHasItsOwnFileUntilTheViewIsDestroyed) {
    TempFolder tmp;
    DialogResponder dialogs;
    auto view = std::make_unique<HTMLViewerXPN>();
    for (const char* html : {"<p>one</p>", "<p>two</p>", "<p>three &amp; more</p>"})
        view->LoadTemporaryPageXPN(html);
    EXPECT_EQ(view->toPlainText(), "three & more");
    const QStringList files = tmp.files();
    ASSERT_EQ(files.size(), 3);
    for (const QString& file : files) {
        EXPECT_TRUE(file.startsWith("XPNTemp-") && file.endsWith(".html")) << file.toStdString();
        struct stat info = {};
        ASSERT_EQ(::stat(QFile::encodeName(tmp.path() + "/" + file).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u) << file.toStdString();
    }
    // A file someone else deleted is passed over without a word.
    QFile::remove(tmp.path() + "/" + files.first());
    view.reset();
    EXPECT_EQ(tmp.files(), QStringList());
    EXPECT_FALSE(tmp.logged());
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST(HTMLViewerXPN, WithoutATemporaryFolderTheUserIsToldAndThePageStays) {
    TempFolder tmp;
    DialogResponder dialogs;
    HTMLViewerXPN view;
    view.LoadTemporaryPageXPN("<p>kept</p>");
    QDir(tmp.path()).removeRecursively();
    view.LoadTemporaryPageXPN("<p>lost</p>");
    EXPECT_EQ(view.toPlainText(), "kept");
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].header,
              "Could not load temporary HTML page because a temporary item could not be "
              "allocated on the startup disk.");
    EXPECT_EQ(dialogs.shown[0].description, "Please ensure you have permission to write to this disk.");
}
