// The program's network module: HTTP exchanges over Qt Network, loaded by the
// program with its first request (platform/NetworkModule.h). Only its entry
// point is exported.
#include "platform/NetworkModule.h"
#include "platform/SocketErrorCodes.h"

#include <QAuthenticator>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>

namespace {

using NetworkModule::ExchangeEnd;
using NetworkModule::ExchangeEvents;
using NetworkModule::HeaderLines;

// How much of a reply Qt may hold before the holder has taken it.
constexpr qint64 kReadAhead = 256 * 1024;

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
// 4xx or 5xx status as an error of its own, which the program does not.
bool IsHttpAnswer(const QNetworkReply& reply) {
    if (!reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return false;
    const QNetworkReply::NetworkError error = reply.error();
    return error == QNetworkReply::NoError ||
           (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError) ||
           error == QNetworkReply::ProtocolInvalidOperationError ||
           (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
}

HeaderLines HeadersOf(const QNetworkReply& reply) {
    HeaderLines lines;
    for (const QNetworkReply::RawHeaderPair& pair : reply.rawHeaderPairs())
        lines.append({QString::fromLatin1(pair.first), QString::fromLatin1(pair.second)});
    return lines;
}

int32_t StatusOf(const QNetworkReply& reply) {
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

class Session;

// One request: the reply's signals handed on to the holder's events. The
// reply is the context of every connection, so that an exchange destroyed
// from within one of its events leaves nothing to run afterwards.
class Exchange final : public NetworkModule::Exchange {
public:
    Exchange(Session& session, QNetworkReply* reply, ExchangeEvents& events);
    ~Exchange() override;

    // The server asks this exchange's request for a login.
    void LoginRequired(QAuthenticator& authenticator);

private:
    // Lets the reply go: none of its signals reaches this exchange any more,
    // and it is deleted once the event loop is back. Null when it was gone.
    QNetworkReply* Release();
    void Finish();

    Session& mSession;
    QPointer<QNetworkReply> mReply;
    ExchangeEvents& mEvents;
    bool mLoginAsked = false;
};

class Session final : public NetworkModule::Session {
public:
    Session() {
        // A request goes to the server it was meant for: a redirect to another
        // origin (scheme, host or port) is not followed, whatever the method,
        // and ends the request with the SecureConnection error.
        mManager.setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
        QObject::connect(&mManager, &QNetworkAccessManager::authenticationRequired, &mManager,
                         [this](QNetworkReply* reply, QAuthenticator* authenticator) {
                             if (Exchange* exchange = mExchanges.value(reply))
                                 exchange->LoginRequired(*authenticator);
                         });
    }

    std::unique_ptr<NetworkModule::Exchange> Start(const NetworkModule::Request& request,
                                                   ExchangeEvents& events) override {
        QNetworkRequest sent(QUrl(request.url, QUrl::TolerantMode));
        sent.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        QNetworkReply* reply;
        if (request.post) {
            sent.setHeader(QNetworkRequest::ContentTypeHeader,
                           QStringLiteral("application/x-www-form-urlencoded"));
            reply = mManager.post(sent, request.body);
        } else {
            reply = mManager.get(sent);
        }
        // Qt reads no further ahead of the holder than this, so that a reply
        // the holder gives up past its size cap is not read on meanwhile.
        reply->setReadBufferSize(kReadAhead);
        return std::make_unique<Exchange>(*this, reply, events);
    }

    void Add(QNetworkReply* reply, Exchange* exchange) { mExchanges.insert(reply, exchange); }
    void Remove(QNetworkReply* reply) { mExchanges.remove(reply); }

private:
    QNetworkAccessManager mManager;
    QHash<QNetworkReply*, Exchange*> mExchanges;
};

Exchange::Exchange(Session& session, QNetworkReply* reply, ExchangeEvents& events)
    : mSession(session), mReply(reply), mEvents(events) {
    mSession.Add(reply, this);
    QObject::connect(reply, &QNetworkReply::requestSent, reply, [this] { mEvents.RequestSent(); });
    QObject::connect(reply, &QNetworkReply::uploadProgress, reply,
                     [this](qint64 sent, qint64 total) { mEvents.UploadProgress(sent, total); });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [this, reply] {
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
            mEvents.HeadersReceived(StatusOf(*reply), HeadersOf(*reply));
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [this, reply] {
        const QByteArray data = reply->readAll();
        if (!data.isEmpty())
            mEvents.DataReceived(data, reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this] { Finish(); });
}

Exchange::~Exchange() {
    if (QNetworkReply* reply = Release())
        reply->abort();
}

QNetworkReply* Exchange::Release() {
    QNetworkReply* reply = mReply;
    mReply = nullptr;
    if (reply) {
        mSession.Remove(reply);
        reply->disconnect(reply);
        reply->deleteLater();
    }
    return reply;
}

void Exchange::LoginRequired(QAuthenticator& authenticator) {
    // Asked once a request: a login the server turned down is not sent again.
    if (mLoginAsked || !mReply)
        return;
    mLoginAsked = true;
    QString name;
    QString password;
    if (mEvents.LoginRequired(HeadersOf(*mReply), name, password)) {
        authenticator.setUser(name);
        authenticator.setPassword(password);
    }
}

void Exchange::Finish() {
    QNetworkReply* reply = Release();
    ExchangeEnd end;
    end.rest = reply->readAll();
    end.answered = IsHttpAnswer(*reply);
    if (end.answered) {
        end.status = StatusOf(*reply);
        end.headers = HeadersOf(*reply);
        end.url = reply->url().toString(QUrl::FullyEncoded);
    } else {
        end.errorCode = CodeOf(reply->error());
    }
    // The holder may destroy this exchange in the event: nothing follows it.
    mEvents.Finished(end);
}

class Functions final : public NetworkModule::Functions {
public:
    std::unique_ptr<NetworkModule::Session> NewSession() override { return std::make_unique<Session>(); }
};

} // namespace

extern "C" __attribute__((visibility("default"))) NetworkModule::Functions* VantorNetworkModule() {
    static Functions functions;
    return &functions;
}
