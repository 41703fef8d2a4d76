// The Tools page's two "Load Details" buttons: the profile read into the
// labels, lists and report area while the window stays live.
#include "InfoValues.h"
#include "framework/Label.h"
#include "framework/TabPanel.h"
#include "panes/tools/ccMain_Tools.h"
#include "support/EventWait.h"
#include "support/FixtureRoot.h"
#include "support/TempFixture.h"
#include "ui/controls/SidebarListbox.h"
#include "ui/controls/TextAreaUndo.h"
#include "ui/controls/TexturedButtonXPN.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The path the fixture replaces with a scripted tool. The same path appears in the not-found text
// the report area shows.
const QString kTool = "/usr/sbin/system_profiler";

// A failed open only marks the test failed and returns empty bytes, so the caller goes on with an
// empty sample.
QByteArray Sample(const char* name) {
    QFile file(QStringLiteral(VANTOR_SOURCE_DIR "/sample-root/usr/libexec/vantor-standins/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Each test gets a page that is already shown, a fixture root holding the scripted profiler, and a
// temp fixture whose debug log tests read. Members are destroyed in reverse order: the page, then
// the temp fixture, then the fixture root, whose removal ends any held profiler.
class ProfilePane : public ::testing::Test {
protected:
    void SetUp() override { pane->show(); }

    // Presses a "Load Details" button as a user does, on its tab.
    void press(TexturedButtonXPN* button) {
        // Switches tabs before clicking: value 2 for the full-info button, 1 for any other. The
        // click at (5,5) then lands inside that button.
        pane->tabTools()->SetValue(button == pane->btnLoadFullInfo() ? 2 : 1);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
    }
    QStringList values() const { return InfoValues(*pane); }
    static QStringList column(SidebarListbox* list, int column) {
        QStringList cells;
        for (int row = 0; row < list->ListCount(); ++row)
            cells << list->Cell(row, column);
        return cells;
    }
    // Makes the profiler wait, once it has printed its output, until go().
    // The profiler waits for go(); it also ends when the fixture is gone, so
    // that a test that fails first leaves no process behind.
    void holdProfiler(const QByteArray& output, int status = 0) {
        // The tool prints its output, then polls every 10 ms until the go file exists or the
        // fixture root has gone, and finally appends a line to the ended file. So ended() counts
        // finished runs, whichever way they were released.
        fixture.addTool(kTool, {output, "", status,
                                "while [ ! -e '" + fixture.path("/go") + "' ] && [ -d '" + fixture.root() +
                                    "' ]; do sleep 0.01; done\n"
                                    "echo >> '" +
                                    fixture.path("/ended") + "'"});
    }
    void go() { fixture.writeFile("/go", ""); }
    int ended() const { return int(fixture.readFile("/ended").count('\n')); }

    FixtureRoot fixture;
    TempFixture temp;
    std::unique_ptr<ccMain_Tools> pane = std::make_unique<ccMain_Tools>();
};

} // namespace

TEST_F(ProfilePane, LoadDetailsFillsTheLabelsAndBothLists) {
    fixture.addTool(kTool, {Sample("system-profile.xml"), "", 0, {}});
    press(pane->btnLoadBasicSystemInfo());
    // The load finishes later, through the event loop, so the test spins events until the model
    // label is filled.
    ASSERT_TRUE(RunEventsUntil([&] { return !pane->lblInfoModelName()->text().isEmpty(); }));
    EXPECT_EQ(values(), QStringList({"MacBook Pro",
                                     "MacBookPro5,5",
                                     "Intel Core 2 Duo",
                                     "2.26 GHz",
                                     "1",
                                     "2",
                                     "3 MB",
                                     "4 GB",
                                     "1.07 GHz",
                                     "MBP55.00AC.B03",
                                     "1.47f2",
                                     "W8939XXX66D",
                                     "Demo User (demo)",
                                     "3 days 4:17",
                                     "secure_vm_disabled",
                                     "Mac OS X 10.6.8 (10K549)",
                                     "Demos-MacBook-Pro",
                                     "Darwin 10.8.0",
                                     "Macintosh HD",
                                     "normal_boot",
                                     "Yes"}));

    SidebarListbox* memory = pane->lstMemory();
    // Three slots of eight rows each, a heading and seven properties, make 24 rows; the third slot
    // starts at row 16.
    ASSERT_EQ(memory->ListCount(), 24);
    EXPECT_EQ(column(memory, 0).mid(16),
              QStringList({"BANK 1/DIMM1", "Manufacturer:", "Part Number:", "Serial Number:", "Size:",
                           "Speed:", "Sttus:", "Type:"}));
    // In the third slot the heading's value is empty, and each property shows the profiler's text
    // as it is, including "(empty)" for the size.
    EXPECT_EQ(column(memory, 1).mid(16, 5), QStringList({"", "empty", "empty", "empty", "(empty)"}));
    // Slot headings are header rows drawn italic; their property rows are not headers.
    EXPECT_TRUE(memory->RowIsHeader(16));
    EXPECT_TRUE(memory->CellItalic(16, 0));
    EXPECT_FALSE(memory->RowIsHeader(17));

    SidebarListbox* graphics = pane->lstGraphics();
    const QStringList captions = column(graphics, 0);
    ASSERT_TRUE(captions.contains("Display 1"));
    const int display = int(captions.indexOf("Display 1"));
    // A display row is marked by underlining, not as a header row, and its keys follow directly
    // beneath it.
    EXPECT_TRUE(graphics->CellUnderline(display, 0));
    EXPECT_FALSE(graphics->RowIsHeader(display));
    EXPECT_EQ(graphics->Cell(display + 1, 0), "Display Name:");
    EXPECT_EQ(graphics->Cell(display + 1, 1), "DELL 2209WA");

    // On every row of both lists the caption column is bold and the value column is not, and
    // captions align right.
    for (SidebarListbox* list : {graphics, memory}) {
        for (int row = 0; row < list->ListCount(); ++row) {
            EXPECT_TRUE(list->CellBold(row, 0)) << row;
            EXPECT_FALSE(list->CellBold(row, 1)) << row;
        }
        EXPECT_EQ(list->ColumnAlignment(0), Listbox::AlignRight);
        // The columns fit their texts: the longest caption, measured bold, fits.
        const QStringList widths = list->ColumnWidths().split(',');
        ASSERT_EQ(widths.size(), 2);
        QFont bold = list->font();
        bold.setBold(true);
        for (const QString& caption : column(list, 0))
            EXPECT_GE(widths[0].toInt(), QFontMetrics(bold).horizontalAdvance(caption))
                << caption.toStdString();
    }
    EXPECT_EQ(pane->txtDetailedSystemInfo()->Text(), ""); // the report is left alone
    EXPECT_EQ(temp.debugLog(), "Unknown Key: SPCameraDataType\n");
}

TEST_F(ProfilePane, AFailedLoadLeavesEverythingAsItWas) {
    fixture.addTool(kTool, {Sample("system-profile.xml"), "", 0, {}});
    press(pane->btnLoadBasicSystemInfo());
    ASSERT_TRUE(RunEventsUntil([&] { return !pane->lblInfoModelName()->text().isEmpty(); }));
    const QStringList shown = values();
    const QStringList graphics = column(pane->lstGraphics(), 0) + column(pane->lstGraphics(), 1);

    // Two failures: an exit status of 1 with text on standard error, and a successful exit with a
    // property list that is cut off. Each must leave the labels and graphics rows from the first
    // load unchanged.
    const FixtureRoot::Tool failures[] = {{"", "profiler broken\n", 1, {}}, {"<plist><array>", "", 0, {}}};
    for (int i = 0; i < 2; ++i) {
        fixture.addTool(kTool, failures[i]);
        press(pane->btnLoadBasicSystemInfo());
        // The i-th failure has finished once the log holds i + 1 not-loaded lines. By then the
        // tool has run i + 2 times, counting the first good load.
        ASSERT_TRUE(RunEventsUntil([&] { return temp.debugLog().count("not loaded") == i + 1; }));
        EXPECT_EQ(fixture.toolRuns().size(), i + 2);
        EXPECT_EQ(values(), shown);
        EXPECT_EQ(column(pane->lstGraphics(), 0) + column(pane->lstGraphics(), 1), graphics);
    }
}

TEST_F(ProfilePane, TheReportShowsTheProfilersTextWhole) {
    // No tool has been added yet, so the profiler is missing; the report area shows the not-found
    // text, and the 21 labels stay empty.
    press(pane->btnLoadFullInfo());
    ASSERT_TRUE(RunEventsUntil([&] { return !pane->txtDetailedSystemInfo()->Text().isEmpty(); }));
    EXPECT_EQ(pane->txtDetailedSystemInfo()->Text(),
              "Failed to execute the command was the tool was not found: /usr/sbin/system_profiler");
    EXPECT_EQ(values(), QStringList(21, QString()));

    const QByteArray report = Sample("system-profile.txt");
    fixture.addTool(kTool, {report, "", 0, {}});
    press(pane->btnLoadFullInfo());
    ASSERT_TRUE(
        RunEventsUntil([&] { return pane->txtDetailedSystemInfo()->Text() == QString::fromUtf8(report); }));
    EXPECT_TRUE(pane->txtDetailedSystemInfo()->isVisible());
    EXPECT_EQ(values(), QStringList(21, QString()));
    EXPECT_EQ(pane->lstGraphics()->ListCount(), 0);
}

TEST_F(ProfilePane, PressesWhileALoadRunsAreIgnoredAndTheWindowStaysLive) {
    // Both loads are held inside the profiler until go(), so they are known to be running when the
    // later presses arrive.
    holdProfiler(Sample("system-profile.xml"));
    press(pane->btnLoadBasicSystemInfo());
    press(pane->btnLoadFullInfo());
    // Two runs show that the full-info press started its own load while the basic one was still
    // running.
    ASSERT_TRUE(RunEventsUntil([&] { return fixture.toolRuns().size() == 2; }));
    // The page answers while both run; its buttons do nothing more.
    press(pane->btnLoadBasicSystemInfo());
    press(pane->btnLoadFullInfo());
    // The sub-tab switch takes effect at once, which shows the event loop keeps running while both
    // profilers wait.
    pane->tabBasicInfoDetails()->SetValue(2);
    EXPECT_EQ(pane->tabBasicInfoDetails()->Value(), 2);
    go();
    ASSERT_TRUE(RunEventsUntil([&] {
        return !pane->lblInfoModelName()->text().isEmpty() &&
               !pane->txtDetailedSystemInfo()->Text().isEmpty();
    }));
    // Still two runs: the presses made while the loads ran started no new profiler.
    EXPECT_EQ(fixture.toolRuns().size(), 2);

    // Once they have ended, each button loads again.
    press(pane->btnLoadBasicSystemInfo());
    press(pane->btnLoadFullInfo());
    // The go file still exists, so the new runs pass their wait at once. Four ended runs means
    // both new presses ran the tool.
    EXPECT_TRUE(RunEventsUntil([&] { return ended() == 4; }));
    EXPECT_EQ(fixture.toolRuns().size(), 4);
}

TEST_F(ProfilePane, APageThatIsGoneGetsNoLateResult) {
    holdProfiler(Sample("system-profile.xml"));
    press(pane->btnLoadBasicSystemInfo());
    press(pane->btnLoadFullInfo());
    ASSERT_TRUE(RunEventsUntil([&] { return fixture.toolRuns().size() == 2; }));
    // The page is destroyed while both runs wait; releasing them afterwards must not hand results
    // to objects that no longer exist.
    pane.reset();
    go();
    EXPECT_TRUE(RunEventsUntil([&] { return ended() == 2; }));
    // A page made afterwards loads as before.
    pane = std::make_unique<ccMain_Tools>();
    pane->show();
    press(pane->btnLoadFullInfo());
    EXPECT_TRUE(RunEventsUntil([&] { return !pane->txtDetailedSystemInfo()->Text().isEmpty(); }));
}
