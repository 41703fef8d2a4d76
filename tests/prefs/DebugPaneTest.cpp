/*
 * Tests the Debug pane of the preferences window: each setting's control, the key it stores and
 * the value it shows when that key is absent. A fixture opens the window with ShowDebugMenu
 * stored, which the pane needs, and keeps the window and its pane. Tests drive the controls with
 * real clicks and key presses after showing the tab that holds them. They then read the settings
 * file back from disk with StoredKeys. The checks cover default display, writes made on change,
 * loads that write nothing, the assigningValues flag, when text is committed, and the dialog shown
 * when an all-users write fails.
 */
#include "framework/PagePanel.h"
#include "framework/TabPanel.h"
#include "prefs/PreferencesHost.h"
#include "prefs/ccDebugSettings.h"
#include "settings/ProgramSettingCheckBox.h"
#include "settings/ProgramSettingField.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>

namespace {

// The Debug pane of a window opened in debugging mode, on show.
class DebugPane : public PreferencesHost {
protected:
    DebugPane() {
        CorePreferences::SetPrefsValue(CorePreferences::Key::ShowDebugMenu, true);
        // The window itself is built with the key stored; the pane's own
        // tests start from a store without it.
        window = Open();
        // The pane is fetched only after this call, and each test uses that pane.
        window->ChangeTitle(2, false, false);
        pane = window->ccDebugSettings1();
    }

    // findChild gives nullptr when no child of that type has the name, and the first test relies
    // on this to tell checkbox settings from text settings.
    QCheckBox* Box(const QString& name) const { return pane->findChild<QCheckBox*>(name); }
    QLineEdit* Field(const QString& name) const { return pane->findChild<QLineEdit*>(name); }
    // Shows the tab that holds the control.
    void ShowTabOf(const QWidget* control) const {
        TabPanel* tabs = pane->tabAdvanced();
        // Clicks and key presses only reach a widget on the visible tab, so the page that contains
        // the control is selected first.
        for (int tab = 0; tab < tabs->PanelCount(); ++tab)
            if (tabs->Page(tab)->isAncestorOf(control))
                tabs->SetValue(tab);
    }

    // "key: value" for each of the keys stored on disk, in order.
    QStringList StoredKeys(const QStringList& keys) const {
        // Values are read from the file on disk, not from memory, so a result only counts once it
        // has been written. Keys that are absent are skipped, so an empty list means none was
        // stored.
        const CFObjectMBS settings = StoredSettings();
        QStringList stored;
        for (const QString& key : keys)
            if (settings.HasKey(key.toUtf8()))
                stored << key + ": " + Text(settings.Value(key));
        return stored;
    }
    static QString Text(const CFObjectMBS& value) {
        if (value.IsBoolean())
            return value.BooleanValue() ? "true" : "false";
        // Any value that is neither boolean nor string becomes "other", so a value stored with the
        // wrong type fails the comparison instead of matching.
        return value.IsString() ? "\"" + value.str() + "\"" : "other";
    }

    wndPreferences* window = nullptr;
    ccDebugSettings* pane = nullptr;
};

// The pane's settings: the control, its key and what it shows when the key
// is not stored.
struct Setting {
    const char* control;
    const char* key;
    const char* absent; // "ticked", "cleared" or the text shown
};

// clang-format off
const Setting kSettings[] = {
    {"chkEnableLiveSearch",                "EnableLiveSearch",                "ticked"},
    {"chkResolveFileLocationsExtensively", "ResolveFileLocationsExtensively", "cleared"},
    {"chkCompletedInitialSetup",           "CompletedInitialSetup",           "cleared"},
    {"chkWebNoticesCheckEnabled",          "WebNoticesCheckEnabled",          "ticked"},
    {"chkSavePreferencesForAllUsers",      "SavePreferencesForAllUsers",      "cleared"},
    {"chkAppStoreRateDontAskAgain",        "AppStoreRateDontAskAgain",        "cleared"},
    {"chkAppStoreRateHasRated",            "AppStoreRateHasRated",            "cleared"},
    {"chkCrashLogRemeberPrompt",           "CrashLogRemeberPrompt",           "cleared"},
    {"chkCrashLogAlwaysSubmit",            "CrashLogAlwaysSubmit",            "cleared"},
    {"txtCrashSubmitterName",              "CrashSubmitterName",              ""},
    {"txtCrashSubmitterEMail",             "CrashSubmitterEMail",             ""},
    {"chkWarnLargeXML",                    "WarnLargeXML",                    "ticked"},
    {"chkSkipLargeXML",                    "SkipLargeXML",                    "cleared"},
    {"chkShowUnsupportedWarning",          "ShowUnsupportedWarning",          "ticked"},
    {"chkShowDebugMenu",                   "ShowDebugMenu",                   "cleared"},
    {"chkUltraDebugMode",                  "UltraDebugMode",                  "cleared"},
};
// clang-format on

QStringList AllKeys() {
    QStringList keys;
    for (const Setting& setting : kSettings)
        keys << setting.key;
    return keys;
}

} // namespace

TEST_F(DebugPane, EachSettingShowsItsDefaultAndReachesTheFileWhenChanged) {
    // The key is reset and the pane reloaded so that every control, ShowDebugMenu included, shows
    // its absent default.
    CorePreferences::SetPrefsValue(CorePreferences::Key::ShowDebugMenu, false, true);
    pane->LoadSettings();
    ASSERT_EQ(pane->tabAdvanced()->PanelCount(), 4);
    for (const Setting& setting : kSettings) {
        SCOPED_TRACE(setting.control);
        const QString key = setting.key;
        if (QCheckBox* box = Box(setting.control)) {
            const bool ticked = QString(setting.absent) == "ticked";
            EXPECT_EQ(box->isChecked(), ticked);
            ShowTabOf(box);
            // The click goes near the left edge, where the indicator is, instead of the default
            // centre of the widget.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
            // The first click stores the opposite of the default. The second stores the default
            // itself, so the key stays stored and is not removed.
            EXPECT_EQ(StoredKeys({key}), QStringList(key + ": " + (ticked ? "false" : "true")));
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
            EXPECT_EQ(StoredKeys({key}), QStringList(key + ": " + (ticked ? "true" : "false")));
        } else {
            QLineEdit* field = Field(setting.control);
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->text(), setting.absent);
            ShowTabOf(field);
            field->setFocus();
            QTest::keyClicks(field, "Kim Lee");
            // Return ends the edit, and only then is the text stored.
            QTest::keyClick(field, Qt::Key_Return);
            EXPECT_EQ(StoredKeys({key}), QStringList(key + ": \"Kim Lee\""));
        }
    }
    EXPECT_EQ(pane->findChildren<ProgramSettingCheckBox*>().size(), 14);
    EXPECT_EQ(pane->findChildren<ProgramSettingField*>().size(), 2);
}

TEST_F(DebugPane, LoadingShowsTheStoredValuesAndWritesNothing) {
    CorePreferences::SetPrefsValue(CorePreferences::Key::ShowDebugMenu, false, true);
    pane->LoadSettings();
    // Loading with every key absent must not write defaults into the file.
    EXPECT_EQ(StoredKeys(AllKeys()), QStringList());

    CorePreferences::SetPrefsValue(CorePreferences::Key::EnableLiveSearch, false);
    CorePreferences::SetPrefsValue(CorePreferences::Key::CrashLogAlwaysSubmit, true);
    CorePreferences::SetPrefsValue(CorePreferences::Key::CrashSubmitterEMail, "kim@example.com");
    // The snapshot is taken before the reload so the final check can show that loading rewrote
    // none of these keys.
    const QStringList stored = StoredKeys(AllKeys());
    pane->LoadSettings();
    EXPECT_FALSE(Box("chkEnableLiveSearch")->isChecked());
    EXPECT_TRUE(Box("chkCrashLogAlwaysSubmit")->isChecked());
    EXPECT_EQ(Field("txtCrashSubmitterEMail")->text(), "kim@example.com");
    EXPECT_EQ(StoredKeys(AllKeys()), stored);
}

TEST_F(DebugPane, AFillWithinAFillKeepsTheFlag) {
    // LoadSettings gives the flag back its earlier value instead of always clearing it. While the
    // flag is set, a change to a control is not stored.
    pane->assigningValues = true;
    pane->LoadSettings();
    EXPECT_TRUE(pane->assigningValues);
    Box("chkSkipLargeXML")->setChecked(true);
    EXPECT_EQ(StoredKeys({"SkipLargeXML"}), QStringList());

    pane->assigningValues = false;
    pane->LoadSettings();
    EXPECT_FALSE(pane->assigningValues);
}

TEST_F(DebugPane, TextIsStoredWhenEditingEndsNotOnEveryKey) {
    QLineEdit* name = Field("txtCrashSubmitterName");
    QLineEdit* mail = Field("txtCrashSubmitterEMail");
    ShowTabOf(name);
    // The window must be active for focus changes to send the focus-out that commits the name.
    QApplication::setActiveWindow(window);
    name->setFocus();
    QTest::keyClicks(name, "Kim");
    EXPECT_EQ(StoredKeys({"CrashSubmitterName"}), QStringList());
    // The focus moves on: the name is stored.
    mail->setFocus();
    QTest::keyClicks(mail, "  ");
    EXPECT_EQ(StoredKeys({"CrashSubmitterName", "CrashSubmitterEMail"}),
              QStringList({"CrashSubmitterName: \"Kim\""}));
    // Closing the window stores the field being edited, blanks as typed.
    Close(window);
    EXPECT_EQ(StoredKeys({"CrashSubmitterName", "CrashSubmitterEMail"}),
              QStringList({"CrashSubmitterName: \"Kim\"", "CrashSubmitterEMail: \"  \""}));

    // Emptied, the field removes its key.
    pane = Open()->ccDebugSettings1();
    name = Field("txtCrashSubmitterName");
    EXPECT_EQ(name->text(), "Kim");
    name->setFocus();
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Backspace);
    QTest::keyClick(name, Qt::Key_Return);
    // An empty field removes its key instead of storing an empty string.
    EXPECT_EQ(StoredKeys({"CrashSubmitterName"}), QStringList());
}

TEST_F(DebugPane, AllUsersSettingThatCannotBeWrittenSaysSo) {
    // A folder where the settings file belongs: nothing can be written.
    ASSERT_TRUE(QFile::remove(SettingsFile()));
    // A folder put where the settings file belongs makes every write to it fail.
    ASSERT_TRUE(QDir().mkpath(SettingsFile()));
    // A failed write of an ordinary setting shows no dialog. Only the all-users setting reports
    // the failure.
    Box("chkSkipLargeXML")->click();
    EXPECT_TRUE(dialogs.shown.isEmpty());

    Box("chkSavePreferencesForAllUsers")->click();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown.at(0).header,
              "The setting \"Save preferences for all users\" could not be saved.");
    EXPECT_EQ(dialogs.shown.at(0).description,
              "Please make sure you have permission to write to the preferences folder.");
}
