/*
 * Lays out the QuickTime Player X page as one static table of check boxes bound to
 * com.apple.QuickTimePlayerX through Key. LayoutRows hands the table to the window to build inside
 * tabQuickTimeXSettings, and Description hands the same table to the settings page through
 * .controls, so placement and binding share one source.
 */
#include "panes/main/QuickTimeXPage.h"

#include "settings/CFCheckboxXPN.h"
#include "settings/PageRows.h"

namespace QuickTimeXPage {
namespace {

const QString kQuickTimeX = QStringLiteral("com.apple.QuickTimePlayerX");

// Only the rounded-corners box sets inverted, because its key,
// MGCinematicWindowDebugForceNoRoundedCorners, names the opposite of its caption.
Binding Key(const char* key, bool ticked, bool inverted = false) {
    return PageKey(kQuickTimeX, key, ticked, inverted);
}

const QString kTabs = QStringLiteral("tabQuickTimeXSettings");

// Tabs, counted from 0: "Appearance", "Features".
// Each tab's controls in its tab order, which is the order the page loads and
// saves its bound controls.
std::span<const LayoutRow> Controls() {
    // Boxes on each tab stand 26 pixels apart from a top of 130: 130, 156, 182.
    static const LayoutRow rows[] = {
        Box({kTabs, 0, 0}, "chkQuickTimeXRoundedCorners", 176, 130, 400, "Show rounded corners",
            Key("MGCinematicWindowDebugForceNoRoundedCorners", true, true)),
        Box({kTabs, 0, 1}, "chkQuickTimeXAlwaysShowController", 176, 156, 400,
            "Never automatically hide the controller", Key("MGUIVisibilityNeverAutohide", false)),

        Box({kTabs, 1, 0}, "chkQuickTimeXAllowSimRec", 176, 130, 400, "Allow simultaneous recordings",
            Key("MGAllowMultipleSimultaneousRecordings", false)),
        Box({kTabs, 1, 1}, "chkQuickTimeXAutoPlay", 176, 156, 400, "Automatically play movies",
            Key("MGPlayMovieOnOpen", false)),
        Box({kTabs, 1, 2}, "chkQuickTimeXShowCCAndSubTitles", 176, 182, 400,
            "Show closed captioning and subtitles", Key("MGEnableCCAndSubtitlesOnOpen", false)),
    };
    return rows;
}

} // namespace

std::span<const LayoutRow> LayoutRows() {
    return Controls();
}

const SettingsPageDescription& Description() {
    // The canvas and label names equal what the window's frame builds from QuickTimeX.
    static const SettingsPageDescription page{
        .domains = {kQuickTimeX},
        .controls = Controls,
        .iconCanvas = "cvsQuickTimeXIcon",
        .versionLabel = "lblVersionQuickTimeX",
        .save = PageSave::QuitThenWrite,
    };
    return page;
}

} // namespace QuickTimeXPage
