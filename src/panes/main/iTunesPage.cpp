#include "panes/main/iTunesPage.h"

#include "settings/CFCheckboxXPN.h"

namespace iTunesPage {
namespace {

// The settings live in "com.apple.itunes", written in lower case, although
// the application is "com.apple.iTunes"; an existing file of either case is
// the one read and written.
const QString kiTunes = QStringLiteral("com.apple.itunes");

Binding Key(const char* key, bool ticked, bool inverted = false) {
    return PageKey(kiTunes, key, ticked, inverted);
}

// Tabs, counted from 0: "Appearance", "Features".
std::span<const LayoutRow> Controls() {
    static const LayoutRow rows[] = {
        Row<CFCheckboxXPN>("chkiTunesShowGenre", 176, 156, 400, 18)
            .Caption("Show the genre in the Browser")
            .In("tabiTunesSettings", 0)
            .Tab(1)
            .Bind(Key("show-genre-when-browsing", true)),
        Row<CFCheckboxXPN>("chkiTunesEnableGenius", 176, 182, 400, 18)
            .Caption("Enable Genius")
            .In("tabiTunesSettings", 0)
            .Tab(2)
            .Bind(Key("disableGeniusSidebar", true, true)),
        Row<CFCheckboxXPN>("chkiTunesShowLibraryPlaylist", 176, 208, 400, 18)
            .Caption("Show Library playlist")
            .In("tabiTunesSettings", 0)
            .Tab(3)
            .Bind(Key("show-library-playlist", false)),
        Row<CFCheckboxXPN>("chkiTunesShowLinks", 176, 130, 400, 18)
            .Caption("Show links to iTunes Store")
            .In("tabiTunesSettings", 0)
            .Tab(0)
            .Bind(Key("show-store-arrow-links", true)),
        Row<CFCheckboxXPN>("chkiTunesStoreLinksInverted", 176, 130, 400, 18)
            .Caption("Set links in the store to point to the local library")
            .In("tabiTunesSettings", 1)
            .Tab(0)
            .Bind(Key("invertStoreLinks", false)),
        Row<CFCheckboxXPN>("chkiTunesPlayWhileImporting", 176, 156, 400, 18)
            .Caption("Play songs while converting or importing")
            .In("tabiTunesSettings", 1)
            .Tab(1)
            .Bind(Key("play-songs-while-importing", false)),
        Row<CFCheckboxXPN>("chkiTunesCreateFileNamesWithTrackNum", 176, 182, 400, 18)
            .Caption("Create file names with track number included")
            .In("tabiTunesSettings", 1)
            .Tab(2)
            .Bind(Key("create-filenames-with-tracknumber", true)),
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
        // "Appearance" from the top, then "Features".
        .boundControls = {"chkiTunesShowLinks", "chkiTunesShowGenre", "chkiTunesEnableGenius",
                          "chkiTunesShowLibraryPlaylist", "chkiTunesStoreLinksInverted",
                          "chkiTunesPlayWhileImporting", "chkiTunesCreateFileNamesWithTrackNum"},
        .iconCanvas = "cvsiTunesIcon",
        .versionLabel = "lblVersioniTunes",
        .save = PageSave::QuitThenWrite,
    };
    return page;
}

} // namespace iTunesPage
