/*
 * Checks ForceDelete, EraseDSStoreFiles and OpenPrintService of ToolsCommands against a fixture
 * root whose scripted tools log each run and remove only paths inside the root. The fixture class
 * resets authorization before each test, then installs a granting elevation helper, scripted rm
 * and srm, and find. Its destructor waits for pending progress runs, closes their windows and
 * pumps events until no child process is left, so every test must let its runs finish.
 * DialogResponder answers each dialog with the answer queued last and records what was shown. The
 * helpers read that record back, along with the deleter's argument file, the run log and the
 * progress window titles.
 */
#include "panes/tools/ToolsCommands.h"

#include "framework/FolderItem.h"
#include "framework/Label.h"
#include "platform/Authorization.h"
#include "settings/wndProgress.h"
#include "support/Children.h"
#include "support/DialogResponder.h"
#include "support/EventWait.h"
#include "support/FixtureRoot.h"
#include "support/ProgressWindows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using Elevation = FixtureRoot::Elevation;

// In a namespace of its own, so that the test suite may bear the module's name.
namespace tools_commands_test {
namespace {

// Header expected on the confirmation that every force-delete asks before anything else.
const QString kQuestion = "Would you like to securely erase this file or folder?";
// Buttons and icon are OR-ed into one code, which the tests compare with the dialog's recorded
// code.
constexpr int kYesNoCancelQuestion = Dialogs::ButtonsYesNoCancel | Dialogs::IconQuestion;

// Parent folders are made first so nested paths such as "Old Files/inside" can be written;
// ASSERT_TRUE in a void helper returns only from Write, so the calling test continues.
void Write(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray Read(const QString& path) {
    QFile file(path);
    // An unopenable file reads as "(missing)", so a check for kept content fails visibly instead
    // of matching an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Every test runs as a user who is not root, with the stand-in elevation
// helper granting rights and stand-in rm and srm that log their runs and
// remove their last argument, but only inside the fixture.
class ToolsCommands : public ::testing::Test {
protected:
    // Grants are revoked and root is ruled out before the helper is installed, so no authorization
    // carries over from an earlier test.
    ToolsCommands() {
        Authorization::RevokeGrants();
        Authorization::PretendRunningAsRoot(false);
        fixture.addElevationHelper(Elevation::Grant);
        addDeleter("/bin/rm");
        addDeleter("/usr/bin/srm");
        fixture.addTool("/usr/bin/find");
    }
    // Passing std::nullopt ends the pretence, so later code sees the real root status again.
    ~ToolsCommands() override {
        EXPECT_TRUE(ProgressWindows::WaitForRuns());
        ProgressWindows::CloseAll();
        EXPECT_TRUE(RunEventsUntil([] { return Children::All().isEmpty(); }));
        Authorization::PretendRunningAsRoot(std::nullopt);
    }

    // A stand-in that keeps its arguments exactly, line ends and all, runs
    // the behaviour's script, then removes its last argument as the tool
    // would.
    void addDeleter(const QString& tool, FixtureRoot::Tool behaviour = {}) {
        // "for last do :; done" leaves $last at the final argument, and printf ends each argument
        // with a NUL so that names holding newlines survive. %1 is the root and %2 the behaviour's
        // own script, which runs before the removal, so a script such as "exit 1" ends the run and
        // leaves the item in place.
        const QString root = fixture.root();
        behaviour.script = QString("for last do :; done\n"
                                   "printf '%s\\0' \"$@\" > '%1/.tools/arguments'\n"
                                   "%2\n"
                                   "case $last in '%1'/*) /bin/rm -rf -- \"$last\" ;; esac\n")
                               .arg(root, behaviour.script);
        fixture.addTool(tool, behaviour);
    }
    // The arguments of the latest run of a deleter.
    QStringList lastArguments() const {
        // Every argument ends in a NUL, so split yields one empty string after the last; for
        // example "-f\0--\0a\0" gives four parts, and removeLast leaves three.
        QStringList arguments = QString::fromUtf8(Read(fixture.root() + "/.tools/arguments")).split(QChar(0));
        arguments.removeLast();
        return arguments;
    }
    // The runs of the stand-in tools, "route tool arguments" each, without
    // the elevation helper's question.
    QStringList runs() const {
        QStringList lines;
        // Each line starts with the route, e.g. "root /bin/rm -f -v -- <path>".
        for (const FixtureRoot::Run& run : fixture.toolRuns())
            if (run.tool != "/usr/bin/true")
                lines << (QStringList{run.route, run.tool} + run.arguments).join(' ');
        return lines;
    }
    QStringList headers() const {
        QStringList headers;
        // Only the headers are kept, in the order the dialogs appeared.
        for (const DialogResponder::Shown& shown : dialogs.shown)
            headers << shown.header;
        return headers;
    }
    QStringList progressTitles() const {
        QStringList titles;
        for (wndProgress* window : ProgressWindows::All())
            titles << window->windowTitle();
        return titles;
    }
    // A file or folder in the home folder's Documents.
    QString document(const QString& name) const { return fixture.home() + "/Documents/" + name; }

    // Members are destroyed after the destructor body and in reverse order, so dialogs goes before
    // fixture.
    FixtureRoot fixture;
    DialogResponder dialogs;
};

} // namespace

// A Yes answer picks srm and a No picks rm; folders add a recursive option and get a progress
// window, while files get none.
TEST_F(ToolsCommands, EachAnswerRunsTheCommandOfItsItemsKind) {
    struct Case {
        bool folder;
        int answer;
        QString tool;
        QStringList options;
        QString title; // of the progress window; none for a file
    };
    // clang-format off
    const Case cases[] = {
        {false, Dialogs::Yes, "/usr/bin/srm", {"-l", "-v"},       {}},
        {true,  Dialogs::Yes, "/usr/bin/srm", {"-r", "-l", "-v"}, "Securely Deleting Folder Old Files"},
        {false, Dialogs::No,  "/bin/rm",      {"-f", "-v"},       {}},
        {true,  Dialogs::No,  "/bin/rm",      {"-f", "-v", "-R"}, "Deleting Folder Old Files"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Names the tool and the kind of item, so a failure shows which of the four cases it came
        // from.
        SCOPED_TRACE(c.tool.toStdString() + (c.folder ? " folder" : " file"));
        const QString item = document("Old Files");
        if (c.folder)
            Write(item + "/inside", "x");
        else
            Write(item, "x");
        // The run log and the dialog record are cleared, so each case's checks see only its own
        // single run and question.
        QFile::remove(fixture.root() + "/.tools/log");
        dialogs.shown.clear();
        dialogs.answer(c.answer);

        ::ToolsCommands::ForceDelete(FolderItem(item));
        // Folder deletions run in a progress window, so the test waits for them before checking
        // the results.
        ASSERT_TRUE(ProgressWindows::WaitForRuns());

        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_EQ(dialogs.shown[0].header, kQuestion);
        // The path is followed by a blank line and then the note about time.
        EXPECT_EQ(dialogs.shown[0].description, item + "\n\nThis may take additional time.");
        EXPECT_EQ(dialogs.shown[0].code, kYesNoCancelQuestion);
        EXPECT_EQ(dialogs.shown[0].title, QString());
        // For example, Yes on a folder expects "root /usr/bin/srm -r -l -v -- <item>"; the "--"
        // keeps the path from being read as an option.
        EXPECT_EQ(runs(),
                  QStringList{(QStringList{"root", c.tool} + c.options + QStringList{"--", item}).join(' ')});
        EXPECT_EQ(progressTitles(), c.title.isEmpty() ? QStringList() : QStringList{c.title});
        EXPECT_FALSE(QFileInfo::exists(item));
        // Closing the window keeps the next case's progressTitles to its own window.
        ProgressWindows::CloseAll();
    }
}

// An answer of 0 stands for the dialog being closed without pressing a button.
TEST_F(ToolsCommands, CancelOrClosingTheQuestionDeletesNothing) {
    const QString file = document("report.txt");
    Write(file, "kept");
    for (int answer : {int(Dialogs::Cancel), 0}) {
        dialogs.answer(answer);
        ::ToolsCommands::ForceDelete(FolderItem(file));
    }
    // The question still appears for both answers.
    EXPECT_EQ(headers(), QStringList({kQuestion, kQuestion}));
    EXPECT_EQ(runs(), QStringList());
    // The helper never ran, so the confirmation comes before any request for rights.
    EXPECT_TRUE(fixture.helperRuns().isEmpty());
    EXPECT_EQ(Read(file), "kept");
}

// Each name carries something a shell or a tool could misread: blanks, quotes, command
// substitution, a glob, an option-like word, a newline and a backslash.
TEST_F(ToolsCommands, EveryNameReachesTheToolAsItIs) {
    const QString folder = document("names");
    Write(folder + "/keep", "keep");
    for (const QString& name :
         {QString("with blanks "), QString("it's \"quoted\""), QString("$(touch pwned)"), QString("*"),
          QString("-rf"), QString("line\nend"), QString("back\\slash")}) {
        SCOPED_TRACE(name.toStdString());
        const QString item = folder + '/' + name;
        Write(item, "x");
        dialogs.answer(Dialogs::No);
        ::ToolsCommands::ForceDelete(FolderItem(item));
        // The NUL-separated argument file lets "line\nend" be compared whole, and "-rf" arrives
        // after "--" as a path.
        EXPECT_EQ(lastArguments(), QStringList({"-f", "-v", "--", item}));
        EXPECT_FALSE(QFileInfo::exists(item));
        // Only "keep" remains after each name, so "*" did not expand to the folder's other
        // entries.
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"keep"});
    }
    // No "pwned" file in the root or the working folder shows that the substitution never ran as a
    // command.
    EXPECT_FALSE(QFileInfo::exists(fixture.root() + "/pwned"));
    EXPECT_FALSE(QFileInfo::exists("pwned"));
    // Seven names give seven questions.
    EXPECT_EQ(headers(), QStringList(7, kQuestion));
}

TEST_F(ToolsCommands, ForceDeleteRemovesALinkNotItsTarget) {
    // The link targets sit outside the fixture, so the scripted rm could not remove them even if
    // it were given their paths.
    QTemporaryDir outside;
    const QString file = outside.filePath("file.txt");
    const QString folder = outside.filePath("folder");
    Write(file, "file contents");
    Write(folder + "/inner.txt", "inner contents");
    const QString toFile = document("to file");
    const QString toFolder = document("to folder");
    QDir().mkpath(document(""));
    ASSERT_TRUE(QFile::link(file, toFile));
    ASSERT_TRUE(QFile::link(folder, toFolder));

    // Asked to erase securely, and the link is a folder's: still the link
    // alone goes, as a file, and nothing behind it is overwritten.
    for (const QString& link : {toFile, toFolder}) {
        // Even with Yes, a link goes to rm with the file options and no "-r".
        dialogs.answer(Dialogs::Yes);
        ::ToolsCommands::ForceDelete(FolderItem(link));
        EXPECT_EQ(lastArguments(), QStringList({"-f", "-v", "--", link}));
        EXPECT_FALSE(QFileInfo(link).isSymLink());
    }
    EXPECT_EQ(runs(), QStringList({"root /bin/rm -f -v -- " + toFile, "root /bin/rm -f -v -- " + toFolder}));
    // No progress window shows that the folder link was handled as a file.
    EXPECT_TRUE(ProgressWindows::All().isEmpty());
    EXPECT_EQ(Read(file), "file contents");
    EXPECT_EQ(Read(folder + "/inner.txt"), "inner contents");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"inner.txt"});

    // A path through a linked folder names the item behind the link.
    const QString viaLink = document("via");
    ASSERT_TRUE(QFile::link(outside.path(), viaLink));
    Write(outside.filePath("deep/item"), "x");
    dialogs.answer(Dialogs::No);
    ::ToolsCommands::ForceDelete(FolderItem(viaLink + "/deep/item"));
    EXPECT_EQ(lastArguments(),
              QStringList({"-f", "-v", "--", QFileInfo(outside.path()).canonicalFilePath() + "/deep/item"}));
}

// A canonical root keeps the expected names free of links. etc is a relative link to private/etc
// inside the root, and tmp/top links to "/".
TEST_F(ToolsCommands, RefusesSystemFolders) {
    const QString root = QFileInfo(fixture.root()).canonicalFilePath();
    QDir(root).mkpath("private/etc");
    QFile::link("private/etc", root + "/etc");
    QDir(root).mkpath("tmp");
    QFile::link("/", root + "/tmp/top");
    const QString home = QFileInfo(fixture.home()).canonicalFilePath();
    // clang-format off
    const struct { QString chosen; QString named; } cases[] = {
        {"/",                         "/"},
        {"/usr",                      "/usr"},
        {"/usr/../etc/.",             "/etc"},
        {root + "/tmp/top/usr",       "/usr"},      // "/usr" through a link to "/"
        {root,                        root},
        {QFileInfo(root).path(),      QFileInfo(root).path()}, // holds the system root
        {root + "/System",            root + "/System"},
        {root + "/etc",               root + "/etc"}, // a link, directly in the system root
        {root + "/Users",             root + "/Users"},
        {home,                        home},
        {home + "/Library/..",        home},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        // Clearing per case lets the size check below prove that exactly one refusal was shown,
        // without any question before it.
        dialogs.shown.clear();
        ::ToolsCommands::ForceDelete(FolderItem(c.chosen));
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_EQ(dialogs.shown[0].header, '"' + c.named + "\" cannot be force-deleted.");
        EXPECT_EQ(dialogs.shown[0].description, "System folders, the items at the top of a disk, your home "
                                                "folder and the folders that hold it are never deleted.");
    }
    EXPECT_EQ(runs(), QStringList());
    // The refusal comes before any request for rights, so the helper never ran.
    EXPECT_TRUE(fixture.helperRuns().isEmpty());

    // One level further down is the user's to delete.
    Write(home + "/Library/old.plist", "x");
    dialogs.answer(Dialogs::No);
    ::ToolsCommands::ForceDelete(FolderItem(home + "/Library/old.plist"));
    EXPECT_EQ(runs(), QStringList{"root /bin/rm -f -v -- " + home + "/Library/old.plist"});
}

// A behaviour is given as standard output, standard error, exit status and script. The expected
// description is what the failure dialog shows under its header.
TEST_F(ToolsCommands, AFileTheToolCouldNotRemoveIsReported) {
    struct Case {
        int answer;
        QString tool;
        FixtureRoot::Tool behaviour;
        QString description;
    };
    const QString file = document("locked.txt");
    const Case cases[] = {
        // A read-only mount: rm fails and says why.
        {Dialogs::No,
         "/bin/rm",
         {"removed nothing\n", "rm: cannot remove 'locked.txt': Read-only file system\n", 1, "exit 1"},
         "removed nothing\nrm: cannot remove 'locked.txt': Read-only file system"},
        // A failure without a word.
        {Dialogs::No, "/bin/rm", {{}, {}, 2, "exit 2"}, "The tool ended with status 2."},
        // srm leaves a file with further hard links, and says so.
        {Dialogs::Yes,
         "/usr/bin/srm",
         {{}, "srm: locked.txt: the file has further hard links, not removed\n", 1, "exit 1"},
         "srm: locked.txt: the file has further hard links, not removed"},
        // A tool that claims success though the file is still there.
        {Dialogs::Yes, "/usr/bin/srm", {"1\n2\n3\n4\nall done\n", {}, 0, "exit 0"}, "3\n4\nall done"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description.toStdString());
        Write(file, "x");
        // Replaces the deleter with this case's behaviour; each script exits before the removal
        // line, so the file stays.
        addDeleter(c.tool, c.behaviour);
        dialogs.shown.clear();
        dialogs.answer(c.answer);
        ::ToolsCommands::ForceDelete(FolderItem(file));
        // The first dialog is the question and the second the failure report.
        ASSERT_EQ(dialogs.shown.size(), 2);
        EXPECT_EQ(dialogs.shown[1].header, "Failed to delete \"locked.txt\".");
        EXPECT_EQ(dialogs.shown[1].description, c.description);
        EXPECT_TRUE(QFileInfo::exists(file));
    }
}

// Each case ends before any tool runs: the helper cancels, the helper refuses, or rights are
// granted but srm is gone.
TEST_F(ToolsCommands, WithoutRightsOrToolNothingIsDeleted) {
    const QString file = document("file.txt");
    Write(file, "kept");
    struct Case {
        Elevation elevation;
        QString missingTool;
        QStringList shown; // after the question
    } cases[] = {
        {Elevation::Cancel, {}, {}},
        {Elevation::Refuse, {}, {"\"\" has failed.\n\nValid authorization could not be obtained."}},
        {Elevation::Grant,
         "/usr/bin/srm",
         {"Failed to execute \"\" as a required tool was not found!\n\n/usr/bin/srm"}},
    };
    for (const Case& c : cases) {
        // Installing the helper again swaps its answer for this case.
        fixture.addElevationHelper(c.elevation);
        // The removed srm stays gone for the rest of the test, which does not affect the earlier
        // cases because this case is last.
        if (!c.missingTool.isEmpty())
            QFile::remove(fixture.path(c.missingTool));
        dialogs.shown.clear();
        dialogs.answer(Dialogs::Yes);
        ::ToolsCommands::ForceDelete(FolderItem(file));
        QStringList shown;
        // mid(1) skips the question, so only the dialogs that follow it are compared.
        for (const DialogResponder::Shown& s : dialogs.shown.mid(1))
            shown << s.header + "\n\n" + s.description;
        EXPECT_EQ(shown, c.shown);
    }
    EXPECT_EQ(runs(), QStringList());
    EXPECT_EQ(Read(file), "kept");
}

TEST_F(ToolsCommands, TheDSStoreEraseRunsFindWithTheSystemsRm) {
    // The name's quotes, "$(x)" and "*" must reach find untouched.
    for (const QString& name : {QString("Shared \"Disk\" $(x) *"), QString("-name")}) {
        const QString folder = document(name);
        QDir().mkpath(folder);
        QFile::remove(fixture.root() + "/.tools/log");
        ::ToolsCommands::EraseDSStoreFiles(FolderItem(folder));
        ASSERT_TRUE(ProgressWindows::WaitForRuns());
        // toolRuns keeps the helper's run here, unlike runs(), so there are two entries.
        ASSERT_EQ(fixture.toolRuns().size(), 2); // the helper's question, then find
        const FixtureRoot::Run run = fixture.toolRuns().last();
        EXPECT_EQ(run.route, "root");
        EXPECT_EQ(run.tool, "/usr/bin/find");
        // The rm path is the fixture's /bin/rm, and ";" is passed as a literal argument because no
        // shell comes between.
        EXPECT_EQ(run.arguments, QStringList({folder, "-name", ".DS_Store", "-depth", "-exec",
                                              fixture.path("/bin/rm"), "{}", ";"}));
        EXPECT_EQ(progressTitles(), QStringList{"Erasing .DS_Store files from " + name});
        ProgressWindows::CloseAll();
    }
    // No dialog appears, as this command asks no question.
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(ToolsCommands, TheDSStoreEraseWindowShowsTheEndOfItsSentenceForALongName) {
    // Longer than the message's line, longer than its lines, and one word longer than a line.
    for (const QString& name : {QString("Project Archive 2011 (final copy)"),
                                QString("Family photos, ").repeated(12) + "(final copy)",
                                QString("x").repeated(180) + "(final copy)"}) {
        SCOPED_TRACE(name.toStdString());
        QDir().mkpath(document(name));
        ::ToolsCommands::EraseDSStoreFiles(FolderItem(document(name)));
        ASSERT_EQ(ProgressWindows::All().size(), 1);
        wndProgress* window = ProgressWindows::All().front();
        EXPECT_EQ(window->windowTitle(), "Erasing .DS_Store files from " + name);
        // The message's start and end, whole, within the window's first size.
        const auto expectShown = [message = window->lblMessage()](const QString& end) {
            EXPECT_TRUE(message->TextFits()) << message->text().toStdString();
            // The message must stay inside the window's starting 500 by 50 area.
            EXPECT_TRUE(QRect(0, 0, 500, 50).contains(message->geometry()));
            EXPECT_TRUE(message->text().startsWith("Erasing .DS_Store files"));
            EXPECT_TRUE(message->text().endsWith(end)) << message->text().toStdString();
        };
        expectShown("(final copy)"); // while the run goes on
        ASSERT_TRUE(ProgressWindows::WaitForRuns());
        // When the run ends, " completed." is appended, and the end must still fit.
        expectShown("(final copy) completed.");
        EXPECT_EQ(window->Width(), 500);
        EXPECT_EQ(window->Height(), 50);
        ProgressWindows::CloseAll();
    }
}

TEST_F(ToolsCommands, ThePrintServiceIsThePageOnThisComputersPort631) {
    ::ToolsCommands::OpenPrintService();
    EXPECT_EQ(dialogs.urls, QStringList{"http://127.0.0.1:631/"});
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(runs(), QStringList());
}

} // namespace tools_commands_test
