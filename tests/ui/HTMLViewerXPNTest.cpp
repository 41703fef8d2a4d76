/*
 * Tests the temporary pages of HTMLViewerXPN: each LoadTemporaryPageXPN writes the HTML into a new
 * file in the temporary folder that TempFixture provides and shows it, and destroying the view
 * deletes those files. DialogResponder records the dialogs the view shows, so a test can check
 * that the user is told when no file can be made and that the earlier page then stays on screen.
 */
#include "ui/controls/HTMLViewerXPN.h"
#include "support/DialogResponder.h"
#include "support/QtPrinters.h"
#include "support/TempFixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

#include <sys/stat.h>

namespace {

QStringList Files(const QString& folder) {
    // Hidden files are counted too, so no page file escapes the count.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

TEST(HTMLViewerXPN, EveryPageHasItsOwnFileUntilTheViewIsDestroyed) {
    TempFixture fixture;
    DialogResponder dialogs;
    auto view = std::make_unique<HTMLViewerXPN>();
    for (const char* html : {"<p>one</p>", "<p>two</p>", "<p>three &amp; more</p>"})
        view->LoadTemporaryPageXPN(html);
    EXPECT_EQ(view->toPlainText(), "three & more");
    const QStringList files = Files(fixture.tmp());
    ASSERT_EQ(files.size(), 3);
    for (const QString& file : files) {
        EXPECT_TRUE(file.startsWith("XPNTemp-") && file.endsWith(".html")) << file.toStdString();
        struct stat info = {};
        ASSERT_EQ(::stat(QFile::encodeName(fixture.tmp() + "/" + file).constData(), &info), 0);
        // Each page file may be read and written by its owner alone.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << file.toStdString();
    }
    // A file someone else deleted is passed over without a word.
    QFile::remove(fixture.tmp() + "/" + files.first());
    // Destroying the view deletes the two remaining files; the one already gone leaves no
    // debug.log and raises no dialog.
    view.reset();
    EXPECT_EQ(Files(fixture.tmp()), QStringList());
    EXPECT_FALSE(QFile::exists(fixture.root() + "/debug.log"));
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST(HTMLViewerXPN, WithoutATemporaryFolderTheUserIsToldAndThePageStays) {
    TempFixture fixture;
    DialogResponder dialogs;
    HTMLViewerXPN view;
    view.LoadTemporaryPageXPN("<p>kept</p>");
    // With the folder gone the next page's file cannot be created.
    QDir(fixture.tmp()).removeRecursively();
    view.LoadTemporaryPageXPN("<p>lost</p>");
    EXPECT_EQ(view.toPlainText(), "kept");
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].header,
              "Could not load temporary HTML page because a temporary item could not be "
              "allocated on the startup disk.");
    EXPECT_EQ(dialogs.shown[0].description, "Please ensure you have permission to write to this disk.");
}
