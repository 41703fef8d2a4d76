#include "panes/main/SafariPage.h"

#include "framework/Label.h"
#include "framework/Separator.h"
#include "settings/CFCheckboxXPN.h"
#include "settings/CFTextFieldXPN.h"

namespace SafariPage {
namespace {

const QString kSafari = QStringLiteral("com.apple.safari");
const QColor kBlack(Qt::black);
constexpr Qt::Alignment kCaption = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kUnit = Qt::AlignLeft | Qt::AlignVCenter;

Binding Key(const char* key, bool ticked, bool inverted = false) {
    return PageKey(kSafari, key, ticked, inverted);
}

// A numeric field's key: a whole number, shown as its digits; the text shown
// when the key is absent (empty: none), and an empty field removes the key.
Binding Number(const char* key, const char* shown) {
    Binding binding = PageKey(kSafari, key, QString::fromUtf8(shown));
    binding.TypeIsNumeric = true;
    return binding;
}

// Six digit places: the user types digits only, six at most. A longer or
// other stored value is still shown whole.
QObject* MakeNumberField(QWidget* parent) {
    auto* field = new CFTextFieldXPN(parent);
    field->SetMask(QStringLiteral("######"));
    field->SetLimitText(6);
    return field;
}

// Tabs, counted from 0: "Features", "Appearance", "History", "Printing".
std::span<const LayoutRow> Controls() {
    static const LayoutRow rows[] = {
        Row<CFCheckboxXPN>("chkSafariEnablePDF", 176, 130, 400, 18)
            .Caption("Enable in-browser PDF support")
            .In("btnSafariSettings", 0)
            .Tab(0)
            .Bind(Key("WebKitOmitPDFSupport", true, true)),
        Row<CFCheckboxXPN>("chkSafariConfirmClosing", 176, 156, 400, 18)
            .Caption("Confirm when closing multiple pages")
            .In("btnSafariSettings", 0)
            .Tab(1)
            .Bind(Key("ConfirmClosingMultiplePages", true, true)),
        Row<CFCheckboxXPN>("chkSafariForceTargetSameWindow", 176, 182, 400, 18)
            .Caption("Force _target links to open in the same window")
            .In("btnSafariSettings", 0)
            .Tab(2)
            .Bind(Key("TargetedClicksCreateTabs", false)),
        Row<CFCheckboxXPN>("chkSafariAlwaysShowTabBar", 176, 234, 400, 18)
            .Caption("Always show the tab bar")
            .In("btnSafariSettings", 0)
            .Tab(4)
            .Bind(Key("AlwaysShowTabBar", false)),
        Row<CFCheckboxXPN>("chkSafariAutoOpenDownloads", 176, 260, 400, 18)
            .Caption("Automatically open downloads")
            .In("btnSafariSettings", 0)
            .Tab(5)
            .Bind(Key("AutoOpenSafeDownloads", true)),
        Row<CFCheckboxXPN>("chkSafariShowLinkURLsToolTips", 176, 286, 400, 18)
            .Caption("Show link URLs in tooltips")
            .In("btnSafariSettings", 0)
            .Tab(6)
            .Bind(Key("WebKitShowsURLsInToolTips", false)),
        Row<CFCheckboxXPN>("chkSafariShowBookmarkIcons", 176, 130, 400, 18)
            .Caption("Show Bookmark icons")
            .In("btnSafariSettings", 1)
            .Tab(0)
            .Bind(Key("WebIconDatabaseEnabled", true)),
        Row<CFCheckboxXPN>("chkSafariIncludeHeadersFooters", 176, 130, 400, 18)
            .Caption("Include headers and footers")
            .In("btnSafariSettings", 3)
            .Tab(0)
            .Bind(Key("PrintHeadersAndFooters", false)),
        Row<CFCheckboxXPN>("chkSafariIncludeBackgrounds", 176, 156, 400, 18)
            .Caption("Include page background color and image")
            .In("btnSafariSettings", 3)
            .Tab(1)
            .Bind(Key("WebKitShouldPrintBackgroundsPreferenceKey", false)),
        Row<Label>("lblBigInfo", 178, 177, 128, 16)
            .Caption("Minimum Font Size:")
            .Index(12)
            .In("btnSafariSettings", 1)
            .Tab(2)
            .Align(kCaption)
            .Color(kBlack),
        Row<Separator>("Separator1", 176, 160, 400, 2).In("btnSafariSettings", 1).Tab(1),
        Row<CFCheckboxXPN>("chkSafariForceExternalSameWindow", 176, 208, 400, 18)
            .Caption("Force external links to open in same window")
            .In("btnSafariSettings", 0)
            .Tab(3)
            .Bind(Key("OpenExternalLinksInExistingWindow", false)),
        Row<Separator>("Separator2", 176, 342, 400, 2).In("btnSafariSettings", 0).Tab(8),
        Row<Label>("lblBigInfo", 176, 359, 205, 16)
            .Caption("Back/Foward Button Page Limit:")
            .Index(13)
            .In("btnSafariSettings", 0)
            .Tab(9)
            .Align(kCaption)
            .Color(kBlack),
        Row(MakeNumberField, "txtSafariBackForwardButtonPageLimit", 389, 356, 58, 22)
            .In("btnSafariSettings", 0)
            .Tab(10)
            .Bind(Number("BackForwardListSizeLimit", "")),
        Row<Label>("lblBigInfo", 455, 359, 53, 16)
            .Caption("pages")
            .Index(15)
            .In("btnSafariSettings", 0)
            .Tab(11)
            .Align(kUnit)
            .Color(kBlack),
        Row<CFCheckboxXPN>("chkSafariShowDevelopMenu", 176, 312, 400, 18)
            .Caption("Show Develop menu")
            .In("btnSafariSettings", 0)
            .Tab(7)
            .Bind(Key("IncludeDevelopMenu", false)),
        Row<Label>("lblBigInfo", 384, 177, 53, 16)
            .Caption("points")
            .Index(16)
            .In("btnSafariSettings", 1)
            .Tab(4)
            .Align(kUnit)
            .Color(kBlack),
        Row(MakeNumberField, "txtSafariMinPageFontSize", 318, 174, 58, 22)
            .In("btnSafariSettings", 1)
            .Tab(3)
            .Bind(Number("WebKitMinimumFontSize", "")),
        Row<Label>("lblBigInfo", 176, 133, 184, 16)
            .Caption("Maximum page age:")
            .Index(14)
            .In("btnSafariSettings", 2)
            .Tab(0)
            .Align(kCaption)
            .Color(kBlack),
        Row(MakeNumberField, "txtSafariHistoryPageAgeDays", 372, 130, 58, 22)
            .In("btnSafariSettings", 2)
            .Tab(1)
            .Bind(Number("HistoryAgeInDaysLimit", "31")),
        Row<Label>("lblBigInfo", 438, 133, 53, 16)
            .Caption("days")
            .Index(17)
            .In("btnSafariSettings", 2)
            .Tab(2)
            .Align(kUnit)
            .Color(kBlack),
        Row<Label>("lblBigInfo", 438, 164, 53, 16)
            .Caption("days")
            .Index(18)
            .In("btnSafariSettings", 2)
            .Tab(5)
            .Align(kUnit)
            .Color(kBlack),
        Row<Label>("lblBigInfo", 176, 164, 184, 16)
            .Caption("Maximum History menu age:")
            .Index(19)
            .In("btnSafariSettings", 2)
            .Tab(3)
            .Align(kCaption)
            .Color(kBlack),
        Row<Label>("lblBigInfo", 438, 195, 53, 16)
            .Caption("items")
            .Index(20)
            .In("btnSafariSettings", 2)
            .Tab(7)
            .Align(kUnit)
            .Color(kBlack),
        Row(MakeNumberField, "txtSafariHistoryMenuPageAgeItems", 372, 192, 58, 22)
            .In("btnSafariSettings", 2)
            .Tab(6)
            .Bind(Number("RecentHistoryMenuItemsLimit", "20")),
        Row(MakeNumberField, "txtSafariHistoryMenuPageAgeDays", 372, 161, 58, 22)
            .In("btnSafariSettings", 2)
            .Tab(4)
            .Bind(Number("HistoryDaysMenuItemsLimit", "7")),
    };
    return rows;
}

} // namespace

std::span<const LayoutRow> LayoutRows() {
    return Controls();
}

const SettingsPageDescription& Description() {
    static const SettingsPageDescription page{
        .domains = {kSafari},
        // Tab by tab, each from the top.
        .boundControls = {"chkSafariEnablePDF", "chkSafariConfirmClosing", "chkSafariForceTargetSameWindow",
                          "chkSafariForceExternalSameWindow", "chkSafariAlwaysShowTabBar",
                          "chkSafariAutoOpenDownloads", "chkSafariShowLinkURLsToolTips",
                          "chkSafariShowDevelopMenu", "txtSafariBackForwardButtonPageLimit",
                          "chkSafariShowBookmarkIcons", "txtSafariMinPageFontSize",
                          "txtSafariHistoryPageAgeDays", "txtSafariHistoryMenuPageAgeDays",
                          "txtSafariHistoryMenuPageAgeItems", "chkSafariIncludeHeadersFooters",
                          "chkSafariIncludeBackgrounds"},
        .iconCanvas = "cvsSafariIcon",
        .versionLabel = "lblVersionSafari",
        .save = PageSave::QuitThenWrite,
    };
    return page;
}

} // namespace SafariPage
