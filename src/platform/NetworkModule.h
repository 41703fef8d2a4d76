#pragma once

// The program's connection to the network lives in a module of its own,
// libvantor_network.so in the bundle's Frameworks folder. Qt Network and the
// libraries it brings (Kerberos, the proxy lookup, the resolver) cost every
// start more than a megabyte of memory, and most starts send nothing; so the
// module is loaded with the first request and then stays loaded. The
// executable finds it through its run path: the bundle's Frameworks folder for
// the program, the build's bundle for the tests and tools.
//
// The module is built with the program and only the program talks to it, so
// its interface is C++ and passes Qt values. Everything happens on the event
// loop's thread.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <cstdint>
#include <memory>

namespace NetworkModule {

// The header lines of a reply, in the order the server sent them.
using HeaderLines = QList<QPair<QString, QString>>;

// How an exchange ended.
struct ExchangeEnd {
    // The server answered with an HTTP status, 4xx and 5xx too; otherwise
    // errorCode (one of SocketErrorCodes) says why no answer came.
    bool answered = false;
    int32_t status = 0;
    int32_t errorCode = 0;
    HeaderLines headers;
    // The part of the body not yet handed on by DataReceived.
    QByteArray rest;
    // The address that answered, after any redirect, fully encoded.
    QString url;
};

// What an exchange reports to its holder. Finished comes exactly once, last;
// the holder may destroy the exchange in any of these.
class ExchangeEvents {
public:
    // The request has gone out.
    virtual void RequestSent() = 0;
    virtual void UploadProgress(int64_t sent, int64_t total) = 0;
    // The reply's status line and headers have arrived.
    virtual void HeadersReceived(int32_t status, const HeaderLines& headers) = 0;
    // A piece of the body; contentLength is the reply's Content-Length, 0
    // when it has none.
    virtual void DataReceived(const QByteArray& data, int64_t contentLength) = 0;
    // The server asks for a login, at most once an exchange: true sends the
    // name and password filled in.
    virtual bool LoginRequired(const HeaderLines& headers, QString& name, QString& password) = 0;
    virtual void Finished(const ExchangeEnd& end) = 0;

protected:
    ~ExchangeEvents() = default;
};

// One request under way. Destroying it aborts the request; no event follows.
class Exchange {
public:
    virtual ~Exchange() = default;
};

struct Request {
    // A POST sends body as an application/x-www-form-urlencoded form;
    // anything else is a GET. Either follows a redirect only within the same
    // origin (scheme, host and port).
    bool post = false;
    QString url;
    QByteArray body;
};

// A connection to the network with its own logins and its own connection
// pool; the exchanges it starts must end before it does.
class Session {
public:
    virtual ~Session() = default;
    virtual std::unique_ptr<Exchange> Start(const Request& request, ExchangeEvents& events) = 0;
};

// What the module offers.
class Functions {
public:
    virtual std::unique_ptr<Session> NewSession() = 0;

protected:
    ~Functions() = default;
};

// The function the module exports under kEntryPoint, returning its table.
using EntryPoint = Functions* (*)();
inline constexpr const char* kEntryPoint = "VantorNetworkModule";
inline constexpr const char* kFileName = "libvantor_network.so";

// The module, loaded on the first call; null when it cannot be loaded (a
// debug-log line says why, once).
Functions* Loaded();
// Whether the module has been loaded.
bool IsLoaded();
// Tests load the module under another file name (a missing one, to see the
// program without it); an empty name puts back the module's own.
void SetFileNameForTesting(const char* fileName);

} // namespace NetworkModule
