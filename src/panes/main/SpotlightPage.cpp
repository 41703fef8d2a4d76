#include "panes/main/SpotlightPage.h"

#include "framework/Label.h"
#include "settings/CFCheckboxXPN.h"
#include "settings/GlobalAuthorization.h"
#include "ui/controls/AlertCanvas.h"

namespace SpotlightPage {
namespace {

const QString kSpotlight = QStringLiteral("com.apple.spotlight");
const QString kDictionary = QStringLiteral("com.apple.dictionary");
const QColor kBlack(Qt::black);

// Tabs, counted from 0: "Features", "Indexing".
// clang-format off
const ControlSpec kControls[] = {
    {.make = Make<Label>,         .name = "lblSmallInfo",                    .left = 259, .top = 113, .width = 238, .height = 13, .font = "SmallSystem", .caption = "The features above take effect immediately.", .index = 19, .parent = "tabSpotlightSettings", .page = 1, .tabIndex = 3, .textAlign = Qt::AlignLeft, .textColor = kBlack},
    {.make = Make<AlertCanvas>,   .name = "cvsAlertSpotlightIndexing",       .left = 235, .top = 112, .width = 16,  .height = 16,                                                                                                .parent = "tabSpotlightSettings", .page = 1, .tabIndex = 2},
    {.make = Make<CFCheckboxXPN>, .name = "chkSpotlightCalculator",          .left = 176, .top = 48,  .width = 400, .height = 18,                       .caption = "Enable Calculator",                                           .parent = "tabSpotlightSettings", .page = 0, .tabIndex = 0, .binding = PageKey(kSpotlight, "CalculationEnabled", true)},
    {.make = Make<CFCheckboxXPN>, .name = "chkSpotlightDictionary",          .left = 176, .top = 74,  .width = 400, .height = 18,                       .caption = "Enable Dictionary",                                           .parent = "tabSpotlightSettings", .page = 0, .tabIndex = 1, .binding = PageKey(kSpotlight, "DictionaryLookupEnabled", true)},
    {.make = Make<CFCheckboxXPN>, .name = "chkSpotlightDictionaryOneWindow", .left = 176, .top = 100, .width = 400, .height = 18,                       .caption = "Force Dictionary to open in one window",                      .parent = "tabSpotlightSettings", .page = 0, .tabIndex = 2, .binding = PageKey(kDictionary, "ProhibitNewWindowForRequest", false)},
    {.make = Make<Label>,         .name = "lblSmallInfo",                    .left = 200, .top = 131, .width = 376, .height = 13, .font = "SmallSystem", .caption = "The features above may require a restart.",   .index = 18, .parent = "tabSpotlightSettings", .page = 0, .tabIndex = 4, .textAlign = Qt::AlignLeft, .textColor = kBlack},
    {.make = Make<AlertCanvas>,   .name = "cvsAlertSpotlight",               .left = 176, .top = 130, .width = 16,  .height = 16,                                                                                                .parent = "tabSpotlightSettings", .page = 0, .tabIndex = 3},
};
// clang-format on

} // namespace

std::span<const ControlSpec> Controls() {
    return kControls;
}

const SettingsPageDescription& Description() {
    static const SettingsPageDescription page{
        .domains = {kSpotlight, kDictionary},
        .boundControls = {"chkSpotlightCalculator", "chkSpotlightDictionary",
                          "chkSpotlightDictionaryOneWindow"},
        .save = PageSave::WriteThenEnd,
        .processes = {"SystemUIServer"},
        .showStoredAfterSave = true,
    };
    return page;
}

void SetIndexing(const QString& operation, bool on) {
    const QStringList arguments = {QStringLiteral("-a"), QStringLiteral("-i"),
                                   on ? QStringLiteral("on") : QStringLiteral("off"), QStringLiteral("/")};
    // Failures are told by the runner, a failed run with the tool's exit
    // status; the page itself stays as it is.
    GlobalAuthorization::DoStandardAuth(operation, false, true, false, false,
                                        QStringLiteral("/usr/bin/mdutil"), arguments);
}

} // namespace SpotlightPage
