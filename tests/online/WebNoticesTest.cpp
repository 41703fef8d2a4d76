/*
 * Tests for the web notice check. They cover the request it sends, when a notice window opens, and
 * how the window's buttons, keys and check box record acknowledged and ignored notice ids. They
 * also cover how stored id lists are read, the six-hour timer, and what is logged for malformed
 * replies and socket errors. The fixture makes a fresh notice socket for each test and deletes it
 * afterwards. check waits until the request has reached the server and the socket has
 * disconnected, and noticeWindows counts only windows still open.
 */
#include "OnlineFixture.h"

#include "framework/CheckBox.h"
#include "framework/PushButton.h"
#include "framework/TextFit.h"
#include "online/TarvelWebNotices.h"
#include "online/TimerWebNoticeCheck.h"
#include "online/WebNoticeData.h"
#include "online/wndWebNotice.h"
#include "platform/SocketErrorCodes.h"
#include "support/PreferenceFiles.h"
#include "ui/controls/HTMLViewerXPN.h"

#include <QTest>

namespace Key = CorePreferences::Key;

namespace {

// A reply of the maker's server with its latest notice; the id element is
// left out when uuid is none.
QByteArray NoticeReply(const std::optional<QString>& uuid, const QString& message) {
    // A missing uuid leaves out the UUID element, while an empty one still writes the element with
    // no text.
    const QString id = uuid ? "<UUID>" + *uuid + "</UUID>" : QString();
    // The message goes inside CDATA, so its markup reaches the window as HTML rather than as XML
    // elements.
    return ("<?xml version=\"1.0\"?><webnotices><latestnotice>" + id + "<message><![CDATA[" + message +
            "]]></message></latestnotice></webnotices>")
        .toUtf8();
}

} // namespace

// The notice check against the local server, with the check's socket as
// start-up makes it.
class WebNotices : public OnlineTest {
protected:
    // Each test gets its own socket. The destructor deletes it and clears the global, so no later
    // test finds a stale one.
    WebNotices() { GlobalMethods::xWebNoticeChecker = new TarvelWebNotices; }
    ~WebNotices() override {
        delete GlobalMethods::xWebNoticeChecker;
        GlobalMethods::xWebNoticeChecker = nullptr;
    }

    void replyWith(const QByteArray& body) { server.reply("/webnotices.php", {.body = body}); }

    // Runs a check as the timer or the start does and waits until its reply
    // has been handled; false when no request went out.
    bool check() {
        // Counting the requests first lets the wait below tell this check's request apart from
        // earlier ones.
        const qsizetype before = server.requests.size();
        GlobalMethods::CheckForWebNotices();
        // A socket not connected right after the call means the check sent nothing, as when checks
        // are switched off.
        if (!GlobalMethods::xWebNoticeChecker->IsConnected())
            return false;
        EXPECT_TRUE(RunEventsUntil([&] {
            return server.requests.size() > before && !GlobalMethods::xWebNoticeChecker->IsConnected();
        }));
        return true;
    }

    static QList<wndWebNotice*> noticeWindows() {
        QList<wndWebNotice*> windows;
        // Windows that are closed but not yet deleted are skipped.
        for (int i = 0; i < Window::WindowCount(); ++i)
            if (auto* window = qobject_cast<wndWebNotice*>(Window::WindowAt(i));
                window && !window->IsClosed())
                windows.append(window);
        return windows;
    }

    // The notice the reply shows, in a window of its own.
    wndWebNotice* shown(const std::optional<QString>& uuid, const QString& message = "<p>News</p>") {
        replyWith(NoticeReply(uuid, message));
        EXPECT_TRUE(check());
        const QList<wndWebNotice*> windows = noticeWindows();
        // Returns the first open notice window, or null when the reply opened none.
        return windows.isEmpty() ? nullptr : windows.first();
    }
};

TEST_F(WebNotices, RequestNamesTheProductVersionAndSystem) {
    replyWith("<webnotices/>");
    ASSERT_TRUE(check());
    ASSERT_EQ(server.requests.size(), 1);
    const LocalHttpServer::Request& request = server.requests.first();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target, "/webnotices.php?productsku=Vantor%20Reri&shortversion=" +
                                  App::Instance().ShortVersion() + "&osname=Mac%20OS%20X&osversion=10.6.8");
}

TEST_F(WebNotices, NewNoticeOpensFilledWithoutWritingAnything) {
    wndWebNotice* window = shown("42", "<p>Our <b>new</b> version</p>");
    ASSERT_NE(window, nullptr);
    // The UUID text 42 is read into the number 42.
    EXPECT_EQ(window->ThisUUID, 42);
    EXPECT_EQ(window->windowTitle(), "Vantor Reri");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->htmlMessage()->toPlainText(), "Our new version");
    EXPECT_TRUE(window->chkShowAnnouncements()->isChecked());
    EXPECT_FALSE(window->AssigningValues);
    // Filling the check box stored nothing.
    EXPECT_TRUE(StoredPreferences(fixture, kProgramDomain).Value(Key::WebNoticesCheckEnabled).IsNone());
}

TEST_F(WebNotices, AcknowledgedOrIgnoredNoticesStayHidden) {
    const struct {
        const char* acknowledged;
        const char* ignored;
        bool shown;
    } cases[] = {
        {"42", "", false},  {"", "42", false},   {"42", "42", false}, {"7,42,9", "", false},
        {"7,9", "1", true}, {"420,4", "", true}, {"x42", "", true},   {"42x", "", true},
    };
    // A notice stays hidden when its id is in either list. The lists are comma-separated and
    // matched as whole numbers, so 420, x42 and 42x do not hide 42.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.acknowledged) + " / " + c.ignored);
        CorePreferences::SetPrefsValue(Key::WebNoticesAcknowledged, c.acknowledged);
        CorePreferences::SetPrefsValue(Key::WebNoticesIgnored, c.ignored);
        wndWebNotice* window = shown("42");
        EXPECT_EQ(window != nullptr, c.shown);
        // Closing the window lets the next case open one of its own.
        if (window)
            window->Close();
    }
}

TEST_F(WebNotices, MalformedRepliesAndRepliesWithoutANoticeShowNothing) {
    const struct {
        QByteArray body;
        QString logged;
    } cases[] = {
        {"", "Web Notice XML could not be parsed.\n"},
        {"<html><body><h1>502 Bad Gateway</h1><br></body></html>", "Web Notice XML could not be parsed.\n"},
        {"<webnotices><latestnotice><UUID>5</UUID>", "Web Notice XML could not be parsed.\n"},
        {"<webnotices><notice><UUID>5</UUID></notice></webnotices>", ""},
        {"<?xml version=\"1.0\"?><webnotices/>", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body.toStdString());
        const QString before = temporary.debugLog();
        replyWith(c.body);
        ASSERT_TRUE(check());
        EXPECT_TRUE(noticeWindows().isEmpty());
        EXPECT_EQ(temporary.debugLog().mid(before.size()), c.logged);
    }
}

TEST_F(WebNotices, NoticeWithoutIdIsNeverStored) {
    // An earlier version stored 0 for such notices: it hides nothing now.
    CorePreferences::SetPrefsValue(Key::WebNoticesIgnored, "0");
    // None of these reads as a nonzero 32-bit id: missing, empty, not a number, zero, a fraction,
    // 2^32, and one below the int32 minimum. The window keeps no id, and neither button stores
    // anything.
    const std::optional<QString> ids[] = {std::nullopt, "", "abc", "0", "12.5", "4294967296", "-2147483649"};
    for (const std::optional<QString>& id : ids) {
        SCOPED_TRACE(id.value_or("(missing)").toStdString());
        // Done and Ignore are each tried for every id.
        for (PushButton* (wndWebNotice::*button)() const :
             {&wndWebNotice::btnDone, &wndWebNotice::btnIgnore}) {
            wndWebNotice* window = shown(id);
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(window->ThisUUID, std::nullopt);
            QTest::mouseClick((window->*button)(), Qt::LeftButton);
            EXPECT_TRUE(window->IsClosed());
            EXPECT_EQ(storedText(Key::WebNoticesAcknowledged), "");
            // The stored 0 stays as it was, and it did not stop the notice from showing.
            EXPECT_EQ(storedText(Key::WebNoticesIgnored), "0");
        }
    }
}

TEST_F(WebNotices, AnswersAreRecordedOnceInTheOrderGiven) {
    // Acknowledged ids are appended in the order answered, separated by commas.
    QTest::mouseClick(shown("42")->btnDone(), Qt::LeftButton);
    EXPECT_EQ(storedText(Key::WebNoticesAcknowledged), "42");
    QTest::mouseClick(shown("7")->btnDone(), Qt::LeftButton);
    EXPECT_EQ(storedText(Key::WebNoticesAcknowledged), "42,7");
    // Spaces around the id are trimmed, so " -3 " is stored as -3 in the ignored list.
    QTest::mouseClick(shown(" -3 ")->btnIgnore(), Qt::LeftButton);
    EXPECT_EQ(storedText(Key::WebNoticesIgnored), "-3");
    // Remind Me Later records the id in neither list.
    QTest::mouseClick(shown("9")->btnRemindMeLater(), Qt::LeftButton);
    EXPECT_EQ(storedText(Key::WebNoticesAcknowledged), "42,7");
    EXPECT_EQ(storedText(Key::WebNoticesIgnored), "-3");
    // Remind Me Later: the next check shows the notice again.
    EXPECT_NE(shown("9"), nullptr);
}

TEST_F(WebNotices, TwoAnswersOfOneNotice) {
    // Two windows of notice 5, as when the stored lists were cleared in between.
    wndWebNotice* first = shown("5");
    // A second window for the same id, made directly instead of by a check.
    wndWebNotice* second = Window::New<wndWebNotice>();
    second->ThisUUID = 5;
    second->Show();
    QTest::mouseClick(first->btnDone(), Qt::LeftButton);
    QTest::mouseClick(second->btnIgnore(), Qt::LeftButton);
    // Each answer goes to its own list, so id 5 ends up in both.
    EXPECT_EQ(storedText(Key::WebNoticesAcknowledged), "5");
    EXPECT_EQ(storedText(Key::WebNoticesIgnored), "5");

    // "Done" for a notice already acknowledged leaves the list as it was.
    CorePreferences::SetPrefsValue(Key::WebNoticesAcknowledged, "5,6");
    wndWebNotice* third = Window::New<wndWebNotice>();
    third->ThisUUID = 5;
    third->Show();
    QTest::mouseClick(third->btnDone(), Qt::LeftButton);
    EXPECT_EQ(storedText(Key::WebNoticesAcknowledged), "5,6");
}

TEST_F(WebNotices, StoredListsAreReadStrictly) {
    const struct {
        QString stored;
        QList<int32_t> ids;
    } cases[] = {
        {"", {}},         {"42", {42}}, {"42,7,-3", {42, 7, -3}}, {"42,,7", {42, 7}}, {"42,x7,7", {42, 7}},
        {"12abc,3", {3}}, {"0,5", {5}}, {"99999999999,6", {6}},   {" 8 ,9", {8, 9}},
    };
    // ReadIds keeps each entry that reads as a nonzero int32, with spaces trimmed. It drops empty,
    // non-numeric, partly numeric, zero and out-of-range entries: "42,x7,7" gives 42 and 7, and
    // "99999999999,6" gives 6.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        EXPECT_EQ(WebNoticeData::ReadIds(c.stored), c.ids);
    }
    // Recording keeps only what could be read.
    CorePreferences::SetPrefsValue(Key::WebNoticesAcknowledged, "42,junk");
    // Recording rewrites the list from what could be read, so "42,junk" plus an answer for 7
    // becomes "42,7".
    QTest::mouseClick(shown("7")->btnDone(), Qt::LeftButton);
    EXPECT_EQ(storedText(Key::WebNoticesAcknowledged), "42,7");
}

TEST_F(WebNotices, CheckBoxSwitchesTheChecksOffAndOn) {
    wndWebNotice* window = shown("42");
    // Unticking switches the checks off: the next check sends nothing, so the server still has
    // only its one request.
    QTest::mouseClick(window->chkShowAnnouncements(), Qt::LeftButton);
    EXPECT_FALSE(CorePreferences::GetPrefsBoolValue(Key::WebNoticesCheckEnabled));
    window->Close();
    EXPECT_FALSE(check());
    EXPECT_TRUE(server.requests.size() == 1);

    CorePreferences::SetPrefsValue(Key::WebNoticesCheckEnabled, true);
    window = shown("43");
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(window->chkShowAnnouncements(), Qt::LeftButton);
    // Two clicks leave the setting as it was.
    QTest::mouseClick(window->chkShowAnnouncements(), Qt::LeftButton);
    EXPECT_TRUE(CorePreferences::GetPrefsBoolValue(Key::WebNoticesCheckEnabled));
}

TEST_F(WebNotices, TimerAsksEverySixHoursWithoutOpeningASecondWindow) {
    // The sockets and the timer as start-up makes them.
    delete GlobalMethods::xWebNoticeChecker;
    delete GlobalMethods::xUpdateChecker;
    // The fixture's socket and the update socket are deleted first, so MakeOnlineCheckers can make
    // both again along with the timer. The test then owns the timer and clears its global.
    GlobalMethods::MakeOnlineCheckers();
    const std::unique_ptr<TimerWebNoticeCheck> timer(GlobalMethods::tmrWebNoticeCheck);
    GlobalMethods::tmrWebNoticeCheck = nullptr;
    // 21600000 ms is 6 × 60 × 60 × 1000, six hours, and the timer repeats.
    EXPECT_EQ(timer->Period(), 21600000);
    EXPECT_EQ(timer->Mode(), Timer::ModeMultiple);

    replyWith(NoticeReply("42", "<p>News</p>"));
    const auto tick = [&] {
        const qsizetype before = server.requests.size();
        // Fire runs the timer's action at once instead of waiting out the period.
        timer->Fire();
        return RunEventsUntil([&] {
            return server.requests.size() > before && !GlobalMethods::xWebNoticeChecker->IsConnected();
        });
    };
    ASSERT_TRUE(tick());
    ASSERT_EQ(noticeWindows().size(), 1);
    // Six hours later the notice is still on screen: no second window.
    ASSERT_TRUE(tick());
    EXPECT_EQ(noticeWindows().size(), 1);
    EXPECT_EQ(server.requests.size(), 2);

    // A tick while a request is under way asks nothing more.
    server.reply("/webnotices.php", {.answer = false});
    timer->Fire();
    timer->Fire();
    ASSERT_TRUE(RunEventsUntil([&] { return server.requests.size() == 3; }));
    EXPECT_TRUE(GlobalMethods::xWebNoticeChecker->IsConnected());
    // Gives the queued events one more pass before the requests are counted again.
    QTest::qWait(0);
    EXPECT_EQ(server.requests.size(), 3);
}

TEST_F(WebNotices, LostConnectionAndUnknownHostAreSilentOtherErrorsLogOneLine) {
    const struct {
        int32_t code;
        QString logged;
    } cases[] = {
        {SocketErrorCodes::LostConnection, ""},
        {SocketErrorCodes::NameResolution, ""},
        {SocketErrorCodes::ConnectionRefused, "TarvelWebNotice Error: 109\n"},
        {SocketErrorCodes::Timeout, "TarvelWebNotice Error: 110\n"},
        {SocketErrorCodes::Unknown, "TarvelWebNotice Error: -1\n"},
    };
    // LogError writes nothing for a lost connection or a failed name lookup, and one line with the
    // code for every other error.
    for (const auto& c : cases) {
        const QString before = temporary.debugLog();
        TarvelWebNotices::LogError(c.code);
        EXPECT_EQ(temporary.debugLog().mid(before.size()), c.logged) << c.code;
    }
    // The same, from real failed requests: a reply cut short, then nobody listening.
    server.reply("/webnotices.php", {.body = QByteArray(400, 'x'), .closeMidReply = true});
    ASSERT_TRUE(check());
    EXPECT_EQ(GlobalMethods::xWebNoticeChecker->LastErrorCode(), SocketErrorCodes::LostConnection);
    const QString before = temporary.debugLog();
    // A closed address gives a refused connection, code 109, which is logged.
    qputenv("VANTOR_SERVER_URL", LocalHttpServer::closedAddress().toUtf8());
    GlobalMethods::CheckForWebNotices();
    ASSERT_TRUE(RunEventsUntil([] { return !GlobalMethods::xWebNoticeChecker->IsConnected(); }));
    EXPECT_EQ(temporary.debugLog().mid(before.size()), "TarvelWebNotice Error: 109\n");
    EXPECT_TRUE(noticeWindows().isEmpty());
}

TEST_F(WebNotices, WindowKeysLinksAndSize) {
    wndWebNotice* window = shown(
        "42", "<p><a href='https://www.tarvelsw.com/news'>web</a> <a href='file:///etc/passwd'>file</a> "
              "<a href='javascript:alert(1)'>script</a> <a href='other.html'>relative</a></p>");
    ASSERT_NE(window, nullptr);
    // The window opens at its minimum size of 640 by 475, and TextFit::Cut finds no cut-off text.
    EXPECT_EQ(window->Content()->size(), QSize(640, 475));
    EXPECT_EQ(window->MinWidth(), 640);
    EXPECT_EQ(window->MinHeight(), 475);
    EXPECT_EQ(TextFit::Cut(*window), QStringList());
    const QString page = window->htmlMessage()->source().toString();
    // Of the four links, only the https one is handed on to be opened. None of the clicks changes
    // the page the viewer shows.
    for (const char* link :
         {"https://www.tarvelsw.com/news", "file:///etc/passwd", "javascript:alert(1)", "other.html"})
        emit window->htmlMessage()->anchorClicked(QUrl(link));
    EXPECT_EQ(dialogs.urls, QStringList{"https://www.tarvelsw.com/news"});
    EXPECT_EQ(window->htmlMessage()->source().toString(), page);

    // Return is "Done", Escape "Remind Me Later".
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_TRUE(window->IsClosed());
    EXPECT_EQ(storedText(Key::WebNoticesAcknowledged), "42");
    window = shown("43");
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(window->IsClosed());
    EXPECT_EQ(storedText(Key::WebNoticesAcknowledged), "42");
    EXPECT_EQ(storedText(Key::WebNoticesIgnored), "");
}

TEST_F(WebNotices, AReplyThatNeverEndsShowsNothingLogsItsErrorAndTheNextCheckGoesAhead) {
    // For each reply that never ends, the check stops with its code logged and no window.
    // Afterwards a normal notice still opens, so the socket was left ready.
    for (const NeverEndingReply& c : kNeverEndingReplies) {
        SCOPED_TRACE(c.name);
        HTTPSocketXPN::SetTransferTimeout(c.timeout);
        server.reply("/webnotices.php", c.reply);
        const QString before = temporary.debugLog();
        ASSERT_TRUE(check());
        EXPECT_EQ(temporary.debugLog().mid(before.size()),
                  QStringLiteral("TarvelWebNotice Error: %1\n").arg(c.code));
        EXPECT_TRUE(noticeWindows().isEmpty());
    }
    EXPECT_LT(server.endlessBytesSent, LocalHttpServer::kEndlessBytes);
    EXPECT_NE(shown("7"), nullptr);
}
