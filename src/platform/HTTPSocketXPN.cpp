/*
 * Turns a network module session into a request object that raises callback-style events. Start
 * opens an exchange, and the exchange calls back through the ExchangeEvents overrides. Each
 * override turns its data into an Event_ call, whose default forwards it to the matching On
 * handler. mExchange is set in Start and cleared by Finished and Abandon, so IsConnected reflects
 * whether a request is running. mWillBeDestroyed, which CloseXPN sets, silences the events while
 * the body and the last error code are still recorded.
 */
#include "platform/HTTPSocketXPN.h"

#include "platform/SocketErrorCodes.h"

#include <QFile>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <limits>

namespace {

constexpr int kDefaultTransferTimeout = 30000;
// Shared by every socket in the process, since TransferTimeout and SetTransferTimeout are static.
int transferTimeout = kDefaultTransferTimeout;

int32_t Clamped(qint64 value) {
    return static_cast<int32_t>(std::clamp<qint64>(value, 0, std::numeric_limits<int32_t>::max()));
}

// The bytes as text: UTF-8 when they are valid UTF-8, else Latin-1, which
// keeps every byte.
QString TextOf(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // Stateless decoding judges each buffer on its own bytes, so every progress chunk and the
    // final body are each decoded or fall back separately.
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

// application/x-www-form-urlencoded: blanks as "+", every other character
// outside the unreserved set percent-encoded as UTF-8.
QByteArray FormEncoded(const QString& text) {
    // Blanks are kept out of percent-encoding so that they can then become "+": "a b&c" gives
    // "a+b%26c".
    return QUrl::toPercentEncoding(text, " ").replace(' ', '+');
}

} // namespace

QString InternetHeaders::Value(const QString& name) const {
    for (const QPair<QString, QString>& line : mLines) {
        // A linear scan returns the first match, so a repeated header gives its first value.
        if (line.first.compare(name, Qt::CaseInsensitive) == 0)
            return line.second;
    }
    return {};
}

HTTPSocketXPN::HTTPSocketXPN(QObject* parent) : QObject(parent), mTransferTimer(new QTimer(this)) {
    mTransferTimer->setSingleShot(true);
    // The single-shot timer that Start arms covers the whole exchange; Fail ignores it when no
    // exchange is left.
    connect(mTransferTimer, &QTimer::timeout, this, [this] { Fail(SocketErrorCodes::Timeout); });
}

HTTPSocketXPN::~HTTPSocketXPN() {
    // CloseXPN sets the flag, so a close made before deletion is not repeated.
    if (!mWillBeDestroyed)
        CloseXPN();
}

int HTTPSocketXPN::TransferTimeout() {
    return transferTimeout;
}

void HTTPSocketXPN::SetTransferTimeout(int milliseconds) {
    // Example: SetTransferTimeout(0) or SetTransferTimeout(-5) restores 30000.
    transferTimeout = milliseconds > 0 ? milliseconds : kDefaultTransferTimeout;
}

void HTTPSocketXPN::Get(const QString& url) {
    Start(false, url, {}, {});
}

void HTTPSocketXPN::Get(const QString& url, const QString& filePath) {
    Start(false, url, {}, filePath);
}

void HTTPSocketXPN::SetFormData(const FormData& fields) {
    QByteArrayList pairs;
    for (const QPair<QString, QString>& field : fields)
        pairs.append(FormEncoded(field.first) + '=' + FormEncoded(field.second));
    // Fields are joined in list order, so {("q","a b"),("n","1")} gives "q=a+b&n=1"; every later
    // Post sends this body until SetFormData is called again.
    mFormBody = pairs.join('&');
}

void HTTPSocketXPN::Post(const QString& url) {
    Start(true, url, mFormBody, {});
}

bool HTTPSocketXPN::IsConnected() const {
    return mExchange != nullptr;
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

void HTTPSocketXPN::Start(bool post, const QString& url, const QByteArray& body,
                          const QString& downloadPath) {
    if (IsConnected()) {
        // One request at a time: the new one ends at once, the running one goes on.
        FailSoon(SocketErrorCodes::InvalidState);
        return;
    }
    if (!mSession) {
        // The module is looked up only while no session exists, so a socket keeps its first
        // session for all of its requests.
        NetworkModule::Functions* network = NetworkModule::Loaded();
        if (!network) {
            FailSoon(SocketErrorCodes::OpenDriver);
            return;
        }
        mSession = network->NewSession();
    }
    // Reset before each request so that PageBytes, the size cap and the progress counts cover this
    // reply only.
    mBody.clear();
    mDownloadPath = downloadPath;
    mConnectedRaised = false;
    // The whole exchange, from here to the reply's last byte.
    mTransferTimer->start(transferTimeout);
    // The socket passes itself as the event sink; the exchange's callbacks land in the private
    // ExchangeEvents overrides below.
    mExchange = mSession->Start({.post = post, .url = url, .body = body}, *this);
}

void HTTPSocketXPN::FailSoon(int32_t code) {
    // Deferred by a zero-length timer so that the error reaches the caller only after Get or Post
    // has returned, like the events of a running request.
    QTimer::singleShot(0, this, [this, code] { RaiseError(code); });
}

void HTTPSocketXPN::RaiseConnected() {
    // Both RequestSent and HeadersReceived call this, so Connected is raised once per request, on
    // whichever comes first.
    if (mConnectedRaised)
        return;
    mConnectedRaised = true;
    if (!mWillBeDestroyed)
        Event_Connected();
}

void HTTPSocketXPN::RequestSent() {
    RaiseConnected();
}

void HTTPSocketXPN::UploadProgress(int64_t sent, int64_t total) {
    // Without a known total no progress is raised; the second number is what is still to send, so
    // 300 of 1000 gives (300, 700).
    if (!mWillBeDestroyed && total > 0)
        Event_SendProgress(Clamped(sent), Clamped(total - sent));
}

void HTTPSocketXPN::HeadersReceived(int32_t status, const NetworkModule::HeaderLines& headers) {
    RaiseConnected();
    if (!mWillBeDestroyed)
        Event_HeadersReceived(InternetHeaders(headers), status);
}

void HTTPSocketXPN::DataReceived(const QByteArray& data, int64_t contentLength) {
    // Checked before appending, so the body never grows past MaxReplyBytes: with the 4 MiB cap, a
    // 1024-byte chunk arriving at 4193792 bytes ends the request.
    if (mBody.size() + data.size() > MaxReplyBytes) {
        Fail(SocketErrorCodes::ReplyTooLarge);
        return;
    }
    mBody += data;
    if (!mWillBeDestroyed)
        Event_ReceiveProgress(Clamped(mBody.size()), Clamped(contentLength), TextOf(data));
}

bool HTTPSocketXPN::LoginRequired(const NetworkModule::HeaderLines& headers, QString& name,
                                  QString& password) {
    // A socket being destroyed answers false without asking any handler.
    return !mWillBeDestroyed && Event_AuthenticationRequired(InternetHeaders(headers), name, password);
}

void HTTPSocketXPN::Finished(const NetworkModule::ExchangeEnd& end) {
    // The exchange is over; it goes when this returns, whatever the events do.
    const std::unique_ptr<NetworkModule::Exchange> ended = std::move(mExchange);
    // Stopped here because the exchange is over, whichever branch follows.
    mTransferTimer->stop();
    // An exchange that got no answer ends with the error code the module reports.
    if (!end.answered) {
        RaiseError(end.errorCode);
        return;
    }
    // The tail that arrives with the end is held to the same cap as each chunk.
    if (mBody.size() + end.rest.size() > MaxReplyBytes) {
        RaiseError(SocketErrorCodes::ReplyTooLarge);
        return;
    }
    mBody += end.rest;
    // After CloseXPN the body is still stored, but no event and no file write follows.
    if (mWillBeDestroyed)
        return;
    const InternetHeaders headers(end.headers);
    if (mDownloadPath.isEmpty()) {
        Event_PageReceived(end.url, end.status, headers, TextOf(mBody));
        return;
    }
    QFile file(mDownloadPath);
    // Truncate replaces an existing file; a failed open or a short write ends the request with
    // Unknown instead of DownloadComplete.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(mBody) != mBody.size()) {
        RaiseError(SocketErrorCodes::Unknown);
        return;
    }
    file.close();
    Event_DownloadComplete(end.url, end.status, headers, mDownloadPath);
}

void HTTPSocketXPN::Fail(int32_t code) {
    // Only a running request can fail; after Finished or Abandon this does nothing, so a request
    // still ends once.
    if (!mExchange)
        return;
    Abandon();
    RaiseError(code);
}

void HTTPSocketXPN::RaiseError(int32_t code) {
    // The code is kept even when no event is raised, so LastErrorCode still answers after
    // CloseXPN.
    mLastErrorCode = code;
    if (!mWillBeDestroyed)
        Event_Error(code);
}

void HTTPSocketXPN::Abandon() {
    mTransferTimer->stop();
    // Resetting the exchange also makes IsConnected false, which lets the next Start go ahead.
    mExchange.reset();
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
    // Without a handler the result is false.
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
    // Without a handler the result is false; UploadProgress does not use the result.
    return OnSendProgress && OnSendProgress(bytesSent, bytesLeft);
}
