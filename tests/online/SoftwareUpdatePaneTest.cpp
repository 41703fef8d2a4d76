/*
 * Tests for the software update preferences pane as the fixture opens it. They cover its texts and
 * widget states on a first run and with a stored result, the launch-check box writing its
 * preference at once, where the Check Now button sits as the pane is resized, and a check started
 * from that button. The settings are read straight from the program settings file, so each test
 * can tell whether opening the pane or clicking wrote anything.
 */
#include "OnlineFixture.h"

#include "core/XMLExtension.h"
#include "framework/CheckBox.h"
#include "framework/Date.h"
#include "framework/Label.h"
#include "framework/ProgressBar.h"
#include "framework/PushButton.h"
#include "support/PreferenceFiles.h"

#include <QFile>
#include <QTest>

namespace Key = CorePreferences::Key;

class SoftwareUpdatePane : public OnlineTest {};

namespace {

// Returns the raw bytes of the program settings file, or an empty array when it cannot be opened.
// An absent file and an empty one look the same here, and the first-run test relies on that.
QByteArray SettingsFile(const FixtureRoot& fixture) {
    QFile file(ProgramSettingsFile(fixture));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST_F(SoftwareUpdatePane, FirstRunShowsDefaultsAndWritesNothing) {
    ccSoftwareUpdate* pane = openPane();
    EXPECT_EQ(pane->lblDescription()->text(),
              "Software Update checks for new and updated versions of Vantor Reri "
              "by requesting information from our website.");
    EXPECT_EQ(pane->lblLastThisCheck()->text(), "Not checked.");
    EXPECT_EQ(pane->lblLastChecked()->text(), "Never");
    EXPECT_TRUE(pane->chkSUCheckAtStartup()->isChecked());
    // Opening the pane with nothing stored must leave the settings file absent or empty: defaults
    // are shown, not written.
    EXPECT_TRUE(SettingsFile(fixture).isEmpty());
    EXPECT_TRUE(pane->lblLastChecked()->isVisibleTo(pane));
    EXPECT_FALSE(pane->progUpdates()->isVisibleTo(pane));
    EXPECT_TRUE(pane->btnUpdateCheck()->isEnabled());

    // Loading the settings a second time must leave the description as it was.
    pane->LoadSettings();
    EXPECT_EQ(pane->lblDescription()->text(),
              "Software Update checks for new and updated versions of Vantor Reri "
              "by requesting information from our website.");
}

TEST_F(SoftwareUpdatePane, ShowsTheStoredResult) {
    CorePreferences::SetPrefsValue(Key::SoftwareUpdateLastMsg,
                                   QString("No new software updates were available."));
    CorePreferences::SetPrefsValue(Key::CheckUpdatesAtStartup, false);
    // Two stored times, 1 second and 3.8e9 seconds, are each turned into text through
    // Date::FromTotalSeconds and NiceDateXPN, the same path the label is expected to take.
    for (const double seconds : {1.0, 3.8e9}) {
        CorePreferences::SetPrefsValue(Key::SoftwareUpdateLastCheck, seconds);
        // The file is taken before the pane opens, so the comparison below shows that opening
        // wrote nothing.
        const QByteArray before = SettingsFile(fixture);
        ccSoftwareUpdate* pane = openPane();
        EXPECT_EQ(pane->lblLastThisCheck()->text(), "No new software updates were available.");
        EXPECT_EQ(pane->lblLastChecked()->text(),
                  XMLExtension::NiceDateXPN(Date::FromTotalSeconds(seconds), true));
        EXPECT_FALSE(pane->chkSUCheckAtStartup()->isChecked());
        EXPECT_EQ(SettingsFile(fixture), before);
    }
}

TEST_F(SoftwareUpdatePane, BoxWritesTheLaunchCheckAtOnce) {
    ccSoftwareUpdate* pane = openPane();
    // The first click clears the box from its default of checked, and the preference must change
    // with no further step.
    QTest::mouseClick(pane->chkSUCheckAtStartup(), Qt::LeftButton, {}, QPoint(8, 9));
    EXPECT_FALSE(CorePreferences::GetPrefsBoolValue(Key::CheckUpdatesAtStartup));
    // The key is already in the file right after the click, so the write is not put off until
    // later.
    EXPECT_TRUE(SettingsFile(fixture).contains("<key>CheckUpdatesAtStartup</key>"));
    QTest::mouseClick(pane->chkSUCheckAtStartup(), Qt::LeftButton, {}, QPoint(8, 9));
    EXPECT_TRUE(CorePreferences::GetPrefsBoolValue(Key::CheckUpdatesAtStartup));
}

TEST_F(SoftwareUpdatePane, KeepsCheckNowCentred) {
    ccSoftwareUpdate* pane = openPane();
    EXPECT_EQ(pane->btnUpdateCheck()->geometry(), QRect(185, 103, 110, 20));
    // Each pair is a pane width and the button's left edge, (width - 110) / 2 in whole pixels:
    // (600 - 110) / 2 = 245, and (481 - 110) / 2 = 185.5, which becomes 185.
    for (const auto& [width, left] : {std::pair{600, 245}, std::pair{400, 145}, std::pair{481, 185}}) {
        pane->resize(width, 215);
        EXPECT_EQ(pane->btnUpdateCheck()->x(), left) << width;
        // The result label fills the width less 102 and 20 pixels, e.g. 600 - 122 = 478.
        EXPECT_EQ(pane->lblLastThisCheck()->width(), width - 102 - 20) << width;
    }
}

TEST_F(SoftwareUpdatePane, CheckNowStartsACheckOfTheUser) {
    // Offering 0.1 puts the posted version below the running copy, so the expected result is the
    // newer-than-posted message.
    offer("0.1");
    ccSoftwareUpdate* pane = openPane();
    QTest::mouseClick(pane->btnUpdateCheck(), Qt::LeftButton);
    EXPECT_EQ(pane->lblLastThisCheck()->text(), "Checking...");
    // The user started this check, so its result comes as a dialog as well as in the label, and
    // the button is enabled again only after that.
    ASSERT_TRUE(RunEventsUntil([&] { return !dialogs.shown.isEmpty(); }));
    EXPECT_EQ(dialogs.shown[0].description, "This copy is newer than posted on our site!");
    ASSERT_TRUE(RunEventsUntil([&] { return pane->btnUpdateCheck()->isEnabled(); }));
    EXPECT_EQ(pane->lblLastThisCheck()->text(), "This copy is newer than posted on our site!");
    EXPECT_EQ(server.requests.size(), 1);
}
