/*
 * Drives the miscellaneous settings pane through its own buttons and fields, and checks what it
 * shows, what it asks and what it leaves in the preference files. Each test gets a fresh fixture
 * root, a PaneStore that fills and lists the five domains' plists under the fixture home, a
 * DialogResponder that records every dialog and replies from answers queued beforehand, and a new
 * pane shown in SetUp. A save asks one Yes/No question; on Yes the tests expect killall to end
 * Terminal, Help Viewer and the Dock before the nine bound keys are written. Shown turns a control
 * into a comparable string, and killalls reduces the fixture's tool runs to killall's argument
 * lists.
 */
#include "panes/system/ccMain_Miscellaneous.h"

#include "PaneStore.h"
#include "framework/Label.h"
#include "framework/TextFit.h"
#include "settings/CFCheckboxXPN.h"
#include "settings/CFTextFieldXPN.h"
#include "support/DialogResponder.h"
#include "support/FixtureRoot.h"
#include "ui/controls/TexturedButtonXPN.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The five domains the pane's nine keys are spread over; PaneStore::file turns each into
// "<domain>.plist" under the fixture home's Library/Preferences.
const QString kDashboard = "com.apple.dashboard";
const QString kTerminal = "com.apple.terminal";
const QString kTimeMachine = "com.apple.timemachine";
const QString kSystemPreferences = "com.apple.systempreferences";
const QString kHelpViewer = "com.apple.helpviewer";

// Compared whole against the recorded dialog header, so any change to the pane's wording must be
// made here too.
const QString kQuestion =
    "Applying these changes will quit Terminal, quit Help Viewer, and restart the Dock. "
    "Are you sure you wish to continue?";

// What a control shows: a check box "ticked" or "cleared", a field its text.
QString Shown(QObject* control) {
    // The control must be a check box or a text field; for any other type the second qobject_cast
    // yields null.
    if (auto* box = qobject_cast<CFCheckboxXPN*>(control))
        return box->isChecked() ? "ticked" : "cleared";
    return qobject_cast<CFTextFieldXPN*>(control)->text();
}

class MiscellaneousPane : public ::testing::Test {
protected:
    void SetUp() override {
        // killall notes which preference files exist when it runs.
        fixture.addTool("/usr/bin/killall",
                        {{}, {}, 1, "ls \"$HOME/Library/Preferences\" >>\"$HOME/at-killall\""});
        pane->show();
    }

    // The name must match a control on the pane, or Shown receives null.
    QString shown(const char* name) const { return Shown(pane->Control(name)); }
    // Clicks five pixels in from the button's top-left corner, which is inside the 119 by 23 Save
    // Changes button.
    void click(TexturedButtonXPN* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5)); }
    // The question is asked during the click, so its reply has to be queued before the click, not
    // after.
    void save(int answer) {
        dialogs.answer(answer);
        click(pane->btnMiscSaveChanges());
    }
    // Keeps only killall's runs, in the order they ran; after a confirmed save this gives
    // {{"Terminal"}, {"HelpViewer"}, {"Dock"}}.
    QList<QStringList> killalls() const {
        QList<QStringList> runs;
        for (const FixtureRoot::Run& run : fixture.toolRuns())
            if (run.tool == "/usr/bin/killall")
                runs << run.arguments;
        return runs;
    }

    // Declared first because store keeps a reference to it; members are destroyed in reverse, so
    // the pane goes before the fixture.
    FixtureRoot fixture;
    PaneStore store{fixture};
    DialogResponder dialogs;
    std::unique_ptr<ccMain_Miscellaneous> pane{new ccMain_Miscellaneous};
};

} // namespace

// TextFit::Cut finding nothing means every caption fits its frame; 9 of the 20 controls are bound
// to preference keys.
TEST_F(MiscellaneousPane, LaysOutItsControlsOnAPageOf448By480) {
    EXPECT_EQ(pane->size(), QSize(448, 480));
    EXPECT_EQ(pane->ControlCount(), 20);
    EXPECT_EQ(pane->BoundControls().size(), 9);
    EXPECT_EQ(pane->lblBigInfo(3)->text(), "Help Viewer");
    EXPECT_TRUE(pane->lblBigInfo(0)->font().bold());
    EXPECT_FALSE(pane->lblBigInfo(4)->font().bold());
    EXPECT_EQ(pane->lblBigInfo(4)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(pane->lblSmallInfo(0)->font().pixelSize(), 11);
    EXPECT_TRUE(pane->lblSmallInfo(0)->wordWrap());
    EXPECT_EQ(TextFit::Cut(*pane), QStringList());
    EXPECT_EQ(pane->txtTimeMachineMaxSize()->geometry(), QRect(138, 284, 108, 22));
    EXPECT_EQ(pane->btnMiscSaveChanges()->geometry(), QRect(317, 446, 119, 23));
    // The boxes start cleared and the field empty until the first load.
    EXPECT_EQ(shown("chkDashboardEnabled"), "cleared");
    EXPECT_EQ(shown("txtTimeMachineMaxSize"), "");
}

// Loads from empty domains, so every control shows its default, then types a size and confirms the
// save.
TEST_F(MiscellaneousPane, SavesExactlyItsNineKeysAfterEndingTheThreeProcesses) {
    pane->Misc_LoadSettings();
    // clang-format off
    const struct { const char* control; const char* shown; } loaded[] = {
        {"chkDashboardEnabled",                        "ticked"},
        {"chkDashboardDevMode",                        "cleared"},
        {"chkTerminalShowScrollbar",                   "ticked"},
        {"chkTerminalFocusFollowsMouse",               "cleared"},
        {"chkTimeMachineDisablePrompt",                "cleared"},
        {"chkTimeMachineAllowUsingUnsupportedVolumes", "cleared"},
        {"txtTimeMachineMaxSize",                      ""},
        {"chkHelpViewerFloats",                        "ticked"},
        {"chkHelpViewerDebugging",                     "cleared"},
    };
    // clang-format on
    for (const auto& c : loaded)
        EXPECT_EQ(shown(c.control), c.shown) << c.control;

    // The field was empty after the load, so it now holds exactly "500", which must be stored as
    // the integer 500.
    QTest::keyClicks(pane->txtTimeMachineMaxSize(), "500");
    save(Dialogs::Yes);
    // An ASSERT, since the lines after it index shown[0].
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].header, kQuestion);
    EXPECT_EQ(dialogs.shown[0].description, "Unsaved changes may be lost.");
    EXPECT_EQ(dialogs.shown[0].code, Dialogs::ButtonsYesNo | Dialogs::IconQuestion);
    EXPECT_EQ(dialogs.shown[0].title, "");

    // All three processes end, in this order, before anything is written.
    EXPECT_EQ(killalls(), QList<QStringList>({{"Terminal"}, {"HelpViewer"}, {"Dock"}}));
    EXPECT_EQ(fixture.readFile("/Users/tester/at-killall"), "") << "nothing was written before";

    // Two check boxes are stored inverted: Dashboard enabled ticked writes mcx-disabled false, and
    // Help Viewer floats ticked writes NormalWindow false.
    const auto F = NewCFBooleanMBS(false);
    const auto T = NewCFBooleanMBS(true);
    EXPECT_EQ(store.listing(kDashboard), PaneStore::lines({{"mcx-disabled", F}, {"devmode", F}}));
    EXPECT_EQ(store.listing(kTerminal), PaneStore::lines({{"Scrollbar", T}, {"FocusFollowsMouse", F}}));
    EXPECT_EQ(store.listing(kTimeMachine), PaneStore::lines({{"DoNotOfferNewDisksForBackup", F},
                                                             {"MaxSize", NewCFNumberMBSInteger(500)}}));
    EXPECT_EQ(store.listing(kSystemPreferences), PaneStore::lines({{"TMShowUnsupportedNetworkVolumes", F}}));
    EXPECT_EQ(store.listing(kHelpViewer),
              PaneStore::lines({{"NormalWindow", F}, {"HelpViewerDebugging", F}}));
    // A successful save is followed by no report, so the question stays the only dialog.
    EXPECT_EQ(dialogs.shown.size(), 1) << "no message follows";
}

// The pane is destroyed from inside the answer callback, while its question is on screen; Save
// must then run no killall and write no key.
TEST_F(MiscellaneousPane, APaneClosedWhileTheQuestionShowsEndsAndWritesNothing) {
    pane->Misc_LoadSettings();
    dialogs.answer(Dialogs::Yes, [&] { pane.reset(); });
    // The pointer is taken before Save, while the pane still exists, and Save is called through
    // the SettingsPage base because the button goes away with the pane.
    auto* page = static_cast<SettingsPage*>(pane.get());
    page->Save();
    EXPECT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(killalls().isEmpty());
    EXPECT_TRUE(store.listing(kDashboard).isEmpty());
}

TEST_F(MiscellaneousPane, DefaultsShowWithoutWritingAndRevertShowsTheStoredValues) {
    const auto T = NewCFBooleanMBS(true);
    const auto F = NewCFBooleanMBS(false);
    // Every stored value is the opposite of the pane's default, so each control visibly changes
    // when Defaults is pressed.
    store.put(kDashboard, {{"mcx-disabled", T}, {"devmode", T}});
    store.put(kTerminal, {{"Scrollbar", F}, {"FocusFollowsMouse", T}});
    store.put(kTimeMachine, {{"DoNotOfferNewDisksForBackup", T}, {"MaxSize", NewCFNumberMBSInteger(1234)}});
    store.put(kSystemPreferences, {{"TMShowUnsupportedNetworkVolumes", T}});
    store.put(kHelpViewer, {{"NormalWindow", T}, {"HelpViewerDebugging", T}});
    // A snapshot of the file, used to prove that Defaults changes the controls but writes nothing.
    const QStringList dashboard = store.listing(kDashboard);

    // clang-format off
    const struct { const char* control; const char* stored; const char* byDefault; } cases[] = {
        {"chkDashboardEnabled",                        "cleared", "ticked"},
        {"chkDashboardDevMode",                        "ticked",  "cleared"},
        {"chkTerminalShowScrollbar",                   "cleared", "ticked"},
        {"chkTerminalFocusFollowsMouse",               "ticked",  "cleared"},
        {"chkTimeMachineDisablePrompt",                "ticked",  "cleared"},
        {"chkTimeMachineAllowUsingUnsupportedVolumes", "ticked",  "cleared"},
        {"txtTimeMachineMaxSize",                      "1234",    ""},
        {"chkHelpViewerFloats",                        "cleared", "ticked"},
        {"chkHelpViewerDebugging",                     "ticked",  "cleared"},
    };
    // clang-format on
    pane->Misc_LoadSettings();
    for (const auto& c : cases)
        EXPECT_EQ(shown(c.control), c.stored) << c.control;
    click(pane->btnMiscDefaults());
    for (const auto& c : cases)
        EXPECT_EQ(shown(c.control), c.byDefault) << c.control;
    EXPECT_EQ(store.listing(kDashboard), dashboard);

    // Another program changes a value meanwhile: Revert reads it.
    store.put(kDashboard, {{"mcx-disabled", F}, {"devmode", T}});
    // Revert re-reads the files: mcx-disabled is now false, so Dashboard enabled shows ticked,
    // while MaxSize was not touched and still reads 1234.
    click(pane->btnMiscRevert());
    EXPECT_EQ(shown("chkDashboardEnabled"), "ticked");
    EXPECT_EQ(shown("txtTimeMachineMaxSize"), "1234");
    EXPECT_TRUE(dialogs.shown.isEmpty());

    // Answering No ends nothing, writes nothing and keeps the edits.
    pane->chkDashboardDevMode()->setChecked(false);
    // Answering No must leave the file as it was and keep the unsaved edit on screen.
    save(Dialogs::No);
    EXPECT_TRUE(killalls().isEmpty());
    EXPECT_EQ(store.listing(kDashboard), PaneStore::lines({{"mcx-disabled", F}, {"devmode", T}}));
    EXPECT_EQ(shown("chkDashboardDevMode"), "cleared");
}

// 2147483647 is the largest value that fits in a signed 32-bit integer and is stored; one more, or
// twelve digits, leaves the stored 77 in place and adds a second dialog; an empty field removes
// the key.
TEST_F(MiscellaneousPane, TheSizeIsStoredOnlyWhenItFits32Bits) {
    // clang-format off
    const struct { const char* typed; std::optional<int32_t> stored; bool told; } cases[] = {
        {"0",            0,          false},
        {"",             std::nullopt, false},
        {"2147483647",   2147483647, false},
        {"2147483648",   77,         true},
        {"999999999999", 77,         true},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Each case starts from a stored 77, so a rejected size is seen to leave the old value.
        store.put(kTimeMachine, {{"MaxSize", NewCFNumberMBSInteger(77)}});
        pane->Misc_LoadSettings();
        // The load put 77 in the field, so it is cleared before typing the case's text.
        pane->txtTimeMachineMaxSize()->clear();
        QTest::keyClicks(pane->txtTimeMachineMaxSize(), c.typed);
        // Cleared so that shown[0] is this case's question and shown[1] its report.
        dialogs.shown.clear();
        save(Dialogs::Yes);
        const QStringList expected =
            c.stored ? PaneStore::lines({{"MaxSize", NewCFNumberMBSInteger(*c.stored)}}) : QStringList();
        // The other Time Machine key is written too, so only the MaxSize line is compared.
        QStringList listed = store.listing(kTimeMachine).filter("MaxSize");
        EXPECT_EQ(listed, expected) << c.typed;
        ASSERT_EQ(dialogs.shown.size(), c.told ? 2 : 1) << c.typed;
        if (c.told) {
            EXPECT_EQ(dialogs.shown[1].header, "The maximum size of Time Machine backups was not changed.");
            EXPECT_EQ(dialogs.shown[1].description,
                      "Please enter a whole number of kilobytes no larger than 2147483647.");
        }
    }
}

TEST_F(MiscellaneousPane, TheSizeFieldTakesTwelveDigitsAtMost) {
    CFTextFieldXPN* size = pane->txtTimeMachineMaxSize();
    size->setFocus();
    // Letters, '-', ' ' and '.' are dropped as typed: "1a2-3 4.5" keeps "12345".
    QTest::keyClicks(size, "1a2-3 4.5");
    EXPECT_EQ(size->text(), "12345");
    // Eleven more digits are typed, but only seven fit before the twelve-digit limit: "12345" plus
    // "6789012".
    QTest::keyClicks(size, "67890123456");
    EXPECT_EQ(size->text(), "123456789012");
}

TEST_F(MiscellaneousPane, AFailedWriteIsReported) {
    // A folder where the Terminal's file belongs: that domain cannot be written.
    QDir().mkpath(store.file(kTerminal));
    pane->Misc_LoadSettings();
    save(Dialogs::Yes);
    // The question comes first and the failure report second.
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(
        dialogs.shown[1].header,
        "Failed to save the changes as the preferences of \"com.apple.terminal\" could not be written.");
    EXPECT_EQ(dialogs.shown[1].description,
              "Please make sure that your Preferences folder can be written to, then try again.");
    // Dashboard's two keys are still written, so one failing domain does not stop the others.
    EXPECT_EQ(store.listing(kDashboard).size(), 2) << "the other domains are written";
}
