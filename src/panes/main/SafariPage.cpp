/*
 * Builds the Safari page as one static table of rows over four tabs. The table holds check boxes
 * bound to keys of com.apple.safari through Key, and numeric fields bound through PageNumber, each
 * made by MakeNumberField and flanked by labels. LayoutRows gives the table to the window, which
 * builds it inside btnSafariSettings. Description gives the same table to the settings page
 * through .controls, so one table serves placement, loading and saving.
 */
#include "panes/main/SafariPage.h"

#include "framework/Label.h"
#include "framework/Separator.h"
#include "settings/CFCheckboxXPN.h"
#include "settings/CFTextFieldXPN.h"
#include "settings/PageRows.h"

namespace SafariPage {
namespace {

const QString kSafari = QStringLiteral("com.apple.safari");
const QColor kBlack(Qt::black);

// Binds a key of com.apple.safari. Only the PDF box and the closing-confirmation box set inverted.
Binding Key(const char* key, bool ticked, bool inverted = false) {
    return PageKey(kSafari, key, ticked, inverted);
}

// Six digit places: the user types digits only, six at most. A longer or
// other stored value is still shown whole.
QObject* MakeNumberField(QWidget* parent) {
    // All five numeric fields pass this maker to Field, so they share its mask and its length
    // limit.
    auto* field = new CFTextFieldXPN(parent);
    field->SetMask(QStringLiteral("######"));
    field->SetLimitText(6);
    return field;
}

// Must equal the tab panel name that the window's Safari frame builds, since the rows are placed
// into that panel's tabs.
const QString kTabs = QStringLiteral("btnSafariSettings");

// Tabs, counted from 0: "Features", "Appearance", "History", "Printing".
// Each tab's controls in its tab order, which is the order the page loads and
// saves its bound controls.
std::span<const LayoutRow> Controls() {
    // Boxes stand 26 pixels apart from 130 down to 312. In each number row the field's top is 3
    // pixels above its labels, and the unit starts 8 pixels after the field; for example, the
    // field at 389 spans 58 to 447, and its unit starts at 455. The items field has no caption: it
    // stands in the field column, 31 pixels under the menu-age field.
    static const LayoutRow rows[] = {
        Box({kTabs, 0, 0}, "chkSafariEnablePDF", 176, 130, 400, "Enable in-browser PDF support",
            Key("WebKitOmitPDFSupport", true, true)),
        Box({kTabs, 0, 1}, "chkSafariConfirmClosing", 176, 156, 400, "Confirm when closing multiple pages",
            Key("ConfirmClosingMultiplePages", true, true)),
        Box({kTabs, 0, 2}, "chkSafariForceTargetSameWindow", 176, 182, 400,
            "Force _target links to open in the same window", Key("TargetedClicksCreateTabs", false)),
        Box({kTabs, 0, 3}, "chkSafariForceExternalSameWindow", 176, 208, 400,
            "Force external links to open in same window", Key("OpenExternalLinksInExistingWindow", false)),
        Box({kTabs, 0, 4}, "chkSafariAlwaysShowTabBar", 176, 234, 400, "Always show the tab bar",
            Key("AlwaysShowTabBar", false)),
        Box({kTabs, 0, 5}, "chkSafariAutoOpenDownloads", 176, 260, 400, "Automatically open downloads",
            Key("AutoOpenSafeDownloads", true)),
        Box({kTabs, 0, 6}, "chkSafariShowLinkURLsToolTips", 176, 286, 400, "Show link URLs in tooltips",
            Key("WebKitShowsURLsInToolTips", false)),
        Box({kTabs, 0, 7}, "chkSafariShowDevelopMenu", 176, 312, 400, "Show Develop menu",
            Key("IncludeDevelopMenu", false)),
        Rule({kTabs, 0, 8}, "Separator2", -1, 176, 342, 400),
        Caption({kTabs, 0, 9}, 13, 176, 359, 205, "Back/Foward Button Page Limit:").Color(kBlack),
        Field({kTabs, 0, 10}, "txtSafariBackForwardButtonPageLimit", 389, 356, 58,
              PageNumber(kSafari, "BackForwardListSizeLimit", ""), MakeNumberField),
        Unit({kTabs, 0, 11}, 15, 455, 359, 53, "pages").Color(kBlack),

        Box({kTabs, 1, 0}, "chkSafariShowBookmarkIcons", 176, 130, 400, "Show Bookmark icons",
            Key("WebIconDatabaseEnabled", true)),
        Rule({kTabs, 1, 1}, "Separator1", -1, 176, 160, 400),
        Caption({kTabs, 1, 2}, 12, 178, 177, 128, "Minimum Font Size:").Color(kBlack),
        Field({kTabs, 1, 3}, "txtSafariMinPageFontSize", 318, 174, 58,
              PageNumber(kSafari, "WebKitMinimumFontSize", ""), MakeNumberField),
        Unit({kTabs, 1, 4}, 16, 384, 177, 53, "points").Color(kBlack),

        Caption({kTabs, 2, 0}, 14, 176, 133, 184, "Maximum page age:").Color(kBlack),
        Field({kTabs, 2, 1}, "txtSafariHistoryPageAgeDays", 372, 130, 58,
              PageNumber(kSafari, "HistoryAgeInDaysLimit", "31"), MakeNumberField),
        Unit({kTabs, 2, 2}, 17, 438, 133, 53, "days").Color(kBlack),
        Caption({kTabs, 2, 3}, 19, 176, 164, 184, "Maximum History menu age:").Color(kBlack),
        Field({kTabs, 2, 4}, "txtSafariHistoryMenuPageAgeDays", 372, 161, 58,
              PageNumber(kSafari, "HistoryDaysMenuItemsLimit", "7"), MakeNumberField),
        Unit({kTabs, 2, 5}, 18, 438, 164, 53, "days").Color(kBlack),
        Field({kTabs, 2, 6}, "txtSafariHistoryMenuPageAgeItems", 372, 192, 58,
              PageNumber(kSafari, "RecentHistoryMenuItemsLimit", "20"), MakeNumberField),
        Unit({kTabs, 2, 7}, 20, 438, 195, 53, "items").Color(kBlack),

        Box({kTabs, 3, 0}, "chkSafariIncludeHeadersFooters", 176, 130, 400, "Include headers and footers",
            Key("PrintHeadersAndFooters", false)),
        Box({kTabs, 3, 1}, "chkSafariIncludeBackgrounds", 176, 156, 400,
            "Include page background color and image",
            Key("WebKitShouldPrintBackgroundsPreferenceKey", false)),
    };
    // The span refers to the static array, so it stays valid after the return.
    return rows;
}

} // namespace

// Returns the same table that Description passes as .controls, so what the window builds is what
// the page loads and saves.
std::span<const LayoutRow> LayoutRows() {
    return Controls();
}

const SettingsPageDescription& Description() {
    // Built once on first use. The canvas and label names follow the frame's pattern for the name
    // Safari.
    static const SettingsPageDescription page{
        .domains = {kSafari},
        .controls = Controls,
        .iconCanvas = "cvsSafariIcon",
        .versionLabel = "lblVersionSafari",
        .save = PageSave::QuitThenWrite,
    };
    return page;
}

} // namespace SafariPage
