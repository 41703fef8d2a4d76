/*
 * Tests how TaskExecXPN, Engine::DoTaskXPN, Engine::ShellExec and RevealInFinder run external
 * programs, using tools registered in a FixtureRoot that records each run. A tool is registered
 * with its standard output, standard error, exit status and an optional shell snippet run after
 * them. Each test then compares the returned status and the output text. TaskExecXPN's last
 * argument says whether the output is converted: line ends and UTF-8. RevealInFinder runs a script
 * found under the App-wide bundle folder, so that folder is set and then cleared.
 */
#include "app/App.h"
#include "core/CorePreferences.h"
#include "core/GlobalMethods.h"
#include "settings/Engine.h"
#include "support/Children.h"
#include "support/FixtureRoot.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using GlobalMethods::TaskExecXPN;

namespace {
const QString kTool = "/usr/sbin/system_profiler";
}

TEST(TaskExecXPN, MissingToolStartsNothing) {
    FixtureRoot fixture;
    // An absolute path that does not exist, a relative path and an empty path all count as not
    // found. For each, the call returns -1, replaces the old output with the message ending in the
    // path, and starts no tool.
    for (const QString& path : {QString("/usr/bin/nothere"), QString("usr/bin/relative"), QString()}) {
        QString output = "old text";
        EXPECT_EQ(TaskExecXPN(path, {"-a"}, output, true), -1);
        EXPECT_EQ(output, "Failed to execute the command was the tool was not found: " + path);
    }
    EXPECT_TRUE(fixture.toolRuns().isEmpty());
}

TEST(TaskExecXPN, AMissingToolIsLoggedInDebuggingMode) {
    FixtureRoot fixture;
    const QString log = fixture.path("/debug.log");
    qputenv("VANTOR_DEBUG_LOG", log.toUtf8());
    CorePreferences::Load();
    QString output;
    // This miss comes before ShowDebugMenu is on, so it must leave no line in the log; only the
    // /usr/bin/gone miss below appears.
    TaskExecXPN("/usr/bin/nothere", {}, output, true);
    CorePreferences::SetPrefsValue("ShowDebugMenu", true);
    TaskExecXPN("/usr/bin/gone", {}, output, true);
    qunsetenv("VANTOR_DEBUG_LOG");
    EXPECT_EQ(fixture.readFile("/debug.log"),
              "Failed to execute the command was the tool was not found: /usr/bin/gone\n");
}

TEST(TaskExecXPN, ChoosesBetweenStandardOutputAndStandardError) {
    struct Case {
        QByteArray out, err;
        int status;
        QString expected;
    } cases[] = {
        {"", "only a warning\n", 0, ""},
        {"", "broken\n", 3, "broken\n"},
        {"partial\n", "broken\n", 4, "partial\n"},
        {"fine\n", "noise\n", 0, "fine\n"},
    };
    // The cases trace the choice. Standard output wins when it holds text. With empty standard
    // output, standard error is returned only for a nonzero status, so a warning with status 0
    // gives empty output and "broken" with status 3 gives "broken". In each case the return value
    // is the exit status.
    for (const Case& c : cases) {
        FixtureRoot fixture;
        fixture.addTool(kTool, {c.out, c.err, c.status, {}});
        QString output = "old text";
        EXPECT_EQ(TaskExecXPN(kTool, {}, output, true), c.status);
        EXPECT_EQ(output, c.expected);
    }
}

// A megabyte is far more than a pipe buffer holds. The tool only reaches its trailing printf if
// the caller reads standard error while the tool is still writing.
TEST(TaskExecXPN, DrainsAMegabyteOfStandardErrorWithoutStalling) {
    FixtureRoot fixture;
    const QByteArray megabyte(1 << 20, 'e');
    fixture.addTool(kTool, {"", megabyte, 0, "printf 'after the flood'"});
    QString output;
    EXPECT_EQ(TaskExecXPN(kTool, {}, output, true), 0);
    EXPECT_EQ(output, "after the flood");

    // With status 2 and no standard output, all 1048576 bytes of standard error come back as the
    // output, one character per byte.
    fixture.addTool(kTool, {"", megabyte, 2, {}});
    EXPECT_EQ(TaskExecXPN(kTool, {}, output, false), 2);
    EXPECT_EQ(output.size(), megabyte.size());
}

TEST(TaskExecXPN, ConvertsLineEndsAndUtf8OnlyWhenAsked) {
    FixtureRoot fixture;
    // The bytes mix a CRLF, a lone CR and multibyte sequences. With conversion each line end
    // becomes a single LF, and the bytes are decoded into the expected text.
    const QByteArray bytes = "one\r\ntwo\rthr\xc3\xa9\xc3\xa9\n";
    fixture.addTool(kTool, {bytes, "", 0, {}});
    QString output;
    EXPECT_EQ(TaskExecXPN(kTool, {}, output, true), 0);
    EXPECT_EQ(output, QString::fromUtf8("one\ntwo\nthréé\n"));
    // Without conversion each byte maps to one character, so toLatin1 gives back the exact bytes,
    // CRs included.
    EXPECT_EQ(TaskExecXPN(kTool, {}, output, false), 0);
    EXPECT_EQ(output.toLatin1(), bytes);
}

TEST(TaskExecXPN, PassesEveryArgumentLiterally) {
    FixtureRoot fixture;
    fixture.writeFile("/Users/tester/match.plist", "");
    fixture.addTool(kTool);
    // Each of these would change meaning in a shell. Joining with tabs makes a dropped empty last
    // argument show up as a missing trailing tab.
    const QStringList arguments = {"two words", "~", "*", "$HOME", "it's", ""};
    QString output;
    EXPECT_EQ(TaskExecXPN(kTool, arguments, output, true), 0);
    ASSERT_EQ(fixture.toolRuns().size(), 1);
    EXPECT_EQ(fixture.toolRuns()[0].route, "user");
    EXPECT_EQ(fixture.toolRuns()[0].arguments.join('\t'), arguments.join('\t'));
}

TEST(TaskExecXPN, ReportsToolsThatCannotRunOrEndBySignal) {
    FixtureRoot fixture;
    // A file that is not a program cannot start: the call returns -1, and the output ends with the
    // exception name after a blank line, with some text before it.
    fixture.writeFile(kTool, "not a program");
    QString output = "old text";
    EXPECT_EQ(TaskExecXPN(kTool, {}, output, true), -1);
    EXPECT_TRUE(output.endsWith("\n\nNSInvalidArgumentException")) << output.toStdString();
    EXPECT_GT(output.size(), QString("\n\nNSInvalidArgumentException").size());

    // The snippet kills its own shell with SIGKILL, and the call reports the signal number, 9, as
    // the status.
    fixture.addTool(kTool, {"", "", 0, "kill -KILL $$"});
    EXPECT_EQ(TaskExecXPN(kTool, {}, output, true), 9);

    // A tool that reads its standard input finds it empty instead of waiting.
    fixture.addTool(kTool, {"", "", 0, "cat; printf done"});
    EXPECT_EQ(TaskExecXPN(kTool, {}, output, true), 0);
    EXPECT_EQ(output, "done");
    // After all these runs no child is left, whether running or unreaped.
    EXPECT_TRUE(Children::All().isEmpty());
}

TEST(DoTaskXPN, RunsTheToolAndIgnoresTheOutcome) {
    FixtureRoot fixture;
    fixture.addTool("/usr/bin/killall", {"", "No matching processes\n", 1, {}});
    // The registered tool fails with status 1 and /usr/bin/missing is never registered. DoTaskXPN
    // reports neither, and only the two runs of the registered tool are recorded, in order.
    Engine::DoTaskXPN("/usr/bin/killall", {"Finder"});
    Engine::DoTaskXPN("/usr/bin/killall");
    Engine::DoTaskXPN("/usr/bin/missing", {"Dock"});
    ASSERT_EQ(fixture.toolRuns().size(), 2);
    EXPECT_EQ(fixture.toolRuns()[0].tool, "/usr/bin/killall");
    EXPECT_EQ(fixture.toolRuns()[0].arguments, QStringList{"Finder"});
    EXPECT_EQ(fixture.toolRuns()[1].arguments, QStringList());
}

TEST(ShellExec, TheShellExpandsTheCommandLine) {
    FixtureRoot fixture;
    fixture.writeFile("/Users/tester/Library/Preferences/a.plist", "");
    fixture.writeFile("/Users/tester/Library/Preferences/b c.plist", "");
    QString output = "old text";
    // Unlike TaskExecXPN, this goes through a shell: ~ and *.plist are expanded and the extra
    // blanks collapse. "b c.plist" still comes back as a single entry.
    EXPECT_EQ(Engine::ShellExec("cd ~/Library/Preferences &&  ls   *.plist; echo ~", output), 0);
    EXPECT_EQ(output, "a.plist\nb c.plist\n" + fixture.home() + "\n");

    // With no standard output and status 3, the standard error text is returned.
    EXPECT_EQ(Engine::ShellExec("echo to stderr >&2; exit 3", output), 3);
    EXPECT_EQ(output, "to stderr\n");
}

TEST(RevealInFinder, RunsTheBundleScriptWithItsParameters) {
    QTemporaryDir bundle;
    const QString scripts = bundle.path() + "/Contents/Resources/Scripts";
    QDir().mkpath(scripts);
    QFile script(scripts + "/RevealInFinder");
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // Each call appends "run" and then "|" before each argument to $0.log, a file beside the
    // script, one line per call.
    script.write(
        "#!/bin/sh\n{ printf 'run'; for a in \"$@\"; do printf '|%s' \"$a\"; done; echo; } >> \"$0.log\"\n");
    script.close();
    // Without the owner execute bit the script could not be run.
    script.setPermissions(script.permissions() | QFile::ExeOwner);

    App::Instance().SetBundleFolder(bundle.path());
    RevealInFinder({});
    RevealInFinder({QString("Macintosh HD:Applications:Safari.app")});
    // Mixed values reach the script as text ("42", "1.5", "true"), while the empty list above
    // gives a bare "run" line.
    RevealInFinder({42, QString("42"), 1.5, true});
    // The bundle folder is state shared across the whole program, so it is cleared before the test
    // ends.
    App::Instance().SetBundleFolder({});

    QFile log(scripts + "/RevealInFinder.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), "run\nrun|Macintosh HD:Applications:Safari.app\nrun|42|42|1.5|true\n");
}
