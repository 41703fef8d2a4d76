#include "panes/system/ccMain_System.h"

#include "PaneStore.h"
#include "framework/Label.h"
#include "framework/Separator.h"
#include "framework/TabPanel.h"
#include "framework/TextFit.h"
#include "platform/Authorization.h"
#include "settings/CFCheckboxXPN.h"
#include "settings/CFPopupMenuXPN.h"
#include "settings/CFTextAreaXPN.h"
#include "settings/CFTextFieldXPN.h"
#include "support/DialogResponder.h"
#include "support/FixtureRoot.h"
#include "ui/controls/AlertCanvas.h"
#include "ui/controls/TexturedButtonXPN.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

using Elevation = FixtureRoot::Elevation;

namespace {

// PaneStore stores this domain in ".GlobalPreferences.plist" rather than under its own name.
const QString kGlobal = "NSGlobalDomain";
const QString kCrashReporter = "com.apple.CrashReporter";
const QString kDiskImages = "com.apple.frameworks.diskimages";
const QString kLoginWindow = "com.apple.loginwindow";
const QString kScreenCapture = "com.apple.screencapture";
const QString kSystemUIServer = "com.apple.systemuiserver";
// The exact string the Add Eject button appends to menuExtras, compared as stored.
const QString kEject = "/System/Library/CoreServices/Menu Extras/Eject.menu";
// The pane looks for this path under the fixture root, which fixture.path resolves.
const QString kArchivesPane =
    "/System/Library/CoreServices/Archive Utility.app/Contents/Resources/Archives.prefPane";

// What a control shows: a check box "ticked" or "cleared", a pop-up menu the
// text of its row, a text entry its text.
QString Shown(QObject* control) {
    // Tried in this order; a control that is none of the first three must be a text area, or the
    // last cast yields null.
    if (auto* box = qobject_cast<CFCheckboxXPN*>(control))
        return box->isChecked() ? "ticked" : "cleared";
    if (auto* menu = qobject_cast<PopupMenuXPN*>(control))
        return menu->currentText();
    if (auto* field = qobject_cast<CFTextFieldXPN*>(control))
        return field->text();
    return qobject_cast<CFTextAreaXPN*>(control)->Text();
}

// Every test runs as a user who is not root, with no administrator rights
// granted yet, a stand-in killall and the stand-in nvram.
class SystemPane : public ::testing::Test {
protected:
    // Authorization state is static, so it is reset on every SetUp; grants left over from an
    // earlier test would skip the elevation helper.
    void SetUp() override {
        Authorization::RevokeGrants();
        Authorization::PretendRunningAsRoot(false);
        fixture.addTool("/usr/bin/killall", {{}, {}, 1, {}});
        fixture.addNvram();
        // Tests that need a cancelled or refused authorization install another helper over this
        // one.
        fixture.addElevationHelper(Elevation::Grant);
        pane->show();
    }
    void TearDown() override { Authorization::PretendRunningAsRoot(std::nullopt); }

    QString shown(const char* name) const { return Shown(pane->Control(name)); }
    // Loads the page and waits for the boot mode, which a tool reads.
    void load() {
        pane->System_LoadSettings();
        // Blocks until the nvram answer is shown, so a test can check the boot mode right after
        // load().
        pane->System_BootArgs_Await();
    }
    // Lets the event loop run until the condition holds, or gives up after
    // ten seconds.
    template <class Condition> bool runEventsUntil(Condition condition) {
        // Ten seconds in all, with the event loop run in slices of up to 20 ms.
        QDeadlineTimer deadline(10000);
        while (!condition() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Checked once more, so a condition that came true just as the deadline passed still
        // counts.
        return condition();
    }
    // Selects the tab that holds the control, as the user would before using it.
    void reveal(QWidget* control) {
        // A control on an unselected tab is hidden; this selects the tab whose page is the
        // control's parent, and leaves the selection alone for controls outside the tabs, such as
        // Save.
        TabPanel* tabs = pane->tabSystemSettings();
        for (int i = 0; i < tabs->PanelCount(); ++i)
            if (control->parentWidget() == tabs->Page(i))
                tabs->SetValue(i);
    }
    void click(TexturedButtonXPN* button) {
        reveal(button);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
    }
    // The runs of a stand-in tool: the route and the arguments of each.
    QStringList runs(const QString& tool) const { return fixture.runsOf(tool); }
    // Only the writes made through the elevation helper; the user-side read of boot-args is left
    // out.
    QStringList rootNvramRuns() const {
        return runs("/usr/sbin/nvram").filter(QRegularExpression("^root: "));
    }

    FixtureRoot fixture;
    PaneStore store{fixture};
    DialogResponder dialogs;
    // Created after the fixture and store, and destroyed before them, because members are built in
    // declaration order and destroyed in reverse.
    std::unique_ptr<ccMain_System> pane{new ccMain_System};
};

} // namespace

// Checks the pane's size, control counts, tab captions and the exact page coordinates of controls
// nested inside tab pages.
TEST_F(SystemPane, LaysOutFourTabsInThePagesCoordinates) {
    EXPECT_EQ(pane->size(), QSize(448, 480));
    EXPECT_EQ(pane->ControlCount(), 55);
    EXPECT_EQ(pane->BoundControls().size(), 23);
    TabPanel* tabs = pane->tabSystemSettings();
    EXPECT_EQ(tabs->TabDefinition(), "Features\rAppearance\rLogin Window\rScreen Capture");
    EXPECT_EQ(tabs->Value(), 0);

    // A control on a tab sits where the page's coordinates put it, and shows
    // only while its tab is selected.
    const auto placed = [&](QWidget* control) {
        // Maps the control's origin into the pane, so a control inside a tab page is compared in
        // page coordinates.
        return QRect(control->mapTo(pane.get(), QPoint(0, 0)), control->size());
    };
    EXPECT_EQ(placed(pane->popSystemCrashReporterStyle()), QRect(182, 48, 117, 20));
    EXPECT_EQ(placed(pane->cvsAlertSystem()), QRect(76, 270, 16, 16));
    EXPECT_EQ(placed(pane->sepSystem(2)), QRect(24, 220, 400, 2));
    EXPECT_EQ(placed(pane->txtSystemCaptureDestination()), QRect(151, 124, 273, 70));
    EXPECT_EQ(placed(pane->btnSystemSave()), QRect(317, 446, 119, 23));
    EXPECT_TRUE(pane->popSystemCrashReporterStyle()->isVisible());
    EXPECT_FALSE(pane->chkSystemLoginDisableConsole()->isVisible());
    // Index 2 is the Login Window tab, which holds the console check box.
    tabs->SetValue(2);
    EXPECT_FALSE(pane->popSystemCrashReporterStyle()->isVisible());
    EXPECT_TRUE(pane->chkSystemLoginDisableConsole()->isVisible());

    // Field captions end 8 pixels left of their field, right-aligned.
    EXPECT_EQ(placed(pane->lblBigInfo(0)).right() + 1 + 8, 182);
    EXPECT_EQ(pane->lblBigInfo(0)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(pane->lblBigInfo(5)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(pane->lblSmallInfo(1)->font().pixelSize(), 11);
    EXPECT_EQ(TextFit::Cut(*pane), QStringList());

    // Before the first load: the boot mode's one row, unselected; the bound
    // menus without rows.
    EXPECT_EQ(pane->popSystemKernelBootMode()->count(), 1);
    EXPECT_EQ(pane->popSystemKernelBootMode()->itemText(0), "Default");
    EXPECT_EQ(pane->popSystemKernelBootMode()->currentIndex(), -1);
    EXPECT_EQ(pane->popSystemCaptureImageFormat()->count(), 0);
    EXPECT_TRUE(pane->txtSystemCaptureDestination()->isReadOnly());

    // A load keeps the tab the user chose.
    load();
    EXPECT_EQ(tabs->Value(), 2);
}

// Each numeric field drops non-digits and stops at its limit, for example three digits for recent
// items and eight for the tooltip delay; the login message takes any text.
TEST_F(SystemPane, TheNumericFieldsTakeDigitsUpToTheirLimit) {
    // clang-format off
    const struct { const char* field; const char* typed; const char* kept; } cases[] = {
        {"txtSystemMaxRecentItems",   "1x2345",      "123"},
        {"txtSystemInterfaceScaling", "15-0",        "150"},
        {"txtSystemTooltipDelay",     "1234567890",  "12345678"},
        {"txtSystemSheetSpeed",       "0.25",        "025"},
        {"txtSystemLoginMessage",     "Hello, 1-2!", "Hello, 1-2!"},
    };
    // clang-format on
    for (const auto& c : cases) {
        auto* field = pane->Control<CFTextFieldXPN>(c.field);
        // The field is revealed first, as a user would see it, before it takes focus and keys.
        reveal(field);
        field->setFocus();
        QTest::keyClicks(field, c.typed);
        EXPECT_EQ(field->text(), c.kept) << c.field;
    }
}

// From empty domains, only controls that hold a value write a key: empty fields and Default menu
// rows write nothing.
TEST_F(SystemPane, SaveFromEmptyDomainsWritesEveryBoundKeyAsItsControlSays) {
    fixture.setNvramVariable("boot-args", "-v");
    load();
    // clang-format off
    const struct { const char* control; const char* shown; } loaded[] = {
        {"popSystemCrashReporterStyle",          "Default"},
        {"popSystemKernelBootMode",              "Default"},
        {"txtSystemMaxRecentItems",              "10"},
        {"chkSystemSkipDiskVerifyChecksum",      "cleared"},
        {"popSystemScrollArrowStyle",            "Both at top and bottom"},
        {"txtSystemTooltipDelay",                ""},
        {"txtSystemSheetSpeed",                  ""},
        {"txtSystemInterfaceScaling",            "100"},
        {"chkSystemAlwaysExpandPrint",           "cleared"},
        {"chkSystemAlwaysExpandSave",            "cleared"},
        {"chkSystemLoginDisableConsole",         "cleared"},
        {"chkSystemLoginShowInternationalInput", "cleared"},
        {"chkSystemLoginShowNetworkUsers",       "cleared"},
        {"chkSystemLoginShowAdminUsers",         "ticked"},
        {"chkSystemLoginShowLocalUsers",         "ticked"},
        {"chkSystemLoginShowRestartButton",      "ticked"},
        {"chkSystemLoginShowShutdownButton",     "ticked"},
        {"chkSystemLoginShowSleepButton",        "ticked"},
        {"popSystemLoginHostInfo",               "Default"},
        {"txtSystemLoginMessage",                ""},
        {"chkSystemCaptureExcludeShadow",        "cleared"},
        {"popSystemCaptureImageFormat",          "Default"},
        {"txtSystemCaptureDestination",          ""},
        {"txtSystemCaptureNamePrefix",           ""},
    };
    // clang-format on
    for (const auto& c : loaded)
        EXPECT_EQ(shown(c.control), c.shown) << c.control;
    EXPECT_EQ(pane->popSystemCrashReporterStyle()->count(), 5);
    EXPECT_EQ(pane->popSystemScrollArrowStyle()->count(), 4);
    EXPECT_EQ(pane->popSystemLoginHostInfo()->count(), 8);
    EXPECT_EQ(pane->popSystemCaptureImageFormat()->count(), 12);

    click(pane->btnSystemSave());
    EXPECT_TRUE(dialogs.shown.isEmpty()) << "nothing is asked or reported";
    const auto F = NewCFBooleanMBS(false);
    // Interface scaling "100" is stored as the double 1.0, i.e. the percentage divided by 100.
    EXPECT_EQ(store.listing(kGlobal),
              PaneStore::lines({{"NSRecentDocumentsLimit", NewCFNumberMBSInteger(10)},
                                {"AppleDisplayScaleFactor", NewCFNumberMBSDouble(1.0)},
                                {"PMPrintingExpandedStateForPrint", F},
                                {"NSNavPanelExpandedStateForSaveMode", F}}));
    // Crash reporter style on Default writes no key, so the file holds nothing.
    EXPECT_EQ(store.listing(kCrashReporter), QStringList());
    EXPECT_EQ(store.listing(kDiskImages), PaneStore::lines({{"skip-verify", F}}));
    // The Login Window "show" boxes are stored inverted: Show Admin Users ticked writes
    // HideAdminUsers false.
    EXPECT_EQ(store.listing(kLoginWindow), PaneStore::lines({{"DisableConsoleAccess", F},
                                                             {"showInputMenu", F},
                                                             {"IncludeNetworkUser", F},
                                                             {"HideAdminUsers", F},
                                                             {"HideLocalUsers", F},
                                                             {"RestartDisabled", F},
                                                             {"ShutDownDisabled", F},
                                                             {"SleepDisabled", F}}));
    EXPECT_EQ(store.listing(kScreenCapture), PaneStore::lines({{"disable-shadow", F}}));
    // boot-args is rewritten as root on every save, then the menu-bar server ends.
    EXPECT_EQ(rootNvramRuns(), QStringList({"root: boot-args=-v"}));
    EXPECT_EQ(runs("/usr/bin/killall"), QStringList({"user: SystemUIServer"}));
}

// Each case stores a non-default value; the pane must show it, Defaults must change only the
// controls, Revert must bring the stored values back, and a save must leave every file exactly as
// listed.
TEST_F(SystemPane, StoredValuesRoundTripAndDefaultsWriteNothing) {
    const auto T = NewCFBooleanMBS(true);
    const auto F = NewCFBooleanMBS(false);
    // clang-format off
    const struct { QString domain; QString key; CFObjectMBS stored; const char* control; const char* shown; const char* byDefault; } cases[] = {
        {kCrashReporter, "DialogType",                         NewCFStringMBS("developer"),  "popSystemCrashReporterStyle",          "Full Report",           "Default"},
        {kGlobal,        "NSRecentDocumentsLimit",             NewCFNumberMBSInteger(25),    "txtSystemMaxRecentItems",              "25",                    "10"},
        {kDiskImages,    "skip-verify",                        T,                            "chkSystemSkipDiskVerifyChecksum",      "ticked",                "cleared"},
        {kGlobal,        "AppleScrollBarVariant",              NewCFStringMBS("Single"),     "popSystemScrollArrowStyle",            "One at top and bottom", "Both at top and bottom"},
        {kGlobal,        "NSInitialToolTipDelay",              NewCFNumberMBSInteger(500),   "txtSystemTooltipDelay",                "500",                   ""},
        {kGlobal,        "NSWindowResizeTime",                 NewCFNumberMBSInteger(250),   "txtSystemSheetSpeed",                  "250",                   ""},
        {kGlobal,        "AppleDisplayScaleFactor",            NewCFNumberMBSDouble(1.25),   "txtSystemInterfaceScaling",            "125",                   "100"},
        {kGlobal,        "PMPrintingExpandedStateForPrint",    T,                            "chkSystemAlwaysExpandPrint",           "ticked",                "cleared"},
        {kGlobal,        "NSNavPanelExpandedStateForSaveMode", T,                            "chkSystemAlwaysExpandSave",            "ticked",                "cleared"},
        {kLoginWindow,   "DisableConsoleAccess",               T,                            "chkSystemLoginDisableConsole",         "ticked",                "cleared"},
        {kLoginWindow,   "showInputMenu",                      T,                            "chkSystemLoginShowInternationalInput", "ticked",                "cleared"},
        {kLoginWindow,   "IncludeNetworkUser",                 T,                            "chkSystemLoginShowNetworkUsers",       "ticked",                "cleared"},
        {kLoginWindow,   "HideAdminUsers",                     T,                            "chkSystemLoginShowAdminUsers",         "cleared",               "ticked"},
        {kLoginWindow,   "HideLocalUsers",                     F,                            "chkSystemLoginShowLocalUsers",         "ticked",                "ticked"},
        {kLoginWindow,   "RestartDisabled",                    T,                            "chkSystemLoginShowRestartButton",      "cleared",               "ticked"},
        {kLoginWindow,   "ShutDownDisabled",                   T,                            "chkSystemLoginShowShutdownButton",     "cleared",               "ticked"},
        {kLoginWindow,   "SleepDisabled",                      T,                            "chkSystemLoginShowSleepButton",        "cleared",               "ticked"},
        {kLoginWindow,   "AdminHostInfo",                      NewCFStringMBS("HostName"),   "popSystemLoginHostInfo",               "Host Name",             "Default"},
        {kLoginWindow,   "LoginwindowText",                    NewCFStringMBS("Welcome"),    "txtSystemLoginMessage",                "Welcome",               ""},
        {kScreenCapture, "disable-shadow",                     T,                            "chkSystemCaptureExcludeShadow",        "ticked",                "cleared"},
        {kScreenCapture, "type",                               NewCFStringMBS("tif"),        "popSystemCaptureImageFormat",          "TIFF",                  "Default"},
        {kScreenCapture, "location",                           NewCFStringMBS("/Shots/new"), "txtSystemCaptureDestination",          "/Shots/new",            ""},
        {kScreenCapture, "name",                               NewCFStringMBS("Shot"),       "txtSystemCaptureNamePrefix",           "Shot",                  ""},
    };
    // clang-format on
    const QStringList domains = {kGlobal, kCrashReporter, kDiskImages, kLoginWindow, kScreenCapture};
    // The listing of each domain right after it is filled, used both to prove Defaults writes
    // nothing and to compare after the save.
    QMap<QString, QStringList> listed;
    for (const QString& domain : domains) {
        PaneStore::Entries entries;
        for (const auto& c : cases)
            if (c.domain == domain)
                entries.append({c.key, c.stored});
        store.put(domain, entries);
        listed[domain] = store.listing(domain);
    }
    // The arch word x86_64 must load as the 64-bit row.
    fixture.setNvramVariable("boot-args", "arch=x86_64");

    load();
    for (const auto& c : cases)
        EXPECT_EQ(shown(c.control), c.shown) << c.control;
    EXPECT_EQ(shown("popSystemKernelBootMode"), "64-bit");

    click(pane->btnSystemDefaults());
    for (const auto& c : cases)
        EXPECT_EQ(shown(c.control), c.byDefault) << c.control;
    EXPECT_EQ(shown("popSystemKernelBootMode"), "Default");
    for (const QString& domain : domains)
        EXPECT_EQ(store.listing(domain), listed[domain]) << "Defaults wrote to " << domain.toStdString();

    click(pane->btnSystemRevert());
    for (const auto& c : cases)
        EXPECT_EQ(shown(c.control), c.shown) << c.control;

    // Saving what was loaded stores every value as it was.
    click(pane->btnSystemSave());
    for (const QString& domain : domains)
        EXPECT_EQ(store.listing(domain), listed[domain]) << domain.toStdString();
    // boot-args is rewritten as root with the value it was read with.
    EXPECT_EQ(rootNvramRuns(), QStringList({"root: boot-args=arch=x86_64"}));
}

// A stored value with no matching row shows the Default row; since Default writes nothing, the
// next save removes the key.
TEST_F(SystemPane, AnUnknownStoredValueShowsTheDefaultRowAndTheNextSaveRemovesIt) {
    store.put(kCrashReporter, {{"DialogType", NewCFStringMBS("loud")}});
    store.put(kGlobal, {{"AppleScrollBarVariant", NewCFStringMBS("Triple")}});
    load();
    EXPECT_EQ(shown("popSystemCrashReporterStyle"), "Default");
    EXPECT_EQ(shown("popSystemScrollArrowStyle"), "Both at top and bottom");
    click(pane->btnSystemSave());
    EXPECT_EQ(store.listing(kCrashReporter), QStringList());
    EXPECT_TRUE(store.listing(kGlobal).filter("AppleScrollBarVariant").isEmpty());
}

// Traced: "-v" with 32-bit chosen gets " arch=i386" appended; "arch=x86_64 -v" with Default loses
// the word and its space, leaving "-v"; "ARCH=I386" is matched regardless of case and keeps its
// key's case; the unknown "arch=ppc" shows and saves as Default and is removed; "-v  debug=1"
// without an arch word keeps its double space.
TEST_F(SystemPane, TheBootModeIsTheArchWordOfBootArgs) {
    // clang-format off
    const struct { std::optional<QString> bootArgs; const char* shown; const char* chosen; std::optional<QString> written; } cases[] = {
        {"-v debug=0x144 arch=i386", "32-bit",  "64-bit",  "-v debug=0x144 arch=x86_64"},
        {"-v",                       "Default", "32-bit",  "-v arch=i386"},
        {"arch=x86_64 -v",           "64-bit",  "Default", "-v"},
        {"ARCH=I386",                "32-bit",  "64-bit",  "ARCH=x86_64"},
        {"arch=ppc key=a=b",         "Default", "Default", "key=a=b"},
        {"-v  debug=1",              "Default", "Default", "-v  debug=1"},
        {"",                         "Default", "64-bit",  "arch=x86_64"},
        // No variable at all: it is set, empty for the default.
        {std::nullopt,               "Default", "Default", ""},
        {std::nullopt,               "Default", "32-bit",  "arch=i386"},
    };
    // clang-format on
    for (const auto& c : cases) {
        // nullopt removes the variable, so the read finds none.
        fixture.setNvramVariable("boot-args", c.bootArgs);
        load();
        EXPECT_EQ(shown("popSystemKernelBootMode"), c.shown) << c.bootArgs.value_or("(none)").toStdString();
        pane->popSystemKernelBootMode()->setCurrentText(c.chosen);
        // The tool log is removed so that runs() holds only this case's read and write.
        QFile::remove(fixture.path("/.tools/log"));
        click(pane->btnSystemSave());
        EXPECT_EQ(fixture.nvramVariable("boot-args"), c.written);
        // Read once as the user, then written once as root.
        EXPECT_EQ(runs("/usr/sbin/nvram"), QStringList({"user: boot-args", "root: boot-args=" + *c.written}));
    }
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

// Without the wait, the bound controls show their stored values at once, while the boot mode has
// no row selected until the nvram answer arrives.
TEST_F(SystemPane, TheBootModeShowsWhenTheToolAnswersAndTheRestAtOnce) {
    fixture.setNvramVariable("boot-args", "-v arch=i386");
    store.put(kDiskImages, {{"skip-verify", NewCFBooleanMBS(true)}});
    pane->System_LoadSettings();
    EXPECT_EQ(pane->popSystemKernelBootMode()->currentIndex(), -1);
    EXPECT_EQ(shown("chkSystemSkipDiskVerifyChecksum"), "ticked");
    EXPECT_TRUE(runEventsUntil([&] { return pane->popSystemKernelBootMode()->currentIndex() >= 0; }));
    EXPECT_EQ(shown("popSystemKernelBootMode"), "32-bit");
}

// The answer arrives while the pane is hidden and must not be applied; only a later load shows the
// mode.
TEST_F(SystemPane, APageLeftBeforeTheToolAnswersDropsTheAnswer) {
    fixture.setNvramVariable("boot-args", "arch=i386");
    pane->System_LoadSettings();
    pane->hide();
    // The tool runs to its end unseen.
    EXPECT_TRUE(runEventsUntil([&] { return !runs("/usr/sbin/nvram").isEmpty(); }));
    // 300 ms more, so an answer delivered after the tool finished would have shown up.
    QTest::qWait(300);
    EXPECT_EQ(pane->popSystemKernelBootMode()->currentIndex(), -1);
    pane->show();
    load();
    EXPECT_EQ(shown("popSystemKernelBootMode"), "32-bit");
}

// The save is clicked while the read is still pending: a successful read is written, with the mode
// chosen before it arrived if there is one; a failing read writes nothing and reports once.
TEST_F(SystemPane, SavingWhileTheBootModeIsReadWaitsForIt) {
    // clang-format off
    const struct { const char* what; FixtureRoot::Tool nvram; const char* chosen; QStringList written; int messages; } cases[] = {
        {"the mode read",        {"boot-args\t-v arch=x86_64\n", {}, 0, {}}, nullptr,  {"root: boot-args=-v arch=x86_64"}, 0},
        {"a mode chosen before", {"boot-args\t-v arch=x86_64\n", {}, 0, {}}, "32-bit", {"root: boot-args=-v arch=i386"},   0},
        {"a failing tool",       {{}, "nvram: (iokit/common) not permitted\n", 1, {}}, nullptr, {}, 1},
    };
    // clang-format on
    for (const auto& c : cases) {
        fixture.addTool("/usr/sbin/nvram", c.nvram);
        QFile::remove(fixture.path("/.tools/log"));
        dialogs.shown.clear();
        // No wait here, so the click below runs while nvram is still being read.
        pane->System_LoadSettings();
        if (c.chosen)
            pane->popSystemKernelBootMode()->setCurrentText(c.chosen);
        click(pane->btnSystemSave());
        EXPECT_EQ(rootNvramRuns(), c.written) << c.what;
        EXPECT_EQ(dialogs.shown.size(), c.messages) << c.what;
    }
}

// When boot-args cannot be read, the chosen mode is not written, since the other boot arguments
// would be lost; one message explains this, and the preference keys are still saved.
TEST_F(SystemPane, AnUnreadableBootArgsIsNeverWritten) {
    // clang-format off
    const struct { const char* what; FixtureRoot::Tool nvram; } cases[] = {
        {"a failing tool",       {{}, "nvram: (iokit/common) not permitted\n", 1, {}}},
        {"output without value", {"something else\n", {}, 0, {}}},
    };
    // clang-format on
    for (const auto& c : cases) {
        fixture.addTool("/usr/sbin/nvram", c.nvram);
        load();
        EXPECT_EQ(shown("popSystemKernelBootMode"), "Default") << c.what;
        pane->popSystemKernelBootMode()->setCurrentText("32-bit");
        dialogs.shown.clear();
        click(pane->btnSystemSave());
        EXPECT_TRUE(rootNvramRuns().isEmpty()) << c.what;
        ASSERT_EQ(dialogs.shown.size(), 1) << c.what;
        EXPECT_EQ(dialogs.shown[0].header,
                  "The kernel boot mode was not saved as the current boot arguments could not be read.");
        EXPECT_EQ(dialogs.shown[0].description, "Saving it regardless would erase the other boot arguments.");
        EXPECT_EQ(store.listing(kDiskImages).size(), 1) << "the other settings are saved";
    }
    // The tool missing altogether.
    QFile::remove(fixture.path("/usr/sbin/nvram"));
    dialogs.shown.clear();
    click(pane->btnSystemSave());
    EXPECT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(rootNvramRuns().isEmpty());
}

TEST_F(SystemPane, WithNoBootModeChosenBootArgsIsLeftAlone) {
    // No load runs, so the boot mode menu keeps index -1.
    fixture.setNvramVariable("boot-args", "-v arch=i386");
    // Saved before any load: the boot mode menu has no row selected.
    click(pane->btnSystemSave());
    // Not even a read: nvram is never run when no mode is chosen.
    EXPECT_TRUE(runs("/usr/sbin/nvram").isEmpty());
    EXPECT_EQ(fixture.nvramVariable("boot-args"), "-v arch=i386");
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

// A cancelled or refused authorization stops only the root write of boot-args; the keys are
// written and SystemUIServer still ends. Cancelling shows nothing, while a refusal gives one
// message.
TEST_F(SystemPane, ACancelledOrRefusedAuthorizationStillSavesTheKeys) {
    fixture.setNvramVariable("boot-args", "-v");
    for (const Elevation elevation : {Elevation::Cancel, Elevation::Refuse}) {
        fixture.addElevationHelper(elevation);
        QFile::remove(fixture.path("/.tools/log"));
        load();
        pane->chkSystemSkipDiskVerifyChecksum()->setChecked(true);
        dialogs.shown.clear();
        click(pane->btnSystemSave());
        EXPECT_EQ(fixture.nvramVariable("boot-args"), "-v");
        EXPECT_EQ(store.listing(kDiskImages), PaneStore::lines({{"skip-verify", NewCFBooleanMBS(true)}}));
        EXPECT_EQ(runs("/usr/bin/killall"), QStringList({"user: SystemUIServer"}));
        if (elevation == Elevation::Cancel) {
            EXPECT_TRUE(dialogs.shown.isEmpty());
        } else {
            ASSERT_EQ(dialogs.shown.size(), 1);
            EXPECT_EQ(dialogs.shown[0].header, "\"\" has failed.");
        }
    }
}

// When one domain fails to write, SystemUIServer is not ended and the message says so; the other
// domains are still written.
TEST_F(SystemPane, AFailedWriteIsReportedAndTheMenuBarServerKeepsRunning) {
    QDir().mkpath(store.file(kLoginWindow));
    load();
    click(pane->btnSystemSave());
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].header, "Failed to save the changes as the preferences of "
                                       "\"com.apple.loginwindow\" could not be written.");
    EXPECT_EQ(dialogs.shown[0].description,
              "\"SystemUIServer\" was not restarted. Please make sure that your "
              "Preferences folder can be written to, then try again.");
    EXPECT_TRUE(runs("/usr/bin/killall").isEmpty());
    EXPECT_EQ(store.listing(kDiskImages).size(), 1) << "the other domains are written";
}

// menuExtras ends up as an array with the Eject path last: it is created when absent, replaced
// when it is a plain string, and appended to otherwise. A second press adds no duplicate, and
// other keys survive.
TEST_F(SystemPane, TheEjectMenuExtraIsAddedOnceAtTheEnd) {
    const QString question =
        "The SystemUIServer must be restarted for the menu extra to be added or removed. "
        "Do you wish to restart it now?";
    const auto extras = [&](const QStringList& paths) {
        CFObjectMBS array = NewCFMutableArrayMBS();
        for (const QString& path : paths)
            array.Append(NewCFStringMBS(path));
        return PaneStore::lines({{"menuExtras", array}});
    };
    const QString clock = "/System/Library/CoreServices/Menu Extras/Clock.menu";
    const QString volume = "/System/Library/CoreServices/Menu Extras/Volume.menu";
    // clang-format off
    const struct { PaneStore::Entries stored; QStringList after; } cases[] = {
        {{},                                                             {kEject}},
        {{{"menuExtras", NewCFStringMBS(clock)}},                        {kEject}},
    };
    // clang-format on
    for (const auto& c : cases) {
        store.put(kSystemUIServer, c.stored);
        // Each press asks the question; No here leaves SystemUIServer running.
        dialogs.answer(Dialogs::No);
        click(pane->btnSystemAddEjectMenu());
        EXPECT_EQ(store.listing(kSystemUIServer), extras(c.after));
    }

    // Two others are kept in their order; pressing again adds nothing more.
    CFObjectMBS two = NewCFMutableArrayMBS();
    two.Append(NewCFStringMBS(clock));
    two.Append(NewCFStringMBS(volume));
    store.put(kSystemUIServer, {{"menuExtras", two}, {"other", NewCFBooleanMBS(true)}});
    dialogs.shown.clear();
    dialogs.answer(Dialogs::No);
    // One answer for each of the two presses below: No for the first, Yes for the second.
    dialogs.answer(Dialogs::Yes);
    click(pane->btnSystemAddEjectMenu());
    click(pane->btnSystemAddEjectMenu());
    QStringList expected = extras({clock, volume, kEject});
    // The untouched key's line is added and the list re-sorted, since listing() sorts its lines.
    expected << "other: CFBoolean true";
    expected.sort();
    EXPECT_EQ(store.listing(kSystemUIServer), expected);

    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].header, question);
    EXPECT_EQ(dialogs.shown[0].description, "The only noticeable action will be the menubar refreshing.");
    EXPECT_EQ(dialogs.shown[0].code, Dialogs::ButtonsYesNo | Dialogs::IconQuestion);
    // Only the Yes sends the hang-up signal to the menu-bar server by name.
    EXPECT_EQ(runs("/usr/bin/killall"), QStringList({"user: -HUP SystemUIServer"}));
}

// A missing pane gives one message naming the expected path; once the path exists, the pane is
// opened as a file URL, which DialogResponder records in urls.
TEST_F(SystemPane, TheArchivesPaneOpensOrItsExpectedPathIsShown) {
    click(pane->btnSystemInstallArchivesPane());
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].header,
              "The Archive Utility Archives preference pane does not exist on this computer!");
    EXPECT_EQ(dialogs.shown[0].description, "Expected Path: " + kArchivesPane);
    EXPECT_TRUE(dialogs.urls.isEmpty());

    // Writing a file inside the bundle creates the pane's folder at the expected path.
    fixture.writeFile(kArchivesPane + "/Contents/Info.plist", "<plist/>");
    click(pane->btnSystemInstallArchivesPane());
    EXPECT_EQ(dialogs.shown.size(), 1) << "no further message";
    EXPECT_EQ(
        dialogs.urls,
        QStringList({QString::fromLatin1(QUrl::fromLocalFile(fixture.path(kArchivesPane)).toEncoded())}));
}

// The destination field is read-only; it changes only through the choose and clear buttons, and a
// change is stored only by a save.
TEST_F(SystemPane, TheDestinationChangesOnlyThroughItsButtonsUntilSaved) {
    store.put(kScreenCapture, {{"location", NewCFStringMBS("/Stored")}});
    load();
    const QString chosen = fixture.home() + "/Pictures";
    QDir().mkpath(chosen);

    // An empty answer stands for a cancelled folder chooser, which leaves the field as it was.
    dialogs.chooseFolder("");
    click(pane->btnSystemScreenCapturePathChoose());
    EXPECT_EQ(shown("txtSystemCaptureDestination"), "/Stored") << "cancelled";
    ASSERT_EQ(dialogs.folderChoosers.size(), 1);
    EXPECT_EQ(dialogs.folderChoosers[0].title, "");
    EXPECT_EQ(dialogs.folderChoosers[0].prompt, "");
    EXPECT_EQ(dialogs.folderChoosers[0].initialFolder, "");

    dialogs.chooseFolder(chosen);
    click(pane->btnSystemScreenCapturePathChoose());
    EXPECT_EQ(shown("txtSystemCaptureDestination"), chosen);
    // Reloading before a save drops the chosen folder and shows the stored one again.
    load();
    EXPECT_EQ(shown("txtSystemCaptureDestination"), "/Stored") << "not saved: the load shows the stored one";

    dialogs.chooseFolder(chosen);
    click(pane->btnSystemScreenCapturePathChoose());
    click(pane->btnSystemSave());
    EXPECT_EQ(store.listing(kScreenCapture).filter("location"),
              QStringList({"location: CFString " + chosen}));

    click(pane->btnSystemScreenCapturePathClear());
    EXPECT_EQ(shown("txtSystemCaptureDestination"), "");
    // The cleared field writes nothing, so the save removes the location key.
    click(pane->btnSystemSave());
    EXPECT_TRUE(store.listing(kScreenCapture).filter("location").isEmpty());
}
