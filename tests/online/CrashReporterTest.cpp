/*
 * Tests the crash path from an exception thrown inside event delivery to the crash reporter window
 * and the forced end of the program. The fixture routes unhandled exceptions to
 * GlobalMethods::HandleException and replaces ForceQuit with a recorder, so each requested exit
 * status lands in exitStatuses instead of ending the test run. crash() arms a one-shot throw, runs
 * the user's script inside the modal reporter, and spins the event loop until the first handled
 * exception has returned. Checks then read the recorded statuses, the shown dialogs, the local
 * server's requests and the debug log.
 */
#include "ReportFixture.h"

#include "app/Entry.h"
#include "core/GlobalMethods.h"
#include "framework/CheckBox.h"
#include "framework/NilObjectException.h"
#include "framework/ProgressWheel.h"
#include "framework/TabPanel.h"
#include "framework/UnhandledException.h"
#include "online/CrashReport.h"
#include "online/wndCrashReporter.h"
#include "platform/DebugLog.h"
#include "support/ThrowForTests.h"
#include "ui/controls/HTMLViewerXPN.h"
#include "ui/controls/TextAreaUndo.h"
#include "ui/controls/TextFieldUndo.h"

#include <QFile>
#include <system_error>

namespace {

// The header and description expected once the server accepts a report; the accepted-report test
// compares it against messages().
const Message kSent{"Report submitted successfully!", "The program will now exit."};

} // namespace

// An uncaught exception as the program meets one: thrown from a handler,
// caught where events are delivered and handed to HandleException, with
// ForceQuit recording its status instead of ending the test program.
class CrashReporter : public ReportTest {
protected:
    CrashReporter() {
        // Cleared so the next exception counts as the first crash even if an earlier test left the
        // flag set.
        GlobalMethods::AppCrashed = false;
        // The default route for exceptions that escape a handler; crash() replaces it for the rest
        // of the test, and the destructor clears it.
        UnhandledException::SetHandler(
            [](std::exception_ptr exception) { GlobalMethods::HandleException(exception); });
        // Each ForceQuit call appends its status here in order, so an empty list means the program
        // was never asked to end.
        GlobalMethods::SetForceQuitForTesting([this](int32_t status) { exitStatuses.append(status); });
    }
    ~CrashReporter() override {
        // Both hooks are undone and the flag cleared, so later tests see no recorder and no
        // exception handler.
        GlobalMethods::SetForceQuitForTesting({});
        UnhandledException::SetHandler({});
        GlobalMethods::AppCrashed = false;
    }

    // Throws the exception from a handler and runs what the user does in the
    // crash reporter once it is up; returns when HandleException has
    // returned (the window closed and the program "ended").
    void crash(std::exception_ptr exception, const std::function<void(wndCrashReporter*)>& user) {
        // Becomes true only when the call that met the first crash returns, so an exception thrown
        // while the reporter is open cannot end the wait early.
        bool reported = false;
        UnhandledException::SetHandler([&reported](std::exception_ptr thrown) {
            // Read before HandleException runs: false here means this exception arrived while an
            // earlier one was still being handled.
            const bool first = !GlobalMethods::AppCrashed;
            // Every call, nested or not, must report that the exception was handled.
            EXPECT_TRUE(GlobalMethods::HandleException(thrown));
            reported = reported || first;
        });
        // The throw happens on a later event-loop turn, inside event delivery, so it takes the
        // same route as an exception escaping a real handler.
        ThrowOnNextTurn(exception);
        // The script runs once the reporter is shown modally; if the shown window is not a
        // reporter, the ASSERT returns from the lambda without running the script.
        WhenModalShown([user](QWidget* modal) {
            auto* reporter = qobject_cast<wndCrashReporter*>(modal);
            ASSERT_NE(reporter, nullptr);
            user(reporter);
        });
        // Returns once the outer HandleException has come back, which happens only after the user
        // closes the reporter; if that never happens, the test fails.
        ASSERT_TRUE(RunEventsUntil([&] { return reported; }));
    }

    // Each open reporter adds 1 (the bool converts), and windows that report IsClosed are skipped.
    static int openReporters() {
        int count = 0;
        for (int i = 0; i < Window::WindowCount(); ++i)
            count += qobject_cast<wndCrashReporter*>(Window::WindowAt(i)) && !Window::WindowAt(i)->IsClosed();
        return count;
    }

    QList<int32_t> exitStatuses;
};

TEST_F(CrashReporter, TheReportNamesTypeStackMessageAndNumber) {
    using CrashReport::Details;
    // Text writes "Error Type: " and the type, then each stack line after a newline. A non-empty
    // message follows after a blank line, and a non-zero number follows as "\nError Number: n".
    // For example, an empty stack with number 7 gives "Error Type: X\n" + "\nError Number: 7".
    const struct {
        Details details;
        QString text;
    } cases[] = {
        {{"NilObjectException", {"#0 a", "#1 b"}, "", 0}, "Error Type: NilObjectException\n#0 a\n#1 b"},
        {{"std::system_error", {"#0 a"}, "Broken pipe", -32},
         "Error Type: std::system_error\n#0 a\n\nBroken pipe\nError Number: -32"},
        {{"OutOfBoundsException", {}, "", 0}, "Error Type: OutOfBoundsException\n"},
        {{"OutOfBoundsException", {}, "", 7}, "Error Type: OutOfBoundsException\n\nError Number: 7"},
        {{"std::runtime_error", {}, "bad", 0}, "Error Type: std::runtime_error\n\n\nbad"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(CrashReport::Text(c.details), c.text);
    }

    // Describe takes the type name, message and error number from the thrown object and keeps the
    // stack it is given.
    const auto described = [](auto exception) {
        return CrashReport::Describe(std::make_exception_ptr(exception), {"#0 here"});
    };
    const Details nil = described(NilObjectException("no such object"));
    EXPECT_EQ(nil.type, "NilObjectException");
    EXPECT_EQ(nil.message, "no such object");
    EXPECT_EQ(nil.errorNumber, 0);
    EXPECT_EQ(nil.stack, QStringList{"#0 here"});
    // For a system_error the error number is its code's value, here EPIPE.
    const Details system = described(std::system_error(EPIPE, std::generic_category(), "write"));
    EXPECT_EQ(system.type, "std::system_error");
    EXPECT_EQ(system.errorNumber, EPIPE);
    // A thrown int is named by its type alone and has an empty message.
    EXPECT_EQ(described(42).type, "int");
    EXPECT_TRUE(described(42).message.isEmpty());
}

TEST_F(CrashReporter, AnUncaughtExceptionShowsTheReporterOnceThenEndsWithFailure) {
    crash(std::make_exception_ptr(NilObjectException("no such object")), [this](wndCrashReporter* reporter) {
        EXPECT_EQ(reporter->windowTitle(), "Crash Reporter");
        EXPECT_EQ(reporter->Content()->size(), QSize(550, 515));
        EXPECT_TRUE(reporter->isModal());
        EXPECT_FALSE(reporter->CloseBox() || reporter->Resizeable());
        // The reporter opens on its first tab.
        EXPECT_EQ(reporter->tabCrashReporter()->Value(), 0);
        const QString report = reporter->txtCrashReport()->Text();
        EXPECT_TRUE(report.startsWith("Error Type: NilObjectException\n")) << report.toStdString();
        EXPECT_TRUE(report.endsWith("\n\nno such object")) << report.toStdString();
        EXPECT_GT(report.count('\n'), 3); // the stack where the exception was caught
        EXPECT_TRUE(reporter->txtCrashReport()->isReadOnly());
        EXPECT_TRUE(reporter->txtName()->Text().isEmpty() && reporter->txtEMail()->Text().isEmpty());

        // Tab runs through the details, then "Quit Now" before "Submit Report".
        reporter->txtName()->setFocus();
        QStringList focused;
        // Starting in the name field, five Tab presses reach the other detail controls and then
        // both buttons.
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(reporter->focusWidget(), Qt::Key_Tab);
            focused.append(reporter->focusWidget()->objectName());
        }
        EXPECT_EQ(focused, QStringList({"txtEMail", "txtActivity", "chkAlreadySubmitted", "btnQuit",
                                        "btnSubmitReport"}));

        // A second exception while the reporter is open is handled silently.
        ThrowOnNextTurn(std::make_exception_ptr(std::runtime_error("again")));
        // Turns the event loop so the queued exception is thrown and handled while the reporter's
        // modal loop is running.
        QApplication::processEvents();
        QApplication::processEvents();
        // Still a single reporter and no exit request, so the nested exception neither opens a
        // second window nor ends the program.
        EXPECT_EQ(openReporters(), 1);
        EXPECT_TRUE(exitStatuses.isEmpty());
        // Quitting closes the reporter; the outer HandleException then returns and the failing
        // exit is recorded.
        QTest::mouseClick(reporter->btnQuit(), Qt::LeftButton);
    });
    // A failing status is recorded once; nothing is sent, no dialog is shown, and the crash's type
    // and message are written to the debug log.
    EXPECT_EQ(exitStatuses, QList<int32_t>{GlobalMethods::kExitFailure});
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(server.requests.isEmpty());
    EXPECT_TRUE(temporary.debugLog().contains("unhandled exception: NilObjectException: no such object"));
}

TEST_F(CrashReporter, AnAcceptedReportSendsEveryFieldAndEndsTheProgram) {
    // The report script answers 200 with the body "success", which counts as accepted.
    replyWith(200, "success");
    crash(std::make_exception_ptr(std::runtime_error("disk & #full")), [](wndCrashReporter* reporter) {
        QTest::keyClicks(reporter->txtName(), "Ann Lee");
        reporter->txtActivity()->SetText("Opened\nthe Tools page");
        QTest::mouseClick(reporter->btnSubmitReport(), Qt::LeftButton);
        // While the request is pending, the busy wheel shows and Submit is disabled, but Quit can
        // still be pressed.
        EXPECT_TRUE(reporter->arwBusy()->isVisible());
        EXPECT_FALSE(reporter->btnSubmitReport()->isEnabled());
        EXPECT_TRUE(reporter->btnQuit()->isEnabled());
    });
    EXPECT_EQ(messages(), QList<Message>{kSent});
    // Even after a successful send the program ends with the failure status.
    EXPECT_EQ(exitStatuses, QList<int32_t>{GlobalMethods::kExitFailure});
    ASSERT_EQ(server.requests.size(), 1);
    const LocalHttpServer::Request& request = server.requests[0];
    EXPECT_EQ(request.path(), kScript);
    // Every field is sent in a fixed order, including the empty e-mail.
    EXPECT_EQ(keysOf(request), QStringList({"method", "appname", "appversion", "sysversion", "name", "email",
                                            "message", "crashlog"}));
    // Values are percent-encoded: spaces become %20, the activity's newline %0A and the colon %3A.
    EXPECT_TRUE(request.query().startsWith(
        "method=get&appname=Vantor%20Reri&appversion=" + App::Instance().ShortVersion() +
        "&sysversion=Mac%20OS%20X%2010.6.8&name=Ann%20Lee&email="
        "&message=Opened%0Athe%20Tools%20page&crashlog=Error%20Type%3A%20"))
        << request.query().toStdString();
    EXPECT_TRUE(valueOf(request, "crashlog").startsWith("Error Type: std::runtime_error\n"));
    // The decoded crash log still holds the ampersand and hash, which the encoding kept from
    // splitting the query.
    EXPECT_TRUE(valueOf(request, "crashlog").endsWith("\n\ndisk & #full"));
}

TEST_F(CrashReporter, AFailedReportKeepsTheWindowOpenUntilTheUserQuits) {
    crash(std::make_exception_ptr(std::runtime_error("boom")), [this](wndCrashReporter* reporter) {
        reporter->txtEMail()->setText("ann@example.com");
        // Each row must count as a failure. "Not unsuccessful" has "success" inside it, so the
        // body must match as a whole; a 503 fails even with a "success" body. A 769-character body
        // is shown as 768 characters plus "...", while a 768-character body is shown whole.
        const struct {
            int status;
            QByteArray body;
            QString shown;
        } failures[] = {
            {200, "Not unsuccessful", "Not unsuccessful"},
            {503, "success", "success"},
            {200, QByteArray(769, 'z'), QString(768, 'z') + "..."},
            {200, QByteArray(768, 'z'), QString(768, 'z')},
        };
        // After each failure the window stays open, Submit is enabled again, the wheel is hidden
        // and the typed e-mail is kept, so the user can try again.
        for (const auto& f : failures) {
            dialogs.shown.clear();
            replyWith(f.status, f.body);
            submit(reporter);
            EXPECT_EQ(messages(), QList<Message>({{"Report failed to be submitted!", f.shown}}));
            EXPECT_TRUE(reporter->isVisible());
            EXPECT_TRUE(reporter->btnSubmitReport()->isEnabled());
            EXPECT_FALSE(reporter->arwBusy()->isVisible());
            EXPECT_EQ(reporter->txtEMail()->Text(), "ann@example.com");
        }
        // No failed send has asked the program to end.
        EXPECT_TRUE(exitStatuses.isEmpty());

        // Already submitted: a notice on every press, nothing sent.
        const qsizetype sent = server.requests.size();
        reporter->chkAlreadySubmitted()->setChecked(true);
        dialogs.shown.clear();
        QTest::mouseClick(reporter->btnSubmitReport(), Qt::LeftButton);
        QTest::mouseClick(reporter->btnSubmitReport(), Qt::LeftButton);
        // Two presses give two notices, so the notice is not shown only once.
        ASSERT_EQ(dialogs.shown.size(), 2);
        EXPECT_EQ(dialogs.shown[1].header, "Please only submit the same crash report once.");
        EXPECT_TRUE(dialogs.shown[1].description.endsWith("crash logs cannot help us resolve the bug. If you "
                                                          "have information you would like to add to your "
                                                          "other crash report, please visit the applicable "
                                                          "support ticket and append a reply."));
        EXPECT_EQ(server.requests.size(), sent);
        EXPECT_FALSE(reporter->arwBusy()->isVisible());

        // Refused, then the user quits.
        reporter->chkAlreadySubmitted()->setChecked(false);
        dialogs.shown.clear();
        // Points the reporter at an address where nothing listens; the connection failure's socket
        // code appears in the failure notice.
        qputenv("VANTOR_SERVER_URL", LocalHttpServer::closedAddress().toUtf8());
        submit(reporter);
        EXPECT_EQ(messages(), QList<Message>({{"Report failed to be submitted!", "Error Code: 109"}}));
        QTest::mouseClick(reporter->btnQuit(), Qt::LeftButton);
    });
    // Only the user's Quit ends the program, once, with the failure status.
    EXPECT_EQ(exitStatuses, QList<int32_t>{GlobalMethods::kExitFailure});
}

TEST_F(CrashReporter, QuittingWhileSendingAbandonsTheReportSilently) {
    // The report's reply is held back 20 ms and the probe's 200 ms, so the probe is answered after
    // the report's reply would have arrived.
    server.reply(kScript, {.body = "success", .delayMilliseconds = 20});
    server.reply("/probe", {.body = "later", .delayMilliseconds = 200});
    crash(std::make_exception_ptr(std::runtime_error("boom")), [this](wndCrashReporter* reporter) {
        QTest::mouseClick(reporter->btnSubmitReport(), Qt::LeftButton);
        // Waits until the server holds the report request, so Quit lands while its reply is still
        // pending.
        ASSERT_TRUE(RunEventsUntil([&] { return server.requests.size() == 1; }));
        QTest::mouseClick(reporter->btnQuit(), Qt::LeftButton);
    });
    EXPECT_EQ(exitStatuses, QList<int32_t>{GlobalMethods::kExitFailure});

    // A request sent after it and answered later has its reply: the report's
    // would have arrived by then.
    HTTPSocketXPN probe;
    bool answered = false;
    probe.OnPageReceived = [&answered](const QString&, int32_t, const InternetHeaders&, const QString&) {
        answered = true;
    };
    probe.Get(server.address() + "/probe");
    ASSERT_TRUE(RunEventsUntil([&] { return answered; }));
    // The abandoned report shows neither a success notice nor a failure notice.
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(CrashReporter, TheForcedEndRemovesTheHtmlViewsPagesAndKeepsTheDebugLog) {
    HTMLViewerXPN view;
    // The viewer loads the HTML from a temporary file, whose path comes from its source URL.
    view.LoadTemporaryPageXPN("<p>Release notes</p>");
    const QString page = view.source().toLocalFile();
    ASSERT_TRUE(QFile::exists(page));
    System::DebugLog("before the end");

    // Called directly, with the fixture's recorder in place of the process exit; the page file
    // must still be gone and the debug log kept afterwards.
    GlobalMethods::ForceQuit(GlobalMethods::kExitFailure);
    EXPECT_FALSE(QFile::exists(page));
    EXPECT_TRUE(temporary.debugLog().contains("before the end"));
}
