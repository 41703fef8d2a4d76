#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

// An HTTP server for the tests on 127.0.0.1, on a port the system picks. Each
// path gets a scripted reply; a path without one is answered 404 with an empty
// body. Every request is recorded as it arrives. While it lives, the server
// can stand in for the maker's web server (VANTOR_SERVER_URL).
class LocalHttpServer : public QObject {
    Q_OBJECT
public:
    using HeaderLines = QList<QPair<QByteArray, QByteArray>>;

    struct Reply {
        int status = 200;
        HeaderLines headers; // sent after the status line, before Content-Length
        QByteArray body;
        int delayMilliseconds = 0;      // before the reply starts
        bool answer = true;             // false: the request is read and never answered
        bool closeMidReply = false;     // sends the headers and half the body, then closes
        bool contentLength = true;      // false: no Content-Length; the end of the body closes
        int pieces = 1;                 // the body goes out in this many pieces...
        int pieceDelayMilliseconds = 0; // ...this far apart
        // A chunked body that never ends, in place of the body: chunks as
        // fast as the client takes them, until kEndlessBytes have gone out
        // (so that a client that reads it all cannot eat the machine), then
        // silence on a connection that stays open.
        bool endless = false;
        // When above 0, in place of the body: a Content-Length of kDripLength,
        // then one byte this often, never all of them.
        int dripMilliseconds = 0;
    };

    static constexpr qint64 kEndlessBytes = 48 * 1024 * 1024;
    static constexpr qint64 kDripLength = 1000000;

    // A redirect to the address (302, "Found").
    static Reply redirectTo(const QString& address);

    struct Request {
        QString method;
        QString target; // the path and query as sent
        HeaderLines headers;
        QByteArray body;

        QString path() const { return target.section(QLatin1Char('?'), 0, 0); }
        QString query() const { return target.section(QLatin1Char('?'), 1); }
        QByteArray header(const QByteArray& name) const;
    };

    LocalHttpServer();
    ~LocalHttpServer() override;

    // "http://127.0.0.1:<port>".
    QString address() const;
    // The reply to every later request for the path (without the query).
    void reply(const QString& path, const Reply& reply) { mReplies.insert(path, reply); }
    // "http://127.0.0.1:<port>" of a port where nothing listens.
    static QString closedAddress();
    // Makes VANTOR_SERVER_URL name this server until the server is destroyed.
    void standInForMakerServer();

    QList<Request> requests;
    // The bytes of endless bodies sent so far, of every request.
    qint64 endlessBytesSent = 0;

private:
    void Read(QTcpSocket* socket);
    void Answer(QTcpSocket* socket, const Reply& reply);
    void SendEndless(QTcpSocket* socket);

    QTcpServer mServer;
    QHash<QString, Reply> mReplies;
    QHash<QTcpSocket*, QByteArray> mBuffers;
    bool mStandsIn = false;
    QByteArray mOldServerUrl;
};
