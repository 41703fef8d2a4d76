#pragma once

#include <cstdint>

// The error codes that the program's sockets report, the one table of them.
// ErrorCodeHandler::GetSocketErrorMsg gives each its text for the user; the
// HTTP socket maps every failure of a request to one of them.
namespace SocketErrorCodes {

enum : int32_t {
    OpenDriver = 100,
    LostConnection = 102, // the server closed the connection before the reply was whole
    NameResolution = 103, // the server's host name could not be resolved
    AddressInUse = 105,
    InvalidState = 106, // a request was started while another one runs on the socket
    InvalidPort = 107,
    OutOfMemory = 108,
    ConnectionRefused = 109, // nothing listens at the server's address
    Timeout = 110,           // the request had not ended within the socket's time-out
    SecureConnection = 111,  // the TLS handshake or the server's certificate failed, or the server
                             // sent the request on to another server
    ReplyTooLarge = 112,     // the reply grew past the socket's cap on its size
    Unknown = -1,            // any other failure of the request
};

} // namespace SocketErrorCodes
