/*
 * Drives an HTTPSocketXPN against a LocalHttpServer, records every callback the socket raises
 * through RecordedSocket, and checks the order of events, bodies, headers, error codes and what
 * the server received. Each test spins the Qt event loop with RunEventsUntil until enough ending
 * events (PageReceived, DownloadComplete or Error) have been recorded. Many tests then settle for
 * a further 200 ms, so that a late or second ending event would show up. The transfer time-out,
 * the network module's file name and the server environment variable are process-wide, so the
 * tests that change them set them back before they end.
 */
#include "platform/HTTPSocketXPN.h"
#include "platform/MakerWebServer.h"
#include "platform/NetworkModule.h"
#include "platform/SocketErrorCodes.h"
#include "support/EventWait.h"
#include "support/LocalHttpServer.h"
#include "support/QtPrinters.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A socket whose holder records every event in order.
struct RecordedSocket {
    // Every handler is installed before any request is made, so no event of a request can be
    // missed. Each lambda captures this and writes into this object's fields.
    RecordedSocket() {
        socket->OnConnected = [this] { events.append("Connected"); };
        socket->OnHeadersReceived = [this](const InternetHeaders&, int32_t status) {
            events.append(QStringLiteral("HeadersReceived %1").arg(status));
        };
        // progress keeps each (received, total) pair in arrival order, and pieces joins the data
        // chunks, so tests can compare the joined text with the whole body.
        socket->OnReceiveProgress = [this](int32_t received, int32_t total, const QString& data) {
            progress.append({received, total});
            pieces += data;
        };
        socket->OnPageReceived = [this](const QString& url, int32_t status, const InternetHeaders& headers,
                                        const QString& body) {
            events.append(QStringLiteral("PageReceived %1").arg(status));
            this->url = url;
            this->headers = headers;
            this->body = body;
            // Asking IsConnected from inside the final callback shows whether the socket already
            // counts as disconnected when it hands over the page. The field starts true, so a test
            // expecting false also fails if this handler never ran.
            connectedInFinalEvent = socket->IsConnected();
        };
        socket->OnDownloadComplete = [this](const QString&, int32_t status, const InternetHeaders&,
                                            const QString& path) {
            events.append(QStringLiteral("DownloadComplete %1").arg(status));
            downloadPath = path;
        };
        socket->OnError = [this](int32_t code) { events.append(QStringLiteral("Error %1").arg(code)); };
    }

    // Counts only the ending events, because a request must end exactly once. For example,
    // Connected, HeadersReceived 200, PageReceived 200 gives 1, and an extra Error after that
    // would give 2.
    int finalEvents() const {
        int count = 0;
        for (const QString& event : events)
            count += event.startsWith("PageReceived") || event.startsWith("Error") ||
                     event.startsWith("DownloadComplete");
        return count;
    }
    // expected counts over the socket's whole life, so a socket reused for its third request waits
    // for 3.
    bool waitForEnd(int expected = 1) {
        return RunEventsUntil([&] { return finalEvents() >= expected; });
    }
    // Lets the event loop run a little longer, for events that must not come.
    static void settle() {
        // The predicate stays false until the 200 ms pass, so queued events keep being delivered
        // for that whole period. The result of the wait is ignored on purpose.
        const QDeadlineTimer quiet(200);
        RunEventsUntil([&] { return quiet.hasExpired(); });
    }

    std::unique_ptr<HTTPSocketXPN> socket = std::make_unique<HTTPSocketXPN>();
    QStringList events;
    QList<QPair<int32_t, int32_t>> progress;
    QString pieces;
    QString url;
    InternetHeaders headers;
    QString body;
    QString downloadPath;
    // Starts true so that only a final callback that really saw a disconnected socket can make it
    // false.
    bool connectedInFinalEvent = true;
};

// Puts the socket's transfer time-out back after a test shortened it.
struct ShortTransferTimeout {
    // Changes a static shared by every socket. The destructor passes 0, which these tests use to
    // restore the normal time-out even when an assertion leaves the test early.
    explicit ShortTransferTimeout(int milliseconds) { HTTPSocketXPN::SetTransferTimeout(milliseconds); }
    ~ShortTransferTimeout() { HTTPSocketXPN::SetTransferTimeout(0); }
};

} // namespace

// Error statuses such as 404, 500 and 401 must still arrive as a page with their body, never as
// Error. A fresh socket is used for each case, so the server sees four requests.
TEST(HttpSocket, EveryStatusArrivesAsAPageWithItsBody) {
    LocalHttpServer server;
    const struct {
        int status;
        QByteArray body;
    } cases[] = {{200, "<versions/>"}, {404, "no such page"}, {500, "<error>down</error>"}, {401, "who?"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // Replaces the reply on the same path for each case.
        server.reply("/page.php", {.status = c.status, .headers = {{"X-Answer", "yes"}}, .body = c.body});
        RecordedSocket recorded;
        recorded.socket->Get(server.address() + "/page.php?q=1");
        // Right after Get, before the event loop has run, the socket already reports itself as
        // connected.
        EXPECT_TRUE(recorded.socket->IsConnected());
        ASSERT_TRUE(recorded.waitForEnd());
        RecordedSocket::settle();
        EXPECT_EQ(recorded.events,
                  QStringList({"Connected", QStringLiteral("HeadersReceived %1").arg(c.status),
                               QStringLiteral("PageReceived %1").arg(c.status)}));
        EXPECT_EQ(recorded.body, QString::fromUtf8(c.body));
        EXPECT_EQ(recorded.pieces, QString::fromUtf8(c.body));
        EXPECT_EQ(recorded.url, server.address() + "/page.php?q=1");
        // The server sent "X-Answer", and the lookup with "x-answer" must still find it, so header
        // names compare without regard to case.
        EXPECT_EQ(recorded.headers.Value("x-answer"), "yes");
        EXPECT_FALSE(recorded.connectedInFinalEvent);
        EXPECT_FALSE(recorded.socket->IsConnected());
    }
    EXPECT_EQ(server.requests.size(), 4);
    EXPECT_EQ(server.requests.last().method, "GET");
    EXPECT_EQ(server.requests.last().target, "/page.php?q=1");
}

// The form is sent in the order it was given, not sorted: zeta comes before alpha.
TEST(HttpSocket, PostSendsTheFormInItsOrderFormEncoded) {
    LocalHttpServer server;
    server.reply("/support/report.php", {.body = "success"});
    RecordedSocket recorded;
    recorded.socket->SetFormData({{"zeta", "two words"},
                                  {"alpha", "a&b=c#d+e"},
                                  {"name", QString::fromUtf8("Zoë 日本")},
                                  {"empty", ""}});
    recorded.socket->Post(server.address() + "/support/report.php?method=get");
    ASSERT_TRUE(recorded.waitForEnd());
    EXPECT_EQ(recorded.events.last(), "PageReceived 200");

    ASSERT_EQ(server.requests.size(), 1);
    const LocalHttpServer::Request& request = server.requests[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/support/report.php?method=get");
    EXPECT_EQ(request.header("Content-Type"), "application/x-www-form-urlencoded");
    // Worked encoding: a space becomes '+'; '&', '=', '#' and '+' become %26, %3D, %23 and %2B; ë
    // and the two CJK characters are sent as their UTF-8 bytes; the empty value still leaves
    // "empty=". The query already in the URL stays in the target unchanged.
    EXPECT_EQ(request.body, "zeta=two+words&alpha=a%26b%3Dc%23d%2Be&name=Zo%C3%AB+%E6%97%A5%E6%9C%AC&empty=");
}

TEST(HttpSocket, FailuresEndTheRequestWithTheirCode) {
    LocalHttpServer server;
    // /half closes the connection partway through a 2000-byte body. /silent never answers, so only
    // the 300 ms time-out can end that request.
    server.reply("/half", {.body = QByteArray(2000, 'x'), .closeMidReply = true});
    server.reply("/silent", {.answer = false});
    // Lives until the end of the test, so all three cases run with the short time-out.
    const ShortTransferTimeout timeout(300);
    const struct {
        QString url;
        int32_t code;
    } cases[] = {
        {LocalHttpServer::closedAddress(), SocketErrorCodes::ConnectionRefused},
        {server.address() + "/half", SocketErrorCodes::LostConnection},
        {server.address() + "/silent", SocketErrorCodes::Timeout},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        RecordedSocket recorded;
        recorded.socket->Get(c.url);
        ASSERT_TRUE(recorded.waitForEnd());
        RecordedSocket::settle();
        // Exactly one ending event per failure, and LastErrorCode must agree with the code
        // reported through OnError.
        EXPECT_EQ(recorded.finalEvents(), 1);
        EXPECT_EQ(recorded.events.last(), QStringLiteral("Error %1").arg(c.code));
        EXPECT_EQ(recorded.socket->LastErrorCode(), c.code);
        EXPECT_FALSE(recorded.socket->IsConnected());
    }
}

// The module must be loaded by the first request, not when the socket is built. Passing nullptr
// selects the default module file name.
TEST(HttpSocket, TheNetworkModuleComesWithTheFirstRequestAndWithoutItEveryRequestFails) {
    LocalHttpServer server;
    server.reply("/page", {.body = "here"});
    NetworkModule::SetFileNameForTesting(nullptr);
    RecordedSocket recorded;
    EXPECT_FALSE(NetworkModule::IsLoaded());
    recorded.socket->Get(server.address() + "/page");
    EXPECT_TRUE(NetworkModule::IsLoaded());
    ASSERT_TRUE(recorded.waitForEnd());
    EXPECT_EQ(recorded.body, "here");

    // A program whose module is missing sends nothing; each request ends with
    // the error of a network layer that cannot be opened.
    NetworkModule::SetFileNameForTesting("libvantor_network_missing.so");
    // Two attempts show that every request fails the same way while the module cannot be opened.
    for (int i = 0; i < 2; ++i) {
        RecordedSocket without;
        without.socket->Get(server.address() + "/page");
        ASSERT_TRUE(without.waitForEnd());
        EXPECT_EQ(without.events, QStringList{QStringLiteral("Error %1").arg(SocketErrorCodes::OpenDriver)});
        EXPECT_FALSE(without.socket->IsConnected());
    }
    // Only the first request reached the server; the two failed requests sent nothing.
    EXPECT_EQ(server.requests.size(), 1);
    // Restores the default file name so later tests load the real module.
    NetworkModule::SetFileNameForTesting(nullptr);
}

TEST(HttpSocket, ASocketCarriesOneRequestAfterAnother) {
    LocalHttpServer server;
    // The 100 ms delay keeps the first request running while the second Get is issued.
    server.reply("/one", {.body = "first", .delayMilliseconds = 100});
    server.reply("/two", {.body = "second"});
    RecordedSocket recorded;
    recorded.socket->Get(server.address() + "/one");
    // A second request while the first runs is refused; the first goes on.
    recorded.socket->Get(server.address() + "/two");
    // Two ending events: the InvalidState error of the refused request, and the page of the first
    // request.
    ASSERT_TRUE(recorded.waitForEnd(2));
    // value(0) yields an empty string when no Error was recorded, so a missing error fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(recorded.events.filter("Error").value(0),
              QStringLiteral("Error %1").arg(SocketErrorCodes::InvalidState));
    EXPECT_EQ(recorded.events.last(), "PageReceived 200");
    EXPECT_EQ(recorded.body, "first");

    // Once the first request has ended, the same socket accepts a new one. The wait now counts 3,
    // because the count covers the socket's whole life.
    recorded.socket->Get(server.address() + "/two");
    ASSERT_TRUE(recorded.waitForEnd(3));
    EXPECT_EQ(recorded.body, "second");
    // The refused request never reached the server.
    EXPECT_EQ(server.requests.size(), 2);
}

TEST(HttpSocket, NothingArrivesAfterClose) {
    LocalHttpServer server;
    server.reply("/slow", {.body = "late", .delayMilliseconds = 100});
    RecordedSocket closed;
    closed.socket->Get(server.address() + "/slow");
    // Waits until the server holds the request, so that the close happens while the reply is still
    // pending.
    ASSERT_TRUE(RunEventsUntil([&] { return server.requests.size() == 1; }));
    // Cleared so that only events raised after the close are counted.
    closed.events.clear();
    closed.socket->CloseXPN();
    EXPECT_FALSE(closed.socket->IsConnected());
    // A closed socket stays closed: a later request raises nothing either.
    closed.socket->Get(server.address() + "/slow");

    // Destroying the socket partway through a request must silence it too. The RecordedSocket
    // itself lives on, so any stray callback would land in released.events.
    RecordedSocket released;
    released.socket->Get(server.address() + "/slow");
    // Three requests: the closed socket's first Get, its later Get, and this one. The closed
    // socket's later request therefore does reach the server, yet it must raise nothing.
    ASSERT_TRUE(RunEventsUntil([&] { return server.requests.size() == 3; }));
    released.events.clear();
    released.socket.reset();

    // 600 ms outlasts the 100 ms reply delay, so any reply that was going to arrive has had time
    // to arrive.
    QDeadlineTimer past(600);
    RunEventsUntil([&] { return past.hasExpired(); });
    EXPECT_EQ(closed.events, QStringList());
    EXPECT_EQ(released.events, QStringList());
}

// The received count is cumulative and strictly rising, and must end at the full 3000 bytes. The
// total is the Content-Length when the server sends one, and 0 when it does not.
TEST(HttpSocket, ReceiveProgressCountsTheWholeReplySoFar) {
    LocalHttpServer server;
    const QByteArray body(3000, 'v');
    server.reply("/pieces", {.body = body, .pieces = 3, .pieceDelayMilliseconds = 50});
    server.reply("/unsized",
                 {.body = body, .contentLength = false, .pieces = 3, .pieceDelayMilliseconds = 50});
    for (const QString path : {"/pieces", "/unsized"}) {
        SCOPED_TRACE(path.toStdString());
        RecordedSocket recorded;
        recorded.socket->Get(server.address() + path);
        ASSERT_TRUE(recorded.waitForEnd());
        ASSERT_FALSE(recorded.progress.isEmpty());
        int32_t before = 0;
        for (const auto& [received, total] : recorded.progress) {
            EXPECT_GT(received, before);
            EXPECT_EQ(total, path == "/pieces" ? 3000 : 0);
            before = received;
        }
        EXPECT_EQ(before, 3000);
        EXPECT_EQ(recorded.body, QString::fromLatin1(body));
    }
}

// The server answers 401 every time. The socket asks the handler once and resends the request with
// Basic credentials. When that also gets 401, it delivers the page instead of asking again.
TEST(HttpSocket, AuthenticationSendsTheNameAndPasswordOnce) {
    LocalHttpServer server;
    server.reply(
        "/private",
        {.status = 401, .headers = {{"WWW-Authenticate", "Basic realm=\"Reports\""}}, .body = "denied"});
    RecordedSocket recorded;
    int asked = 0;
    recorded.socket->OnAuthenticationRequired = [&](const InternetHeaders&, QString& name,
                                                    QString& password) {
        ++asked;
        name = "reporter";
        password = "pass word";
        return true;
    };
    recorded.socket->Get(server.address() + "/private");
    ASSERT_TRUE(recorded.waitForEnd());
    EXPECT_EQ(asked, 1); // the login the server turned down is not sent again
    EXPECT_EQ(recorded.events.last(), "PageReceived 401");
    EXPECT_EQ(recorded.body, "denied");
    ASSERT_GE(server.requests.size(), 2);
    // The second request carries the credentials: "reporter:pass word" is Base64-encoded as it
    // stands, with the space kept inside the encoded text.
    EXPECT_EQ(server.requests[1].header("Authorization"),
              "Basic " + QByteArray("reporter:pass word").toBase64());

    // Without a handler the login is not answered and the page arrives as it is.
    RecordedSocket unanswered;
    // No OnAuthenticationRequired handler is set on this socket.
    unanswered.socket->Get(server.address() + "/private");
    ASSERT_TRUE(unanswered.waitForEnd());
    EXPECT_EQ(unanswered.events.last(), "PageReceived 401");
}

// Passing a file path makes the socket write the body to that file and end with DownloadComplete
// instead of PageReceived. The bytes must reach the file unchanged.
TEST(HttpSocket, GetIntoAFileEndsWithDownloadComplete) {
    LocalHttpServer server;
    server.reply("/file.zip", {.body = QByteArray("PK\x03\x04 and more")});
    QTemporaryDir folder;
    RecordedSocket recorded;
    recorded.socket->Get(server.address() + "/file.zip", folder.filePath("file.zip"));
    ASSERT_TRUE(recorded.waitForEnd());
    EXPECT_EQ(recorded.events.last(), "DownloadComplete 200");
    EXPECT_EQ(recorded.downloadPath, folder.filePath("file.zip"));
    QFile file(folder.filePath("file.zip"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("PK\x03\x04 and more"));
}

// The saved value is put back at the end, because the variable is process-wide. BaseAddress drops
// the trailing slash of the setting.
TEST(HttpSocket, EveryAddressComesFromTheOneServerSetting) {
    const QByteArray saved = qgetenv("VANTOR_SERVER_URL");
    qputenv("VANTOR_SERVER_URL", "http://127.0.0.1:8080/");
    EXPECT_EQ(MakerWebServer::BaseAddress(), "http://127.0.0.1:8080");
    EXPECT_EQ(MakerWebServer::Address("/versions.php"), "http://127.0.0.1:8080/versions.php");
    // Each value of a query encoded whole, in the order given; an empty one
    // leaves its name.
    EXPECT_EQ(MakerWebServer::Address(
                  "/versions.php",
                  {{"name", QString::fromUtf8("Vantor Reri & #1?=ü")}, {"empty", ""}, {"last", "a+b/c"}}),
              "http://127.0.0.1:8080/"
              "versions.php?name=Vantor%20Reri%20%26%20%231%3F%3D%C3%BC&empty=&last=a%2Bb%2Fc");
    // HomePage and SupportPage end with a slash, unlike BaseAddress.
    EXPECT_EQ(MakerWebServer::HomePage(), "http://127.0.0.1:8080/");
    EXPECT_EQ(MakerWebServer::SupportPage(), "http://127.0.0.1:8080/support/");
    // With the variable unset, the built-in home page must be an https address.
    qunsetenv("VANTOR_SERVER_URL");
    EXPECT_TRUE(MakerWebServer::HomePage().startsWith("https://"))
        << MakerWebServer::HomePage().toStdString();
    EXPECT_TRUE(MakerWebServer::HomePage().endsWith("/"));
    qputenv("VANTOR_SERVER_URL", saved);
}

// A reply of exactly the cap is read; one byte more ends in ReplyTooLarge. An endless reply is
// bounded by the default kPageReplyCap.
TEST(HttpSocket, AReplyIsReadUpToItsCapAndPastItEndsWithAnErrorUnread) {
    LocalHttpServer server;
    server.reply("/whole", {.body = QByteArray(1000, 'w')});
    server.reply("/over", {.body = QByteArray(1001, 'o')});
    server.reply("/endless", {.endless = true});
    const struct {
        const char* path;
        int64_t cap;
        QString end;
    } cases[] = {
        {"/whole", 1000, "PageReceived 200"},
        {"/over", 1000, QStringLiteral("Error %1").arg(SocketErrorCodes::ReplyTooLarge)},
        {"/endless", HTTPSocketXPN::kPageReplyCap,
         QStringLiteral("Error %1").arg(SocketErrorCodes::ReplyTooLarge)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        RecordedSocket recorded;
        // The cap must be set before Get for it to apply to this request.
        recorded.socket->MaxReplyBytes = c.cap;
        recorded.socket->Get(server.address() + c.path);
        ASSERT_TRUE(recorded.waitForEnd());
        RecordedSocket::settle();
        EXPECT_EQ(recorded.finalEvents(), 1);
        EXPECT_EQ(recorded.events.last(), c.end);
        EXPECT_FALSE(recorded.socket->IsConnected());
        // Even when the request ends in an error, the bytes kept never exceed the cap.
        EXPECT_LE(recorded.socket->PageBytes().size(), c.cap);
    }
    // The endless reply was given up, not read to the server's end.
    EXPECT_LT(server.endlessBytesSent, LocalHttpServer::kEndlessBytes);
}

// One byte arrives every 20 ms, far inside the 300 ms time-out, yet the request still ends with
// Timeout. The time-out therefore bounds the whole transfer, not the gap between bytes; the
// non-empty progress shows that bytes did arrive.
TEST(HttpSocket, AServerThatSendsAByteNowAndThenEndsWithTheTimeout) {
    LocalHttpServer server;
    server.reply("/drip", {.dripMilliseconds = 20});
    const ShortTransferTimeout timeout(300);
    RecordedSocket recorded;
    recorded.socket->Get(server.address() + "/drip");
    ASSERT_TRUE(recorded.waitForEnd());
    RecordedSocket::settle();
    EXPECT_FALSE(recorded.progress.isEmpty());
    EXPECT_EQ(recorded.finalEvents(), 1);
    EXPECT_EQ(recorded.events.last(), QStringLiteral("Error %1").arg(SocketErrorCodes::Timeout));
    EXPECT_FALSE(recorded.socket->IsConnected());
}

TEST(HttpSocket, RedirectsAreFollowedWithinTheSameOriginOnly) {
    LocalHttpServer server;
    LocalHttpServer elsewhere;
    elsewhere.reply("/moved", {.body = "elsewhere"});
    server.reply("/moved", {.body = "moved here"});
    // Same port as the first server but a different loopback host, so only the host part of the
    // origin differs.
    const QString otherHost = QStringLiteral("http://127.0.0.2:%1/moved").arg(QUrl(server.address()).port());
    const struct {
        QString location;
        QString end;
    } cases[] = {
        {server.address() + "/moved", "PageReceived 200"},
        {"/moved", "PageReceived 200"},
        {elsewhere.address() + "/moved", QStringLiteral("Error %1").arg(SocketErrorCodes::SecureConnection)},
        {otherHost, QStringLiteral("Error %1").arg(SocketErrorCodes::SecureConnection)},
    };
    for (const bool post : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE((post ? "POST to " : "GET to ") + c.location.toStdString());
            // Replaces the redirect on /old for each case.
            server.reply("/old", LocalHttpServer::redirectTo(c.location));
            RecordedSocket recorded;
            if (post)
                recorded.socket->Post(server.address() + "/old");
            else
                recorded.socket->Get(server.address() + "/old");
            ASSERT_TRUE(recorded.waitForEnd());
            EXPECT_EQ(recorded.events.last(), c.end);
            if (c.end.startsWith("PageReceived")) {
                EXPECT_EQ(recorded.body, "moved here");
                EXPECT_EQ(recorded.url, server.address() + "/moved");
            }
        }
    }
    // No case ever sent a request to the other server.
    EXPECT_TRUE(elsewhere.requests.isEmpty());
}
