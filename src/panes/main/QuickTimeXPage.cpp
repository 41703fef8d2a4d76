#include "panes/main/QuickTimeXPage.h"

#include "settings/CFCheckboxXPN.h"

namespace QuickTimeXPage {
namespace {

const QString kQuickTimeX = QStringLiteral("com.apple.QuickTimePlayerX");

Binding Key(const char* key, bool ticked, bool inverted = false) {
    return PageKey(kQuickTimeX, key, ticked, inverted);
}

// Tabs, counted from 0: "Appearance", "Features".
// clang-format off
const LayoutRow kControls[] = {
    {.make = Make<CFCheckboxXPN>, .name = "chkQuickTimeXAllowSimRec",          .left = 176, .top = 130, .width = 400, .height = 18, .caption = "Allow simultaneous recordings",           .parent = "tabQuickTimeXSettings", .page = 1, .tabIndex = 0, .binding = Key("MGAllowMultipleSimultaneousRecordings", false)},
    {.make = Make<CFCheckboxXPN>, .name = "chkQuickTimeXRoundedCorners",       .left = 176, .top = 130, .width = 400, .height = 18, .caption = "Show rounded corners",                    .parent = "tabQuickTimeXSettings", .page = 0, .tabIndex = 0, .binding = Key("MGCinematicWindowDebugForceNoRoundedCorners", true, true)},
    {.make = Make<CFCheckboxXPN>, .name = "chkQuickTimeXAutoPlay",             .left = 176, .top = 156, .width = 400, .height = 18, .caption = "Automatically play movies",               .parent = "tabQuickTimeXSettings", .page = 1, .tabIndex = 1, .binding = Key("MGPlayMovieOnOpen", false)},
    {.make = Make<CFCheckboxXPN>, .name = "chkQuickTimeXShowCCAndSubTitles",   .left = 176, .top = 182, .width = 400, .height = 18, .caption = "Show closed captioning and subtitles",    .parent = "tabQuickTimeXSettings", .page = 1, .tabIndex = 2, .binding = Key("MGEnableCCAndSubtitlesOnOpen", false)},
    {.make = Make<CFCheckboxXPN>, .name = "chkQuickTimeXAlwaysShowController", .left = 176, .top = 156, .width = 400, .height = 18, .caption = "Never automatically hide the controller", .parent = "tabQuickTimeXSettings", .page = 0, .tabIndex = 1, .binding = Key("MGUIVisibilityNeverAutohide", false)},
};
// clang-format on

} // namespace

std::span<const LayoutRow> LayoutRows() {
    return kControls;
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
