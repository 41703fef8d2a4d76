#include "panes/main/DockStackTiles.h"

#include "platform/cf/CFPreferencesMBS.h"
#include "settings/SettingsPage.h"

#include <QString>

namespace DockStackTiles {
namespace {

const QString kDock = QStringLiteral("com.apple.dock");

// A stack's "list-type" is its kind as a number; a spacer has none (0 here)
// and stores the text "1" instead.
struct TileRecord {
    int listType;
    const char* array;
};

// clang-format off
const TileRecord kTiles[] = {
    /* RecentServers */ {3, "persistent-others"},
    /* RecentApps    */ {1, "persistent-apps"},
    /* RecentDocs    */ {2, "persistent-others"},
    /* FavVolumes    */ {4, "persistent-others"},
    /* FavItems      */ {5, "persistent-others"},
    /* AppSpacer     */ {0, "persistent-apps"},
    /* DocsSpacer    */ {0, "persistent-others"},
};
// clang-format on

CFObjectMBS Record(const TileRecord& tile) {
    CFObjectMBS data = NewCFMutableDictionaryMBS();
    CFObjectMBS record = NewCFMutableDictionaryMBS();
    if (tile.listType > 0) {
        data.SetValue("list-type", NewCFNumberMBSInteger(tile.listType));
        data.SetValue("viewas", NewCFNumberMBSInteger(0));
        record.SetValue("tile-type", NewCFStringMBS(QStringLiteral("recents-tile")));
    } else {
        data.SetValue("list-type", NewCFStringMBS(QStringLiteral("1")));
        record.SetValue("tile-type", NewCFStringMBS(QStringLiteral("spacer-tile")));
    }
    record.SetValue("tile-data", data);
    return record;
}

} // namespace

void Add(Tile tile) {
    const TileRecord& entry = kTiles[tile];
    const CFObjectMBS key = NewCFStringMBS(QString::fromUtf8(entry.array));
    CFPreferencesMBS preferences;
    // The array as the Dock last stored it, not as the page was loaded.
    preferences.Synchronize(kDock, kCFPreferencesCurrentUser, kCFPreferencesAnyHost);
    CFObjectMBS tiles = preferences.CopyValue(key, kDock, kCFPreferencesCurrentUser, kCFPreferencesAnyHost);
    if (!tiles.IsArray())
        tiles = NewCFMutableArrayMBS();
    tiles.Append(Record(entry));
    preferences.SetValue(key, tiles, kDock, kCFPreferencesCurrentUser, kCFPreferencesAnyHost);
    // Stores nothing of its own: it writes the domain and, once written, ends the Dock.
    SettingsPage::Store({kDock}, {}, {QStringLiteral("Dock")});
}

} // namespace DockStackTiles
