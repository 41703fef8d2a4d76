/*
 * Exercises the Report a Bug window from opening to the server's answer: the form's layout, the
 * checks made before anything is sent, the GET request built from the fields, and how replies,
 * socket errors and time-outs end a send. opened() takes the window at index 0 after
 * ShowReportABug, and filled() adds the summary and description that every check requires, so
 * tests that send go through filled() and then the fixture's submit(). The recorded dialogs, the
 * local server's request list and replyWith() come from the fixture. Tests clear dialogs.shown
 * between sends because it keeps growing across a test.
 */
#include "ReportFixture.h"

#include "framework/CheckBox.h"
#include "framework/Label.h"
#include "framework/ProgressWheel.h"
#include "online/wndReportABug.h"
#include "ui/controls/TextAreaUndo.h"
#include "ui/controls/TextFieldUndo.h"

namespace {

// Header and description of the box shown after an accepted reply, compared with the entries
// messages() returns.
const Message kSent{"Report submitted successfully!", "Thank you for your contribution."};

} // namespace

class BugReport : public ReportTest {
protected:
    // A new window as Help > "Report a Bug..." opens it.
    static wndReportABug* opened() {
        GlobalMethods::ShowReportABug();
        // qobject_cast gives null when the window at index 0 is of another kind, which the first
        // test's ASSERT_TRUE catches.
        return qobject_cast<wndReportABug*>(Window::WindowAt(0));
    }
    // A window with a summary and a description, ready to send.
    static wndReportABug* filled() {
        wndReportABug* window = opened();
        // The summary is typed key by key as a user would, while the description is set directly.
        QTest::keyClicks(window->txtNameOfFeature(), "Crash on launch");
        window->txtReproducing()->SetText("Open it, it quits.");
        return window;
    }
};

// Two menu uses must give two distinct windows, each in the default layout with the ID field, its
// label and the busy wheel hidden and both text fields empty.
TEST_F(BugReport, EachUseOfTheMenuOpensANewFormWithoutTheIDColumn) {
    wndReportABug* first = opened();
    wndReportABug* second = opened();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    for (wndReportABug* window : {first, second}) {
        EXPECT_EQ(window->windowTitle(), "Report a Bug");
        EXPECT_EQ(window->Content()->size(), QSize(454, 444));
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(window->isModal());
        EXPECT_TRUE(window->CloseBox() && window->Resizeable());
        EXPECT_FALSE(window->txtFeatureID()->isVisible());
        EXPECT_FALSE(window->lblID()->isVisible());
        // The summary spans the content width less 20 on each side: 454 - 40 = 414.
        EXPECT_EQ(window->txtNameOfFeature()->geometry(), QRect(20, 197, 414, 22));
        EXPECT_FALSE(window->arwBusy()->isVisible());
        EXPECT_TRUE(window->txtName()->Text().isEmpty() && window->txtReproducing()->Text().isEmpty());
    }

    // The form grows with the window: the description and the summary widen,
    // the button keeps to the bottom right.
    first->SetWidth(600);
    first->SetHeight(500);
    // Lets the layout apply the new size before the geometries are read.
    QApplication::processEvents();
    // Width 600 gives 600 - 40 = 560, the same 20 margins as before.
    EXPECT_EQ(first->txtNameOfFeature()->geometry(), QRect(20, 197, 560, 22));
    EXPECT_EQ(first->txtReproducing()->geometry(), QRect(20, 243, 560, 176));
    // The button's right edge is 457 + 123 = 580, 20 from the right, and its bottom is 461 + 20 =
    // 481, 19 above the new height of 500.
    EXPECT_EQ(first->btnSubmitReport()->geometry(), QRect(457, 461, 123, 20));
}

// Whitespace-only text counts as empty, and the summary is checked before the description and both
// before the "already submitted" box: a blank summary with the box ticked still gets the summary
// message. Each case must raise exactly one box and leave the window idle and the button enabled.
TEST_F(BugReport, ChecksRunSummaryDescriptionThenTheBoxAndSendNothing) {
    const QString noSummary =
        "Sorry, we cannot submit your bug report as you have not specified a summary or "
        "name of a broken feature.";
    const QString noDetails = "Sorry, we cannot submit your bug report as you have not specified any details "
                              "about this bug.";
    const QString twice = "Please only submit the same bug report once.";
    const struct {
        QString summary;
        QString details;
        bool alreadySubmitted;
        QString header;
    } cases[] = {
        {"", "", false, noSummary},      {" \t ", "Steps", true, noSummary},
        {"Crash", "", true, noDetails},  {"Crash", "\n  \n", false, noDetails},
        {"Crash", "Steps", true, twice},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header.toStdString());
        // Cleared so the single-dialog check below sees only this case's box; a fresh window per
        // case keeps earlier field values out.
        dialogs.shown.clear();
        wndReportABug* window = opened();
        window->txtNameOfFeature()->setText(c.summary);
        window->txtReproducing()->SetText(c.details);
        window->chkAlreadySubmitted()->setChecked(c.alreadySubmitted);
        QTest::mouseClick(window->btnSubmitReport(), Qt::LeftButton);
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_EQ(dialogs.shown[0].header, c.header);
        EXPECT_EQ(dialogs.shown[0].code, Dialogs::ButtonsOK); // the framework's plain box
        EXPECT_FALSE(window->IsSending());
        EXPECT_TRUE(window->btnSubmitReport()->isEnabled());
    }
    // The last recorded box belongs to the final case, the ticked box, so this is the description
    // of the "submit once" message.
    EXPECT_EQ(
        dialogs.shown.last().description,
        "Thank you for your interest in improving our products; however, unfortunately, additional "
        "identical bug reports cannot help us resolve the bug. If you have information you would like "
        "to add to your other bug report, please visit the applicable support ticket and append a reply.");
    // No case reached the server, since every check stops the send.
    EXPECT_TRUE(server.requests.isEmpty());
}

// All values go in the query string of a GET with an empty body, in a fixed order, with spaces as
// %20 and non-ASCII text as percent-encoded UTF-8. The summary keeps its outer spaces, and the
// empty email and featurebrokenid keys are still sent.
TEST_F(BugReport, TheRequestCarriesEveryFieldInOrderEachValueEncoded) {
    replyWith(200, "success");
    wndReportABug* window = opened();
    window->txtName()->setText(QString::fromUtf8("Zoë O'Neil"));
    window->txtNameOfFeature()->setText(" Tools & #tabs ");
    window->txtReproducing()->SetText(QString::fromUtf8("100% sure?\nYes=yes+1 — ✓"));
    submit(window);

    ASSERT_EQ(server.requests.size(), 1);
    const LocalHttpServer::Request& request = server.requests[0];
    EXPECT_EQ(request.method, "GET");
    EXPECT_TRUE(request.body.isEmpty());
    EXPECT_EQ(request.target,
              "/support/autocrashreporter.php?method=get&appname=Vantor%20Reri&appversion=" +
                  App::Instance().ShortVersion() +
                  "&sysversion=Mac%20OS%20X%2010.6.8&name=Zo%C3%AB%20O%27Neil&email="
                  "&message=100%25%20sure%3F%0AYes%3Dyes%2B1%20%E2%80%94%20%E2%9C%93"
                  "&featurebroken=%20Tools%20%26%20%23tabs%20&reporttype=bugreport&featurebrokenid=");
    EXPECT_EQ(keysOf(request), QStringList({"method", "appname", "appversion", "sysversion", "name", "email",
                                            "message", "featurebroken", "reporttype", "featurebrokenid"}));
    // valueOf decodes the parameter back to exactly the text typed, newline and symbols included.
    EXPECT_EQ(valueOf(request, "message"), QString::fromUtf8("100% sure?\nYes=yes+1 — ✓"));
    EXPECT_EQ(messages(), QList<Message>{kSent});
}

// Acceptance needs a 2xx status and "success" as a whole word in any case: "unsuccessful" and
// "successful" fail, a 500 or 404 fails even with the word, and an empty body fails.
TEST_F(BugReport, OnlyA2xxReplyWithTheWordSuccessIsAccepted) {
    // 800 characters before the word place it past the 768 characters a failure box shows, so the
    // search must cover the whole body.
    const QByteArray longReply = QByteArray(800, 'x') + " Success.";
    const struct {
        int status;
        QByteArray body;
        bool accepted;
    } cases[] = {
        {200, "success", true},
        {201, "Report stored: SUCCESS", true},
        {200, "<p>Success!</p>", true},
        {200, longReply, true}, // found after the part a failure would show
        {200, "unsuccessful", false},
        {200, "successful", false},
        {500, "<html><h1>Internal Server Error</h1>success</html>", false},
        {404, "success", false},
        {414, "Request-URI Too Long", false},
        {200, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body.toStdString() + " " + std::to_string(c.status));
        dialogs.shown.clear();
        replyWith(c.status, c.body);
        // QPointer because an accepted reply may close and delete the window, leaving the pointer
        // null.
        const QPointer<wndReportABug> window(filled());
        submit(window);
        // Rejected cases stop waiting at once, since their box is already up when submit returns;
        // accepted ones wait for the window to close.
        RunEventsUntil([&] { return !window || window->IsClosed() || !c.accepted; });
        ASSERT_EQ(dialogs.shown.size(), 1);
        if (c.accepted) {
            EXPECT_EQ(messages()[0], kSent);
            EXPECT_TRUE(!window || window->IsClosed());
        } else {
            // On failure the box's description is the reply body itself.
            EXPECT_EQ(messages()[0], Message("Report failed to be submitted!", QString::fromUtf8(c.body)));
            // A failed send keeps the window open with the text as it was and the button and close
            // box back, so the user can send again.
            ASSERT_TRUE(window && !window->IsClosed());
            EXPECT_EQ(window->txtNameOfFeature()->Text(), "Crash on launch");
            EXPECT_EQ(window->txtReproducing()->Text(), "Open it, it quits.");
            EXPECT_TRUE(window->btnSubmitReport()->isEnabled());
            EXPECT_TRUE(window->CloseBox());
        }
    }
}

// After a failure the same window sends again, and the second request carries the description as
// edited, not the first one.
TEST_F(BugReport, UnsuccessfulReplyIsAFailure) {
    replyWith(200, "Report unsuccessful: database offline");
    wndReportABug* window = filled();
    submit(window);
    EXPECT_EQ(messages(),
              QList<Message>({{"Report failed to be submitted!", "Report unsuccessful: database offline"}}));
    EXPECT_FALSE(window->IsClosed());

    // Sent again, with what the fields hold now.
    replyWith(200, "success");
    window->txtReproducing()->SetText("Open it twice.");
    submit(window);
    ASSERT_EQ(server.requests.size(), 2);
    EXPECT_EQ(valueOf(server.requests[1], "message"), "Open it twice.");
    EXPECT_EQ(messages().last(), kSent);
}

// A reply of exactly 768 characters is shown whole; 769 characters become the first 768 followed
// by "...".
TEST_F(BugReport, ALongFailingReplyIsCutAfter768Characters) {
    const QString exact(768, 'a');
    const QString over = exact + 'b';
    for (const QString& reply : {exact, over}) {
        dialogs.shown.clear();
        replyWith(200, reply.toUtf8());
        submit(filled());
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_EQ(dialogs.shown[0].description, reply.size() == 768 ? exact : exact + "...");
    }
}

// A refused connection is shown as code 109 and a transfer time-out as code 110; in both the
// summary stays and the window can close again.
TEST_F(BugReport, ASocketErrorIsReportedWithItsCodeAndTheFormKept) {
    // Refused: nothing listens at the server's address.
    qputenv("VANTOR_SERVER_URL", LocalHttpServer::closedAddress().toUtf8());
    wndReportABug* window = filled();
    submit(window);
    EXPECT_EQ(messages(), QList<Message>({{"Report failed to be submitted!", "Error Code: 109"}}));
    EXPECT_EQ(window->txtNameOfFeature()->Text(), "Crash on launch");
    EXPECT_TRUE(window->CloseBox());

    // The transfer time-out ends a request the server never answers.
    server.standInForMakerServer();
    server.reply(kScript, {.answer = false});
    // The reply script never answers, so this short time-out is what ends the request.
    HTTPSocketXPN::SetTransferTimeout(100);
    dialogs.shown.clear();
    submit(window);
    EXPECT_EQ(messages(), QList<Message>({{"Report failed to be submitted!", "Error Code: 110"}}));
    EXPECT_TRUE(window->btnSubmitReport()->isEnabled());
    // Close succeeds because the failed send has left the sending state.
    EXPECT_TRUE(window->Close());
}

// While a request is out, the busy wheel shows, the button and the close box are gone and the
// fields stay editable. A quit attempt fails with one message of empty description, and the
// time-out later ends the send with one failure message.
TEST_F(BugReport, WhileSendingTheWindowStaysAndAQuitIsAbandonedAfterOneMessage) {
    // The server never answers; the time-out ends the request well after the
    // steps below.
    server.reply(kScript, {.answer = false});
    HTTPSocketXPN::SetTransferTimeout(3000);
    const QPointer<wndReportABug> window(filled());
    QTest::mouseClick(window->btnSubmitReport(), Qt::LeftButton);
    // Waits until the server has the request, so the sending state is checked while the request is
    // still unanswered.
    ASSERT_TRUE(RunEventsUntil([&] { return server.requests.size() == 1; }));
    EXPECT_TRUE(window->IsSending());
    EXPECT_TRUE(window->arwBusy()->isVisible());
    EXPECT_FALSE(window->btnSubmitReport()->isEnabled());
    EXPECT_FALSE(window->CloseBox());
    EXPECT_TRUE(window->txtReproducing()->isEnabled() && window->chkAlreadySubmitted()->isEnabled());

    // Another press while sending starts nothing: the button is disabled.
    QTest::mouseClick(window->btnSubmitReport(), Qt::LeftButton);

    EXPECT_FALSE(App::Instance().PerformAlmostQuit());
    EXPECT_EQ(messages(), QList<Message>({{"Cannot close this window until the report has been sent.", ""}}));
    ASSERT_TRUE(window && !window->IsClosed());

    // The time-out ends the sending state with one message; then the window closes.
    dialogs.shown.clear();
    // dialogs.shown was cleared just before, so only the time-out's box is counted.
    ASSERT_TRUE(RunEventsUntil([&] { return !window->IsSending(); }));
    EXPECT_EQ(messages(), QList<Message>({{"Report failed to be submitted!", "Error Code: 110"}}));
    // Still one request: the second press sent nothing.
    EXPECT_EQ(server.requests.size(), 1);
    EXPECT_TRUE(window->CloseBox());
    EXPECT_TRUE(window->Close());
}

// The fixture's list of endless replies gains one whose body is one byte over kReportReplyCap,
// reported as code 112. One filled window is reused for every case, and each failure must leave
// its summary and an enabled button.
TEST_F(BugReport, AReplyThatNeverEndsIsAFailureWithTheFormKept) {
    QList<NeverEndingReply> cases = kNeverEndingReplies;
    cases.append({"far longer than a report's reply",
                  {.body = QByteArray(HTTPSocketXPN::kReportReplyCap + 1, 's')},
                  0,
                  SocketErrorCodes::ReplyTooLarge,
                  "ReplyTooLargeError (Code 112)"});
    wndReportABug* window = filled();
    for (const NeverEndingReply& c : cases) {
        SCOPED_TRACE(c.name);
        HTTPSocketXPN::SetTransferTimeout(c.timeout);
        server.reply(kScript, c.reply);
        dialogs.shown.clear();
        submit(window);
        EXPECT_EQ(messages(), QList<Message>({{"Report failed to be submitted!",
                                               QStringLiteral("Error Code: %1").arg(c.code)}}));
        EXPECT_EQ(window->txtNameOfFeature()->Text(), "Crash on launch");
        EXPECT_TRUE(window->btnSubmitReport()->isEnabled());
    }
    // The client stopped reading before the server ran out of endless data.
    EXPECT_LT(server.endlessBytesSent, LocalHttpServer::kEndlessBytes);
}
