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
// clang-format off
const LayoutRow kControls[] = {
    {.make = Make<CFCheckboxXPN>, .name = "chkiTunesShowGenre",                   .left = 176, .top = 156, .width = 400, .height = 18, .caption = "Show the genre in the Browser",                        .parent = "tabiTunesSettings", .page = 0, .tabIndex = 1, .binding = Key("show-genre-when-browsing", true)},
    {.make = Make<CFCheckboxXPN>, .name = "chkiTunesEnableGenius",                .left = 176, .top = 182, .width = 400, .height = 18, .caption = "Enable Genius",                                        .parent = "tabiTunesSettings", .page = 0, .tabIndex = 2, .binding = Key("disableGeniusSidebar", true, true)},
    {.make = Make<CFCheckboxXPN>, .name = "chkiTunesShowLibraryPlaylist",         .left = 176, .top = 208, .width = 400, .height = 18, .caption = "Show Library playlist",                                .parent = "tabiTunesSettings", .page = 0, .tabIndex = 3, .binding = Key("show-library-playlist", false)},
    {.make = Make<CFCheckboxXPN>, .name = "chkiTunesShowLinks",                   .left = 176, .top = 130, .width = 400, .height = 18, .caption = "Show links to iTunes Store",                           .parent = "tabiTunesSettings", .page = 0, .tabIndex = 0, .binding = Key("show-store-arrow-links", true)},
    {.make = Make<CFCheckboxXPN>, .name = "chkiTunesStoreLinksInverted",          .left = 176, .top = 130, .width = 400, .height = 18, .caption = "Set links in the store to point to the local library", .parent = "tabiTunesSettings", .page = 1, .tabIndex = 0, .binding = Key("invertStoreLinks", false)},
    {.make = Make<CFCheckboxXPN>, .name = "chkiTunesPlayWhileImporting",          .left = 176, .top = 156, .width = 400, .height = 18, .caption = "Play songs while converting or importing",              .parent = "tabiTunesSettings", .page = 1, .tabIndex = 1, .binding = Key("play-songs-while-importing", false)},
    {.make = Make<CFCheckboxXPN>, .name = "chkiTunesCreateFileNamesWithTrackNum", .left = 176, .top = 182, .width = 400, .height = 18, .caption = "Create file names with track number included",         .parent = "tabiTunesSettings", .page = 1, .tabIndex = 2, .binding = Key("create-filenames-with-tracknumber", true)},
};
// clang-format on

} // namespace

std::span<const LayoutRow> LayoutRows() {
    return kControls;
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
