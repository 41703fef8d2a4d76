/*
 * Drives the appcast update checker against a local HTTP server. Most tests install the framework
 * library into a test bundle, serve an RSS feed built by Item and Feed, and run a check through
 * GlobalMethods. They then compare the stored result message, the debug log, the dialogs shown and
 * the requests made. Other tests cover a library that is missing, not loadable or of another
 * interface version, where the program's own check is used instead. Further tests cover checks
 * refused while one runs, redirects, endless replies and a child process signalled while the
 * download offer is up.
 */
#include "OnlineFixture.h"

#include "app/Entry.h"
#include "core/XMLExtension.h"
#include "framework/Application.h"
#include "framework/Date.h"
#include "framework/Label.h"
#include "framework/ProgressBar.h"
#include "framework/PushButton.h"
#include "online/AppcastUpdaterXPN.h"
#include "online/GlobalMethodsOnline.h"
#include "platform/AppVersion.h"
#include "platform/MakerWebServer.h"
#include "platform/TarvelAppcastInterface.h"
#include "support/Children.h"
#include "support/FixtureBundle.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <csignal>

namespace Key = CorePreferences::Key;

namespace {

// The path the feed is served on and requested at.
const QString kFeedPath = "/updates/appcast.php";
// A folder of prebuilt libraries for the load-failure cases, next to the test bundle.
const QString kLibraries = VANTOR_TEST_BUNDLE_DIR "/../appcast-test-libraries/";
// The framework as built into the test bundle; loadFramework installs it by default.
const QString kBuiltFramework =
    VANTOR_TEST_BUNDLE_DIR "/Contents/Frameworks/TarvelAppcast.framework/TarvelAppcast";
// Texts that the program stores as the result or shows as a dialog header, compared against
// preferences and dialogs.
const QString kLoadFailed = "The Tarvel appcast update framework failed to load.";
const QString kNotFound = "Software update information not found!";
const QString kNoUpdates = "No updates are available.";
const QString kCheckRun = "Software Update check has been run.";

// Versions around the running one.
QString Running() {
    // Major.Minor.BugFix of the running program; an item with this version offers no update.
    return QStringLiteral("%1.%2.%3").arg(AppVersion::Major).arg(AppVersion::Minor).arg(AppVersion::BugFix);
}
QString Newer() {
    // The next major version with zeros, so running 3.2.1 gives 4.0.0.
    return QStringLiteral("%1.0.0").arg(AppVersion::Major + 1);
}

// A feed item whose enclosure carries these attributes (an empty value leaves
// the attribute out).
QString Item(const QString& version, const QString& shortVersion = {}, const QString& url = {}) {
    // The type attribute is always present, and the version attributes and url are added only when
    // non-empty, so Item("", "9.0", url) makes an item with no version at all.
    QString enclosure = "<enclosure type=\"application/octet-stream\"";
    if (!version.isEmpty())
        enclosure += " sparkle:version=\"" + version + "\"";
    if (!shortVersion.isEmpty())
        enclosure += " sparkle:shortVersionString=\"" + shortVersion + "\"";
    if (!url.isEmpty())
        enclosure += " url=\"" + url + "\"";
    return "<item><title>Vantor Reri " + version + "</title>" + enclosure + "/></item>";
}

QByteArray Feed(const QString& items) {
    // Wraps the items in an RSS 2.0 channel declaring the namespace that the enclosure's version
    // attributes use; passing empty items gives an empty channel.
    return ("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<rss version=\"2.0\" "
            "xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\"><channel><title>Vantor "
            "Reri</title>" +
            items + "</channel></rss>")
        .toUtf8();
}

} // namespace

// The appcast updater with the framework built into a bundle of the test's
// own, asking the local server's feed.
class Appcast : public OnlineTest {
protected:
    // Deletes the checker and clears the loaded flag, so each test starts with no checker and
    // AppcastLoaded false.
    ~Appcast() override {
        delete GlobalMethods::xAppcastChecker;
        GlobalMethods::xAppcastChecker = nullptr;
        GlobalMethods::AppcastLoaded = false;
    }

    // Puts the library into the bundle as the framework and sets it up as the
    // start-up does.
    void loadFramework(const QString& library = kBuiltFramework) {
        // Puts the library into the bundle under the framework's name before the start-up loading
        // runs.
        bundle.installFramework("TarvelAppcast", library);
        GlobalMethods::LoadAppcastFramework();
    }
    void feed(const QString& items) { server.reply(kFeedPath, {.body = Feed(items)}); }
    // Runs a check and waits until its last event has been handled.
    void checkFeed(bool userStarted) {
        // Counts the requests first, so the wait ends only after this check has reached the server
        // and the checker is idle; waiting for idleness alone could end before the check begins.
        const qsizetype before = server.requests.size();
        GlobalMethods::ShowCheckForUpdates(userStarted);
        ASSERT_TRUE(RunEventsUntil([&] {
            return server.requests.size() > before && !GlobalMethods::xAppcastChecker->updateInProgress();
        }));
    }
    // The non-empty lines of the debug log in the temporary folder.
    QStringList debugLog() const { return temporary.debugLog().split('\n', Qt::SkipEmptyParts); }
    QStringList requestedPaths() const {
        QStringList paths;
        for (const LocalHttpServer::Request& request : server.requests)
            paths.append(request.path());
        return paths;
    }

    // The test's own bundle, into which the framework is installed.
    FixtureBundle bundle;
};

TEST_F(Appcast, NewerItemFromLocalFeed) {
    loadFramework();
    ASSERT_TRUE(GlobalMethods::AppcastLoaded);
    ASSERT_NE(GlobalMethods::xAppcastChecker, nullptr);
    // The framework's own automatic checking is off, so checks happen only when the program asks.
    EXPECT_FALSE(GlobalMethods::xAppcastChecker->automaticallyChecksForUpdates());
    const QString download = server.address() + "/downloads/VantorReri.dmg";
    // Three items: an older one, a newer one with short version Next and a download url, and one
    // equal to the running version; only the newer one is reported.
    feed(Item("0.1.0", "0.1", server.address() + "/downloads/old.dmg") + Item(Newer(), "Next", download) +
         Item(Running()));
    // Two panes are open before the check, and both are expected to show its result.
    ccSoftwareUpdate* first = openPane();
    ccSoftwareUpdate* second = openPane();
    // Cancel answers the download offer.
    dialogs.answer(Dialogs::Cancel);
    const double before = Date().TotalSeconds();

    // Help > Check for Updates goes through the framework.
    App::Instance()._HelpCheckforUpdates_Action();
    // The menu action returns before the check ends, so the test waits until the checker is idle.
    ASSERT_TRUE(RunEventsUntil([] { return !GlobalMethods::xAppcastChecker->updateInProgress(); }));

    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_EQ(server.requests[0].path(), kFeedPath);
    const QUrlQuery query(server.requests[0].query());
    // The feed request carries the app's name and short version as query items.
    EXPECT_EQ(query.queryItemValue("appname"), "vantorlite");
    EXPECT_EQ(query.queryItemValue("appversion"), App::Instance().ShortVersion());
    // The message uses the short version string, Next, rather than the enclosure's version.
    EXPECT_EQ(storedText(Key::SoftwareUpdateLastMsg), "Update to version Next available!");
    const double checkedAt = CorePreferences::GetPrefsNumberValue(Key::SoftwareUpdateLastCheck);
    EXPECT_GE(checkedAt, before);
    EXPECT_LE(checkedAt, Date().TotalSeconds());
    // Both panes show the result and the stored check time in NiceDateXPN's format.
    for (ccSoftwareUpdate* pane : {first, second}) {
        EXPECT_EQ(pane->lblLastThisCheck()->text(), "Update to version Next available!");
        EXPECT_EQ(pane->lblLastChecked()->text(),
                  XMLExtension::NiceDateXPN(Date::FromTotalSeconds(checkedAt), true));
        // The own check's progress display is not touched.
        EXPECT_TRUE(pane->lblLastChecked()->isVisible());
        EXPECT_FALSE(pane->progUpdates()->isVisible());
        EXPECT_TRUE(pane->btnUpdateCheck()->isEnabled());
    }
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].header, "A new version of Vantor Reri is available!");
    EXPECT_EQ(dialogs.shown[0].description,
              "Vantor Reri Next is now available; you have " + App::Instance().ShortVersion() +
                  ". Would you like to open its download page in your web browser?");
    EXPECT_EQ(dialogs.shown[0].buttons, (QStringList{"Open Download Page", "Cancel"}));
    EXPECT_TRUE(dialogs.urls.isEmpty()); // cancelled
    // No update window of the program's own check is opened; the offer is a message dialog.
    EXPECT_TRUE(updateWindows().isEmpty());
}

TEST_F(Appcast, EachFeedGivesItsResult) {
    struct Case {
        const char* name;
        LocalHttpServer::Reply reply;
        QString result;
        QString event; // the line debugging mode logs
    };
    // The result text for the newer feed; the other successful cases store kNoUpdates.
    const QString newer = "Update to version " + Newer() + " available!";
    // Debug-mode log lines for a check without and with an update; failed cases log nothing.
    const QString none = "updaterDidNotFindUpdate";
    const QString found = "didFindValidUpdate";
    // In the cases below, one extra zero still compares equal to the running version. An item with
    // no version attribute is passed over even when it has a short version and url. Text that is
    // not RSS, an empty body or a 404 status counts as not found.
    const QString versions = "<versions><vantorlite><version>9.0</version></vantorlite></versions>";
    // clang-format off
    const QList<Case> cases{
        {"equal",                     {.body = Feed(Item(Running()))},                    kNoUpdates, none},
        {"equal with a further zero", {.body = Feed(Item(Running() + ".0"))},             kNoUpdates, none},
        {"older",                     {.body = Feed(Item("0.9.9", "0.9.9 b"))},           kNoUpdates, none},
        {"empty channel",             {.body = Feed("")},                                 kNoUpdates, none},
        {"items without a version",   {.body = Feed(Item("", "9.0", "http://h/x"))},      kNoUpdates, none},
        {"newer",                     {.body = Feed(Item(Newer()))},                      newer,      found},
        {"not XML",                   {.body = "<rss><channel>"},                         kNotFound,  ""},
        {"no channel",                {.body = "<rss version=\"2.0\"><item/></rss>"},     kNotFound,  ""},
        {"another format",            {.body = versions.toUtf8()},                        kNotFound,  ""},
        {"empty reply",               {.body = ""},                                       kNotFound,  ""},
        {"error status",              {.status = 404, .body = Feed(Item(Newer()))},       kNotFound,  ""},
    };
    // clang-format on
    CorePreferences::SetPrefsValue(Key::ShowDebugMenu, true);
    // The framework loads once for all cases; the debug menu was switched on so the checker writes
    // its events to the debug log.
    loadFramework();
    for (const Case& test : cases) {
        for (const bool userStarted : {false, true}) {
            SCOPED_TRACE(std::string(test.name) +
                         (userStarted ? ", started by the user" : ", in the background"));
            // Removes the previous case's log, so debugLog shows only this check's line.
            QFile::remove(temporary.root() + "/debug.log");
            dialogs.shown.clear();
            server.reply(kFeedPath, test.reply);
            // Only a user's check that finds the newer version shows the offer, which needs an
            // answer.
            if (userStarted && test.result == newer)
                dialogs.answer(Dialogs::Cancel); // the download page's offer
            checkFeed(userStarted);
            EXPECT_EQ(storedText(Key::SoftwareUpdateLastMsg), test.result);
            EXPECT_EQ(debugLog(), test.event.isEmpty() ? QStringList() : QStringList{test.event});
            // A check in the background answers nobody; the user's check is
            // answered with its result, or offered the newer version.
            if (!userStarted) {
                EXPECT_TRUE(dialogs.shown.isEmpty());
            } else if (test.result == newer) {
                ASSERT_EQ(dialogs.shown.size(), 1);
                EXPECT_EQ(dialogs.shown[0].header, "A new version of Vantor Reri is available!");
            } else {
                ASSERT_EQ(dialogs.shown.size(), 1);
                EXPECT_EQ(dialogs.shown[0].header, kCheckRun);
                EXPECT_EQ(dialogs.shown[0].description, test.result);
                EXPECT_EQ(dialogs.shown[0].code, -1); // the program's own box
                EXPECT_TRUE(dialogs.shown[0].modal);
            }
        }
    }
    EXPECT_TRUE(updateWindows().isEmpty());
}

TEST_F(Appcast, FeedThatCannotBeFetchedAnswersOnlyTheUser) {
    struct Case {
        const char* name;
        QString address; // of the server the feed is asked from
        LocalHttpServer::Reply reply;
    };
    // Shortens the transfer timeout so that the case where the server never answers ends quickly.
    HTTPSocketXPN::SetTransferTimeout(300);
    // clang-format off
    const QList<Case> cases{
        {"nothing listens",    LocalHttpServer::closedAddress(), {}},
        {"never answers",      server.address(),                 {.answer = false}},
        {"closed mid reply",   server.address(),                 {.body = Feed(Item(Newer())),
                                                                  .closeMidReply = true}},
    };
    // clang-format on
    loadFramework();
    for (const Case& test : cases) {
        for (const bool userStarted : {false, true}) {
            SCOPED_TRACE(std::string(test.name) +
                         (userStarted ? ", started by the user" : ", in the background"));
            dialogs.shown.clear();
            // Seeds an earlier result so the test sees it replaced by kNotFound.
            CorePreferences::SetPrefsValue(Key::SoftwareUpdateLastMsg, "Earlier result.");
            server.reply(kFeedPath, test.reply);
            // Points the checker at the case's address; for the first case nothing listens there.
            GlobalMethods::xAppcastChecker->setFeedURL(test.address + kFeedPath);
            GlobalMethods::ShowCheckForUpdates(userStarted);
            ASSERT_TRUE(RunEventsUntil([] { return !GlobalMethods::xAppcastChecker->updateInProgress(); }));
            EXPECT_EQ(storedText(Key::SoftwareUpdateLastMsg), kNotFound);
            if (userStarted) {
                ASSERT_EQ(dialogs.shown.size(), 1);
                EXPECT_EQ(dialogs.shown[0].header, kCheckRun);
                EXPECT_EQ(dialogs.shown[0].description, kNotFound);
            } else {
                EXPECT_TRUE(dialogs.shown.isEmpty());
            }
        }
    }

    // The next check goes ahead.
    GlobalMethods::xAppcastChecker->setFeedURL(server.address() + kFeedPath);
    // A normal check afterwards shows that the failures left the checker usable.
    feed(Item(Running()));
    checkFeed(true);
    EXPECT_EQ(storedText(Key::SoftwareUpdateLastMsg), kNoUpdates);
}

TEST_F(Appcast, ACheckWhileOneRunsIsRefused) {
    feed(Item(Running()));
    loadFramework();
    for (const bool firstByUser : {false, true}) {
        SCOPED_TRACE(firstByUser ? "the running check was started by the user" : "it runs in the background");
        dialogs.shown.clear();
        server.requests.clear();
        CorePreferences::SetPrefsValue(Key::SoftwareUpdateLastMsg, "Earlier result.");
        GlobalMethods::ShowCheckForUpdates(firstByUser);
        // ShowCheckForUpdates returns with the check still running, so the refusals below meet a
        // busy checker.
        ASSERT_TRUE(GlobalMethods::xAppcastChecker->updateInProgress());

        // Another check in the background is dropped; Help > Check for
        // Updates is told why nothing starts.
        GlobalMethods::ShowCheckForUpdates(false);
        EXPECT_TRUE(dialogs.shown.isEmpty());
        App::Instance()._HelpCheckforUpdates_Action();
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_EQ(dialogs.shown[0].header, "Cannot check for updates while an update is in progress.");
        EXPECT_EQ(dialogs.shown[0].description,
                  "Please wait for the existing update check to complete and try again.");
        // The refused checks leave the stored result untouched.
        EXPECT_EQ(storedText(Key::SoftwareUpdateLastMsg), "Earlier result.");

        // The running check ends as it began, with one request, answering
        // only the user who started it.
        ASSERT_TRUE(RunEventsUntil([] { return !GlobalMethods::xAppcastChecker->updateInProgress(); }));
        EXPECT_EQ(server.requests.size(), 1);
        EXPECT_EQ(storedText(Key::SoftwareUpdateLastMsg), kNoUpdates);
        // The user who started the first check gets its result box on top of the refusal box.
        ASSERT_EQ(dialogs.shown.size(), firstByUser ? 2 : 1);
        if (firstByUser) {
            EXPECT_EQ(dialogs.shown[1].header, kCheckRun);
            EXPECT_EQ(dialogs.shown[1].description, kNoUpdates);
        }
    }
}

TEST_F(Appcast, ACheckThatCannotStartStoresTheFrameworksMessage) {
    // The framework's message for a feed address it refuses; it is stored and shown on the pane in
    // place of a result.
    const QString message = "The update feed address is not valid.";
    loadFramework();
    ccSoftwareUpdate* pane = openPane();
    // An empty address and two addresses whose scheme is neither http nor https; none of them is
    // ever requested.
    for (const QString& address :
         {QString(), QStringLiteral("ftp://127.0.0.1/appcast.xml"), QStringLiteral("file:///etc/passwd")}) {
        for (const bool userStarted : {false, true}) {
            SCOPED_TRACE(address.toStdString() +
                         (userStarted ? ", started by the user" : ", in the background"));
            dialogs.shown.clear();
            CorePreferences::SetPrefsValue(Key::SoftwareUpdateLastMsg, "Earlier result.");
            GlobalMethods::xAppcastChecker->setFeedURL(address);
            GlobalMethods::ShowCheckForUpdates(userStarted);
            EXPECT_EQ(storedText(Key::SoftwareUpdateLastMsg), message);
            EXPECT_EQ(pane->lblLastThisCheck()->text(), message);
            // The refusal happens within the call, so no check is left running.
            EXPECT_FALSE(GlobalMethods::xAppcastChecker->updateInProgress());
            // Only the user who asked is told.
            ASSERT_EQ(dialogs.shown.size(), userStarted ? 1 : 0);
            if (userStarted) {
                EXPECT_EQ(dialogs.shown[0].header, kCheckRun);
                EXPECT_EQ(dialogs.shown[0].description, message);
            }
        }
    }
    EXPECT_TRUE(server.requests.isEmpty());
}

TEST_F(Appcast, NeverRunsDownloadedCode) {
    // An "update" that would leave a mark if it were ever run.
    const QString mark = fixture.path("/ran-the-download");
    const QString download = server.address() + "/downloads/VantorReri-update.sh";
    server.reply("/downloads/VantorReri-update.sh", {.headers = {{"Content-Type", "application/x-sh"}},
                                                     .body = ("#!/bin/sh\ntouch '" + mark + "'\n").toUtf8()});
    feed(Item(Newer(), {}, download));
    loadFramework();
    // OK accepts the offer, so the download address is handed on to be opened.
    dialogs.answer(Dialogs::OK);
    checkFeed(true);

    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].buttons, (QStringList{"Open Download Page", "Cancel"}));
    // Only the page is handed to the browser; nothing was fetched but the feed.
    EXPECT_EQ(dialogs.urls, QStringList{download});
    EXPECT_EQ(requestedPaths(), QStringList{kFeedPath});
    EXPECT_FALSE(QFile::exists(mark));
    // Searches the fixture, the bundle and the temp folder, including hidden files and subfolders,
    // for any file named like the download.
    for (const QString& folder : {fixture.root(), bundle.path(), QDir::tempPath()}) {
        QDirIterator files(folder, {"VantorReri-update*"}, QDir::Files | QDir::Hidden,
                           QDirIterator::Subdirectories);
        // files.next() is evaluated only for the failure message, when a file was found.
        EXPECT_FALSE(files.hasNext()) << files.next().toStdString();
    }

    // An address that is not http or https is never opened: the maker's home
    // page is offered in its place.
    feed(Item(Newer(), {}, "file:///bin/sh"));
    dialogs.answer(Dialogs::OK);
    checkFeed(true);
    EXPECT_EQ(dialogs.urls, (QStringList{download, MakerWebServer::HomePage()}));
    EXPECT_TRUE(updateWindows().isEmpty());
}

namespace {

// The program's own dialogs, as the user meets them, but for the addresses
// handed to the system: those are only recorded.
class RecordingOpenedAddresses final : public Dialogs {
public:
    // Installs itself as the current Dialogs on construction and clears that on destruction, so it
    // must outlive every dialog of the test.
    explicit RecordingOpenedAddresses(Dialogs& shown) : mShown(shown) { Dialogs::SetCurrent(this); }
    ~RecordingOpenedAddresses() override { Dialogs::SetCurrent(nullptr); }

    // These overrides forward to the wrapped Dialogs, except ShowURL.
    int MsgBox(const QString& text, int code, const QString& title) override {
        return mShown.MsgBox(text, code, title);
    }
    void ShowMessage(const QString& header, const QString& description, bool modal) override {
        mShown.ShowMessage(header, description, modal);
    }
    QString SelectFolder(const QString& title, const QString& prompt, const QString& filter,
                         const QString& initialFolder) override {
        return mShown.SelectFolder(title, prompt, filter, initialFolder);
    }
    QString ChooseObject() override { return mShown.ChooseObject(); }
    MenuItem* PopupMenu(const MenuItem& menu) override { return mShown.PopupMenu(menu); }
    Answer ShowMessageDialog(const MessageDialog& dialog, QWidget* window) override {
        return mShown.ShowMessageDialog(dialog, window);
    }
    // Records the address and reports success without opening anything.
    bool ShowURL(const QString& url) override {
        opened.append(url);
        return true;
    }

    QStringList opened;

private:
    // The dialogs the child test takes from Dialogs::Current() after clearing the fixture's.
    Dialogs& mShown;
};

} // namespace

// Runs only as the child of the test below: Help > Check for Updates has
// found a newer version and asks whether to open its download page; the child
// says it runs once that question is on the screen.
TEST_F(Appcast, DISABLED_EndedByTheSessionWhileTheOfferIsUpChild) {
    // A real app instance that quits on termination signals, so the parent's signal ends
    // Application::Run.
    Entry::NewAppInstance();
    Application::QuitOnTerminationSignals();
    Dialogs::SetCurrent(nullptr);
    RecordingOpenedAddresses shown(Dialogs::Current());
    feed(Item(Newer(), "Next", server.address() + "/downloads/VantorReri.dmg"));
    loadFramework();
    // The child reports it is running once a dialog with this header is up, and that is when the
    // parent signals it.
    Children::SayRunningWhenAsked("A new version of Vantor Reri is available!");
    // Queued, so the check starts inside Application::Run's event loop.
    QTimer::singleShot(0, [] { App::Instance()._HelpCheckforUpdates_Action(); });
    EXPECT_EQ(Application::Run(), 0);
    // The question was never answered, so no address reached ShowURL.
    EXPECT_EQ(shown.opened, QStringList());
}

// Ended by the session while it offers a newer version's download page, the
// program ends with success and opens no page: the question was not answered.
TEST(AppcastAtSessionEnd, EndedByTheSessionWhileTheOfferIsUpTheProgramOpensNoPage) {
    // For each signal a fresh child runs the disabled test by name; if its exit status is not 0
    // its output is printed.
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        QByteArray output;
        EXPECT_EQ(Children::RunAndSignal("Appcast.DISABLED_EndedByTheSessionWhileTheOfferIsUpChild", signal,
                                         &output),
                  0)
            << output.toStdString();
    }
}

TEST_F(Appcast, LibraryMissingLeavesTheOwnCheck) {
    // No library was installed, so loading fails with one debug-log line and no dialog.
    GlobalMethods::LoadAppcastFramework();
    EXPECT_EQ(debugLog(), QStringList{"The Tarvel appcast update framework could not be found."});
    EXPECT_FALSE(GlobalMethods::AppcastLoaded);
    EXPECT_EQ(GlobalMethods::xAppcastChecker, nullptr);
    EXPECT_TRUE(dialogs.shown.isEmpty());

    // offer and check drive the program's own check, which asks /versions.php and opens one update
    // window.
    offer(Newer());
    check(true);
    EXPECT_EQ(requestedPaths(), QStringList{"/versions.php"});
    EXPECT_EQ(updateWindows().size(), 1);
}

TEST_F(Appcast, LibraryThatDoesNotLoadLeavesTheOwnCheckSilently) {
    const QString notALibrary = fixture.writeFile("/not-a-library", "just some text");
    loadFramework(notALibrary);
    EXPECT_FALSE(GlobalMethods::AppcastLoaded);
    EXPECT_EQ(GlobalMethods::xAppcastChecker, nullptr);
    EXPECT_TRUE(debugLog().isEmpty());
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(Appcast, EntryPointOfAnotherVersionIsShownAndTheOwnCheckUsed) {
    // A library once loaded stays loaded, so each case puts its own in
    // another of the places the framework is looked for.
    struct Case {
        QString library;
        QString frameworks;
        QString name;
        QString message;
        QString reason;
    };
    // The framework is looked for in the bundle's Frameworks folder and in a Frameworks folder
    // beside the bundle.
    const QString inBundle = bundle.path() + "/Contents/Frameworks";
    const QString besideBundle = QFileInfo(bundle.path()).path() + "/Frameworks";
    const QString framework = "/TarvelAppcast.framework/TarvelAppcast";
    const QList<Case> cases{
        {kLibraries + "TarvelAppcastOtherVersion", inBundle, "TarvelAppcastVersionMismatch",
         "The update framework is of another version than this program.",
         QString("%1 has interface version %2; this program needs version %3.")
             .arg(inBundle + framework)
             .arg(TARVEL_APPCAST_INTERFACE_VERSION + 1)
             .arg(TARVEL_APPCAST_INTERFACE_VERSION)},
        {kLibraries + "AppcastWithoutEntryPoint", besideBundle, "TarvelAppcastEntryPointMissing",
         "The update framework's library has no entry point.",
         besideBundle + framework + " does not export TarvelAppcastEntryPoint."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name.toStdString());
        // Clears the bundle's folder each time, so that only the case's own copy is present to be
        // found.
        QDir(inBundle).removeRecursively();
        QDir().mkpath(test.frameworks + "/TarvelAppcast.framework");
        ASSERT_TRUE(QFile::copy(test.library, test.frameworks + framework));
        dialogs.shown.clear();
        QFile::remove(temporary.root() + "/debug.log");
        GlobalMethods::LoadAppcastFramework();

        EXPECT_FALSE(GlobalMethods::AppcastLoaded);
        EXPECT_EQ(GlobalMethods::xAppcastChecker, nullptr);
        EXPECT_EQ(debugLog(), QStringList{kLoadFailed});
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_EQ(dialogs.shown[0].header, kLoadFailed);
        // The dialog text is the error's name, message and reason followed by a stack; only the
        // part before the stack is compared exactly.
        const QString prefix = "Error Name: \n" + test.name + "\n\nError Message: \n" + test.message +
                               "\n\nError Reason: \n" + test.reason + "\n\nProgram Stack: \n";
        EXPECT_TRUE(dialogs.shown[0].description.startsWith(prefix))
            << dialogs.shown[0].description.toStdString();
        EXPECT_GT(dialogs.shown[0].description.size(), prefix.size()); // the stack's lines
    }
    // Removes the second case's library from beside the bundle.
    QDir(besideBundle).removeRecursively();

    // After both failures the program's own check still runs.
    offer(Newer());
    dialogs.shown.clear();
    check(true);
    EXPECT_EQ(requestedPaths(), QStringList{"/versions.php"});
    EXPECT_EQ(updateWindows().size(), 1);
}

TEST_F(Appcast, RelaunchHandlerClosesEveryWindowAndSaves) {
    loadFramework();
    openPane();
    openPane();
    ASSERT_EQ(Window::WindowCount(), 2);
    CorePreferences::SetPrefsValue(Key::SoftwareUpdateLastMsg, "Kept.");
    // Calls the relaunch hook directly on the checker created by the framework load.
    static_cast<AppcastUpdaterXPN*>(GlobalMethods::xAppcastChecker)->Event_updaterWillRelaunchApplication();
    // A window may already have been deleted, which the null QPointer shows; otherwise it must
    // report that it is closed.
    for (const QPointer<Window>& window : App::WindowSnapshot())
        EXPECT_TRUE(!window || window->IsClosed());
    // Reloading the preferences from storage shows that they were saved, not only held in memory.
    CorePreferences::UnloadForTesting();
    CorePreferences::Load();
    EXPECT_EQ(storedText(Key::SoftwareUpdateLastMsg), "Kept.");
}

TEST_F(Appcast, AnEmptyResultShowsNotCheckedWithTheTimeOfTheAttempt) {
    CorePreferences::SetPrefsValue(Key::SoftwareUpdateLastMsg, "Earlier result.");
    // UpdateGUI with an empty result still records when the check was attempted.
    AppcastUpdaterXPN::UpdateGUI("");
    EXPECT_EQ(storedText(Key::SoftwareUpdateLastMsg), "Not checked."); // the default: the key is gone
    const double checkedAt = CorePreferences::GetPrefsNumberValue(Key::SoftwareUpdateLastCheck);
    EXPECT_GT(checkedAt, 0);

    // A pane made later shows what was stored.
    ccSoftwareUpdate* pane = openPane();
    EXPECT_EQ(pane->lblLastThisCheck()->text(), "Not checked.");
    EXPECT_EQ(pane->lblLastChecked()->text(),
              XMLExtension::NiceDateXPN(Date::FromTotalSeconds(checkedAt), true));
}

TEST_F(Appcast, AFeedThatNeverEndsEndsTheCheckAndTheNextOneGoesAhead) {
    loadFramework();
    // Each never-ending reply comes with its own transfer timeout.
    for (const NeverEndingReply& test : kNeverEndingReplies) {
        SCOPED_TRACE(test.name);
        HTTPSocketXPN::SetTransferTimeout(test.timeout);
        dialogs.shown.clear();
        server.reply(kFeedPath, test.reply);
        checkFeed(true);
        EXPECT_EQ(storedText(Key::SoftwareUpdateLastMsg), kNotFound);
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_EQ(dialogs.shown[0].description, kNotFound);

        // A normal check after each endless one shows that the checker was released.
        feed(Item(Running()));
        checkFeed(true);
        EXPECT_EQ(storedText(Key::SoftwareUpdateLastMsg), kNoUpdates);
    }
    // The endless feed was given up, not read to the server's end.
    EXPECT_LT(server.endlessBytesSent, LocalHttpServer::kEndlessBytes);
}

TEST_F(Appcast, AFeedIsTakenOnlyFromTheMakersServer) {
    // Another server's feed offers a newer version; the maker's server sends
    // the check there, or within itself.
    LocalHttpServer elsewhere;
    elsewhere.reply(kFeedPath, {.body = Feed(Item(Newer()))});
    server.reply("/current/appcast.php", {.body = Feed(Item(Newer()))});
    const QString otherHost =
        QStringLiteral("http://127.0.0.2:%1/current/appcast.php").arg(QUrl(server.address()).port());
    const QString newer = "Update to version " + Newer() + " available!";
    const struct {
        QString location;
        QString result;
    } cases[] = {
        {elsewhere.address() + kFeedPath, kNotFound},
        {otherHost, kNotFound},
        {server.address() + "/current/appcast.php", newer},
    };
    loadFramework();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location.toStdString());
        // The feed path answers with a redirect to the case's location.
        server.reply(kFeedPath, LocalHttpServer::redirectTo(c.location));
        checkFeed(false);
        EXPECT_EQ(storedText(Key::SoftwareUpdateLastMsg), c.result);
    }
    // The redirect to the other server was never followed.
    EXPECT_TRUE(elsewhere.requests.isEmpty());
}
