/*
 * Builds the Debug pane of the preferences window from a table of rows spread over the four tabs
 * of one tab panel, then wires every bound check box and text field so that it stores itself.
 * LoadSettings fills the controls with assigningValues set, and both Store overloads return early
 * while it is set, so filling writes nothing back. A box stores on each state change and a field
 * when its editing finishes; FinishEditing stores fields still edited when the window closes.
 * Storing the all-users box also synchronises the preferences and warns when that fails.
 */
#include "prefs/ccDebugSettings.h"

#include "core/CorePreferences.h"
#include "core/GlobalMethods.h"
#include "framework/Label.h"
#include "framework/Separator.h"
#include "framework/TabPanel.h"
#include "framework/TextFit.h"
#include "settings/PageRows.h"
#include "settings/ProgramSettingCheckBox.h"
#include "settings/ProgramSettingField.h"

namespace {

namespace Key = CorePreferences::Key;

// The tabs of tabAdvanced, in order.
enum Tab { General, AppStore, Errors, Debugging };

// One caption per Tab value, separated by carriage returns and in the enum's order, so General
// names the first tab and Debugging the fourth.
const QString kTabs = QStringLiteral("General\rApp Store\rErrors\rDebugging");

// Every bound control of the pane; the settings store writes each setting
// through as it is stored, so there is no domain to synchronise.
const SettingsPageDescription kPage{};

// Rows locked to the left, top and right edges keep their height and widen with the pane, as the
// help texts, fields and rules here do.
const int kStretch = Lock::Left | Lock::Top | Lock::Right;

// The kinds of row of the pane's table, each on its tab of tabAdvanced, in
// the tab's order; the texts and fields stretch with the pane.
At OnTab(Tab tab, int order) {
    // The tab is passed as its enum value, so OnTab(Errors, 6) places a row on tab index 2, the
    // third tab, with order 6.
    return {QStringLiteral("tabAdvanced"), tab, order};
}

// A check box bound to a Boolean setting, named after its key.
LayoutRow Box(const char* key, Tab tab, int left, int top, int width, int order, const char* caption) {
    // The name is "chk" followed by the key, and the height is fixed at 18. Store later compares
    // the binding's Key against SavePreferencesForAllUsers.
    return Placed(OnTab(tab, order), Row<ProgramSettingCheckBox>(QStringLiteral("chk") + QLatin1String(key),
                                                                 left, top, width, 18)
                                         .Caption(caption)
                                         .Bind({.Key = key}));
}

// A text field bound to a text setting, named after its key.
LayoutRow Field(const char* key, Tab tab, int left, int top, int width, int order) {
    // The leading "::" is needed because, inside this function, unqualified Field would find this
    // anonymous-namespace overload and hide the one from PageRows. The field is named "txt"
    // followed by its key.
    return ::Field(OnTab(tab, order), QStringLiteral("txt") + QLatin1String(key), left, top, width,
                   {.Key = key}, Make<ProgramSettingField>)
        .Locks(kStretch);
}

// A help text under a box, in the small font, over as many lines as it needs.
LayoutRow Help(int index, Tab tab, int left, int top, int width, int height, int order, const char* text) {
    // Qualified for the same reason as Field. The index picks the member of the help-text array,
    // so the table uses 0 to 12, each once, across all the tabs.
    return ::Help(OnTab(tab, order), index, left, top, width, height, text).Locks(kStretch);
}

// A field's caption, right-aligned against its field.
LayoutRow Caption(int index, Tab tab, int left, int top, int width, int order, const char* text) {
    // Captions get no stretch locks, so a caption keeps its place while the field to its right
    // widens.
    return ::Caption(OnTab(tab, order), index, left, top, width, text);
}

// A separator line across the tab.
LayoutRow Rule(int index, Tab tab, int left, int top, int width, int order) {
    // Every rule shares the name sepMain and is told apart by its index; the Errors tab uses 0 and
    // 1.
    return ::Rule(OnTab(tab, order), QStringLiteral("sepMain"), index, left, top, width).Locks(kStretch);
}

// A function-local static, so the table is built once, on the first call, and stays alive for
// every later caller of the span. Every row except the tab panel goes through OnTab onto one of
// its tabs.
std::span<const LayoutRow> Controls() {
    static const LayoutRow rows[] = {
        Row<TabPanel>("tabAdvanced", 20, 6, 441, 405).Locks(kStretch).Caption(kTabs),
        Box(Key::EnableLiveSearch, General, 32, 47, 417, 0, "Live search"),
        Help(0, General, 52, 69, 397, 28, 1,
             "When searching a list will search live instead of waiting for the enter key to be pressed."),
        Box(Key::ResolveFileLocationsExtensively, General, 32, 101, 417, 2,
            "Resolve file locations extensively"),
        Help(1, General, 52, 123, 397, 28, 3,
             "Will go above and beyond the call of duty when trying to locate files. Will mount disks, "
             "connect to servers, etc. to try and find them."),
        Box(Key::CompletedInitialSetup, General, 32, 155, 417, 4, "Initial setup complete"),
        Help(2, General, 52, 177, 397, 28, 5,
             "Unchecking this box will prompt the user with the initial setup dialog on the next restart "
             "(non-App Store copies only)."),
        Box(Key::WebNoticesCheckEnabled, General, 32, 209, 417, 6, "Allow checking for web notices"),
        Help(3, General, 53, 231, 396, 28, 7,
             "Web notices are news items from Tarvel Software's web server that are displayed in-program "
             "as they become available."),
        Box(Key::SavePreferencesForAllUsers, General, 32, 263, 417, 8, "Save preferences for all users"),
        Help(4, General, 52, 285, 397, 28, 9,
             "If possible, will attempt to read and write preferences in a global location usable to all "
             "users (Mac Only)."),
        Box(Key::AppStoreRateDontAskAgain, AppStore, 32, 47, 417, 0, "Do not ask to rate product again"),
        Help(5, AppStore, 52, 69, 397, 28, 1,
             "Will no longer ask the user to rate the product on the App Store after a period of time "
             "passes."),
        Box(Key::AppStoreRateHasRated, AppStore, 32, 101, 417, 2, "User has rated this product on App Store"),
        Help(6, AppStore, 52, 123, 397, 28, 3,
             "If the user has clicked the button to rate this app on the App Store. Enabling this feature "
             "will prevent the prompt from being shown again."),
        // Ticked stores true and means that no prompt is shown, as its help text says.
        Box(Key::CrashLogRemeberPrompt, Errors, 32, 47, 416, 0,
            "Prompt user when a new crash log is available"),
        Help(7, Errors, 52, 69, 396, 14, 1,
             "Will not prompt when a new crash log is available if this is checked."),
        Box(Key::CrashLogAlwaysSubmit, Errors, 32, 87, 416, 2,
            "Submit crash logs to Tarvel instead of ignoring"),
        Help(8, Errors, 52, 109, 396, 28, 3,
             "If the prompt is disabled, this setting determines if the log should be submitted to Tarvel "
             "or ignored."),
        Rule(0, Errors, 32, 149, 416, 4),
        Caption(0, Errors, 32, 166, 105, 5, "Reporter Name:"),
        Field(Key::CrashSubmitterName, Errors, 145, 163, 303, 6),
        Caption(1, Errors, 32, 196, 105, 7, "Reporter E-Mail:"),
        Field(Key::CrashSubmitterEMail, Errors, 145, 193, 303, 8),
        Rule(1, Errors, 32, 227, 416, 9),
        Box(Key::WarnLargeXML, Errors, 32, 241, 416, 10, "Prompt for large XML Files"),
        Help(9, Errors, 52, 263, 396, 28, 11,
             "If the program tries to load a very large XML file (which could make the program appear as "
             "it has stalled), prompt the user for a decision."),
        Box(Key::SkipLargeXML, Errors, 32, 295, 416, 12, "Skip large XML files"),
        Help(10, Errors, 52, 317, 396, 28, 13,
             "If the prompt has been disabled, this feature determines if the file should be automatically "
             "read or ignored."),
        Box(Key::ShowUnsupportedWarning, Errors, 32, 349, 416, 14,
            "Alert if being run on an unsupported system"),
        Help(11, Errors, 52, 371, 396, 28, 15,
             "Will display a warning if the application is being run on an operating system which is not "
             "offically supported."),
        Box(Key::ShowDebugMenu, Debugging, 32, 47, 417, 0, "Debugging mode"),
        Help(12, Debugging, 52, 69, 397, 42, 1,
             "May require a restart. Will show more errors and log more detail to the system console and "
             "show this panel in Preferences. Additionally, a Debug menu might be shown."),
        Box(Key::UltraDebugMode, Debugging, 32, 115, 417, 2, "Ultra debugging mode"),
    };
    // The array converts to a span over all its rows; the static storage outlives the call.
    return rows;
}

} // namespace

// Sizes the pane to 481 by 431, builds every row and condenses the texts. Only then, once the
// controls exist, connects each bound control by its class. A bound control that is neither a
// ProgramSettingCheckBox nor a ProgramSettingField gets no connection.
ccDebugSettings::ccDebugSettings(QWidget* parent) : ContainerXPN(parent), SettingsPage(*this, kPage) {
    resize(481, 431);
    BuildControls(Controls());
    TextFit::Condense(*this);
    // Each dynamic_cast selects the Store overload. The lambdas capture the control's pointer, and
    // the pane is the connection's context, so the connection is dropped along with the pane.
    for (BoundControl* control : BoundControls()) {
        if (auto* box = dynamic_cast<ProgramSettingCheckBox*>(control))
            connect(box, &QCheckBox::stateChanged, this, [this, box] { Store(*box); });
        else if (auto* field = dynamic_cast<ProgramSettingField*>(control))
            connect(field, &QLineEdit::editingFinished, this, [this, field] { Store(*field); });
    }
}

void ccDebugSettings::LoadSettings() {
    // The flag is set before Load, so each stateChanged that Load's assignments fire returns early
    // in Store, and no value is written back while filling.
    const bool wasAssigning = assigningValues;
    assigningValues = true;
    Load();
    assigningValues = wasAssigning;
}

// Only text fields are visited: check boxes already stored on each change. Store skips any field
// that was not edited, and skips everything while the pane is being filled.
void ccDebugSettings::FinishEditing() {
    for (BoundControl* control : BoundControls())
        if (auto* field = dynamic_cast<ProgramSettingField*>(control))
            Store(*field);
}

// After saving, the all-users key is also synchronised. A false from CorePreferences::Synchronize
// brings up the message; the saved value is left as it is.
void ccDebugSettings::Store(ProgramSettingCheckBox& box) {
    if (assigningValues)
        return;
    box.SaveValueToSystem();
    // A user who cannot write the settings of all users would otherwise
    // believe the choice taken.
    if (box.binding.Key == QLatin1String(Key::SavePreferencesForAllUsers) && !CorePreferences::Synchronize())
        GlobalMethods::MsgBoxXPN(QStringLiteral("The setting \"Save preferences for all users\" could not be "
                                                "saved.\n\nPlease make sure you have permission to write to "
                                                "the preferences folder."),
                                 false, true);
}

// An editingFinished on a field whose text was never changed, for example one the user only tabbed
// through, writes nothing.
void ccDebugSettings::Store(ProgramSettingField& field) {
    if (!assigningValues && field.Edited())
        field.SaveValueToSystem();
}

// Defines one accessor for each entry of the control list, for the class named by
// VANTOR_CONTROLS_OWNER; here that is the single accessor tabAdvanced.
#define VANTOR_CONTROLS_OWNER ccDebugSettings
VANTOR_DEBUG_SETTINGS_CONTROLS(VANTOR_DEFINE_CONTROL_ACCESSOR)
