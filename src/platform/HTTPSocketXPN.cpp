#include "platform/HTTPSocketXPN.h"

#include "platform/SocketErrorCodes.h"

#include <QAuthenticator>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTimer>
#include <algorithm>
#include <limits>

namespace {

constexpr int kDefaultTransferTimeout = 30000;
int transferTimeout = kDefaultTransferTimeout;

int32_t Clamped(qint64 value) {
    return static_cast<int32_t>(std::clamp<qint64>(value, 0, std::numeric_limits<int32_t>::max()));
}

// The socket's error code for a failed request.
int32_t CodeOf(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return SocketErrorCodes::ConnectionRefused;
    case QNetworkReply::RemoteHostClosedError:
        return SocketErrorCodes::LostConnection;
    case QNetworkReply::HostNotFoundError:
        return SocketErrorCodes::NameResolution;
    case QNetworkReply::TimeoutError:
        return SocketErrorCodes::Timeout;
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::InsecureRedirectError:
        return SocketErrorCodes::SecureConnection;
    default:
        return SocketErrorCodes::Unknown;
    }
}

// The reply is an answer of the server, whatever its status; Qt reports a
// 4xx or 5xx status as an error of its own, which the socket does not.
bool IsHttpAnswer(const QNetworkReply& reply) {
    if (!reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return false;
    const QNetworkReply::NetworkError error = reply.error();
    return error == QNetworkReply::NoError ||
           (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError) ||
           error == QNetworkReply::ProtocolInvalidOperationError ||
           (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
}

InternetHeaders HeadersOf(const QNetworkReply& reply) {
    QList<QPair<QString, QString>> lines;
    for (const QNetworkReply::RawHeaderPair& pair : reply.rawHeaderPairs())
        lines.append({QString::fromLatin1(pair.first), QString::fromLatin1(pair.second)});
    return InternetHeaders(lines);
}

int32_t StatusOf(const QNetworkReply& reply) {
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// The bytes as text: UTF-8 when they are valid UTF-8, else Latin-1, which
// keeps every byte.
QString TextOf(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

// application/x-www-form-urlencoded: blanks as "+", every other character
// outside the unreserved set percent-encoded as UTF-8.
QByteArray FormEncoded(const QString& text) {
    return QUrl::toPercentEncoding(text, " ").replace(' ', '+');
}

} // namespace

QString InternetHeaders::Value(const QString& name) const {
    for (const QPair<QString, QString>& line : mLines) {
        if (line.first.compare(name, Qt::CaseInsensitive) == 0)
            return line.second;
    }
    return {};
}

HTTPSocketXPN::HTTPSocketXPN(QObject* parent) : QObject(parent), mTransferTimer(new QTimer(this)) {
    mTransferTimer->setSingleShot(true);
    connect(mTransferTimer, &QTimer::timeout, this, &HTTPSocketXPN::TimedOut);
}

QNetworkAccessManager* HTTPSocketXPN::Manager() {
    if (mManager)
        return mManager;
    mManager = new QNetworkAccessManager(this);
    connect(mManager, &QNetworkAccessManager::authenticationRequired, this,
            [this](QNetworkReply* reply, QAuthenticator* authenticator) {
                // Asked once a request: a login the server turned down is not sent again.
                if (reply != mReply || mWillBeDestroyed || mLoginAsked)
                    return;
                mLoginAsked = true;
                QString name;
                QString password;
                if (Event_AuthenticationRequired(HeadersOf(*reply), name, password)) {
                    authenticator->setUser(name);
                    authenticator->setPassword(password);
                }
            });
    return mManager;
}

HTTPSocketXPN::~HTTPSocketXPN() {
    if (!mWillBeDestroyed)
        CloseXPN();
}

int HTTPSocketXPN::TransferTimeout() {
    return transferTimeout;
}

void HTTPSocketXPN::SetTransferTimeout(int milliseconds) {
    transferTimeout = milliseconds > 0 ? milliseconds : kDefaultTransferTimeout;
}

void HTTPSocketXPN::Get(const QString& url) {
    Start(QStringLiteral("GET"), url, {}, {});
}

void HTTPSocketXPN::Get(const QString& url, const QString& filePath) {
    Start(QStringLiteral("GET"), url, {}, filePath);
}

void HTTPSocketXPN::SetFormData(const FormData& fields) {
    QByteArrayList pairs;
    for (const QPair<QString, QString>& field : fields)
        pairs.append(FormEncoded(field.first) + '=' + FormEncoded(field.second));
    mFormBody = pairs.join('&');
}

void HTTPSocketXPN::Post(const QString& url) {
    Start(QStringLiteral("POST"), url, mFormBody, {});
}

bool HTTPSocketXPN::IsConnected() const {
    return !mReply.isNull();
}

void HTTPSocketXPN::CloseXPN() {
    mWillBeDestroyed = true;
    if (IsConnected())
        Disconnect();
    Close();
}

void HTTPSocketXPN::Disconnect() {
    Abandon();
}

void HTTPSocketXPN::Close() {
    Abandon();
}

void HTTPSocketXPN::Start(const QString& method, const QString& url, const QByteArray& body,
                          const QString& downloadPath) {
    if (IsConnected()) {
        // One request at a time: the new one ends at once, the running one goes on.
        QTimer::singleShot(0, this, [this] { RaiseError(SocketErrorCodes::InvalidState); });
        return;
    }
    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    mBody.clear();
    mDownloadPath = downloadPath;
    mConnectedRaised = false;
    mLoginAsked = false;
    mTimedOut = false;
    QNetworkReply* reply;
    if (method == QLatin1String("POST")) {
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QStringLiteral("application/x-www-form-urlencoded"));
        // A form goes to the server it was meant for: a redirect elsewhere
        // ends the request with the redirect's reply instead of sending it on.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::SameOriginRedirectPolicy);
        reply = Manager()->post(request, body);
    } else {
        reply = Manager()->get(request);
    }
    Watch(reply);
}

void HTTPSocketXPN::Watch(QNetworkReply* reply) {
    mReply = reply;
    mTransferTimer->start(transferTimeout);
    const auto raiseConnected = [this] {
        if (mConnectedRaised)
            return;
        mConnectedRaised = true;
        if (!mWillBeDestroyed)
            Event_Connected();
    };
    connect(reply, &QNetworkReply::requestSent, this, raiseConnected);
    connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64 total) {
        mTransferTimer->start(transferTimeout);
        if (!mWillBeDestroyed && total > 0)
            Event_SendProgress(Clamped(sent), Clamped(total - sent));
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply, raiseConnected] {
        if (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
            return;
        mTransferTimer->start(transferTimeout);
        raiseConnected();
        if (!mWillBeDestroyed)
            Event_HeadersReceived(HeadersOf(*reply), StatusOf(*reply));
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        mTransferTimer->start(transferTimeout);
        const QByteArray data = reply->readAll();
        mBody += data;
        const qint64 total = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (!mWillBeDestroyed && !data.isEmpty())
            Event_ReceiveProgress(Clamped(mBody.size()), Clamped(total), TextOf(data));
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { Finish(reply); });
}

void HTTPSocketXPN::Finish(QNetworkReply* reply) {
    reply->deleteLater();
    if (reply != mReply)
        return; // abandoned: its end reaches nobody
    mReply = nullptr;
    mTransferTimer->stop();
    mBody += reply->readAll();
    if (mTimedOut) {
        RaiseError(SocketErrorCodes::Timeout);
        return;
    }
    if (!IsHttpAnswer(*reply)) {
        RaiseError(CodeOf(reply->error()));
        return;
    }
    if (mWillBeDestroyed)
        return;
    const QString url = reply->url().toString(QUrl::FullyEncoded);
    if (mDownloadPath.isEmpty()) {
        Event_PageReceived(url, StatusOf(*reply), HeadersOf(*reply), TextOf(mBody));
        return;
    }
    QFile file(mDownloadPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(mBody) != mBody.size()) {
        RaiseError(SocketErrorCodes::Unknown);
        return;
    }
    file.close();
    Event_DownloadComplete(url, StatusOf(*reply), HeadersOf(*reply), mDownloadPath);
}

void HTTPSocketXPN::TimedOut() {
    if (!mReply)
        return;
    mTimedOut = true;
    mReply->abort(); // finishes the reply, which raises the Timeout error
}

void HTTPSocketXPN::RaiseError(int32_t code) {
    mLastErrorCode = code;
    if (!mWillBeDestroyed)
        Event_Error(code);
}

void HTTPSocketXPN::Abandon() {
    mTransferTimer->stop();
    if (QNetworkReply* reply = mReply) {
        mReply = nullptr;
        reply->abort();
    }
}

void HTTPSocketXPN::Event_Connected() {
    if (OnConnected)
        OnConnected();
}

void HTTPSocketXPN::Event_DownloadComplete(const QString& url, int32_t status, const InternetHeaders& headers,
                                           const QString& filePath) {
    if (OnDownloadComplete)
        OnDownloadComplete(url, status, headers, filePath);
}

bool HTTPSocketXPN::Event_AuthenticationRequired(const InternetHeaders& headers, QString& name,
                                                 QString& password) {
    return OnAuthenticationRequired && OnAuthenticationRequired(headers, name, password);
}

void HTTPSocketXPN::Event_Error(int32_t code) {
    if (OnError)
        OnError(code);
}

void HTTPSocketXPN::Event_HeadersReceived(const InternetHeaders& headers, int32_t status) {
    if (OnHeadersReceived)
        OnHeadersReceived(headers, status);
}

void HTTPSocketXPN::Event_PageReceived(const QString& url, int32_t status, const InternetHeaders& headers,
                                       const QString& body) {
    if (OnPageReceived)
        OnPageReceived(url, status, headers, body);
}

void HTTPSocketXPN::Event_ReceiveProgress(int32_t bytesReceived, int32_t totalBytes, const QString& data) {
    if (OnReceiveProgress)
        OnReceiveProgress(bytesReceived, totalBytes, data);
}

bool HTTPSocketXPN::Event_SendProgress(int32_t bytesSent, int32_t bytesLeft) {
    return OnSendProgress && OnSendProgress(bytesSent, bytesLeft);
}
