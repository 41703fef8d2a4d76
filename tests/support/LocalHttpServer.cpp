/*
 * A QTcpServer on localhost accepts connections. Each socket's bytes gather in mBuffers until the
 * headers and the Content-Length body are in. Read then parses the request, records it in requests
 * and looks up the reply by path. Answer writes the status line and headers and delivers the body
 * in one of five ways: an endless chunked stream paced by bytesWritten, a timed drip of single
 * bytes, half a body then a close, or the whole body as pieces spaced by timers. Sockets belong to
 * the server, delete themselves on disconnect and drop their buffer when destroyed. QPointer
 * guards cover sockets that vanish during a delay.
 */
#include "support/LocalHttpServer.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace {

const QByteArray kHeaderEnd = "\r\n\r\n";

// Codes not listed get "Status", so 403 goes out as "HTTP/1.1 403 Status".
QByteArray ReasonOf(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// Sends the body in the reply's pieces, the reply's delay apart; closes the
// connection after the last one.
void SendPieces(QPointer<QTcpSocket> socket, QList<QByteArray> pieces, int delay) {
    // Between ticks the socket may have been deleted, which nulls the QPointer.
    if (!socket)
        return;
    if (pieces.isEmpty()) {
        socket->disconnectFromHost();
        return;
    }
    // Each call sends the head piece and reschedules itself with the rest. An empty body gives no
    // pieces and closes at once.
    socket->write(pieces.takeFirst());
    socket->flush();
    QTimer::singleShot(delay, socket, [socket, pieces, delay] { SendPieces(socket, pieces, delay); });
}

} // namespace

// Case-insensitive; the first matching line wins. An absent header gives empty bytes, and an empty
// Content-Length reads as 0, meaning no body.
QByteArray LocalHttpServer::Request::header(const QByteArray& name) const {
    for (const auto& line : headers) {
        if (line.first.compare(name, Qt::CaseInsensitive) == 0)
            return line.second;
    }
    return {};
}

LocalHttpServer::LocalHttpServer() {
    // Port 0 lets the system choose; serverPort() reports the chosen port.
    mServer.listen(QHostAddress::LocalHost, 0);
    connect(&mServer, &QTcpServer::newConnection, this, [this] {
        // Drains every pending connection per signal.
        while (QTcpSocket* socket = mServer.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // Removing the buffer on destruction keeps a later socket at the same address from
            // inheriting stale bytes.
            connect(socket, &QObject::destroyed, this, [this, socket] { mBuffers.remove(socket); });
        }
    });
}

LocalHttpServer::~LocalHttpServer() {
    if (mStandsIn)
        qputenv("VANTOR_SERVER_URL", mOldServerUrl);
}

QString LocalHttpServer::address() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(mServer.serverPort());
}

// Binds a port the system picks, then closes it, so nothing in this process listens there
// afterward.
QString LocalHttpServer::closedAddress() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

void LocalHttpServer::standInForMakerServer() {
    // Saving only on the first call keeps the original value when this is called twice.
    if (!mStandsIn)
        mOldServerUrl = qgetenv("VANTOR_SERVER_URL");
    mStandsIn = true;
    qputenv("VANTOR_SERVER_URL", address().toUtf8());
}

void LocalHttpServer::Read(QTcpSocket* socket) {
    QByteArray& buffer = mBuffers[socket];
    buffer += socket->readAll();
    // Partial headers stay buffered until the blank line arrives.
    const qsizetype headerEnd = buffer.indexOf(kHeaderEnd);
    if (headerEnd < 0)
        return;
    // Splitting on '\n' and trimming also handles "\r\n" line ends.
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    Request request;
    request.method = QString::fromLatin1(requestLine.value(0));
    request.target = QString::fromLatin1(requestLine.value(1));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.append({lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
    }
    const qsizetype length = request.header("Content-Length").toLongLong();
    const qsizetype bodyStart = headerEnd + kHeaderEnd.size();
    // With headerEnd 100 and Content-Length 10, the body starts at 104, so at least 114 bytes must
    // be buffered.
    if (buffer.size() - bodyStart < length)
        return; // the body is still on its way
    request.body = buffer.mid(bodyStart, length);
    // Only this request's bytes are removed; anything after them stays for the socket.
    buffer.remove(0, bodyStart + length);
    requests.append(request);

    Reply reply;
    reply.status = 404;
    // A path without a scripted reply gets status 404 with an empty body. Replies are keyed by
    // path without the query.
    reply = mReplies.value(request.path(), reply);
    // With answer false the request is still recorded, and the connection stays open with nothing
    // sent.
    if (!reply.answer)
        return;
    const QPointer<QTcpSocket> guarded(socket);
    QTimer::singleShot(reply.delayMilliseconds, this, [this, guarded, reply] {
        if (guarded)
            Answer(guarded, reply);
    });
}

LocalHttpServer::Reply LocalHttpServer::redirectTo(const QString& address) {
    // The other fields keep their defaults, so the body is empty and its Content-Length is 0.
    return {.status = 302, .headers = {{"Location", address.toUtf8()}}};
}

void LocalHttpServer::Answer(QTcpSocket* socket, const Reply& reply) {
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + ReasonOf(reply.status) + "\r\n";
    for (const auto& line : reply.headers)
        head += line.first + ": " + line.second + "\r\n";
    // Endless wins over drip, and drip over the body's length. With contentLength false no length
    // goes out, and the close ends the body.
    if (reply.endless)
        head += "Transfer-Encoding: chunked\r\n";
    else if (reply.dripMilliseconds > 0)
        head += "Content-Length: " + QByteArray::number(kDripLength) + "\r\n";
    else if (reply.contentLength)
        head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);
    if (reply.endless) {
        SendEndless(socket);
        return;
    }
    if (reply.dripMilliseconds > 0) {
        // The timer is a child of the socket and dies with it. At 10 ms per byte, the announced
        // 1000000 bytes would take close to three hours.
        auto* drip = new QTimer(socket);
        connect(drip, &QTimer::timeout, socket, [socket] {
            socket->write("x");
            socket->flush();
        });
        drip->start(reply.dripMilliseconds);
        return;
    }
    if (reply.closeMidReply) {
        // An 11-byte body sends 5 bytes before the close.
        socket->write(reply.body.left(reply.body.size() / 2));
        socket->disconnectFromHost();
        return;
    }
    QList<QByteArray> pieces;
    // The piece size is rounded up: 10 bytes in 3 pieces gives sizes 4, 4 and 2. A piece count of
    // 0 or below counts as 1.
    const int count = qMax(1, reply.pieces);
    const qsizetype size = (reply.body.size() + count - 1) / count;
    for (qsizetype at = 0; at < reply.body.size(); at += qMax<qsizetype>(1, size))
        pieces.append(reply.body.mid(at, size));
    SendPieces(socket, pieces, reply.pieceDelayMilliseconds);
}

void LocalHttpServer::SendEndless(QTcpSocket* socket) {
    constexpr qsizetype kChunkSize = 64 * 1024;
    // Built once: the hex length line "10000", 65536 'x' bytes and CRLF.
    static const QByteArray chunk =
        QByteArray::number(kChunkSize, 16) + "\r\n" + QByteArray(kChunkSize, 'x') + "\r\n";
    // A few chunks ahead of the client, no more: the bytes sent are the bytes
    // the client has taken, give or take what the system buffers.
    const auto more = [this, socket] {
        // Refills whenever fewer than 4 chunks (256 KiB) are queued. endlessBytesSent is shared by
        // all requests, so the 48 MiB cap counts every endless reply together. No closing
        // zero-size chunk is ever sent.
        while (socket->bytesToWrite() < 4 * kChunkSize && endlessBytesSent < kEndlessBytes) {
            socket->write(chunk);
            endlessBytesSent += kChunkSize;
        }
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, more);
    more();
}
