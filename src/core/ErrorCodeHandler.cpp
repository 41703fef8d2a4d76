/*
 * Turns a socket error code into the text shown to the user by searching one fixed table in order.
 * Each entry pairs a code with a title and an explanation, which GetSocketErrorMsg joins with a
 * blank line between them. An entry with no title marks a known code that gives empty text, while
 * a code absent from the table gives a generic text that names the code.
 */
#include "core/ErrorCodeHandler.h"

#include "platform/SocketErrorCodes.h"

namespace ErrorCodeHandler {

namespace {

// One table entry; in the table, the title and explanation are either both set or both null.
struct SocketText {
    int32_t code;
    const char* title; // nullptr: the code has no text
    const char* explanation;
};

// The first entry with a matching code decides the result, so a code listed twice would only ever
// use its first entry.
const SocketText kSocketTexts[] = {
    {SocketErrorCodes::OpenDriver, "OpenDriverError (Code 100)",
     "There was an error opening and initializing the socket driver. Either Open Transport (on the "
     "Macintosh), or WinSock (on Windows) is not installed, or the version is too early."},
    {101, nullptr, nullptr},
    {SocketErrorCodes::LostConnection, nullptr, nullptr},
    {SocketErrorCodes::NameResolution, "NameResolutionError (Code 103)",
     "Unable to resolve the address that was specified. A prime example of this would be a mistyped IP "
     "address, or a domain name of an unknown or unreachable host. This could be casued by a lack of an "
     "Internet connection if trying to connect to a web site."},
    {104, nullptr, nullptr},
    {SocketErrorCodes::AddressInUse, "AddressInUseError (Code 105)",
     "Cannot use the socket to connect on the port specified, because that port is already in use by "
     "another application."},
    {SocketErrorCodes::InvalidState, "InvalidStateError (Code 106)",
     "The socket is not in the proper state to perform the requested option."},
    {SocketErrorCodes::InvalidPort, "InvalidPortError (Code 107)",
     "The port specified for the socket to be used is invalid. This could mean that the port number is less "
     "than 0, or greater than 65,535. It could also mean that you do not have enough privileges to bind to "
     "that port. This happens under Mac OS X and Linux if you are not running as root and try to bind to a "
     "port below 1024. You can only bind to ports less than 1024 if you have root privileges. A normal "
     "'Admin' user does not have root privileges."},
    {SocketErrorCodes::OutOfMemory, "OutOfMemoryError (Code 108)",
     "The application no longer has sufficient memory to use the socket requested.\n\nPlease quit other "
     "applications to free up system memory and then try again."},
    {SocketErrorCodes::ConnectionRefused, "ConnectionRefusedError (Code 109)",
     "The server refused the connection. Nothing is listening at the address and port that were "
     "specified, or a firewall turned the connection away."},
    {SocketErrorCodes::Timeout, "TimeoutError (Code 110)",
     "The server did not answer in time. The connection was given up because the exchange with the "
     "server took too long. Please check your Internet connection and try again later."},
    {SocketErrorCodes::SecureConnection, "SecureConnectionError (Code 111)",
     "A secure connection to the server could not be established. The server's certificate could not be "
     "verified, the encryption could not be agreed upon, or the server sent the request on to another "
     "server."},
    {SocketErrorCodes::ReplyTooLarge, "ReplyTooLargeError (Code 112)",
     "The server's reply was far larger than expected, so it was given up. Please try again later."},
};

} // namespace

// Code 101 matches an entry without a title and gives empty text; if no entry holds -1, that code
// gives "Unknown Socket Error", a blank line and "Code: -1".
QString GetSocketErrorMsg(int32_t code) {
    for (const SocketText& text : kSocketTexts) {
        if (text.code != code)
            continue;
        // A matching entry without a title ends the search with empty text instead of falling
        // through to the unknown-code text.
        if (!text.title)
            return {};
        // The title, a blank line, then the explanation, with both read as UTF-8.
        return QString::fromUtf8(text.title) + QStringLiteral("\n\n") + QString::fromUtf8(text.explanation);
    }
    // Reached only when no entry matches.
    return QStringLiteral("Unknown Socket Error\n\nCode: ") + QString::number(code);
}

} // namespace ErrorCodeHandler
