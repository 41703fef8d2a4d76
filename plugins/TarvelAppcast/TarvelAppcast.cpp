// TarvelAppcast, the appcast update framework the program carries in its
// bundle. An updater fetches the RSS 2.0 feed at its address, takes the items'
// enclosures (version, shortVersionString, url) and reports whether the
// highest version is newer than the running one. The feed comes over the
// host's connection: the library has no network code of its own. It never
// downloads an enclosure, installs anything or relaunches the program: the
// host decides what to offer the user. The interface is platform/TarvelAppcastInterface.h.
#include "platform/TarvelAppcastInterface.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

// The interface version this library is built for.
#ifndef TARVEL_APPCAST_BUILT_VERSION
#define TARVEL_APPCAST_BUILT_VERSION TARVEL_APPCAST_INTERFACE_VERSION
#endif

namespace {

struct FeedItem {
    std::string version;
    std::string displayVersion;
    std::string url;
};

// An attribute's name without its namespace prefix ("sparkle:version" is
// "version").
std::string_view LocalName(const char* name) {
    const std::string_view whole(name);
    const size_t colon = whole.rfind(':');
    return colon == std::string_view::npos ? whole : whole.substr(colon + 1);
}

// The items of an RSS 2.0 feed that carry an enclosure with a version; none
// at all (no list) when the text is not XML or has no channel.
std::optional<std::vector<FeedItem>> ParseFeed(const char* body, size_t length) {
    pugi::xml_document document;
    if (!body || !document.load_buffer(body, length))
        return std::nullopt;
    const pugi::xml_node channel = document.child("rss").child("channel");
    if (!channel)
        return std::nullopt;
    std::vector<FeedItem> items;
    for (const pugi::xml_node item : channel.children("item")) {
        FeedItem found;
        for (const pugi::xml_attribute attribute : item.child("enclosure").attributes()) {
            const std::string_view name = LocalName(attribute.name());
            if (name == "version")
                found.version = attribute.value();
            else if (name == "shortVersionString")
                found.displayVersion = attribute.value();
            else if (name == "url")
                found.url = attribute.value();
        }
        if (found.version.empty())
            continue;
        if (found.displayVersion.empty())
            found.displayVersion = found.version;
        items.push_back(std::move(found));
    }
    return items;
}

TarvelAppcastItem Exported(const FeedItem& item) {
    return {item.version.c_str(), item.displayVersion.c_str(), item.url.c_str()};
}

} // namespace

struct TarvelAppcastUpdater final : public QObject {
    explicit TarvelAppcastUpdater(const TarvelAppcastHost& host)
        : mHost(host), mRunningVersion(host.runningVersion ? host.runningVersion : "") {}
    // A check under way ends without an event.
    ~TarvelAppcastUpdater() override {
        if (mFetching)
            mHost.cancelFetch(mHost.context);
    }

    void SetFeedURL(const char* url) { mFeedURL = QString::fromUtf8(url ? url : ""); }

    void SetAutomaticChecks(bool on) { mAutomaticChecks = on; }

    bool InProgress() const { return mInProgress; }

    // Starts fetching the feed; false with the error filled when its address
    // is not an http or https address.
    bool Start(TarvelAppcastError* error) {
        if (mInProgress)
            return true;
        const QUrl address(mFeedURL, QUrl::StrictMode);
        const QString scheme = address.scheme().toLower();
        if (!address.isValid() || address.host().isEmpty() ||
            (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
            *error = {"SUNoFeedURL",
                      "The appcast feed address is missing or is not an http or https address.",
                      "The update feed address is not valid."};
            return false;
        }
        mInProgress = true;
        mFetching = true;
        mHost.fetch(mHost.context, address.toString(QUrl::FullyEncoded).toUtf8().constData(), Fetched, this);
        return true;
    }

private:
    static void Fetched(void* check, int status, const char* body, size_t length) {
        auto* updater = static_cast<TarvelAppcastUpdater*>(check);
        updater->mFetching = false;
        std::optional<std::vector<FeedItem>> items;
        if (status >= 200 && status < 300)
            items = ParseFeed(body, length);
        updater->Report(items);
    }

    // Raises the events of a loaded feed: first the feed, then, when it has an
    // item list, whether its highest version is newer than the running one.
    // The host may delete the updater from within any of them, or throw.
    void Report(const std::optional<std::vector<FeedItem>>& items) {
        const QPointer<TarvelAppcastUpdater> alive(this);
        struct EndOfCheck {
            const QPointer<TarvelAppcastUpdater>& updater;
            ~EndOfCheck() {
                if (updater)
                    updater->mInProgress = false;
            }
        } end{alive};
        const TarvelAppcastHost host = mHost;
        std::vector<TarvelAppcastItem> exported;
        if (items)
            for (const FeedItem& item : *items)
                exported.push_back(Exported(item));
        const TarvelAppcastFeed feed{items ? 1 : 0, exported.data(), exported.size()};
        host.didFinishLoadingAppcast(host.context, &feed);
        if (alive && items) {
            const FeedItem* newest = nullptr;
            for (const FeedItem& item : *items)
                if (!newest ||
                    host.compareVersions(host.context, item.version.c_str(), newest->version.c_str()) > 0)
                    newest = &item;
            if (newest &&
                host.compareVersions(host.context, newest->version.c_str(), mRunningVersion.c_str()) > 0) {
                const TarvelAppcastItem offered = Exported(*newest);
                host.didFindValidUpdate(host.context, &offered);
            } else {
                host.updaterDidNotFindUpdate(host.context);
            }
        }
    }

    TarvelAppcastHost mHost;
    std::string mRunningVersion;
    QString mFeedURL;
    // The host starts every check, the one at launch too; the setting is kept
    // for it.
    bool mAutomaticChecks = false;
    bool mInProgress = false;
    bool mFetching = false;
};

namespace {

TarvelAppcastUpdater* Create(const TarvelAppcastHost* host) {
    return host ? new TarvelAppcastUpdater(*host) : nullptr;
}

void Destroy(TarvelAppcastUpdater* updater) {
    delete updater;
}

void SetFeedURL(TarvelAppcastUpdater* updater, const char* url) {
    updater->SetFeedURL(url);
}

void SetAutomaticallyChecksForUpdates(TarvelAppcastUpdater* updater, int on) {
    updater->SetAutomaticChecks(on != 0);
}

int CheckForUpdates(TarvelAppcastUpdater* updater, TarvelAppcastError* error) {
    return updater->Start(error) ? 1 : 0;
}

int UpdateInProgress(const TarvelAppcastUpdater* updater) {
    return updater->InProgress() ? 1 : 0;
}

} // namespace

extern "C" __attribute__((visibility("default"))) const TarvelAppcastFunctions* TarvelAppcastEntryPoint() {
    // A check the user asked for and one in the background fetch and report
    // alike; the host tells them apart.
    static const TarvelAppcastFunctions functions{
        .interfaceVersion = TARVEL_APPCAST_BUILT_VERSION,
        .create = Create,
        .destroy = Destroy,
        .setFeedURL = SetFeedURL,
        .setAutomaticallyChecksForUpdates = SetAutomaticallyChecksForUpdates,
        .checkForUpdates = CheckForUpdates,
        .checkForUpdatesInBackground = CheckForUpdates,
        .updateInProgress = UpdateInProgress,
    };
    return &functions;
}
