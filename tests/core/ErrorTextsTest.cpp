/*
 * Fixes the exact user-facing texts for socket and file-system error codes. Each row gives a code
 * and its full message: a title, a blank line, then the body. A failing row prints its code. Named
 * codes get their own title; a few socket codes give empty text, and codes outside the tables give
 * an "Unknown" text that carries the code.
 */
#include "core/ErrorCodeHandler.h"
#include "core/FolderItemExtension.h"
#include "platform/SocketErrorCodes.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

// Codes 101, 102 and 104 have no message and return empty text. Codes outside 100 to 108,
// including 0 and negatives, get the unknown-socket text with the code in its own paragraph. The
// comparison is exact, so every character of each message counts.
TEST(ErrorTexts, SocketCodes) {
    const struct {
        int32_t code;
        QString text;
    } cases[] = {
        {100, "OpenDriverError (Code 100)\n\nThere was an error opening and initializing the socket driver. "
              "Either Open Transport (on the Macintosh), or WinSock (on Windows) is not installed, or the "
              "version is too early."},
        {101, ""},
        {102, ""},
        {103, "NameResolutionError (Code 103)\n\nUnable to resolve the address that was specified. A prime "
              "example of this would be a mistyped IP address, or a domain name of an unknown or unreachable "
              "host. This could be casued by a lack of an Internet connection if trying to connect to a web "
              "site."},
        {104, ""},
        {105,
         "AddressInUseError (Code 105)\n\nCannot use the socket to connect on the port specified, because "
         "that port is already in use by another application."},
        {106,
         "InvalidStateError (Code 106)\n\nThe socket is not in the proper state to perform the requested "
         "option."},
        {107,
         "InvalidPortError (Code 107)\n\nThe port specified for the socket to be used is invalid. This "
         "could mean that the port number is less than 0, or greater than 65,535. It could also mean that "
         "you do not have enough privileges to bind to that port. This happens under Mac OS X and Linux if "
         "you are not running as root and try to bind to a port below 1024. You can only bind to ports "
         "less than 1024 if you have root privileges. A normal 'Admin' user does not have root "
         "privileges."},
        {108,
         "OutOfMemoryError (Code 108)\n\nThe application no longer has sufficient memory to use the socket "
         "requested.\n\nPlease quit other applications to free up system memory and then try again."},
        {99, "Unknown Socket Error\n\nCode: 99"},
        {-1, "Unknown Socket Error\n\nCode: -1"},
        {0, "Unknown Socket Error\n\nCode: 0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorCodeHandler::GetSocketErrorMsg(c.code), c.text) << c.code;
}

// The SocketErrorCodes constants continue the numbering after 108. Only their structure is
// checked: a title with the code number, then one non-empty body paragraph.
TEST(ErrorTexts, TheHttpSocketsOwnCodesHaveTitlesOfTheirOwn) {
    const struct {
        int32_t code;
        QString title;
    } cases[] = {
        {SocketErrorCodes::ConnectionRefused, "ConnectionRefusedError (Code 109)"},
        {SocketErrorCodes::Timeout, "TimeoutError (Code 110)"},
        {SocketErrorCodes::SecureConnection, "SecureConnectionError (Code 111)"},
        {SocketErrorCodes::ReplyTooLarge, "ReplyTooLargeError (Code 112)"},
    };
    for (const auto& c : cases) {
        // Splitting on the blank line must give exactly two parts, so a body containing a blank
        // line would fail here.
        const QStringList paragraphs = ErrorCodeHandler::GetSocketErrorMsg(c.code).split("\n\n");
        ASSERT_EQ(paragraphs.size(), 2) << c.code;
        EXPECT_EQ(paragraphs[0], c.title);
        EXPECT_FALSE(paragraphs[1].isEmpty());
    }
}

// File codes reuse some socket numbers but have their own texts. For -5000 the number appears in
// parentheses without the word Code. Unknown codes, including 0 and -43, give a single sentence
// with no body.
TEST(ErrorTexts, FileCodes) {
    const struct {
        int32_t code;
        QString text;
    } cases[] = {
        {-5000, "Access denied (-5000).\n\nThe current user does not have the applicable permissions to the "
                "file."},
        {-33, "Directory is full (Code -33).\n\nThe destination directory was full."},
        {-34, "No space left on disk (Code -34).\n\nThe destination disk was full."},
        {100, "DestDoesNotExistError (Code 100).\n\nDestination does not exist. CopyFileTo or MoveFileTo."},
        {101, "FileNotFound (Code 101).\n\nThe file was not found."},
        {102, "AccessDenied (Code 102).\n\nAccess was denied."},
        {103, "NotEnoughMemory (Code 103).\n\nThe system has run out of available memory."},
        {104, "FileInUse (Code 104).\n\nThe file is in use."},
        {105, "InvalidName (Code 105).\n\nInvalid name specified."},
        {0, "Unknown File System Error (Code 0)."},
        {31, "Unknown File System Error (Code 31)."},
        {-43, "Unknown File System Error (Code -43)."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FolderItemExtension::RetrieveFolderItemErrMsg(c.code), c.text) << c.code;
}
