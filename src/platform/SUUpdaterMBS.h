#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>

class HTTPSocketXPN;
struct TarvelAppcastFunctions;
struct TarvelAppcastUpdater;
struct TarvelAppcastError;

// An error that the appcast update framework reports while it loads or is set
// up: its name, message, reason and the program stack at that moment.
class NSExceptionMBS : public std::runtime_error {
public:
    NSExceptionMBS(const QString& name, const QString& message, const QString& reason,
                   const QStringList& stack = {})
        : std::runtime_error(message.toStdString()), Name(name), Message(message), Reason(reason),
          Stack(stack) {}

    QString Name;
    QString Message;
    QString Reason;
    QStringList Stack;
};

// One item of an appcast feed: the version compared with the running one, the
// version shown to the user and the address of its download.
class SUAppcastItemMBS {
public:
    QString versionString;
    QString displayVersionString;
    QString fileURL;
};

// A loaded appcast feed: its items, or none at all (no list) when the feed
// could not be fetched, is not XML or has no channel.
class SUAppcastMBS {
public:
    std::optional<QList<SUAppcastItemMBS>> items;
};

// The appcast update framework, TarvelAppcast: a plug-in library of ours that
// the program carries in its bundle's Frameworks folder and loads at run time
// (platform/TarvelAppcastInterface.h). An updater holds a feed address, checks
// it when asked, and raises what it found to its subclass on the event loop.
// The framework never downloads, installs or relaunches anything.
class SUUpdaterMBS {
public:
    // An updater of the loaded framework, automatic checking off. Throws
    // NSExceptionMBS when no framework has been loaded.
    SUUpdaterMBS();
    virtual ~SUUpdaterMBS();
    SUUpdaterMBS(const SUUpdaterMBS&) = delete;
    SUUpdaterMBS& operator=(const SUUpdaterMBS&) = delete;

    // Loads the framework's library from the bundle at that path (the library
    // inside carries the bundle's name without its extension): false when it
    // cannot be loaded. Throws NSExceptionMBS when the library lacks the
    // framework's entry point or is of another interface version. The library
    // stays loaded for the rest of the run; the last load that succeeded is
    // the one new updaters use.
    static bool LoadFramework(const QString& bundlePath);

    // The program checks at launch by itself (the framework starts no check
    // of its own).
    bool automaticallyChecksForUpdates() const { return mAutomatic; }
    void setAutomaticallyChecksForUpdates(bool on);
    QString feedURL() const { return mFeedURL; }
    void setFeedURL(const QString& url);

    // A check is under way: from its start until its last event has been handled.
    bool updateInProgress() const;
    // Start a check that the user asked for, or one in the background; the
    // outcome arrives as events. Each throws NSExceptionMBS when the check
    // cannot start (no usable feed address).
    void checkForUpdates();
    void checkForUpdatesInBackground();
    // The check under way, or the last one, was started with checkForUpdates.
    bool userStartedCheck() const { return mUserStarted; }

protected:
    // The events: the feed has been loaded (first, and alone when it has no
    // item list); it offers nothing newer than the running version; it offers
    // this newer item; the program is about to be relaunched.
    virtual void Event_didFinishLoadingAppcast(const SUAppcastMBS& appcast) = 0;
    virtual void Event_updaterDidNotFindUpdate() = 0;
    virtual void Event_didFindValidUpdate(const SUAppcastItemMBS& item) = 0;
    virtual void Event_updaterWillRelaunchApplication() = 0;
    // How the program compares versions: 1 when a is newer than b, -1 when
    // older, 0 when equal.
    virtual int32_t CompareVersions(const QString& a, const QString& b) const = 0;

private:
    struct Callbacks;
    using Start = int (*)(TarvelAppcastUpdater*, TarvelAppcastError*);
    void Check(Start start, bool userStarted);

    const TarvelAppcastFunctions* mFunctions;
    // The socket that fetches the feed, made with the first check.
    std::unique_ptr<HTTPSocketXPN> mFeedSocket;
    TarvelAppcastUpdater* mUpdater = nullptr;
    bool mAutomatic = false;
    bool mUserStarted = false;
    QString mFeedURL;
};
