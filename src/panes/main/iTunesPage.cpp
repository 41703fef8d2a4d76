#include "panes/main/iTunesPage.h"

#include "settings/CFCheckboxXPN.h"
#include "settings/PageRows.h"

namespace iTunesPage {
namespace {

// The settings live in "com.apple.itunes", written in lower case, although
// the application is "com.apple.iTunes"; an existing file of either case is
// the one read and written.
const QString kiTunes = QStringLiteral("com.apple.itunes");

Binding Key(const char* key, bool ticked, bool inverted = false) {
    return PageKey(kiTunes, key, ticked, inverted);
}

const QString kTabs = QStringLiteral("tabiTunesSettings");

// Tabs, counted from 0: "Appearance", "Features".
// Each tab's controls in its tab order, which is the order the page loads and
// saves its bound controls.
std::span<const LayoutRow> Controls() {
    static const LayoutRow rows[] = {
        Box({kTabs, 0, 0}, "chkiTunesShowLinks", 176, 130, 400, "Show links to iTunes Store",
            Key("show-store-arrow-links", true)),
        Box({kTabs, 0, 1}, "chkiTunesShowGenre", 176, 156, 400, "Show the genre in the Browser",
            Key("show-genre-when-browsing", true)),
        Box({kTabs, 0, 2}, "chkiTunesEnableGenius", 176, 182, 400, "Enable Genius",
            Key("disableGeniusSidebar", true, true)),
        Box({kTabs, 0, 3}, "chkiTunesShowLibraryPlaylist", 176, 208, 400, "Show Library playlist",
            Key("show-library-playlist", false)),

        Box({kTabs, 1, 0}, "chkiTunesStoreLinksInverted", 176, 130, 400,
            "Set links in the store to point to the local library", Key("invertStoreLinks", false)),
        Box({kTabs, 1, 1}, "chkiTunesPlayWhileImporting", 176, 156, 400,
            "Play songs while converting or importing", Key("play-songs-while-importing", false)),
        Box({kTabs, 1, 2}, "chkiTunesCreateFileNamesWithTrackNum", 176, 182, 400,
            "Create file names with track number included", Key("create-filenames-with-tracknumber", true)),
    };
    return rows;
}

} // namespace

std::span<const LayoutRow> LayoutRows() {
    return Controls();
}

const SettingsPageDescription& Description() {
    static const SettingsPageDescription page{
        .domains = {kiTunes},
        .controls = Controls,
        .iconCanvas = "cvsiTunesIcon",
        .versionLabel = "lblVersioniTunes",
        .save = PageSave::QuitThenWrite,
    };
    return page;
}

} // namespace iTunesPage
