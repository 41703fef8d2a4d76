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
std::span<const LayoutRow> Controls() {
    static const LayoutRow rows[] = {
        Row<Label>("lblSmallInfo", 259, 113, 238, 13)
            .Font("SmallSystem")
            .Caption("The features above take effect immediately.")
            .Index(19)
            .In("tabSpotlightSettings", 1)
            .Tab(3)
            .Align(Qt::AlignLeft)
            .Color(kBlack),
        Row<AlertCanvas>("cvsAlertSpotlightIndexing", 235, 112, 16, 16).In("tabSpotlightSettings", 1).Tab(2),
        Row<CFCheckboxXPN>("chkSpotlightCalculator", 176, 48, 400, 18)
            .Caption("Enable Calculator")
            .In("tabSpotlightSettings", 0)
            .Tab(0)
            .Bind(PageKey(kSpotlight, "CalculationEnabled", true)),
        Row<CFCheckboxXPN>("chkSpotlightDictionary", 176, 74, 400, 18)
            .Caption("Enable Dictionary")
            .In("tabSpotlightSettings", 0)
            .Tab(1)
            .Bind(PageKey(kSpotlight, "DictionaryLookupEnabled", true)),
        Row<CFCheckboxXPN>("chkSpotlightDictionaryOneWindow", 176, 100, 400, 18)
            .Caption("Force Dictionary to open in one window")
            .In("tabSpotlightSettings", 0)
            .Tab(2)
            .Bind(PageKey(kDictionary, "ProhibitNewWindowForRequest", false)),
        Row<Label>("lblSmallInfo", 200, 131, 376, 13)
            .Font("SmallSystem")
            .Caption("The features above may require a restart.")
            .Index(18)
            .In("tabSpotlightSettings", 0)
            .Tab(4)
            .Align(Qt::AlignLeft)
            .Color(kBlack),
        Row<AlertCanvas>("cvsAlertSpotlight", 176, 130, 16, 16).In("tabSpotlightSettings", 0).Tab(3),
        Row<TexturedButtonXPN>("btnSpotlightEnable", 282, 48, 186, 23)
            .Caption("Enable Spotlight Indexing")
            .In("tabSpotlightSettings", 1)
            .Tab(0),
        Row<TexturedButtonXPN>("btnSpotlightDisable", 282, 78, 186, 23)
            .Caption("Disable Spotlight Indexing")
            .In("tabSpotlightSettings", 1)
            .Tab(1),
    };
    return rows;
}

} // namespace

std::vector<LayoutRow> FrameRows(int page) {
    const QString pages = QStringLiteral("panControls");
    return {
        Row<TexturedButtonXPN>("btnSpotlightSave", 469, 445, 119, 23)
            .Caption("Save Changes")
            .In(pages, page)
            .Tab(3),
        Row<TexturedButtonXPN>("btnSpotlightRevert", 382, 445, 75, 23)
            .Caption("Revert")
            .In(pages, page)
            .Tab(2),
        Row<TexturedButtonXPN>("btnSpotlightDefaults", 164, 445, 85, 23)
            .Caption("Defaults")
            .In(pages, page)
            .Tab(1),
        Row<TabPanel>("tabSpotlightSettings", 164, 8, 424, 426)
            .Caption("Features\rIndexing")
            .In(pages, page)
            .Tab(0),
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
    return Controls();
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
