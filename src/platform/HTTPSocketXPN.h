#pragma once

#include "platform/NetworkModule.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QTimer;

// The header lines of a reply, in the order the server sent them.
class InternetHeaders {
public:
    InternetHeaders() = default;
    explicit InternetHeaders(QList<QPair<QString, QString>> lines) : mLines(std::move(lines)) {}

    // The value of the first line of that name (case ignored); empty when none.
    QString Value(const QString& name) const;
    int Count() const { return static_cast<int>(mLines.size()); }
    QString Name(int index) const { return mLines.value(index).first; }
    QString Value(int index) const { return mLines.value(index).second; }

private:
    QList<QPair<QString, QString>> mLines;
};

// The program's HTTP request socket. Get and Post start a request and return
// at once; what follows arrives as events on the event loop. Every request
// ends exactly once: one PageReceived (any HTTP status, 4xx and 5xx too, with
// its body), one DownloadComplete for a Get into a file, or one Error with a
// code of SocketErrorCodes. A request gets the transfer time-out (30 seconds)
// from its start to the last byte of its reply, however slowly the server
// sends: past it the request ends with the Timeout error. A reply is read up
// to the socket's cap on its size (MaxReplyBytes): past it the request ends at
// once with the ReplyTooLarge error and the rest is not read.
//
// An event reaches a subclass's override of Event_<name>, whose default hands
// it to the handler a holder bound in On<name>. After CloseXPN no event is
// passed on at all: a request still under way is aborted and nothing of it
// arrives.
//
// The requests go out through the network module (platform/NetworkModule.h),
// which the first request loads; without the module every request ends with
// the OpenDriver error.
class HTTPSocketXPN : public QObject, private NetworkModule::ExchangeEvents {
    Q_OBJECT
public:
    // Form fields, sent in this order.
    using FormData = QList<QPair<QString, QString>>;

    explicit HTTPSocketXPN(QObject* parent = nullptr);
    // Closes the socket (CloseXPN) unless that has been done.
    ~HTTPSocketXPN() override;

    // Starts a GET of the address; the reply arrives as PageReceived.
    void Get(const QString& url);
    // Starts a GET of the address whose reply body is written to the file at
    // filePath; the end arrives as DownloadComplete.
    void Get(const QString& url, const QString& filePath);
    // The form that the next Post sends, as application/x-www-form-urlencoded.
    void SetFormData(const FormData& fields);
    // Starts a POST of the form given before to the address.
    void Post(const QString& url);

    // The body of the reply last received, as the server sent it (the page
    // event gives it as text).
    const QByteArray& PageBytes() const { return mBody; }
    // A request has started and its final event has not been raised yet.
    bool IsConnected() const;
    // The code of the last Error event.
    int32_t LastErrorCode() const { return mLastErrorCode; }
    // Marks the socket as being destroyed, aborts a request under way and
    // closes the socket; from then on it passes no event on.
    void CloseXPN();
    // Aborts a request under way; its final event is not raised.
    void Disconnect();
    // The framework's close of the socket: every request ends.
    void Close();

    // The framework socket's property: hand control to the event loop while
    // waiting. Requests never block here, so it changes nothing.
    bool Yield = false;

    // The caps on a reply's size, the one place they are chosen. The maker's
    // pages and feeds are a few kilobytes of XML; the reply to a report is a
    // line or two, which the program shows when it is not a success.
    static constexpr int64_t kPageReplyCap = 4 * 1024 * 1024;
    static constexpr int64_t kReportReplyCap = 64 * 1024;
    // The most bytes a reply of this socket may hold.
    int64_t MaxReplyBytes = kPageReplyCap;

    // The transfer time-out of every socket in milliseconds: a request that
    // has not ended this long after it started ends with the Timeout error.
    static int TransferTimeout();
    // Tests shorten it; 0 or less puts back the 30 seconds.
    static void SetTransferTimeout(int milliseconds);

    // Handlers a holder binds instead of subclassing.
    std::function<void()> OnConnected;
    std::function<void(const QString& url, int32_t status, const InternetHeaders& headers,
                       const QString& filePath)>
        OnDownloadComplete;
    std::function<bool(const InternetHeaders& headers, QString& name, QString& password)>
        OnAuthenticationRequired;
    std::function<void(int32_t code)> OnError;
    std::function<void(const InternetHeaders& headers, int32_t status)> OnHeadersReceived;
    std::function<void(const QString& url, int32_t status, const InternetHeaders& headers,
                       const QString& body)>
        OnPageReceived;
    std::function<void(int32_t bytesReceived, int32_t totalBytes, const QString& data)> OnReceiveProgress;
    std::function<bool(int32_t bytesSent, int32_t bytesLeft)> OnSendProgress;

protected:
    // The connection to the server is open; the request follows.
    virtual void Event_Connected();
    // A Get into a file has ended: the body is in the file.
    virtual void Event_DownloadComplete(const QString& url, int32_t status, const InternetHeaders& headers,
                                        const QString& filePath);
    // The server asks for a login; a true result sends name and password.
    // Raised once a request: when the server turns the login down, its reply
    // arrives as the page.
    virtual bool Event_AuthenticationRequired(const InternetHeaders& headers, QString& name,
                                              QString& password);
    virtual void Event_Error(int32_t code);
    virtual void Event_HeadersReceived(const InternetHeaders& headers, int32_t status);
    virtual void Event_PageReceived(const QString& url, int32_t status, const InternetHeaders& headers,
                                    const QString& body);
    // Bytes of the reply so far in this request, its Content-Length (0 when it
    // has none) and the data that has just arrived.
    virtual void Event_ReceiveProgress(int32_t bytesReceived, int32_t totalBytes, const QString& data);
    virtual bool Event_SendProgress(int32_t bytesSent, int32_t bytesLeft);

private:
    void Start(bool post, const QString& url, const QByteArray& body, const QString& downloadPath);
    // Ends the request at once with that error, on the event loop.
    void FailSoon(int32_t code);
    // Ends the request under way now with that error.
    void Fail(int32_t code);
    void RaiseError(int32_t code);
    // Ends the request under way without raising anything.
    void Abandon();

    // The exchange's events.
    void RequestSent() override;
    void UploadProgress(int64_t sent, int64_t total) override;
    void HeadersReceived(int32_t status, const NetworkModule::HeaderLines& headers) override;
    void DataReceived(const QByteArray& data, int64_t contentLength) override;
    bool LoginRequired(const NetworkModule::HeaderLines& headers, QString& name, QString& password) override;
    void Finished(const NetworkModule::ExchangeEnd& end) override;
    void RaiseConnected();

    // The connection, made with the first request: a socket that never sends
    // one costs the network nothing.
    std::unique_ptr<NetworkModule::Session> mSession;
    std::unique_ptr<NetworkModule::Exchange> mExchange;
    QTimer* mTransferTimer;
    QByteArray mFormBody;
    QByteArray mBody;
    QString mDownloadPath;
    bool mConnectedRaised = false;
    bool mWillBeDestroyed = false;
    int32_t mLastErrorCode = 0;
};
