/*
 * Builds the Spotlight page, which has no application frame. FrameRows supplies the tab panel and
 * the three page buttons, Controls supplies the rows inside its Features and Indexing tabs,
 * HandleEvents wires the buttons, and Description binds the check boxes across com.apple.spotlight
 * and com.apple.dictionary. The two Indexing buttons are not bound; their handlers call
 * SetIndexing, which runs mdutil through GlobalAuthorization instead of going through the page's
 * save.
 */
#include "panes/main/SpotlightPage.h"

#include "framework/Label.h"
#include "framework/TabPanel.h"
#include "settings/CFCheckboxXPN.h"
#include "settings/GlobalAuthorization.h"
#include "settings/PageRows.h"
#include "ui/controls/AlertCanvas.h"
#include "ui/controls/TexturedButtonXPN.h"

namespace SpotlightPage {
namespace {

const QString kSpotlight = QStringLiteral("com.apple.spotlight");
const QString kDictionary = QStringLiteral("com.apple.dictionary");
const QColor kBlack(Qt::black);

const QString kTabs = QStringLiteral("tabSpotlightSettings");

// Tabs, counted from 0: "Features", "Indexing".
// Each tab's controls in its tab order, which is the order the page loads and
// saves its bound controls.
std::span<const LayoutRow> Controls() {
    // Tops start at 48 because this tab panel's top is 8 rather than the application frames' 90.
    // Since 48 − 8 equals 130 − 90, the contents sit as far into the panel as on the application
    // pages. The dictionary box binds com.apple.dictionary, which is why PageKey is called with
    // each domain directly.
    static const LayoutRow rows[] = {
        Box({kTabs, 0, 0}, "chkSpotlightCalculator", 176, 48, 400, "Enable Calculator",
            PageKey(kSpotlight, "CalculationEnabled", true)),
        Box({kTabs, 0, 1}, "chkSpotlightDictionary", 176, 74, 400, "Enable Dictionary",
            PageKey(kSpotlight, "DictionaryLookupEnabled", true)),
        Box({kTabs, 0, 2}, "chkSpotlightDictionaryOneWindow", 176, 100, 400,
            "Force Dictionary to open in one window",
            PageKey(kDictionary, "ProhibitNewWindowForRequest", false)),
        Placed({kTabs, 0, 3}, Row<AlertCanvas>("cvsAlertSpotlight", 176, 130, 16, 16)),
        Note({kTabs, 0, 4}, 18, 200, 131, 376, "The features above may require a restart.")
            .Align(Qt::AlignLeft)
            .Color(kBlack),

        Button({kTabs, 1, 0}, "btnSpotlightEnable", 282, 48, 186, "Enable Spotlight Indexing"),
        Button({kTabs, 1, 1}, "btnSpotlightDisable", 282, 78, 186, "Disable Spotlight Indexing"),
        Placed({kTabs, 1, 2}, Row<AlertCanvas>("cvsAlertSpotlightIndexing", 235, 112, 16, 16)),
        Note({kTabs, 1, 3}, 19, 259, 113, 238, "The features above take effect immediately.")
            .Align(Qt::AlignLeft)
            .Color(kBlack),
    };
    return rows;
}

} // namespace

// The buttons take the same places as the application frames' buttons. The panel ends at 8 + 426 =
// 434, the same bottom as their 90 + 344 panels. The \r in the caption separates the two tab
// names.
std::vector<LayoutRow> FrameRows(int page) {
    const QString pages = QStringLiteral("panControls");
    return {
        Button({pages, page, 3}, "btnSpotlightSave", 469, 445, 119, "Save Changes"),
        Button({pages, page, 2}, "btnSpotlightRevert", 382, 445, 75, "Revert"),
        Button({pages, page, 1}, "btnSpotlightDefaults", 164, 445, 85, "Defaults"),
        Placed({pages, page, 0},
               Row<TabPanel>("tabSpotlightSettings", 164, 8, 424, 426).Caption("Features\rIndexing")),
    };
}

// page is dereferenced by every frame handler, so it must be non-null and must outlive the
// holder's handlers, since each lambda keeps the raw pointer.
void HandleEvents(ControlOwner& holder, SettingsPage* page) {
    holder.HandleEvent("btnSpotlightSave", "Action", [page] { page->Save(); });
    holder.HandleEvent("btnSpotlightRevert", "Action", [page] { page->Revert(); });
    holder.HandleEvent("btnSpotlightDefaults", "Action", [page] { page->Defaults(); });
    // button is captured by value, so each handler keeps its own name after the loop ends. holder
    // is captured by reference and must outlive its handlers.
    for (const QString button : {"btnSpotlightEnable", "btnSpotlightDisable"})
        holder.HandleEvent(button, "Action", [&holder, button] {
            const auto* pressed = holder.Control<TexturedButtonXPN>(button);
            // The pressed button's caption names the operation. btnSpotlightEnable ends with
            // Enable and gives on; btnSpotlightDisable gives off.
            SetIndexing(pressed->Caption(), button.endsWith("Enable"));
        });
}

std::span<const LayoutRow> LayoutRows() {
    return Controls();
}

const SettingsPageDescription& Description() {
    // The window's Spotlight row has no bundle identifier, so the window makes a plain
    // SettingsPage for this description, and no icon or version label is named.
    static const SettingsPageDescription page{
        .domains = {kSpotlight, kDictionary},
        .controls = Controls,
        .save = PageSave::WriteThenEnd,
        .processes = {"SystemUIServer"},
        .showStoredAfterSave = true,
    };
    return page;
}

void SetIndexing(const QString& operation, bool on) {
    // The command run is /usr/bin/mdutil -a -i on / (or off).
    const QStringList arguments = {QStringLiteral("-a"), QStringLiteral("-i"),
                                   on ? QStringLiteral("on") : QStringLiteral("off"), QStringLiteral("/")};
    // Failures are told by the runner, a failed run with the tool's exit
    // status; the page itself stays as it is.
    GlobalAuthorization::DoStandardAuth(QStringLiteral("/usr/bin/mdutil"), arguments,
                                        {.operation = operation, .showOutput = false});
}

} // namespace SpotlightPage
