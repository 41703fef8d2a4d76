/*
 * Checks the ccMain_Tools pane: its tab and sub-tab captions, where each control sits in the
 * page's coordinates, which controls each tab shows, and that it starts empty. It also covers what
 * the command buttons do through their choosers, ToolsCommands and the URL opener. SetUp resets
 * authorization and installs a granting helper, find, and an rm that deletes its last argument
 * only inside the fixture root, then shows the pane so visibility can be tested. TearDown waits
 * for progress runs and child processes to end. Each test makes its own DialogResponder where it
 * needs dialogs, choosers or URLs recorded.
 */
#include "panes/tools/ccMain_Tools.h"

#include "InfoValues.h"
#include "framework/Label.h"
#include "framework/TabPanel.h"
#include "framework/TextFit.h"
#include "platform/Authorization.h"
#include "support/Children.h"
#include "support/DialogResponder.h"
#include "support/EventWait.h"
#include "support/FixtureRoot.h"
#include "support/ProgressWindows.h"
#include "ui/controls/SidebarListbox.h"
#include "ui/controls/TextAreaUndo.h"
#include "ui/controls/TexturedButtonXPN.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Every test runs as a user who is not root, with the stand-in elevation
// helper granting rights, a stand-in find and a stand-in rm that removes its
// last argument inside the fixture.
class ToolsPane : public ::testing::Test {
protected:
    void SetUp() override {
        Authorization::RevokeGrants();
        Authorization::PretendRunningAsRoot(false);
        fixture.addElevationHelper(FixtureRoot::Elevation::Grant);
        fixture.addTool("/usr/bin/find");
        // rm is given a script only, with no output or status, and it removes a single file with
        // -f rather than a tree.
        fixture.addTool("/bin/rm", {{},
                                    {},
                                    0,
                                    QString("for last do :; done\n"
                                            "case $last in '%1'/*) /bin/rm -f -- \"$last\" ;; esac")
                                        .arg(fixture.root())});
        // isVisible is true only when every ancestor is shown, so the pane must be shown for the
        // visibility checks to mean anything.
        pane->show();
    }
    void TearDown() override {
        EXPECT_TRUE(ProgressWindows::WaitForRuns());
        ProgressWindows::CloseAll();
        EXPECT_TRUE(RunEventsUntil([] { return Children::All().isEmpty(); }));
        Authorization::PretendRunningAsRoot(std::nullopt);
    }

    // Presses a button of the Commands tab as the user would.
    void click(TexturedButtonXPN* button) {
        // The buttons live on the Commands tab, so it is selected first; the press lands 5 pixels
        // in from the button's corner.
        pane->tabTools()->SetValue(0);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
    }

    QRect placed(QWidget* control) const {
        // Maps the control's origin into the pane, so controls on nested tabs compare in one
        // coordinate space.
        return QRect(control->mapTo(pane.get(), QPoint(0, 0)), control->size());
    }
    static QStringList captions(TabPanel* tabs) {
        QStringList captions;
        for (int tab = 0; tab < tabs->PanelCount(); ++tab)
            captions << tabs->Caption(tab);
        return captions;
    }
    QStringList values() const { return InfoValues(*pane); }

    FixtureRoot fixture;
    std::unique_ptr<ccMain_Tools> pane = std::make_unique<ccMain_Tools>();
};

} // namespace

TEST_F(ToolsPane, ShowsItsTabsAndSubTabsWhereThePageGivesThem) {
    TabPanel* tabs = pane->tabTools();
    TabPanel* info = pane->tabBasicInfoDetails();
    EXPECT_EQ(captions(tabs), QStringList({"Commands", "Basic System Info", "Detailed System Info"}));
    EXPECT_EQ(captions(info), QStringList({"Hardware", "Operating System", "Graphics", "Memory"}));
    EXPECT_EQ(pane->ControlCount(), 58);

    // On first show: the commands, and under Basic System Info the hardware.
    EXPECT_EQ(tabs->Value(), 0);
    EXPECT_EQ(info->Value(), 0);
    EXPECT_TRUE(pane->btnForceDelete()->isVisible());
    // The info sub-tabs are on tab 1, so they start hidden.
    EXPECT_FALSE(info->isVisible());
    EXPECT_FALSE(pane->txtDetailedSystemInfo()->isVisible());

    // Every place in the page's own coordinates, on tabs and sub-tabs alike.
    EXPECT_EQ(placed(pane->btnEraseDSStore()), QRect(344, 48, 80, 23));
    EXPECT_EQ(placed(pane->lblSmallInfo(1)), QRect(24, 218, 400, 143));
    EXPECT_EQ(placed(pane->lblBigInfo(23)), QRect(24, 377, 308, 16));
    EXPECT_EQ(placed(pane->btnForceDelete()), QRect(344, 373, 80, 23));
    EXPECT_EQ(placed(info), QRect(24, 48, 400, 372));
    EXPECT_EQ(placed(pane->lblBigInfo(11)), QRect(36, 348, 128, 16));
    EXPECT_EQ(placed(pane->lblInfoSerial()), QRect(172, 348, 240, 16));
    EXPECT_EQ(placed(pane->lblBigInfo(12)), QRect(36, 84, 158, 16));
    EXPECT_EQ(placed(pane->lblInfo64Bit()), QRect(202, 84, 210, 16));
    EXPECT_EQ(placed(pane->lblInfoCurrentUsername()), QRect(202, 276, 210, 16));
    EXPECT_EQ(placed(pane->lstMemory()), QRect(36, 83, 376, 325));
    EXPECT_EQ(placed(pane->txtDetailedSystemInfo()), QRect(24, 48, 400, 372));
    // Both load buttons share one rectangle; the tab checks below show only one at a time.
    EXPECT_EQ(placed(pane->btnLoadBasicSystemInfo()), QRect(169, 432, 111, 23));
    EXPECT_EQ(placed(pane->btnLoadFullInfo()), QRect(169, 432, 111, 23));

    // Each control shows only on its own tab and sub-tab.
    tabs->SetValue(1);
    EXPECT_FALSE(pane->btnForceDelete()->isVisible());
    EXPECT_TRUE(pane->lblInfoSerial()->isVisible());
    EXPECT_FALSE(pane->lblInfo64Bit()->isVisible());
    EXPECT_TRUE(pane->btnLoadBasicSystemInfo()->isVisible());
    EXPECT_FALSE(pane->btnLoadFullInfo()->isVisible());
    info->SetValue(1);
    EXPECT_FALSE(pane->lblInfoSerial()->isVisible());
    EXPECT_TRUE(pane->lblInfo64Bit()->isVisible());
    info->SetValue(3);
    EXPECT_TRUE(pane->lstMemory()->isVisible());
    EXPECT_FALSE(pane->lstGraphics()->isVisible());
    tabs->SetValue(2);
    EXPECT_FALSE(pane->lstMemory()->isVisible());
    EXPECT_TRUE(pane->txtDetailedSystemInfo()->isVisible());
    EXPECT_TRUE(pane->btnLoadFullInfo()->isVisible());
    EXPECT_FALSE(pane->btnLoadBasicSystemInfo()->isVisible());

    // Titles bold on the left, captions bold on the right, explanations small
    // and wrapped; nothing needs more room than it has in the installed fonts.
    EXPECT_TRUE(pane->lblBigInfo(21)->font().bold());
    EXPECT_EQ(pane->lblBigInfo(21)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_TRUE(pane->lblBigInfo(0)->font().bold());
    EXPECT_EQ(pane->lblBigInfo(0)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_FALSE(pane->lblInfoModelName()->font().bold());
    EXPECT_EQ(pane->lblSmallInfo(0)->font().pixelSize(), 11);
    EXPECT_TRUE(pane->lblSmallInfo(0)->wordWrap());
    EXPECT_FALSE(pane->lblInfoModelName()->wordWrap());
    EXPECT_EQ(info->findChild<QTabBar*>()->font().pixelSize(), 11);
    // An empty list from TextFit::Cut means no text in the pane is cut short.
    EXPECT_EQ(TextFit::Cut(*pane), QStringList());
    // The first three explanation labels must end above the bottom of the tab panel.
    for (int i = 0; i < 3; ++i)
        EXPECT_LE(placed(pane->lblSmallInfo(i)).bottom(), placed(tabs).bottom()) << i;
}

TEST_F(ToolsPane, StartsEmptyAndAReloadKeepsWhatItShows) {
    // The expected values are all empty strings.
    const QStringList empty(21, QString());
    EXPECT_EQ(values(), empty);
    for (SidebarListbox* list : {pane->lstGraphics(), pane->lstMemory()}) {
        EXPECT_EQ(list->ColumnCount(), 2);
        EXPECT_EQ(list->ListCount(), 0);
        EXPECT_FALSE(list->HasHeading());
        EXPECT_EQ(list->SelectionType(), 1);
    }
    EXPECT_EQ(pane->txtDetailedSystemInfo()->Text(), QString());
    EXPECT_TRUE(pane->txtDetailedSystemInfo()->isReadOnly());

    // What the page shows stays as it is when the page is selected again.
    pane->tabTools()->SetValue(1);
    pane->tabBasicInfoDetails()->SetValue(2);
    pane->lblInfoModelName()->setText("MacBook Pro");
    pane->lstGraphics()->AddRow({"Chipset Model:", "GeForce"});
    pane->txtDetailedSystemInfo()->SetText("Hardware:");
    // LoadSettings neither clears nor reloads: tabs, texts and lists stay as set, and the check
    // below shows that no tool ran.
    pane->LoadSettings();
    EXPECT_EQ(pane->tabTools()->Value(), 1);
    EXPECT_EQ(pane->tabBasicInfoDetails()->Value(), 2);
    EXPECT_EQ(pane->lblInfoModelName()->text(), "MacBook Pro");
    EXPECT_EQ(pane->lstGraphics()->ListCount(), 1);
    EXPECT_EQ(pane->txtDetailedSystemInfo()->Text(), "Hardware:");
    EXPECT_TRUE(fixture.toolRuns().isEmpty());
}

// On a desktop without a browser or opener, "Launch" says that the print
// service's page could not be opened.
TEST_F(ToolsPane, LaunchSaysWhenNothingCanOpenThePrintServicesPage) {
    DialogResponder dialogs;
    // With opening turned off, the URL is still recorded, and the failure dialog follows.
    dialogs.opensURLs = false;
    click(pane->btnLaunchCUPS());
    EXPECT_EQ(dialogs.urls, QStringList{"http://127.0.0.1:631/"});
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].header, "The page could not be opened.");
    EXPECT_EQ(dialogs.shown[0].description,
              "No program on this system could open \"http://127.0.0.1:631/\".");
}

TEST_F(ToolsPane, TheCommandButtonsStartTheirCommandsAndCancelledChoosersNothing) {
    DialogResponder dialogs;
    // An empty choice acts as a cancelled chooser.
    dialogs.chooseFolder("");
    dialogs.chooseObject("");
    click(pane->btnEraseDSStore());
    click(pane->btnForceDelete());
    click(pane->btnLaunchCUPS());
    EXPECT_EQ(dialogs.folderChoosers.size(), 1);
    // The concatenation is empty only if the title, prompt, filter and initial folder are all
    // empty.
    EXPECT_EQ(dialogs.folderChoosers[0].title + dialogs.folderChoosers[0].prompt +
                  dialogs.folderChoosers[0].filter + dialogs.folderChoosers[0].initialFolder,
              QString());
    // objectChoosers is a count, while folderChoosers records each chooser's details.
    EXPECT_EQ(dialogs.objectChoosers, 1);
    EXPECT_EQ(dialogs.urls, QStringList{"http://127.0.0.1:631/"});
    EXPECT_TRUE(dialogs.shown.isEmpty());
    // Cancelled choosers start nothing, not even a request for rights.
    EXPECT_TRUE(fixture.toolRuns().isEmpty());
    EXPECT_TRUE(fixture.helperRuns().isEmpty());

    // A chosen folder has its ".DS_Store" files erased, a chosen file is deleted.
    const QString folder = fixture.home() + "/Desktop";
    const QString file = fixture.home() + "/Desktop/old.txt";
    QDir().mkpath(folder);
    QFile(file).open(QIODevice::WriteOnly);
    dialogs.chooseFolder(folder);
    click(pane->btnEraseDSStore());
    // Waiting lets find's run finish and be logged before the delete starts.
    ASSERT_TRUE(ProgressWindows::WaitForRuns());
    dialogs.chooseObject(file);
    // No selects rm with the file options.
    dialogs.answer(Dialogs::No);
    click(pane->btnForceDelete());
    QStringList runs;
    for (const FixtureRoot::Run& run : fixture.toolRuns())
        if (run.tool != "/usr/bin/true")
            runs << (QStringList{run.route, run.tool} + run.arguments).join(' ');
    EXPECT_EQ(runs, QStringList({"root /usr/bin/find " + folder + " -name .DS_Store -depth -exec " +
                                     fixture.path("/bin/rm") + " {} ;",
                                 "root /bin/rm -f -v -- " + file}));
    EXPECT_FALSE(QFileInfo::exists(file));
}

TEST_F(ToolsPane, WhileAFileIsDeletedTheProgramAnswersAndThePageIgnoresPresses) {
    DialogResponder dialogs;
    const QString file = fixture.home() + "/big.dmg";
    const QString started = fixture.root() + "/started";
    const QString go = fixture.root() + "/go";
    QFile(file).open(QIODevice::WriteOnly);
    // rm takes its time: until the test lets it go.
    fixture.addTool("/bin/rm",
                    {{},
                     {},
                     0,
                     QString("touch '%1'\n"
                             "i=0; while [ ! -e '%2' ] && [ $i -lt 1200 ]; do sleep 0.1; i=$((i+1)); done\n"
                             "/bin/rm -f -- '%3'")
                         .arg(started, go, file)});
    // While rm runs, the user presses every button of the page.
    bool pressedWhileRunning = false;
    QTimer presses;
    presses.setInterval(10);
    // Every 10 ms the timer waits for the start mark, then stops, records that the file still
    // exists, presses all three buttons and creates the go file so rm can end.
    QObject::connect(&presses, &QTimer::timeout, [&] {
        if (!QFileInfo::exists(started))
            return;
        presses.stop();
        pressedWhileRunning = QFileInfo::exists(file);
        click(pane->btnForceDelete());
        click(pane->btnEraseDSStore());
        click(pane->btnLaunchCUPS());
        QFile(go).open(QIODevice::WriteOnly);
    });
    presses.start();
    dialogs.chooseObject(file);
    dialogs.answer(Dialogs::No);
    // The checks right after this press show that it returns only once rm has ended, and the
    // timer's presses are handled while it waits.
    click(pane->btnForceDelete());

    EXPECT_TRUE(pressedWhileRunning);
    EXPECT_FALSE(QFileInfo::exists(file));
    // A single chooser, no folder chooser and no URL show that the presses during the run did
    // nothing.
    EXPECT_EQ(dialogs.objectChoosers, 1);
    EXPECT_TRUE(dialogs.folderChoosers.isEmpty());
    EXPECT_TRUE(dialogs.urls.isEmpty());
    // The only dialog shown is the question.
    EXPECT_EQ(dialogs.shown.size(), 1);

    // Once it has ended, the page takes presses again.
    click(pane->btnLaunchCUPS());
    EXPECT_EQ(dialogs.urls, QStringList{"http://127.0.0.1:631/"});
}
