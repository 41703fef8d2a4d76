#pragma once

// The C interface of the appcast update framework, TarvelAppcast: a plug-in
// library that the program loads at run time from its bundle
// (Contents/Frameworks/TarvelAppcast.framework/TarvelAppcast). The library
// exports one function, TarvelAppcastEntryPoint, which returns its table of
// functions; the program uses the table only when the table's version is the
// one it was built for.
//
// Texts cross the interface as UTF-8, NUL-terminated; a text handed to the
// host in a callback lives until the callback returns. Every call and every
// callback happens on the host's event-loop thread.

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// The version of this interface: a library whose table reports another one is
// not used.
#define TARVEL_APPCAST_INTERFACE_VERSION 2u
// The name of the entry point the library exports.
#define TARVEL_APPCAST_ENTRY_POINT "TarvelAppcastEntryPoint"

// One item of the feed: its enclosure's version (compared with the running
// version), the version shown to the user (shortVersionString, else the
// version) and the enclosure's address.
typedef struct TarvelAppcastItem {
    const char* versionString;
    const char* displayVersionString;
    const char* fileURL;
} TarvelAppcastItem;

// A loaded feed. hasItems is 0 when the feed gave no item list at all (it
// could not be fetched, is not XML or has no channel); otherwise items holds
// itemCount items (possibly none).
typedef struct TarvelAppcastFeed {
    int hasItems;
    const TarvelAppcastItem* items;
    size_t itemCount;
} TarvelAppcastFeed;

// The host's answer to a fetch: the reply's HTTP status and body, or status 0
// and no body when no reply came. check is the one the fetch was given.
typedef void (*TarvelAppcastFetched)(void* check, int status, const char* body, size_t length);

// What the host gives an updater when it makes it. context is handed back to
// every callback. The events: the feed offers nothing newer; it offers a
// newer item; the feed has been loaded (always before either of those, and
// alone when the feed has no item list); the program is about to be
// relaunched. compareVersions returns 1 when a is newer than b, -1 when older
// and 0 when equal, as the host compares versions.
//
// The feed comes over the host's own connection: fetch starts an HTTP GET of
// the address and returns at once; later, on the event loop, the host calls
// fetched once with check. An updater runs one fetch at a time; cancelFetch
// ends the one under way, after which fetched is not called.
typedef struct TarvelAppcastHost {
    const char* runningVersion;
    void* context;
    void (*fetch)(void* context, const char* url, TarvelAppcastFetched fetched, void* check);
    void (*cancelFetch)(void* context);
    void (*updaterDidNotFindUpdate)(void* context);
    void (*didFindValidUpdate)(void* context, const TarvelAppcastItem* item);
    void (*didFinishLoadingAppcast)(void* context, const TarvelAppcastFeed* feed);
    void (*updaterWillRelaunchApplication)(void* context);
    int (*compareVersions)(void* context, const char* a, const char* b);
} TarvelAppcastHost;

// An error that refused a call: its name, its reason and the message shown to
// the user. Valid until the next call on the same updater.
typedef struct TarvelAppcastError {
    const char* name;
    const char* reason;
    const char* message;
} TarvelAppcastError;

typedef struct TarvelAppcastUpdater TarvelAppcastUpdater;

typedef struct TarvelAppcastFunctions {
    uint32_t interfaceVersion;
    // A new updater, automatic checking off, no feed address; the host
    // structure is copied.
    TarvelAppcastUpdater* (*create)(const TarvelAppcastHost* host);
    void (*destroy)(TarvelAppcastUpdater* updater);
    void (*setFeedURL)(TarvelAppcastUpdater* updater, const char* url);
    // Whether the host checks by itself at launch; the updater keeps it and
    // starts no check of its own.
    void (*setAutomaticallyChecksForUpdates)(TarvelAppcastUpdater* updater, int on);
    // Start a check that the user asked for, or one in the background; each
    // returns 0 with error filled when it cannot start (no usable feed
    // address). A check that starts ends in the callbacks. A call while a
    // check is in progress does nothing and returns 1.
    int (*checkForUpdates)(TarvelAppcastUpdater* updater, TarvelAppcastError* error);
    int (*checkForUpdatesInBackground)(TarvelAppcastUpdater* updater, TarvelAppcastError* error);
    int (*updateInProgress)(const TarvelAppcastUpdater* updater);
} TarvelAppcastFunctions;

typedef const TarvelAppcastFunctions* (*TarvelAppcastEntryPointFunction)(void);

#ifdef __cplusplus
}
#endif
