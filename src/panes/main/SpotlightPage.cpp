#include "panes/main/SpotlightPage.h"

#include "framework/Label.h"
#include "framework/TabPanel.h"
#include "settings/CFCheckboxXPN.h"
#include "settings/GlobalAuthorization.h"
#include "ui/controls/AlertCanvas.h"
#include "ui/controls/TexturedButtonXPN.h"

namespace SpotlightPage {
namespace {

const QString kSpotlight = QStringLiteral("com.apple.spotlight");
const QString kDictionary = QStringLiteral("com.apple.dictionary");
const QColor kBlack(Qt::black);

// Tabs, counted from 0: "Features", "Indexing".
// clang-format off
const LayoutRow kControls[] = {
    {.make = Make<Label>,         .name = "lblSmallInfo",                    .left = 259, .top = 113, .width = 238, .height = 13, .font = "SmallSystem", .caption = "The features above take effect immediately.", .index = 19, .parent = "tabSpotlightSettings", .page = 1, .tabIndex = 3, .textAlign = Qt::AlignLeft, .textColor = kBlack},
    {.make = Make<AlertCanvas>,   .name = "cvsAlertSpotlightIndexing",       .left = 235, .top = 112, .width = 16,  .height = 16,                                                                                                .parent = "tabSpotlightSettings", .page = 1, .tabIndex = 2},
    {.make = Make<CFCheckboxXPN>, .name = "chkSpotlightCalculator",          .left = 176, .top = 48,  .width = 400, .height = 18,                       .caption = "Enable Calculator",                                           .parent = "tabSpotlightSettings", .page = 0, .tabIndex = 0, .binding = PageKey(kSpotlight, "CalculationEnabled", true)},
    {.make = Make<CFCheckboxXPN>, .name = "chkSpotlightDictionary",          .left = 176, .top = 74,  .width = 400, .height = 18,                       .caption = "Enable Dictionary",                                           .parent = "tabSpotlightSettings", .page = 0, .tabIndex = 1, .binding = PageKey(kSpotlight, "DictionaryLookupEnabled", true)},
    {.make = Make<CFCheckboxXPN>, .name = "chkSpotlightDictionaryOneWindow", .left = 176, .top = 100, .width = 400, .height = 18,                       .caption = "Force Dictionary to open in one window",                      .parent = "tabSpotlightSettings", .page = 0, .tabIndex = 2, .binding = PageKey(kDictionary, "ProhibitNewWindowForRequest", false)},
    {.make = Make<Label>,         .name = "lblSmallInfo",                    .left = 200, .top = 131, .width = 376, .height = 13, .font = "SmallSystem", .caption = "The features above may require a restart.",   .index = 18, .parent = "tabSpotlightSettings", .page = 0, .tabIndex = 4, .textAlign = Qt::AlignLeft, .textColor = kBlack},
    {.make = Make<AlertCanvas>,   .name = "cvsAlertSpotlight",               .left = 176, .top = 130, .width = 16,  .height = 16,                                                                                                .parent = "tabSpotlightSettings", .page = 0, .tabIndex = 3},
    Row<TexturedButtonXPN>("btnSpotlightEnable", 282, 48, 186, 23)
        .Caption("Enable Spotlight Indexing")
        .In("tabSpotlightSettings", 1)
        .Tab(0),
    Row<TexturedButtonXPN>("btnSpotlightDisable", 282, 78, 186, 23)
        .Caption("Disable Spotlight Indexing")
        .In("tabSpotlightSettings", 1)
        .Tab(1),
};
// clang-format on

} // namespace

std::vector<LayoutRow> FrameRows(int page) {
    const QString pages = QStringLiteral("panControls");
    return {
        Row<TexturedButtonXPN>("btnSpotlightSave", 469, 445, 119, 23).Caption("Save Changes").In(pages, page).Tab(3),
        Row<TexturedButtonXPN>("btnSpotlightRevert", 382, 445, 75, 23).Caption("Revert").In(pages, page).Tab(2),
        Row<TexturedButtonXPN>("btnSpotlightDefaults", 164, 445, 85, 23).Caption("Defaults").In(pages, page).Tab(1),
        Row<TabPanel>("tabSpotlightSettings", 164, 8, 424, 426).Caption("Features\rIndexing").In(pages, page).Tab(0),
    };
}

void HandleEvents(ControlOwner& holder, SettingsPage* page) {
    holder.HandleEvent("btnSpotlightSave", "Action", [page] { page->Save(); });
    holder.HandleEvent("btnSpotlightRevert", "Action", [page] { page->Revert(); });
    holder.HandleEvent("btnSpotlightDefaults", "Action", [page] { page->Defaults(); });
    for (const QString button : {"btnSpotlightEnable", "btnSpotlightDisable"})
        holder.HandleEvent(button, "Action", [&holder, button] {
            const auto* pressed = holder.Control<TexturedButtonXPN>(button);
            SetIndexing(pressed->Caption(), button.endsWith("Enable"));
        });
}

std::span<const LayoutRow> LayoutRows() {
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
    GlobalAuthorization::DoStandardAuth(QStringLiteral("/usr/bin/mdutil"), arguments,
                                        {.operation = operation, .showOutput = false});
}

} // namespace SpotlightPage
