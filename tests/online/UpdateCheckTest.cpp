/*
 * Tests for the update check against the local server: how versions compare, the request it sends,
 * the result stored for each kind of reply, and when the update window or a result dialog appears.
 * Failures, timeouts, a second check during a running one, redirects and progress are followed
 * through every open preferences pane. Results are read from the stored last-message preference
 * and from the panes. A check counts as over once the update socket says it is no longer
 * connected. Tests that end a check with an error then run another check, to show the socket is
 * ready again.
 */
#include "OnlineFixture.h"

#include "core/XMLExtension.h"
#include "framework/CheckBox.h"
#include "framework/Date.h"
#include "framework/Label.h"
#include "framework/ProgressBar.h"
#include "framework/PushButton.h"
#include "platform/SocketErrorCodes.h"
#include "ui/controls/HTMLViewerXPN.h"

#include <QDeadlineTimer>
#include <QTcpServer>
#include <QUrl>
#include <QUrlQuery>

namespace Key = CorePreferences::Key;

class UpdateCheck : public OnlineTest {};

namespace {

// The dialog header that a user-started check shows together with its result.
const QString kHeader = "Software Update check has been run.";

} // namespace

TEST_F(UpdateCheck, VersionsCompareOnEveryPartAsNumbers) {
    const struct {
        const char* a;
        const char* b;
        int32_t result;
    } cases[] = {
        {"2.1", "2.1.0", 0}, {"2.1.0.7", "2.1.0", 1}, {"2.1.0", "2.1.0.7", -1}, {"2.10.0", "2.9.0", 1},
        {"2.x", "2.0.0", 0}, {"2.1b3", "2.1.0", 0},   {"1.0.0", "1.0.1", -1},   {"", "0.0.0", 0},
        {"3", "2.99.99", 1}, {"1.0.0.0.1", "1", 1},
    };
    // Versions compare part by part as integers, and a missing part counts as zero: 2.1 equals
    // 2.1.0, 2.10 beats 2.9, and 1.0.0.0.1 beats 1 on its fifth part. A part that is not a number
    // counts as zero, so 2.x equals 2.0.0. A part with trailing letters keeps its leading digits,
    // so 2.1b3 equals 2.1.0. The empty string equals 0.0.0.
    for (const auto& c : cases)
        EXPECT_EQ(GlobalMethods::CompareVersions(c.a, c.b), c.result) << c.a << " vs " << c.b;
}

TEST_F(UpdateCheck, TheRequestNamesProductVersionAndSystemEncoded) {
    // A system version file with reserved and non-ASCII characters shows that the platform name
    // and version are sent percent-encoded as UTF-8: spaces, ampersand, hash, plus and parentheses
    // all become escapes.
    fixture.writeFile("/System/Library/CoreServices/SystemVersion.plist",
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                      "<key>ProductName</key><string>Mac OS X &amp; #Ünï</string>"
                      "<key>ProductVersion</key><string>10.6.8 (a+b)</string></dict></plist>\n");
    offer("1.0.0");
    check(false);
    ASSERT_EQ(server.requests.size(), 1);
    const LocalHttpServer::Request& request = server.requests[0];
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target,
              "/versions.php?fullappname=Vantor%20Reri&appversion=" + App::Instance().ShortVersion() +
                  "&sysplatform=Mac%20OS%20X%20%26%20%23%C3%9Cn%C3%AF"
                  "&sysversion=10.6.8%20%28a%2Bb%29");
    const QUrlQuery query(request.query());
    QStringList keys;
    // The query keys must come in this order, and the request is a GET with an empty body.
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded))
        keys.append(key);
    EXPECT_EQ(keys, QStringList({"fullappname", "appversion", "sysplatform", "sysversion"}));
    EXPECT_EQ(query.queryItemValue("sysplatform", QUrl::FullyDecoded), QString::fromUtf8("Mac OS X & #Ünï"));
    EXPECT_TRUE(request.body.isEmpty());
}

TEST_F(UpdateCheck, EachReplyGivesItsResultAndOnlyTheUserSeesIt) {
    const QString running = App::Instance().ShortVersion();
    // A reply offering 99.0, above the running version, with a download address.
    const QByteArray newer = "<versions><vantorlite><version>99.0</version><macpath>https://example.com/"
                             "</macpath></vantorlite></versions>";
    // The status code matters only when the body does not parse. A 500 with a newer version still
    // offers it, while a 404 page fails as unparsable. The equal case appends .0 to the running
    // version and still counts as equal under part-wise comparison. An empty version element
    // counts as no product.
    const struct {
        const char* what;
        int status;
        QByteArray body;
        QString result;
        bool window;
    } cases[] = {
        {"newer", 200, newer, "An update to version 99.0 is available.", true},
        {"newer, with an error status", 500, newer, "An update to version 99.0 is available.", true},
        {"equal", 200, "<v><vantorlite><version>" + running.toUtf8() + ".0</version></vantorlite></v>",
         "No new software updates were available.", false},
        {"older", 200, "<v><vantorlite><version>0.9.9</version></vantorlite></v>",
         "This copy is newer than posted on our site!", false},
        {"malformed", 200, "<v><vantorlite>", "Software Update XML could not be parsed.", false},
        {"an error page", 404, "<html><body>Not found", "Software Update XML could not be parsed.", false},
        {"empty", 200, "", "Software Update XML could not be parsed.", false},
        {"no product", 200, "<v><vantorpro><version>99</version></vantorpro></v>",
         "Software not found in Software Update XML feed.", false},
        {"an empty version", 500, "<v><vantorlite><version></version><macpath>x</macpath></vantorlite></v>",
         "Software not found in Software Update XML feed.", false},
    };
    // Each reply is checked twice, once as an automatic check and once as a user-started one. The
    // stored message and the check time are the same either way. A dialog appears only for a
    // user-started check that opens no update window.
    for (const auto& c : cases) {
        for (const bool userStarted : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (userStarted ? ", started by the user" : ", automatic"));
            server.reply("/versions.php", {.status = c.status, .body = c.body});
            dialogs.shown.clear();
            // The stored time is compared with the floor of this value, so a time kept in whole
            // seconds still passes.
            const double before = Date().TotalSeconds();
            check(userStarted);
            EXPECT_EQ(storedText(Key::SoftwareUpdateLastMsg), c.result);
            EXPECT_GE(CorePreferences::GetPrefsNumberValue(Key::SoftwareUpdateLastCheck), std::floor(before));
            EXPECT_EQ(updateWindows().size(), c.window ? 1 : 0);
            if (userStarted && !c.window) {
                ASSERT_EQ(dialogs.shown.size(), 1);
                EXPECT_EQ(dialogs.shown[0].header, kHeader);
                EXPECT_EQ(dialogs.shown[0].description, c.result);
            } else {
                EXPECT_TRUE(dialogs.shown.isEmpty());
            }
            // The windows are deleted so that the next case starts with none.
            for (wndUpdateAvailable* window : updateWindows())
                delete window;
        }
    }
}

TEST_F(UpdateCheck, AnIgnoredVersionIsOfferedOnlyWhenTheUserAsks) {
    CorePreferences::SetPrefsValue(Key::SoftwareUpdateIgnoreVersion, QString("99.0"));
    // An offered 99.0.0 against a stored ignored 99.0: the match goes by version value, not by
    // text, so this automatic check stores the offer but opens no window.
    offer("99.0.0");
    check(false);
    EXPECT_EQ(storedText(Key::SoftwareUpdateLastMsg), "An update to version 99.0.0 is available.");
    EXPECT_TRUE(updateWindows().isEmpty());

    // A user-started check opens the window even for the ignored version, with its box already
    // ticked.
    check(true);
    ASSERT_EQ(updateWindows().size(), 1);
    wndUpdateAvailable* window = updateWindows()[0];
    EXPECT_TRUE(window->chkDoNotRemind()->isChecked());
    // The assigningValues flag is off again once the window is filled, and ticking the box during
    // filling wrote nothing.
    EXPECT_FALSE(window->assigningValues);
    EXPECT_EQ(storedText(Key::SoftwareUpdateIgnoreVersion), "99.0"); // the tick wrote nothing
    EXPECT_TRUE(dialogs.shown.isEmpty());

    // A later version is offered again, its box clear.
    offer("99.0.1");
    // 99.0.1 is above the ignored 99.0, so even an automatic check opens a window, at index 0 with
    // its box clear.
    check(false);
    ASSERT_EQ(updateWindows().size(), 2);
    EXPECT_FALSE(updateWindows()[0]->chkDoNotRemind()->isChecked());
    EXPECT_EQ(updateWindows()[0]->foundVersion, "99.0.1");
}

TEST_F(UpdateCheck, TheOfferShowsVersionsAddressAndReleaseNotes) {
    // Release notes with markup and a link.
    offer("99.1", "https://example.com/get?v=99.1",
          "<h1>New</h1><p>Works <a href='https://example.com/'>"
          "better</a>.</p>");
    check(true);
    ASSERT_EQ(updateWindows().size(), 1);
    wndUpdateAvailable* window = updateWindows()[0];
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->lblCurrentVersion()->text(), "What's new in Vantor Reri 99.1:");
    EXPECT_EQ(window->lblThixVersionName()->text(), "This Version: " + App::Instance().ShortVersion());
    EXPECT_EQ(window->lblMessage()->text(),
              "There is an update for Vantor Reri available and ready for download!");
    EXPECT_EQ(window->downloadURL, "https://example.com/get?v=99.1");
    EXPECT_EQ(window->foundVersion, "99.1");
    // The notes are shown as HTML: the heading and the paragraph each become a line of plain text.
    EXPECT_EQ(window->htmlReleaseNotes()->toPlainText(), "New\nWorks better.");
    // The notes viewer does not follow links itself.
    EXPECT_FALSE(window->htmlReleaseNotes()->openLinks());
}

TEST_F(UpdateCheck, FailuresEndTheCheckWithTheErrorAndKeepTheTime) {
    // A stored check time of 1234 seconds must survive both failures below.
    CorePreferences::SetPrefsValue(Key::SoftwareUpdateLastCheck, 1234.0);
    ccSoftwareUpdate* pane = openPane();
    // The server sends 4000 bytes and then closes the connection partway through the reply.
    server.reply("/versions.php", {.body = QByteArray(4000, '<'), .closeMidReply = true});
    const struct {
        QString server;
        QString stored;
    } cases[] = {
        {LocalHttpServer::closedAddress(), "Error: ConnectionRefusedError (Code 109)"},
        // The server closed the connection: the code's text has no title.
        {server.address(), "Error: "},
    };
    // The first case points the check at a closed address and gets a refused connection, code 109.
    // The second reaches the local server, which cuts the reply short, and only the prefix is
    // stored.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        // The environment variable chooses the server for this case's check.
        qputenv("VANTOR_SERVER_URL", c.server.toUtf8());
        GlobalMethods::ShowCheckForUpdates(true);
        EXPECT_EQ(pane->lblLastThisCheck()->text(), "Checking...");
        // The check is over once its socket no longer reports a connection.
        ASSERT_TRUE(RunEventsUntil([] { return !GlobalMethods::xUpdateChecker->IsConnected(); }));
        EXPECT_EQ(storedText(Key::SoftwareUpdateLastMsg), c.stored);
        EXPECT_EQ(pane->lblLastThisCheck()->text(), c.stored);
        EXPECT_TRUE(pane->btnUpdateCheck()->isEnabled());
        EXPECT_FALSE(pane->progUpdates()->isVisibleTo(pane));
        EXPECT_TRUE(pane->lblLastChecked()->isVisibleTo(pane));
        EXPECT_EQ(pane->lblLastChecked()->text(),
                  XMLExtension::NiceDateXPN(Date::FromTotalSeconds(1234), true));
    }
    // Neither failure changed the last-check time, and an error is not shown in a dialog even when
    // the user started the check.
    EXPECT_EQ(CorePreferences::GetPrefsNumberValue(Key::SoftwareUpdateLastCheck), 1234.0);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(UpdateCheck, ServerThatNeverAnswersEndsTheCheck) {
    // A 300 ms transfer timeout makes the unanswered request fail quickly with TimeoutError, code
    // 110.
    HTTPSocketXPN::SetTransferTimeout(300);
    server.reply("/versions.php", {.answer = false});
    ccSoftwareUpdate* pane = openPane();
    GlobalMethods::ShowCheckForUpdates(true);
    // The pane's button stays disabled while the check runs.
    EXPECT_FALSE(pane->btnUpdateCheck()->isEnabled());
    ASSERT_TRUE(RunEventsUntil([] { return !GlobalMethods::xUpdateChecker->IsConnected(); }));
    EXPECT_EQ(storedText(Key::SoftwareUpdateLastMsg), "Error: TimeoutError (Code 110)");
    EXPECT_EQ(pane->lblLastThisCheck()->text(), "Error: TimeoutError (Code 110)");
    EXPECT_TRUE(pane->btnUpdateCheck()->isEnabled());
    EXPECT_TRUE(dialogs.shown.isEmpty());

    // The socket takes the next check at once.
    offer("0.1");
    // The socket takes a new check right after the timeout and gets its normal result.
    check(true);
    EXPECT_EQ(storedText(Key::SoftwareUpdateLastMsg), "This copy is newer than posted on our site!");
}

TEST_F(UpdateCheck, ACheckWhileOneRunsIsRefused) {
    // The server never answers, so the first check stays under way for the rest of the test.
    server.reply("/versions.php", {.answer = false});
    GlobalMethods::ShowCheckForUpdates(false);
    // Waits until the request has reached the server, so the check is certainly running.
    ASSERT_TRUE(RunEventsUntil([&] { return server.requests.size() == 1; }));
    ccSoftwareUpdate* pane = openPane();

    // A second automatic check is refused without a word. A user-started one shows the refusal as
    // a header with an empty description.
    GlobalMethods::ShowCheckForUpdates(false);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    GlobalMethods::ShowCheckForUpdates(true);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].header,
              "Cannot check for updates while another update checking process is still active.");
    EXPECT_EQ(dialogs.shown[0].description, "");
    // A pane made during the check was not touched.
    EXPECT_TRUE(pane->btnUpdateCheck()->isEnabled());
    EXPECT_EQ(pane->lblLastThisCheck()->text(), "Not checked.");
    EXPECT_EQ(server.requests.size(), 1);
}

TEST_F(UpdateCheck, WithoutItsSocketTheCopyIsDamaged) {
    // With the update socket gone, any check reports a damaged copy, and the stored message stays
    // the default Not checked.
    delete GlobalMethods::xUpdateChecker;
    GlobalMethods::xUpdateChecker = nullptr;
    GlobalMethods::ShowCheckForUpdates(false);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].header, "Cannot check for updates as this copy of Vantor Reri is damaged.");
    EXPECT_EQ(dialogs.shown[0].description, "Please redownload this product from our web site.");
    EXPECT_EQ(storedText(Key::SoftwareUpdateLastMsg), "Not checked.");
}

TEST_F(UpdateCheck, EveryOpenPaneFollowsTheCheck) {
    // A 4000-byte release note makes the body long enough to arrive in four pieces 40 ms apart, so
    // the progress bar takes several steps.
    const QByteArray body = "<v><vantorlite><version>0.5</version><releasenotes>" + QByteArray(4000, 'n') +
                            "</releasenotes></vantorlite></v>";
    server.reply("/versions.php",
                 {.body = body, .delayMilliseconds = 100, .pieces = 4, .pieceDelayMilliseconds = 40});
    const QList<ccSoftwareUpdate*> panes = {openPane(), openPane()};
    QList<int> values;
    // Records each progress value of the second pane, to show below that the values only rise and
    // end at 100.
    QObject::connect(panes[1]->progUpdates(), &QProgressBar::valueChanged,
                     [&](int value) { values.append(value); });
    // Right after the start every pane is in the checking state: the progress bar, with maximum
    // 100, replaces the last-checked label and the button is disabled.
    GlobalMethods::ShowCheckForUpdates(false);
    for (ccSoftwareUpdate* pane : panes) {
        EXPECT_EQ(pane->lblLastThisCheck()->text(), "Checking...");
        EXPECT_TRUE(pane->progUpdates()->isVisibleTo(pane));
        EXPECT_EQ(pane->progUpdates()->Maximum(), 100);
        EXPECT_FALSE(pane->lblLastChecked()->isVisibleTo(pane));
        EXPECT_FALSE(pane->btnUpdateCheck()->isEnabled());
    }
    ASSERT_TRUE(RunEventsUntil([] { return !GlobalMethods::xUpdateChecker->IsConnected(); }));
    // The expected date comes from the stored time, so the text matches whatever second the check
    // ended in.
    const QString checked = XMLExtension::NiceDateXPN(
        Date::FromTotalSeconds(CorePreferences::GetPrefsNumberValue(Key::SoftwareUpdateLastCheck)), true);
    for (ccSoftwareUpdate* pane : panes) {
        EXPECT_EQ(pane->lblLastThisCheck()->text(), "This copy is newer than posted on our site!");
        EXPECT_FALSE(pane->progUpdates()->isVisibleTo(pane));
        EXPECT_TRUE(pane->lblLastChecked()->isVisibleTo(pane));
        EXPECT_EQ(pane->lblLastChecked()->text(), checked);
        EXPECT_TRUE(pane->btnUpdateCheck()->isEnabled());
    }
    ASSERT_FALSE(values.isEmpty());
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_EQ(values.last(), 100);
}

TEST_F(UpdateCheck, AReplyWithoutLengthShowsTheBusyBar) {
    // Without a Content-Length header the progress bar gets maximum 0. The body names no product,
    // so that message is stored.
    server.reply("/versions.php", {.body = "<v/>", .contentLength = false});
    ccSoftwareUpdate* pane = openPane();
    GlobalMethods::ShowCheckForUpdates(false);
    ASSERT_TRUE(RunEventsUntil([] { return !GlobalMethods::xUpdateChecker->IsConnected(); }));
    EXPECT_EQ(pane->lblLastThisCheck()->text(), "Software not found in Software Update XML feed.");
    EXPECT_EQ(pane->progUpdates()->Maximum(), 0);
}

TEST_F(UpdateCheck, AReplyThatNeverEndsEndsTheCheckWithAnError) {
    ccSoftwareUpdate* pane = openPane();
    // Each entry gives a reply that never finishes, the transfer timeout to use and the error
    // title expected.
    for (const NeverEndingReply& c : kNeverEndingReplies) {
        SCOPED_TRACE(c.name);
        HTTPSocketXPN::SetTransferTimeout(c.timeout);
        server.reply("/versions.php", c.reply);
        GlobalMethods::ShowCheckForUpdates(true);
        ASSERT_TRUE(RunEventsUntil([] { return !GlobalMethods::xUpdateChecker->IsConnected(); }));
        EXPECT_EQ(storedText(Key::SoftwareUpdateLastMsg), "Error: " + c.title);
        EXPECT_EQ(pane->lblLastThisCheck()->text(), "Error: " + c.title);
        EXPECT_TRUE(pane->btnUpdateCheck()->isEnabled());

        // The socket takes the next check at once.
        offer("0.1");
        check(true);
        EXPECT_EQ(storedText(Key::SoftwareUpdateLastMsg), "This copy is newer than posted on our site!");
    }
    // The endless reply was given up: the rest of it was not read.
    EXPECT_LT(server.endlessBytesSent, LocalHttpServer::kEndlessBytes);
}

TEST_F(UpdateCheck, AnOfferIsTakenOnlyFromTheMakersServer) {
    // Another server offers a version of its own; the maker's server sends
    // the check there, or within itself.
    LocalHttpServer elsewhere;
    elsewhere.reply("/versions.php", {.body = Offer("99.0")});
    server.reply("/current/versions.php", {.body = Offer("98.0")});
    const QString otherHost =
        QStringLiteral("http://127.0.0.2:%1/current/versions.php").arg(QUrl(server.address()).port());
    const struct {
        QString location;
        QString result;
    } cases[] = {
        {elsewhere.address() + "/versions.php", "Error: SecureConnectionError (Code 111)"},
        {otherHost, "Error: SecureConnectionError (Code 111)"},
        {server.address() + "/current/versions.php", "An update to version 98.0 is available."},
    };
    // A redirect to another server or another host fails with SecureConnectionError, code 111. A
    // redirect within the same server is followed and its 98.0 offer is taken.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location.toStdString());
        // Windows left from the previous case are closed, so the count below reflects this case
        // alone.
        for (wndUpdateAvailable* window : updateWindows())
            window->Close();
        server.reply("/versions.php", LocalHttpServer::redirectTo(c.location));
        check(false);
        EXPECT_EQ(storedText(Key::SoftwareUpdateLastMsg), c.result);
        EXPECT_EQ(updateWindows().size(), c.result.startsWith("An update") ? 1 : 0);
    }
    // The other server never received a request, so the redirect was refused before any connection
    // to it.
    EXPECT_TRUE(elsewhere.requests.isEmpty());
}
