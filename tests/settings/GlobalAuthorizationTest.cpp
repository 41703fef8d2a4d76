/*
 * Tests how DoStandardAuth, DoStandardAuthWithResult and GetStandardPreAuthorization run a tool
 * with raised rights through an elevation helper in a FixtureRoot. It also checks which dialogs
 * and return codes each outcome gives. The fixture's helper can grant, cancel or refuse. A granted
 * right is kept for the rest of the run, so each test revokes grants first and pretends not to be
 * root. For a new request the helper first runs /usr/bin/true as the question to the user, and
 * later helper runs carry the tool and its arguments.
 */
#include "settings/GlobalAuthorization.h"
#include "platform/Authorization.h"
#include "support/Children.h"
#include "support/DialogResponder.h"
#include "support/FixtureRoot.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace GlobalAuthorization;
using Elevation = FixtureRoot::Elevation;

namespace {

const QString kTool = "/usr/bin/mdutil";

// Every test starts with no grant kept and as a user who is not root.
class GlobalAuthorizationTest : public ::testing::Test {
protected:
    // A grant kept from an earlier test would skip prompts and change the counts. Each test
    // therefore starts with no grants and as a user who is not root.
    void SetUp() override {
        Authorization::RevokeGrants();
        Authorization::PretendRunningAsRoot(false);
    }
    void TearDown() override {
        // nullopt hands the root check back to the real process state. The zombie check fails any
        // test that left a child process unreaped.
        Authorization::PretendRunningAsRoot(std::nullopt);
        EXPECT_TRUE(Children::Zombies().isEmpty());
    }

    // Runs the tool the way the panes do: errors shown, the result shown.
    int32_t run(const QString& opName = "Erase Index", const QStringList& args = {"-E", "/"}) {
        // By default this erases the index, names the operation in messages and shows a dialog on
        // success.
        return DoStandardAuth(kTool, args, {.operation = opName, .showSuccess = true});
    }
    // The stand-in tool's runs that were not the helper's probe.
    QList<FixtureRoot::Run> toolRuns() const {
        // The question run of /usr/bin/true also appears among the tool runs, so it is filtered
        // out to leave only the runs a test asked for.
        QList<FixtureRoot::Run> runs;
        for (const FixtureRoot::Run& r : fixture.toolRuns())
            if (r.tool != "/usr/bin/true")
                runs.append(r);
        return runs;
    }
    // How often the helper asked the user (its runs of /usr/bin/true).
    int prompts() const {
        // Each helper run whose first argument is the fixture's path of /usr/bin/true counts as
        // one question to the user. Runs of the tool itself are not counted.
        int count = 0;
        for (const QStringList& r : fixture.helperRuns())
            count += r.first() == fixture.path("/usr/bin/true");
        return count;
    }

    FixtureRoot fixture;
    DialogResponder dialogs;
};

} // namespace

TEST_F(GlobalAuthorizationTest, AMissingToolAsksForNothing) {
    // A granting helper is installed, yet the missing tool is found before any helper run. Only
    // the first call shows a dialog, because the second sets showErrors to false.
    fixture.addElevationHelper(Elevation::Grant);
    EXPECT_EQ(DoStandardAuth("/usr/bin/nothere", {}, {.operation = "Erase Index", .showOutput = false}),
              kNothingStarted);
    EXPECT_EQ(DoStandardAuth("/usr/bin/nothere", {}, {.showErrors = false, .showOutput = false}),
              kNothingStarted);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].header, "Failed to execute \"Erase Index\" as a required tool was not found!");
    EXPECT_EQ(dialogs.shown[0].description, "/usr/bin/nothere");
    EXPECT_TRUE(fixture.helperRuns().isEmpty());
}

TEST_F(GlobalAuthorizationTest, WithoutTheHelperRightsAreUnavailableUnlessRoot) {
    // With no helper installed, the call returns kNothingStarted and reports that the
    // authorization framework was not loaded. The tool never runs.
    fixture.addTool(kTool, {"indexing off\n", "", 0, {}});
    EXPECT_EQ(run(), kNothingStarted);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].header,
              "Failed to execute \"Erase Index\" as the authorization framework was not loaded.");
    EXPECT_EQ(dialogs.shown[0].description,
              "It is possible we need to update or code, or that your installation of Mac OS X is corrupt.");
    EXPECT_TRUE(toolRuns().isEmpty());

    // Already root: the tool runs directly.
    Authorization::PretendRunningAsRoot(true);
    // Pretending to be root bypasses the helper. The tool runs once with its arguments, and its
    // trimmed output, "indexing off", becomes the success dialog's description.
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(toolRuns().size(), 1);
    EXPECT_EQ(toolRuns()[0].arguments, QStringList({"-E", "/"}));
    EXPECT_EQ(dialogs.shown.last().header, "\"Erase Index\" finished executing and returned a result.");
    EXPECT_EQ(dialogs.shown.last().description, "indexing off");
}

TEST_F(GlobalAuthorizationTest, CancellingIsNeverReportedAndKeepsNothing) {
    fixture.addTool(kTool);
    fixture.addElevationHelper(Elevation::Cancel);
    // A cancel keeps no grant, so each call asks again. Each returns errAuthorizationCanceled
    // without showing any dialog.
    EXPECT_EQ(run(), Authorization::errAuthorizationCanceled);
    EXPECT_EQ(run(), Authorization::errAuthorizationCanceled);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(prompts(), 2);
    EXPECT_TRUE(toolRuns().isEmpty());
}

TEST_F(GlobalAuthorizationTest, RefusedRightsAreReported) {
    fixture.addTool(kTool);
    fixture.addElevationHelper(Elevation::Refuse);
    // An empty operation name is still quoted in the header.
    EXPECT_EQ(run(""), Authorization::errAuthorizationDenied);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].header, "\"\" has failed.");
    EXPECT_EQ(dialogs.shown[0].description, "Valid authorization could not be obtained.");
    EXPECT_TRUE(toolRuns().isEmpty());
    // Nothing was kept: a silent call finds no grant.
    QString output;
    // A silent call never prompts. With no kept grant it returns kNothingStarted and puts the
    // reason into output instead of showing a dialog.
    EXPECT_EQ(DoStandardAuthWithResult(kTool, {}, output, {.showSuccess = true, .silent = true}),
              kNothingStarted);
    EXPECT_EQ(output, "Authorization expired or initially invalid.");
}

TEST_F(GlobalAuthorizationTest, OneGrantServesTheRestOfTheRun) {
    fixture.addTool(kTool, {"  \n\t", "", 0, {}});
    fixture.addElevationHelper(Elevation::Grant);

    // A silent first call neither asks nor shows anything.
    QString output = "old text";
    // The silent call replaces the caller's old text with the reason rather than leaving it in
    // place.
    EXPECT_EQ(DoStandardAuthWithResult(kTool, {}, output,
                                       {.operation = "Erase Index", .showSuccess = true, .silent = true}),
              kNothingStarted);
    EXPECT_EQ(output, "Authorization expired or initially invalid.");
    EXPECT_EQ(prompts(), 0);

    // The first call that is not silent prompts once and keeps the grant. The tool's output is
    // only blanks and a newline, so the plain finished message is shown.
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(prompts(), 1);
    // White space only is no result to show.
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].header, "\"Erase Index\" has finished executing.");
    EXPECT_EQ(dialogs.shown[0].description, "No errors were reported during its operation.");

    // Later calls, silent or not, use the kept grant without asking. The
    // helper still has the last word on each run: when it cancels then, the
    // run fails with its status.
    fixture.addElevationHelper(Elevation::Cancel);
    // No prompt is made, since a grant is kept. The helper now cancels the run itself, so the tool
    // never starts and the helper's status 126 is returned unchanged.
    EXPECT_EQ(DoStandardAuth(kTool, {"-i", "off"},
                             {.operation = "Erase Index", .showSuccess = true, .silent = true}),
              126);
    fixture.addElevationHelper(Elevation::Grant);
    // GetStandardPreAuthorization runs whoami. With no whoami in the fixture it fails like any
    // missing tool, and the dialog carries its own operation name.
    EXPECT_EQ(GetStandardPreAuthorization(), kNothingStarted); // no whoami in this system
    fixture.addTool("/usr/bin/whoami", {"root\n", "", 0, {}});
    EXPECT_EQ(GetStandardPreAuthorization(), 0);
    // Still one prompt in all, so both the pre-authorization and the silent run used the first
    // grant.
    EXPECT_EQ(prompts(), 1);
    EXPECT_EQ(dialogs.shown.size(), 2); // the second: whoami was missing
    EXPECT_EQ(dialogs.shown[1].header,
              "Failed to execute \"Pre-Authorization\" as a required tool was not found!");

    const QList<FixtureRoot::Run> runs = toolRuns();
    ASSERT_EQ(runs.size(), 2); // the cancelling helper ran nothing
    EXPECT_EQ(runs[0].route, "root");
    EXPECT_EQ(runs[0].arguments, QStringList({"-E", "/"}));
    EXPECT_EQ(runs[1].tool, "/usr/bin/whoami");
    EXPECT_EQ(runs[1].route, "root");
    // Four helper runs in all: the question, the -E run, the cancelled "-i off" run and whoami.
    // The second one is the tool's fixture path followed by its arguments.
    ASSERT_EQ(fixture.helperRuns().size(), 4); // one probe, three runs
    EXPECT_EQ(fixture.helperRuns()[1], QStringList({fixture.path(kTool), "-E", "/"}));
}

TEST_F(GlobalAuthorizationTest, SuccessMessagesFollowTheFlags) {
    // The leading newline and spaces and the trailing blank lines are trimmed from the output. The
    // first call sets no showSuccess and shows nothing. In the second call, turning off showErrors
    // and showOutput does not hold back the modal success dialog.
    fixture.addTool(kTool, {"\n  /: Indexing disabled.\n\n", "", 0, {}});
    fixture.addElevationHelper(Elevation::Grant);
    QString output;
    EXPECT_EQ(DoStandardAuthWithResult(kTool, {}, output, {.operation = "Index"}), 0);
    EXPECT_EQ(output, "/: Indexing disabled.");
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(
        DoStandardAuth(kTool, {},
                       {.operation = "Index", .showSuccess = true, .showErrors = false, .showOutput = false}),
        0);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].header, "\"Index\" has finished executing.");
    EXPECT_TRUE(dialogs.shown[0].modal);
}

TEST_F(GlobalAuthorizationTest, ReadsLongOutputWholeWithoutNuls) {
    // 400 lines, each carrying a NUL byte, come to more than 3 KiB. A reader that stopped early
    // would lose lines, and the NULs must be dropped before trimming.
    QByteArray out;
    for (int i = 0; i < 400; ++i)
        out += "line " + QByteArray::number(i) + QByteArray(1, '\0') + "\n";
    fixture.addTool(kTool, {out, "", 0, {}});
    fixture.addElevationHelper(Elevation::Grant);
    QString output;
    EXPECT_EQ(DoStandardAuthWithResult(kTool, {}, output, {.operation = "Index"}), 0);
    EXPECT_EQ(output, QString::fromUtf8(out).remove(QChar(0)).trimmed());
    EXPECT_GT(out.size(), 3 * 1024);
}

TEST_F(GlobalAuthorizationTest, AFailedToolIsNotReportedAsASuccess) {
    // Exit status 2 with a message on stderr. The status is returned, and the trimmed stderr text
    // becomes the output.
    fixture.addTool(kTool, {"", "mdutil: unknown volume\n", 2, {}});
    fixture.addElevationHelper(Elevation::Grant);
    QString output;
    EXPECT_EQ(DoStandardAuthWithResult(kTool, {}, output, {.operation = "Index", .showSuccess = true}), 2);
    EXPECT_EQ(output, "mdutil: unknown volume");
    // With showOutput off, the error dialog holds only the code. With showErrors off, no dialog
    // appears, so there are two dialogs in total.
    EXPECT_EQ(DoStandardAuth(kTool, {}, {.operation = "Index", .showSuccess = true, .showOutput = false}), 2);
    EXPECT_EQ(DoStandardAuth(kTool, {}, {.operation = "Index", .showSuccess = true, .showErrors = false}), 2);
    ASSERT_EQ(dialogs.shown.size(), 2);
    const QString header =
        "\"Index\" returned an error after execution and may not have completed successfully.";
    EXPECT_EQ(dialogs.shown[0].header, header);
    EXPECT_EQ(dialogs.shown[0].description, "Error Code: 2\nError Message: mdutil: unknown volume");
    EXPECT_EQ(dialogs.shown[1].header, header);
    EXPECT_EQ(dialogs.shown[1].description, "Error Code: 2");
}

TEST_F(GlobalAuthorizationTest, AStartFailureAfterTheGrantIsReported) {
    fixture.addTool(kTool);
    fixture.addElevationHelper(Elevation::Grant);
    // This first call asks once and keeps the grant for the call below.
    EXPECT_EQ(DoStandardAuth(kTool, {}, {.operation = "Index"}), 0);
    // The helper can no longer be started; the kept grant is still tried.
    QFile::setPermissions(fixture.path("/usr/bin/pkexec"), QFile::ReadOwner | QFile::WriteOwner);
    // With pkexec no longer executable, the helper cannot start. The kept grant avoids a new
    // prompt, and the start failure returns errAuthorizationToolExecuteFailure, clears output and
    // is reported with its numeric code.
    QString output = "old text";
    EXPECT_EQ(DoStandardAuthWithResult(kTool, {}, output, {.operation = "Index"}),
              Authorization::errAuthorizationToolExecuteFailure);
    EXPECT_EQ(output, "");
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].header,
              "\"Index\" returned an error on 'execute' and may not have completed successfully.");
    EXPECT_EQ(dialogs.shown[0].description, "Error Code: -60031");
}
