/*
 * Tests the crash-log check run at start: CrashLogCheck finds the newest log in the user's
 * Library/Logs whose name begins with the bundle name, records its name in preferences so it is
 * considered once, and then offers it in a modal window, sends it unasked or leaves it, according
 * to two stored preference values. The fixture forces a network connection and answers the report
 * script with "success". writeLog places a log of a chosen age, runCheck answers the window
 * through a callback and waits for the upload socket to disconnect, and submissions() with
 * fields() read back the POSTs. The destructor deletes the global socket and restores the real
 * network status so tests do not affect each other.
 */
#include "OnlineFixture.h"

#include "framework/CheckBox.h"
#include "framework/Date.h"
#include "framework/Dictionary.h"
#include "framework/PushButton.h"
#include "online/CrashLogs.h"
#include "online/wndCrashLogSubmitter.h"
#include "platform/NetworkStatus.h"
#include "platform/SocketErrorCodes.h"
#include "support/ModalWindows.h"
#include "ui/controls/TextAreaUndo.h"
#include "ui/controls/TextFieldUndo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>

namespace Key = CorePreferences::Key;

namespace {

// Default log content, compared with the window's text and with the sent crashlog field.
const QByteArray kLog = "Process: Vantor Reri [312]\nException Type: EXC_BAD_ACCESS (SIGSEGV)\n";
// Seconds in a day; 60 days is 60 × 86400 = 5184000.
constexpr double kDay = 86400;

// Sets the file's modification time (its creation date here) to seconds
// since 1970, without following a link.
void SetModified(const QString& path, qint64 seconds) {
    // The first entry is the access time and the second the modification time; both get the same
    // value.
    const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    // AT_SYMLINK_NOFOLLOW changes a link's own time and leaves its target's, which the link tests
    // rely on.
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

} // namespace

// The check at start against the local server, in the fixture's home, with a
// network connection unless a test says otherwise.
class CrashLogOffer : public OnlineTest {
protected:
    CrashLogOffer() {
        NetworkStatus::SetConnectedForTesting(true);
        server.reply("/support/autocrashreporter.php", {.body = "success"});
    }
    ~CrashLogOffer() override {
        // CrashLogCheck leaves the upload socket in a global; it is deleted and nulled so the next
        // test's runCheck neither waits on it nor reads a stale error code.
        delete GlobalMethods::xCrashLogsSocket;
        GlobalMethods::xCrashLogsSocket = nullptr;
        NetworkStatus::SetConnectedForTesting(std::nullopt);
    }

    // Writes a log into Logs/<folder> of the user's Library, made ageDays
    // ago; its path.
    QString writeLog(const QString& folder, const QString& name, double ageDays = 1,
                     const QByteArray& content = kLog) const {
        const QString path = fixture.home() + "/Library/Logs/" + folder + "/" + name;
        QDir().mkpath(QFileInfo(path).path());
        TempFixture::write(path, content);
        // The age is turned into seconds before now, e.g. 59.9 days is 5175360 seconds; qint64
        // drops any fraction of a second.
        SetModified(path, QDateTime::currentSecsSinceEpoch() - qint64(ageDays * kDay));
        return path;
    }
    static QStringList recorded() {
        QStringList names;
        // Each record is a dictionary holding the file name under LogFileName; the list keeps the
        // stored order.
        for (const DictionaryRef& record : CorePreferences::GetPrefsDictionariesValue(Key::CrashLogNames))
            names.append(record->Value("LogFileName").toString());
        return names;
    }
    static void remember(bool prompt, bool alwaysSubmit) {
        CorePreferences::SetPrefsValue(Key::CrashLogRemeberPrompt, prompt);
        CorePreferences::SetPrefsValue(Key::CrashLogAlwaysSubmit, alwaysSubmit);
    }

    // Runs the check as start-up does; the user answers a Log Request window
    // with the action. Returns whether the window was shown, and waits for
    // the submission when one went out.
    bool runCheck(std::function<void(wndCrashLogSubmitter*)> user = {}) {
        // The callback runs when the window appears: it checks modality, performs the user's
        // action, and closes the window if the action left it open so the check can go on. A
        // window closed this way submits nothing.
        const WhenShown<wndCrashLogSubmitter> offer([user](wndCrashLogSubmitter* window) {
            EXPECT_TRUE(window->isModal());
            if (user)
                user(window);
            if (!window->IsClosed())
                window->Close();
        });
        GlobalMethods::CrashLogCheck();
        // Waits only when a socket exists, until its upload is over, so requests and records are
        // complete when the test reads them.
        if (GlobalMethods::xCrashLogsSocket) {
            EXPECT_TRUE(RunEventsUntil([] { return !GlobalMethods::xCrashLogsSocket->IsConnected(); }));
        }
        return offer.Shown();
    }
    QList<LocalHttpServer::Request> submissions() const {
        QList<LocalHttpServer::Request> posts;
        for (const LocalHttpServer::Request& request : server.requests)
            if (request.method == "POST")
                posts.append(request);
        return posts;
    }
    // The submission's form fields, decoded, in their order.
    static QList<QPair<QString, QString>> fields(const LocalHttpServer::Request& request) {
        QList<QPair<QString, QString>> list;
        // Form encoding writes spaces as '+', so '+' is turned into a space before
        // percent-decoding; a literal '+' would arrive as %2B and survive.
        for (const QByteArray& pair : request.body.split('&')) {
            const auto decoded = [](QByteArray part) {
                return QString::fromUtf8(QByteArray::fromPercentEncoding(part.replace('+', ' ')));
            };
            list.append({decoded(pair.left(pair.indexOf('='))), decoded(pair.mid(pair.indexOf('=') + 1))});
        }
        return list;
    }
};

// The window shows the stored name, an empty email and the whole log. Submit posts the typed text
// to method=crashlogchecker and saves the typed name back to CrashSubmitterName.
TEST_F(CrashLogOffer, SubmitSendsTheLogWithWhatTheUserTyped) {
    CorePreferences::SetPrefsValue(Key::CrashSubmitterName, "Ann");
    writeLog("DiagnosticReports", "Vantor Reri_2026-12-01-101010_Mac.crash");
    const bool offered = runCheck([](wndCrashLogSubmitter* window) {
        EXPECT_EQ(window->txtName()->text(), "Ann");
        EXPECT_EQ(window->txtEMail()->text(), "");
        EXPECT_EQ(window->txtCrashReport()->Text(), QString::fromUtf8(kLog));
        window->txtName()->setText("Bea Lund");
        window->txtEMail()->setText("bea@example.com");
        window->txtUserReport()->SetText("Saved & quit.\nIt crashed.");
        QTest::mouseClick(window->btnSubmit(), Qt::LeftButton);
    });
    EXPECT_TRUE(offered);
    ASSERT_EQ(submissions().size(), 1);
    const LocalHttpServer::Request post = submissions().first();
    EXPECT_EQ(post.target, "/support/autocrashreporter.php?method=crashlogchecker");
    EXPECT_EQ(post.header("Content-Type"), "application/x-www-form-urlencoded");
    // Unlike the bug report's GET, this body encodes spaces as '+', with '@' as %40, '&' as %26
    // and newlines as %0A, in the order appname, appversion, sysversion, name, email, message,
    // crashlog.
    EXPECT_EQ(post.body,
              "appname=Vantor+Reri&appversion=" + App::Instance().ShortVersion().toUtf8() +
                  "&sysversion=Mac+OS+X+10.6.8&name=Bea+Lund&email=bea%40example.com"
                  "&message=Saved+%26+quit.%0AIt+crashed.&crashlog=Process%3A+Vantor+Reri+%5B312%5D%0A"
                  "Exception+Type%3A+EXC_BAD_ACCESS+%28SIGSEGV%29%0A");
    EXPECT_EQ(recorded(), QStringList{"Vantor Reri_2026-12-01-101010_Mac.crash"});
    EXPECT_EQ(storedText(Key::CrashSubmitterName), "Bea Lund");

    // Considered once: the next start offers nothing.
    EXPECT_FALSE(runCheck());
    EXPECT_EQ(submissions().size(), 1);
}

// With the prompt preference unset or false the window shows and the pressed button alone decides
// whether the log is sent, and the log is recorded either way. With prompt true, alwaysSubmit true
// sends without a window, while alwaysSubmit false does nothing, leaving the log unrecorded.
TEST_F(CrashLogOffer, DecisionTable) {
    const struct {
        std::optional<bool> prompt, alwaysSubmit;
        const char* pressed; // in the window, when it shows
        bool offered, sent, recorded;
    } cases[] = {
        {std::nullopt, std::nullopt, "Submit", true, true, true},
        {std::nullopt, std::nullopt, "Ignore", true, false, true},
        {false, true, "Ignore", true, false, true},
        {false, false, "Submit", true, true, true},
        {true, true, nullptr, false, true, true},
        {true, false, nullptr, false, false, false},
    };
    CorePreferences::SetPrefsValue(Key::CrashSubmitterName, "Ann");
    CorePreferences::SetPrefsValue(Key::CrashSubmitterEMail, "ann@example.com");
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(n);
        // The nullopt rows differ from the false rows only in the third argument, which is true
        // for them.
        CorePreferences::SetPrefsValue(Key::CrashLogRemeberPrompt, c.prompt.value_or(false), !c.prompt);
        CorePreferences::SetPrefsValue(Key::CrashLogAlwaysSubmit, c.alwaysSubmit.value_or(false),
                                       !c.alwaysSubmit);
        // A new name per case, numbered 1 to 6, keeps earlier records from hiding this log; the
        // sixth is the one left waiting at the end.
        const QString name = QStringLiteral("Vantor Reri_%1.crash").arg(++n);
        writeLog("CrashReporter", name);
        // Counted before the run so only this case's POST is measured.
        const qsizetype sentBefore = submissions().size();
        const bool offered = runCheck([&](wndCrashLogSubmitter* window) {
            // A null pressed makes an empty QString and would choose Ignore, but those rows show
            // no window, so the callback never runs.
            QTest::mouseClick(QString(c.pressed) == "Submit" ? window->btnSubmit() : window->btnIgnore(),
                              Qt::LeftButton);
        });
        EXPECT_EQ(offered, c.offered);
        EXPECT_EQ(submissions().size() - sentBefore, c.sent ? 1 : 0);
        EXPECT_EQ(recorded().contains(name), c.recorded);
        if (c.sent && !c.offered) {
            // Sent without asking: the stored sender and no message.
            const auto form = fields(submissions().last());
            // Indices 3 to 6 are name, email, message and crashlog, following the field order of
            // the POST body.
            EXPECT_EQ(form.at(3), (QPair<QString, QString>("name", "Ann")));
            EXPECT_EQ(form.at(4), (QPair<QString, QString>("email", "ann@example.com")));
            EXPECT_EQ(form.at(5), (QPair<QString, QString>("message", "")));
            EXPECT_EQ(form.at(6), (QPair<QString, QString>("crashlog", QString::fromUtf8(kLog))));
        }
        // The window's choice is not remembered without the tick.
        EXPECT_EQ(CorePreferences::GetPrefsBoolValue(Key::CrashLogRemeberPrompt), c.prompt.value_or(false));
    }

    // Clearing the remembered refusal (the Debug pane) offers the waiting log.
    CorePreferences::SetPrefsValue(Key::CrashLogRemeberPrompt, false);
    // The last case left log 6 unrecorded; once the refusal is cleared it is offered, and the
    // callback-less run closes the window, which records it.
    EXPECT_TRUE(runCheck());
    EXPECT_TRUE(recorded().contains("Vantor Reri_6.crash"));
}

// A log is too old only past exactly 60 days (5184000 seconds) after its creation: one second more
// makes it too old. A creation of 0 is never too old.
TEST_F(CrashLogOffer, SixtyDayBoundary) {
    const QString path = writeLog("DiagnosticReports", "Vantor Reri_old.crash");
    // A fixed time gives a known creation value on the Date scale that log->created uses.
    SetModified(path, 1700000000);
    const std::optional<CrashLogs::Log> log =
        CrashLogs::NewestLog(CrashLogs::LogFolder(FolderItem(fixture.home() + "/Library")), "Vantor Reri");
    ASSERT_TRUE(log);
    const double created = Date::FromDateTime(QDateTime::fromSecsSinceEpoch(1700000000)).TotalSeconds();
    EXPECT_EQ(log->created, created);
    EXPECT_FALSE(CrashLogs::IsTooOld(*log, created + 5184000));
    EXPECT_TRUE(CrashLogs::IsTooOld(*log, created + 5184001));
    EXPECT_FALSE(CrashLogs::IsTooOld({.name = "undated", .created = 0}, created + 1e9));

    // At start: a log a little younger than 60 days is offered, an older one
    // is recorded and never offered.
    const QString young = writeLog("DiagnosticReports", "Vantor Reri_59.crash", 59.9);
    // The window is closed without pressing Submit, so nothing is sent.
    EXPECT_TRUE(runCheck());
    // Removed so the 60.1-day log written next is the newest.
    ASSERT_TRUE(QFile::remove(young));
    writeLog("DiagnosticReports", "Vantor Reri_61.crash", 60.1);
    // Too old: recorded without a window or an upload.
    EXPECT_FALSE(runCheck());
    EXPECT_TRUE(recorded().contains("Vantor Reri_61.crash"));
    EXPECT_TRUE(submissions().isEmpty());
}

// CrashReporter is searched only when DiagnosticReports does not exist. Existing without a match
// is enough to stop the search, and a plain file at that path also stops it while counting as no
// folder.
TEST_F(CrashLogOffer, SecondFolderOnlyWhenTheFirstIsMissing) {
    // DiagnosticReports holds only another program's log: CrashReporter is not searched.
    writeLog("DiagnosticReports", "Safari_2026-12-01.crash");
    writeLog("CrashReporter", "Vantor Reri_2026-12-01.crash");
    EXPECT_FALSE(runCheck());
    EXPECT_TRUE(recorded().isEmpty());

    ASSERT_TRUE(QDir(fixture.home() + "/Library/Logs/DiagnosticReports").removeRecursively());
    EXPECT_TRUE(runCheck());
    EXPECT_EQ(recorded(), QStringList{"Vantor Reri_2026-12-01.crash"});

    // A file where the first folder should be is no folder: nothing is searched.
    TempFixture::write(fixture.home() + "/Library/Logs/DiagnosticReports", "");
    writeLog("CrashReporter", "Vantor Reri_2026-12-02.crash");
    EXPECT_FALSE(runCheck());
    EXPECT_EQ(recorded().size(), 1);
}

// The name must begin with the full bundle name, space included, in any case; a name equal to it
// with no extension matches, while a shorter prefix, leading text or a missing space does not.
// Each case runs in an emptied folder, so its single file is the only candidate.
TEST_F(CrashLogOffer, NamesBeginWithTheBundleNameIgnoringCase) {
    const QString folder = fixture.home() + "/Library/Logs/DiagnosticReports";
    const struct {
        const char* name;
        double ageDays;
        bool matches;
    } cases[] = {
        {"vantor reri_2026-12-01.crash", 9, true},
        {"VANTOR RERI.hang", 8, true},
        {"Vantor Reri", 7, true},
        {"Vantor Rer", 1, false},
        {"My Vantor Reri.crash", 1, false},
        {"VantorReri.crash", 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir(folder).removeRecursively());
        writeLog("DiagnosticReports", c.name, c.ageDays);
        const std::optional<CrashLogs::Log> log = CrashLogs::NewestLog(FolderItem(folder), "Vantor Reri");
        // No match gives no log, compared as an empty name.
        EXPECT_EQ(log ? log->name : QString(), c.matches ? c.name : "");
    }

    // The newest wins; sub-folders are left out, links are taken as themselves.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    // Ages of 9, 3 and 5 days make _b the newest file.
    writeLog("DiagnosticReports", "vantor reri_a.crash", 9);
    writeLog("DiagnosticReports", "Vantor Reri_b.crash", 3);
    writeLog("DiagnosticReports", "Vantor Reri_c.crash", 5);
    QDir().mkpath(folder + "/Vantor Reri folder");
    ASSERT_TRUE(QFile::link(folder + "/vantor reri_a.crash", folder + "/Vantor Reri_link.crash"));
    // The link gets its own time of 4 days while its target keeps 9, so the link is judged by its
    // own date and still loses to _b's 3 days.
    SetModified(folder + "/Vantor Reri_link.crash", QDateTime::currentSecsSinceEpoch() - 4 * 86400);
    EXPECT_EQ(CrashLogs::NewestLog(FolderItem(folder), "Vantor Reri")->name, "Vantor Reri_b.crash");
    // Of two logs with one date, the later name.
    SetModified(folder + "/Vantor Reri_c.crash",
                QFileInfo(folder + "/Vantor Reri_b.crash").lastModified().toSecsSinceEpoch());
    // With _c at _b's time the two tie, and the name ordered later, _c, wins.
    EXPECT_EQ(CrashLogs::NewestLog(FolderItem(folder), "Vantor Reri")->name, "Vantor Reri_c.crash");
}

// The newest log is recorded under another case, so it counts as seen and the check stops there:
// the older log is neither offered nor recorded.
TEST_F(CrashLogOffer, OnlyTheNewestLogCountsAndRecordedNamesIgnoreCase) {
    writeLog("DiagnosticReports", "Vantor Reri_older.crash", 5);
    writeLog("DiagnosticReports", "Vantor Reri_newest.crash", 1);
    CrashLogs::Record("VANTOR RERI_NEWEST.CRASH");
    EXPECT_FALSE(runCheck());
    EXPECT_EQ(recorded(), QStringList{"VANTOR RERI_NEWEST.CRASH"});
    EXPECT_TRUE(submissions().isEmpty());
}

TEST_F(CrashLogOffer, WithoutANetworkNothingIsRecorded) {
    writeLog("DiagnosticReports", "Vantor Reri_1.crash");
    NetworkStatus::SetConnectedForTesting(false);
    // Without a network the check ends before recording, so the log is still offered once
    // connected.
    EXPECT_FALSE(runCheck());
    EXPECT_TRUE(recorded().isEmpty());
    NetworkStatus::SetConnectedForTesting(true);
    EXPECT_TRUE(runCheck());
}

// An empty file, a link to a file outside the logs folder, and a FIFO are each recorded with no
// window and nothing sent.
TEST_F(CrashLogOffer, EmptyUnreadableAndLinkedLogsAreRecordedNotOffered) {
    const QString folder = fixture.home() + "/Library/Logs/DiagnosticReports";
    const QString secret = fixture.writeFile("/private/secret.txt", "not a log");
    const std::function<void(const QString&)> makers[] = {
        [&](const QString& name) { writeLog("DiagnosticReports", name, 1, ""); },
        [&](const QString& name) { ASSERT_TRUE(QFile::link(secret, folder + "/" + name)); },
        [&](const QString& name) { ASSERT_EQ(::mkfifo(QFile::encodeName(folder + "/" + name), 0600), 0); },
    };
    int n = 0;
    for (const auto& make : makers) {
        const QString name = QStringLiteral("Vantor Reri_%1.crash").arg(++n);
        QDir().mkpath(folder);
        make(name);
        // Adding n makes each new entry newer than the one before, so it is the log the check
        // picks.
        SetModified(folder + "/" + name, QDateTime::currentSecsSinceEpoch() - 3600 + n);
        EXPECT_FALSE(runCheck()) << n;
        EXPECT_TRUE(recorded().contains(name)) << n;
    }
    EXPECT_TRUE(submissions().isEmpty());
}

// Only the first 1 MB of a 5 MB log is kept: bytes that are not UTF-8 become replacement
// characters, and the "é" split by the limit is dropped with the cut. The window's text is the one
// sent.
TEST_F(CrashLogOffer, LargeLogIsCutAtOneMegabyteAndSentAsShown) {
    QByteArray content(5 * 1024 * 1024, 'a');
    content.replace(10, 2, "\xff\xfe");              // not UTF-8
    content.replace(1024 * 1024 - 1, 2, "\xc3\xa9"); // "é" across the limit
    writeLog("DiagnosticReports", "Vantor Reri_big.crash", 1, content);
    QString shown;
    EXPECT_TRUE(runCheck([&](wndCrashLogSubmitter* window) {
        shown = window->txtCrashReport()->Text();
        QTest::mouseClick(window->btnSubmit(), Qt::LeftButton);
    }));
    // 10 + 2 + (1048576 - 13) = 1048575 characters: the cut at 1048576 bytes leaves the é's lead
    // byte last, and it yields no character.
    const QString expected = QString(10, 'a') + QString(2, QChar::ReplacementCharacter) +
                             QString(1024 * 1024 - 13, 'a') +
                             "\n\n--- The rest of this log was left out: the log is longer than 1 MB. ---\n";
    // Lengths first, so a mismatch reports two numbers; the comparison below avoids printing
    // megabyte strings.
    EXPECT_EQ(shown.size(), expected.size());
    EXPECT_TRUE(shown == expected);
    ASSERT_EQ(submissions().size(), 1);
    // Field 6 is crashlog; it matches the window's text exactly.
    EXPECT_TRUE(fields(submissions().first()).at(6).second == shown);
}

// With both preferences set the log is sent unasked; the server's 307 to another address must not
// be followed, so the other server gets no request.
TEST_F(CrashLogOffer, LogGoesToTheMakerServerOnly) {
    // A redirect to another server does not carry the log there.
    LocalHttpServer elsewhere;
    elsewhere.reply("/collect", {.body = "success"});
    server.reply("/support/autocrashreporter.php",
                 {.status = 307, .headers = {{"Location", (elsewhere.address() + "/collect").toUtf8()}}});
    remember(true, true);
    writeLog("DiagnosticReports", "Vantor Reri_1.crash");
    EXPECT_FALSE(runCheck());
    EXPECT_EQ(submissions().size(), 1);
    // Gives a follow-up request to the other server a chance to arrive before it is checked.
    QTest::qWait(0);
    EXPECT_TRUE(elsewhere.requests.isEmpty());
}

// With the log sent unasked, each endless reply ends the upload with its error code stored on the
// socket. A success afterwards still sends the next log, so a failed upload does not block later
// ones.
TEST_F(CrashLogOffer, AReplyThatNeverEndsIsGivenUpAndTheNextLogGoesOut) {
    remember(true, true);
    QList<NeverEndingReply> cases = kNeverEndingReplies;
    // Past a report's reply size, whatever a page may hold.
    cases.append({"far longer than a report's reply",
                  {.body = QByteArray(HTTPSocketXPN::kReportReplyCap + 1, 's')},
                  0,
                  SocketErrorCodes::ReplyTooLarge,
                  "ReplyTooLargeError (Code 112)"});
    int n = 0;
    for (const NeverEndingReply& c : cases) {
        SCOPED_TRACE(c.name);
        HTTPSocketXPN::SetTransferTimeout(c.timeout);
        server.reply("/support/autocrashreporter.php", c.reply);
        // Each log newer than the one before.
        ++n;
        // Each log is newer than the one before, so it is the newest and still unrecorded.
        writeLog("DiagnosticReports", QStringLiteral("Vantor Reri_%1.crash").arg(n), 5 - n);
        EXPECT_FALSE(runCheck());
        EXPECT_EQ(submissions().size(), n);
        EXPECT_EQ(GlobalMethods::xCrashLogsSocket->LastErrorCode(), c.code);
    }
    // The client stopped reading before the server ran out of endless data.
    EXPECT_LT(server.endlessBytesSent, LocalHttpServer::kEndlessBytes);
    server.reply("/support/autocrashreporter.php", {.body = "success"});
    writeLog("DiagnosticReports", "Vantor Reri_last.crash");
    EXPECT_FALSE(runCheck());
    EXPECT_EQ(submissions().size(), n + 1);
}
