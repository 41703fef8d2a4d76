#include "panes/main/QuickTimeXPage.h"

#include "settings/CFCheckboxXPN.h"

namespace QuickTimeXPage {
namespace {

const QString kQuickTimeX = QStringLiteral("com.apple.QuickTimePlayerX");

Binding Key(const char* key, bool ticked, bool inverted = false) {
    return PageKey(kQuickTimeX, key, ticked, inverted);
}

// Tabs, counted from 0: "Appearance", "Features".
std::span<const LayoutRow> Controls() {
    static const LayoutRow rows[] = {
        Row<CFCheckboxXPN>("chkQuickTimeXAllowSimRec", 176, 130, 400, 18)
            .Caption("Allow simultaneous recordings")
            .In("tabQuickTimeXSettings", 1)
            .Tab(0)
            .Bind(Key("MGAllowMultipleSimultaneousRecordings", false)),
        Row<CFCheckboxXPN>("chkQuickTimeXRoundedCorners", 176, 130, 400, 18)
            .Caption("Show rounded corners")
            .In("tabQuickTimeXSettings", 0)
            .Tab(0)
            .Bind(Key("MGCinematicWindowDebugForceNoRoundedCorners", true, true)),
        Row<CFCheckboxXPN>("chkQuickTimeXAutoPlay", 176, 156, 400, 18)
            .Caption("Automatically play movies")
            .In("tabQuickTimeXSettings", 1)
            .Tab(1)
            .Bind(Key("MGPlayMovieOnOpen", false)),
        Row<CFCheckboxXPN>("chkQuickTimeXShowCCAndSubTitles", 176, 182, 400, 18)
            .Caption("Show closed captioning and subtitles")
            .In("tabQuickTimeXSettings", 1)
            .Tab(2)
            .Bind(Key("MGEnableCCAndSubtitlesOnOpen", false)),
        Row<CFCheckboxXPN>("chkQuickTimeXAlwaysShowController", 176, 156, 400, 18)
            .Caption("Never automatically hide the controller")
            .In("tabQuickTimeXSettings", 0)
            .Tab(1)
            .Bind(Key("MGUIVisibilityNeverAutohide", false)),
    };
    return rows;
}

} // namespace

std::span<const LayoutRow> LayoutRows() {
    return Controls();
}

const SettingsPageDescription& Description() {
    static const SettingsPageDescription page{
        .domains = {kQuickTimeX},
        // "Appearance" from the top, then "Features".
        .boundControls = {"chkQuickTimeXRoundedCorners", "chkQuickTimeXAlwaysShowController",
                          "chkQuickTimeXAllowSimRec", "chkQuickTimeXAutoPlay",
                          "chkQuickTimeXShowCCAndSubTitles"},
        .iconCanvas = "cvsQuickTimeXIcon",
        .versionLabel = "lblVersionQuickTimeX",
        .save = PageSave::QuitThenWrite,
    };
    return page;
}

} // namespace QuickTimeXPage
