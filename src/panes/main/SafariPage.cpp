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
// clang-format off
const LayoutRow kControls[] = {
    {.make = Make<CFCheckboxXPN>, .name = "chkSafariEnablePDF",                  .left = 176, .top = 130, .width = 400, .height = 18, .caption = "Enable in-browser PDF support",                               .parent = "btnSafariSettings", .page = 0, .tabIndex = 0,  .binding = Key("WebKitOmitPDFSupport", true, true)},
    {.make = Make<CFCheckboxXPN>, .name = "chkSafariConfirmClosing",             .left = 176, .top = 156, .width = 400, .height = 18, .caption = "Confirm when closing multiple pages",                         .parent = "btnSafariSettings", .page = 0, .tabIndex = 1,  .binding = Key("ConfirmClosingMultiplePages", true, true)},
    {.make = Make<CFCheckboxXPN>, .name = "chkSafariForceTargetSameWindow",      .left = 176, .top = 182, .width = 400, .height = 18, .caption = "Force _target links to open in the same window",              .parent = "btnSafariSettings", .page = 0, .tabIndex = 2,  .binding = Key("TargetedClicksCreateTabs", false)},
    {.make = Make<CFCheckboxXPN>, .name = "chkSafariAlwaysShowTabBar",           .left = 176, .top = 234, .width = 400, .height = 18, .caption = "Always show the tab bar",                                     .parent = "btnSafariSettings", .page = 0, .tabIndex = 4,  .binding = Key("AlwaysShowTabBar", false)},
    {.make = Make<CFCheckboxXPN>, .name = "chkSafariAutoOpenDownloads",          .left = 176, .top = 260, .width = 400, .height = 18, .caption = "Automatically open downloads",                                .parent = "btnSafariSettings", .page = 0, .tabIndex = 5,  .binding = Key("AutoOpenSafeDownloads", true)},
    {.make = Make<CFCheckboxXPN>, .name = "chkSafariShowLinkURLsToolTips",       .left = 176, .top = 286, .width = 400, .height = 18, .caption = "Show link URLs in tooltips",                                  .parent = "btnSafariSettings", .page = 0, .tabIndex = 6,  .binding = Key("WebKitShowsURLsInToolTips", false)},
    {.make = Make<CFCheckboxXPN>, .name = "chkSafariShowBookmarkIcons",          .left = 176, .top = 130, .width = 400, .height = 18, .caption = "Show Bookmark icons",                                         .parent = "btnSafariSettings", .page = 1, .tabIndex = 0,  .binding = Key("WebIconDatabaseEnabled", true)},
    {.make = Make<CFCheckboxXPN>, .name = "chkSafariIncludeHeadersFooters",      .left = 176, .top = 130, .width = 400, .height = 18, .caption = "Include headers and footers",                                 .parent = "btnSafariSettings", .page = 3, .tabIndex = 0,  .binding = Key("PrintHeadersAndFooters", false)},
    {.make = Make<CFCheckboxXPN>, .name = "chkSafariIncludeBackgrounds",         .left = 176, .top = 156, .width = 400, .height = 18, .caption = "Include page background color and image",                     .parent = "btnSafariSettings", .page = 3, .tabIndex = 1,  .binding = Key("WebKitShouldPrintBackgroundsPreferenceKey", false)},
    {.make = Make<Label>,         .name = "lblBigInfo",                          .left = 178, .top = 177, .width = 128, .height = 16, .caption = "Minimum Font Size:",              .index = 12, .parent = "btnSafariSettings", .page = 1, .tabIndex = 2,  .textAlign = kCaption, .textColor = kBlack},
    {.make = Make<Separator>,     .name = "Separator1",                          .left = 176, .top = 160, .width = 400, .height = 2,                                                                             .parent = "btnSafariSettings", .page = 1, .tabIndex = 1},
    {.make = Make<CFCheckboxXPN>, .name = "chkSafariForceExternalSameWindow",    .left = 176, .top = 208, .width = 400, .height = 18, .caption = "Force external links to open in same window",                 .parent = "btnSafariSettings", .page = 0, .tabIndex = 3,  .binding = Key("OpenExternalLinksInExistingWindow", false)},
    {.make = Make<Separator>,     .name = "Separator2",                          .left = 176, .top = 342, .width = 400, .height = 2,                                                                             .parent = "btnSafariSettings", .page = 0, .tabIndex = 8},
    {.make = Make<Label>,         .name = "lblBigInfo",                          .left = 176, .top = 359, .width = 205, .height = 16, .caption = "Back/Foward Button Page Limit:",  .index = 13, .parent = "btnSafariSettings", .page = 0, .tabIndex = 9,  .textAlign = kCaption, .textColor = kBlack},
    {.make = MakeNumberField,     .name = "txtSafariBackForwardButtonPageLimit", .left = 389, .top = 356, .width = 58,  .height = 22,                                                                             .parent = "btnSafariSettings", .page = 0, .tabIndex = 10, .binding = Number("BackForwardListSizeLimit", "")},
    {.make = Make<Label>,         .name = "lblBigInfo",                          .left = 455, .top = 359, .width = 53,  .height = 16, .caption = "pages",                           .index = 15, .parent = "btnSafariSettings", .page = 0, .tabIndex = 11, .textAlign = kUnit,    .textColor = kBlack},
    {.make = Make<CFCheckboxXPN>, .name = "chkSafariShowDevelopMenu",            .left = 176, .top = 312, .width = 400, .height = 18, .caption = "Show Develop menu",                                           .parent = "btnSafariSettings", .page = 0, .tabIndex = 7,  .binding = Key("IncludeDevelopMenu", false)},
    {.make = Make<Label>,         .name = "lblBigInfo",                          .left = 384, .top = 177, .width = 53,  .height = 16, .caption = "points",                          .index = 16, .parent = "btnSafariSettings", .page = 1, .tabIndex = 4,  .textAlign = kUnit,    .textColor = kBlack},
    {.make = MakeNumberField,     .name = "txtSafariMinPageFontSize",            .left = 318, .top = 174, .width = 58,  .height = 22,                                                                             .parent = "btnSafariSettings", .page = 1, .tabIndex = 3,  .binding = Number("WebKitMinimumFontSize", "")},
    {.make = Make<Label>,         .name = "lblBigInfo",                          .left = 176, .top = 133, .width = 184, .height = 16, .caption = "Maximum page age:",               .index = 14, .parent = "btnSafariSettings", .page = 2, .tabIndex = 0,  .textAlign = kCaption, .textColor = kBlack},
    {.make = MakeNumberField,     .name = "txtSafariHistoryPageAgeDays",         .left = 372, .top = 130, .width = 58,  .height = 22,                                                                             .parent = "btnSafariSettings", .page = 2, .tabIndex = 1,  .binding = Number("HistoryAgeInDaysLimit", "31")},
    {.make = Make<Label>,         .name = "lblBigInfo",                          .left = 438, .top = 133, .width = 53,  .height = 16, .caption = "days",                            .index = 17, .parent = "btnSafariSettings", .page = 2, .tabIndex = 2,  .textAlign = kUnit,    .textColor = kBlack},
    {.make = Make<Label>,         .name = "lblBigInfo",                          .left = 438, .top = 164, .width = 53,  .height = 16, .caption = "days",                            .index = 18, .parent = "btnSafariSettings", .page = 2, .tabIndex = 5,  .textAlign = kUnit,    .textColor = kBlack},
    {.make = Make<Label>,         .name = "lblBigInfo",                          .left = 176, .top = 164, .width = 184, .height = 16, .caption = "Maximum History menu age:",       .index = 19, .parent = "btnSafariSettings", .page = 2, .tabIndex = 3,  .textAlign = kCaption, .textColor = kBlack},
    {.make = Make<Label>,         .name = "lblBigInfo",                          .left = 438, .top = 195, .width = 53,  .height = 16, .caption = "items",                           .index = 20, .parent = "btnSafariSettings", .page = 2, .tabIndex = 7,  .textAlign = kUnit,    .textColor = kBlack},
    {.make = MakeNumberField,     .name = "txtSafariHistoryMenuPageAgeItems",    .left = 372, .top = 192, .width = 58,  .height = 22,                                                                             .parent = "btnSafariSettings", .page = 2, .tabIndex = 6,  .binding = Number("RecentHistoryMenuItemsLimit", "20")},
    {.make = MakeNumberField,     .name = "txtSafariHistoryMenuPageAgeDays",     .left = 372, .top = 161, .width = 58,  .height = 22,                                                                             .parent = "btnSafariSettings", .page = 2, .tabIndex = 4,  .binding = Number("HistoryDaysMenuItemsLimit", "7")},
};
// clang-format on

} // namespace

std::span<const LayoutRow> LayoutRows() {
    return kControls;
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
