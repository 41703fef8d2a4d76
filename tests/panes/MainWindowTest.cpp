#include "panes/main/wndMain.h"

#include "app/App.h"
#include "app/menuMain.h"
#include "core/GlobalImages.h"
#include "framework/Canvas.h"
#include "framework/Label.h"
#include "framework/MenuItems.h"
#include "framework/PagePanel.h"
#include "framework/SystemColors.h"
#include "framework/TabPanel.h"
#include "framework/TextFit.h"
#include "online/wndCrashLogSubmitter.h"
#include "panes/maintenance/ccMain_Maintenance.h"
#include "panes/system/ccMain_Miscellaneous.h"
#include "panes/system/ccMain_System.h"
#include "panes/tools/ccMain_Tools.h"
#include "platform/cf/CFObjectMBS.h"
#include "settings/ApplicationXPN.h"
#include "settings/SelectablePage.h"
#include "support/BundlePictures.h"
#include "support/FixtureApps.h"
#include "support/FixtureRoot.h"
#include "ui/controls/SidebarListbox.h"
#include "ui/controls/TexturedButtonXPN.h"
#include "ui/windows/ContainerXPN.h"

#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Stands for the application object's side of the menus: it records File >
// Quit instead of quitting, and passes Window > Main Window on to the
// application object.
class QuitRecorder : public MenuTarget {
public:
    QuitRecorder() {
        AddMenuHandler(QStringLiteral("FileQuit"), [this] {
            ++quits;
            return true;
        });
        AddMenuHandler(QStringLiteral("WindowMainWindow"),
                       [] { return App::Instance()._WindowMainWindow_Action(); });
    }
    void HandleEnableMenuItems() override { App::Instance().HandleEnableMenuItems(); }
    int quits = 0;
};

// The program's menu bar, a fixture system and the bundle's pictures; the
// windows opened meanwhile are closed and deleted at the end.
class MainWindow : public ::testing::Test {
protected:
    MainWindow() {
        MenuBar::SetCurrent(menuMain::Instance());
        MenuBar::SetApplication(&recorder);
    }
    ~MainWindow() override {
        for (int i = Window::WindowCount() - 1; i >= 0; --i)
            delete Window::WindowAt(i);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MenuBar::SetApplication(nullptr);
        MenuBar::SetCurrent(nullptr);
    }

    // Opens the main window as the program does and returns it.
    wndMain* Open() {
        App::Instance().OpenMainWindow();
        for (int i = 0; i < Window::WindowCount(); ++i)
            if (auto* window = qobject_cast<wndMain*>(Window::WindowAt(i)))
                return window;
        return nullptr;
    }

    FixtureRoot fixture;
    BundlePictures pictures;
    QuitRecorder recorder;
};

// A control's place in the content area of its window.
QRect InContent(const wndMain& window, const QWidget* control) {
    return QRect(control->mapTo(window.Content(), QPoint(0, 0)), control->size());
}

// Whether the control shows, within the window.
bool Shows(const wndMain& window, const QWidget* control) {
    return control->isVisibleTo(window.Content());
}

TEST_F(MainWindow, EveryPageShowsItsFrameInPlaceAndNoTextIsCut) {
    wndMain* window = Open();
    ASSERT_TRUE(window);
    SidebarListbox* list = window->lstPanels();

    // Sampled places: the sidebar, the Welcome page's icon, each application
    // frame's corners, Spotlight's taller tab panel, a pane filling its page.
    EXPECT_EQ(InContent(*window, list), QRect(0, 0, 151, 480));
    EXPECT_EQ(InContent(*window, window->cvsVantorReriIcon()), QRect(312, 14, 128, 128));
    for (const QString name : {"Finder", "Dock", "iTunes", "Mail", "QuickTimeX", "Safari"}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(InContent(*window, window->Control<QWidget>("cvs" + name + "Icon")),
                  QRect(164, 14, 64, 64));
        EXPECT_EQ(InContent(*window, window->Control<QWidget>("btn" + name + "Defaults")),
                  QRect(164, 445, 85, 23));
        EXPECT_EQ(InContent(*window, window->Control<QWidget>("btn" + name + "Revert")),
                  QRect(382, 445, 75, 23));
    }
    EXPECT_EQ(InContent(*window, window->Control<QWidget>("btnDockRelaunch")), QRect(365, 55, 85, 23));
    EXPECT_EQ(window->Control("btnDockLaunch"), nullptr);
    EXPECT_EQ(InContent(*window, window->Control<QWidget>("tabSpotlightSettings")), QRect(164, 8, 424, 426));
    EXPECT_EQ(InContent(*window, window->conMain_Tools()), QRect(152, 0, 448, 480));

    // Each page shows its own frame and none of another page's.
    const QStringList saves = {"",
                               "btnFinderSaveChanges",
                               "btnDockSave",
                               "btniTunesSave",
                               "btnMailSave",
                               "btnQuickTimeXSave",
                               "btnSafariSave",
                               "btnSpotlightSave"};
    for (int row = 0; row < list->ListCount(); ++row) {
        list->SetListIndex(row);
        for (int other = 1; other < saves.size(); ++other)
            EXPECT_EQ(Shows(*window, window->Control<QWidget>(saves.at(other))), other == row)
                << row << other;
    }

    // Tab walks the Finder frame in reading order: the buttons, then the tabs.
    list->SetListIndex(1);
    QStringList chain;
    QWidget* at = window->Control<QWidget>("btnFinderShowInFinder");
    for (int step = 0; step < 7 && at; ++step) {
        chain << at->objectName();
        do
            at = at->nextInFocusChain();
        while (at && at->objectName().isEmpty());
    }
    EXPECT_EQ(chain.mid(0, 3), QStringList({"btnFinderShowInFinder", "btnFinderLaunch", "btnFinderQuit"}));

    // Every text fits its control in the font it is drawn with.
    EXPECT_EQ(TextFit::Cut(*window), QStringList());
    // The label arrays have gaps; the tab captions show one ampersand.
    EXPECT_EQ(window->lblBigInfo(4), nullptr);
    EXPECT_EQ(window->lblBigInfo(0)->text(), "Finder");
    EXPECT_EQ(window->Control<TabPanel>("tabFinderSettings")->Caption(0), "Features && Interface");
}

// A page of its own that counts its loads.
class CountingPane : public ContainerXPN, public SelectablePage {
public:
    using ContainerXPN::ContainerXPN;
    void LoadPage() override { ++loads; }
    void Event_Open() override { ++opens; }
    int loads = 0;
    int opens = 0;
};

// A thirteenth row, "Counting", whose page is a CountingPane named
// conCounting, for as long as it lives.
struct CountingRow {
    CountingRow() {
        wndMain::Rows().push_back(
            {.title = "Counting", .picture = GlobalImages::picIconTools, .controls = [](int page) {
                 return std::vector<LayoutRow>{
                     Row<CountingPane>("conCounting", 152, 0, 448, 480).In("panControls", page)};
             }});
    }
    ~CountingRow() { wndMain::Rows().pop_back(); }
};

// The pages of the window that have been made, by number.
QList<int> MadePages(const wndMain& window) {
    const PagePanel* pages = window.panControls();
    QList<int> made;
    for (int page = 0; page < pages->PanelCount(); ++page)
        if (!pages->widget(page)->findChildren<QWidget*>().isEmpty())
            made << page;
    return made;
}

TEST_F(MainWindow, APageAddedToTheRowsTableIsLoadedWhenItsRowIsSelected) {
    const CountingRow counting;
    wndMain* window = Open();
    ASSERT_TRUE(window);
    SidebarListbox* list = window->lstPanels();
    ASSERT_EQ(list->ListCount(), 13);
    EXPECT_EQ(list->Cell(12, 0), "Counting");
    // Asked for by name before its row was selected: made, opened, not loaded.
    auto* pane = dynamic_cast<CountingPane*>(window->Control("conCounting"));
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane->opens, 1);
    EXPECT_EQ(pane->loads, 0);
    list->SetListIndex(12);
    EXPECT_EQ(window->panControls()->Value(), 12);
    EXPECT_TRUE(Shows(*window, pane));
    EXPECT_EQ(pane->loads, 1);
    list->SetListIndex(3);
    list->SetListIndex(12);
    EXPECT_EQ(pane->loads, 2);
}

TEST_F(MainWindow, APageIsMadeWhenItsRowIsFirstSelectedOrAControlOfItIsAskedFor) {
    wndMain* window = Open();
    ASSERT_TRUE(window);
    const auto madePages = [&] { return MadePages(*window); };
    // Opened: the Welcome page alone. Names that no page carries make nothing.
    EXPECT_EQ(madePages(), QList<int>({0}));
    EXPECT_EQ(window->lblBigInfo(4), nullptr);
    EXPECT_EQ(window->Control("btnNoSuchButton"), nullptr);
    EXPECT_EQ(madePages(), QList<int>({0}));

    // A control of a page asked for by name makes that page, with its handlers.
    ASSERT_TRUE(window->Control("btnSafariSave"));
    EXPECT_EQ(madePages(), QList<int>({0, 6}));
    EXPECT_TRUE(window->HandledEvents().contains("btnSafariSave_Action"));
    // A member of a label array is found on its page.
    EXPECT_EQ(window->lblBigInfo(9)->text(), "Mail");
    EXPECT_EQ(madePages(), QList<int>({0, 4, 6}));

    // Selecting a row makes its page: a pane opens (its own controls are made) and loads.
    window->lstPanels()->SetListIndex(8);
    EXPECT_EQ(madePages(), QList<int>({0, 4, 6, 8}));
    EXPECT_GT(window->conMain_System()->ControlCount(), 0);
    EXPECT_TRUE(Shows(*window, window->conMain_System()));
    window->MakeEveryPage();
    EXPECT_EQ(madePages().size(), 12);
}

// The pointer moved to the middle of the sidebar's row, or out of the
// sidebar (row -1), as the window system reports it: at once, without
// running the event loop.
void MovePointer(wndMain& window, int row) {
    SidebarListbox* list = window.lstPanels();
    QWidget* viewport = list->viewport();
    if (row < 0) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(viewport, &leave);
        return;
    }
    const QPointF at = list->visualItemRect(list->topLevelItem(row)).center();
    QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &move);
}

TEST_F(MainWindow, OncePaintedAndIdleItMakesNoOtherPage) {
    wndMain* window = Open();
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QTest::qWait(200);
    EXPECT_EQ(MadePages(*window), QList<int>({0}));
}

TEST_F(MainWindow, APageIsMadeWhenThePointerRestsOnItsRowAsASelectionWouldButLoadsNone) {
    const CountingRow counting;
    wndMain* window = Open();
    ASSERT_TRUE(window);
    SidebarListbox* list = window->lstPanels();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    // Passing over rows on the way to another makes none of them; the row
    // the pointer rests on has its page made, opened and not loaded.
    for (const int row : {2, 3, 4, 5, 12})
        MovePointer(*window, row);
    ASSERT_TRUE(QTest::qWaitFor([&] { return MadePages(*window).size() == 2; }));
    EXPECT_EQ(MadePages(*window), QList<int>({0, 12}));
    auto* pane = dynamic_cast<CountingPane*>(window->Control("conCounting"));
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane->opens, 1);
    EXPECT_EQ(pane->loads, 0);
    EXPECT_EQ(list->ListIndex(), 0);
    // A pointer that leaves the sidebar before it rests makes nothing.
    MovePointer(*window, 7);
    MovePointer(*window, -1);
    QTest::qWait(200);
    EXPECT_EQ(MadePages(*window), QList<int>({0, 12}));

    // Each page made so is made once, as a selection makes it, with its Open
    // events, handlers and text fitting; no tool runs.
    for (int row = 1; row < 12; ++row) {
        MovePointer(*window, row);
        ASSERT_TRUE(QTest::qWaitFor([&] { return MadePages(*window).contains(row); })) << row;
    }
    EXPECT_EQ(MadePages(*window).size(), 13);
    const std::unique_ptr<wndMain> madeAtOnce(static_cast<wndMain*>(NewMainWindow()));
    madeAtOnce->MakeEveryPage();
    EXPECT_EQ(window->ControlCount(), madeAtOnce->ControlCount());
    EXPECT_EQ(pane->opens, 1);
    EXPECT_EQ(pane->loads, 0);
    EXPECT_TRUE(window->HandledEvents().contains("btnSafariSave_Action"));
    EXPECT_TRUE(window->HandledEvents().contains("btnDockAdd_RecentApps_Action"));
    EXPECT_EQ(TextFit::Cut(*window), QStringList());
    EXPECT_EQ(window->Control<Label>("lblVersionMail")->text(), "Version X.X");
    EXPECT_TRUE(fixture.toolRuns().isEmpty());

    // Selected then, a page made ahead loads.
    list->SetListIndex(12);
    EXPECT_TRUE(Shows(*window, pane));
    EXPECT_EQ(pane->loads, 1);
    list->SetListIndex(4);
    EXPECT_EQ(window->Control<Label>("lblVersionMail")->text(), "");
}

TEST_F(MainWindow, AStepOfOneRowWithTheArrowKeysHasTheNextRowsPageMadeOnceThePageIsShown) {
    wndMain* window = Open();
    ASSERT_TRUE(window);
    SidebarListbox* list = window->lstPanels();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    list->SetListIndex(5);
    QTest::qWait(100);
    EXPECT_EQ(MadePages(*window), QList<int>({0, 5}));

    // Down from 5 shows 6 and makes 7, not 4; Up from 6 shows 5 and makes 4.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->ListIndex(), 6);
    EXPECT_EQ(MadePages(*window), QList<int>({0, 5, 6}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return MadePages(*window).contains(7); }));
    EXPECT_EQ(MadePages(*window), QList<int>({0, 5, 6, 7}));
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(list->ListIndex(), 5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return MadePages(*window).contains(4); }));
    EXPECT_EQ(MadePages(*window), QList<int>({0, 4, 5, 6, 7}));

    // A jump of more than one row, or a step that is not the keyboard's,
    // leads nowhere in particular.
    list->SetListIndex(10);
    list->SetListIndex(11);
    QTest::qWait(100);
    EXPECT_EQ(MadePages(*window), QList<int>({0, 4, 5, 6, 7, 10, 11}));
}

TEST_F(MainWindow, TheSidebarCarriesTheApplicationsFoundAndThePagesPictures) {
    const QString finder = FixtureApps::addApplication(fixture, "/System/Library/CoreServices", "Finder",
                                                       "com.apple.finder", NewCFStringMBS("10.6.8"));
    FixtureApps::setIcon(finder, "Finder", "Finder.icns",
                         FixtureApps::iconFamily({{"ic07", FixtureApps::pngOfColour(128, Qt::blue)}}));
    // Found by its identifier whatever its case.
    FixtureApps::addApplication(fixture, "/Applications", "Safari", "com.apple.Safari",
                                NewCFStringMBS("5.1.7"));

    wndMain* window = Open();
    ASSERT_TRUE(window);
    SidebarListbox* list = window->lstPanels();
    const QStringList titles = {"Welcome", "Finder",        "Dock",        "iTunes",
                                "Mail",    "QuickTime X",   "Safari",      "Spotlight",
                                "System",  "Miscellaneous", "Maintenance", "Tools"};
    ASSERT_EQ(list->ListCount(), titles.size());
    const QList<PictureRef (*)()> pictures = {GlobalImages::picIconWelcome,
                                              nullptr,
                                              nullptr,
                                              nullptr,
                                              nullptr,
                                              nullptr,
                                              nullptr,
                                              GlobalImages::picIconSpotlight,
                                              GlobalImages::picIconSystem,
                                              GlobalImages::picIconMiscellaneous,
                                              GlobalImages::picIconMaintenance,
                                              GlobalImages::picIconTools};
    const QStringList identifiers = {"",
                                     "com.apple.finder",
                                     "com.apple.dock",
                                     "com.apple.iTunes",
                                     "com.apple.mail",
                                     "com.apple.QuickTimePlayerX",
                                     "com.apple.safari"};
    for (int row = 0; row < list->ListCount(); ++row) {
        SCOPED_TRACE(titles.at(row).toStdString());
        EXPECT_EQ(list->Cell(row, 0), titles.at(row));
        EXPECT_FALSE(list->RowIsHeader(row));
        const Variant tag = list->RowTag(row);
        if (pictures.at(row)) {
            ASSERT_TRUE(pictures.at(row)());
            EXPECT_EQ(tag.value<PictureRef>(), pictures.at(row)());
            EXPECT_EQ(list->RowPicture(row), pictures.at(row)());
            continue;
        }
        const auto application = tag.value<ApplicationXPNRef>();
        ASSERT_TRUE(application);
        EXPECT_EQ(application->Domain, identifiers.at(row));
        EXPECT_EQ(list->RowPicture(row), application->Icon32);
        const bool found = row == 1 || row == 6;
        EXPECT_EQ(application->File.IsNull(), !found);
        // The Finder has an icon file; Safari has none and shows the generic
        // application picture, as an application that is not found does.
        EXPECT_EQ(application->Icon32 == GlobalImages::picIconApplication32(), row != 1);
    }
    // The Finder's own icon, drawn from its icon file.
    EXPECT_EQ(list->RowPicture(1)->pixelColor(16, 16), QColor(Qt::blue));

    // A row without a tag gets an empty picture of 32 x 32.
    list->SetRowTag(0, Variant());
    const PictureRef empty = window->lstPanels_GetCustomRowIcon(0);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->size(), QSize(32, 32));
    EXPECT_EQ(empty->pixelColor(10, 10).alpha(), 0);
}

TEST_F(MainWindow, SelectingARowShowsItsPageAndReloadsIt) {
    FixtureApps::addApplication(fixture, "/System/Library/CoreServices", "Finder", "com.apple.finder",
                                NewCFStringMBS("10.6.8"));
    wndMain* window = Open();
    ASSERT_TRUE(window);
    SidebarListbox* list = window->lstPanels();
    PagePanel* pages = window->panControls();

    // Opened: Welcome shows, with the program's version; no page was loaded.
    EXPECT_EQ(list->ListIndex(), 0);
    EXPECT_EQ(pages->Value(), 0);
    EXPECT_EQ(window->lblThisVersion()->text(), "Version " + App::Instance().ShortVersion());
    EXPECT_EQ(window->cvsVantorReriIcon()->Backdrop(), GlobalImages::picAppIcon_128x128());
    EXPECT_EQ(window->CurrentApplicationDetails, nullptr);
    EXPECT_EQ(window->Control<Label>("lblVersionFinder")->text(), "Version X.X");

    // An application page: its row's application, icon and version.
    list->SetListIndex(1);
    EXPECT_EQ(pages->Value(), 1);
    EXPECT_TRUE(Shows(*window, window->Control<QWidget>("btnFinderSaveChanges")));
    EXPECT_FALSE(Shows(*window, window->lblThisVersion()));
    const auto finder = list->RowTag(1).value<ApplicationXPNRef>();
    EXPECT_EQ(window->CurrentApplicationDetails, finder);
    EXPECT_EQ(window->Control<Label>("lblVersionFinder")->text(), "Version 10.6.8");
    EXPECT_EQ(window->Control<Canvas>("cvsFinderIcon")->Backdrop(), finder->Icon64());

    // Selecting the same row again loads the page again.
    window->CurrentApplicationDetails = nullptr;
    list->SetListIndex(1);
    EXPECT_EQ(window->CurrentApplicationDetails, finder);

    // An application that is not installed: the generic picture, no version.
    list->SetListIndex(4);
    EXPECT_EQ(window->Control<Canvas>("cvsMailIcon")->Backdrop(), GlobalImages::picIconApplication64());
    EXPECT_EQ(window->Control<Label>("lblVersionMail")->text(), "");

    // Welcome and the panes leave the current application alone; Spotlight clears it.
    const auto mail = window->CurrentApplicationDetails;
    ASSERT_TRUE(mail);
    for (int row : {0, 8, 9, 10, 11}) {
        list->SetListIndex(row);
        EXPECT_EQ(pages->Value(), row);
        EXPECT_EQ(window->CurrentApplicationDetails, mail);
    }
    EXPECT_TRUE(Shows(*window, window->conMain_Tools()));
    EXPECT_FALSE(Shows(*window, window->conMain_System()));
    list->SetListIndex(7);
    EXPECT_EQ(window->CurrentApplicationDetails, nullptr);

    // No row: no page shows and nothing is loaded.
    list->SetListIndex(1);
    window->CurrentApplicationDetails = nullptr;
    list->SetListIndex(-1);
    EXPECT_EQ(pages->Value(), -1);
    EXPECT_EQ(window->CurrentApplicationDetails, nullptr);
    EXPECT_FALSE(Shows(*window, window->Control<QWidget>("btnFinderSaveChanges")));
    list->SetListIndex(1);
    EXPECT_TRUE(Shows(*window, window->Control<QWidget>("btnFinderSaveChanges")));
    EXPECT_EQ(window->CurrentApplicationDetails, finder);

    // A control on a tab shows while its page and its tab are both selected.
    list->SetListIndex(2);
    auto* stack = window->Control<QWidget>("btnDockAdd_RecentServers");
    auto* tabs = window->Control<TabPanel>("tabDockSettings");
    EXPECT_EQ(tabs->Value(), 0);
    EXPECT_FALSE(Shows(*window, stack));
    tabs->SetValue(2);
    EXPECT_TRUE(Shows(*window, stack));
    list->SetListIndex(3);
    EXPECT_FALSE(Shows(*window, stack));

    // Clicking a drawn button or an icon leaves the keyboard focus in the sidebar.
    list->SetListIndex(1);
    QApplication::setActiveWindow(window);
    list->setFocus();
    ASSERT_TRUE(list->hasFocus());
    QTest::mouseClick(window->Control<QWidget>("btnFinderDefaults"), Qt::LeftButton);
    QTest::mouseClick(window->Control<QWidget>("cvsFinderIcon"), Qt::LeftButton);
    EXPECT_TRUE(list->hasFocus());
}

TEST_F(MainWindow, TheContentIs600By480UnderItsMenuBarWithTheDividerBesideTheSidebar) {
    wndMain* window = Open();
    ASSERT_TRUE(window);
    QApplication::processEvents();
    const QMenuBar* menus = window->menuBar();
    ASSERT_TRUE(menus && menus->isVisible());
    EXPECT_GT(menus->height(), 0);
    EXPECT_EQ(window->Content()->size(), QSize(600, 480));

    const QImage grabbed = window->grab().toImage();
    EXPECT_EQ(grabbed.size(), QSize(600, 480 + menus->height()));
    const QImage content = window->Content()->grab().toImage();
    for (int y : {0, 240, 479})
        EXPECT_EQ(content.pixel(151, y), SystemColors::DarkBevelColor().rgb()) << y;

    // Twelve rows of 40 pixels fill the sidebar: no scroll bar.
    EXPECT_FALSE(window->lstPanels()->verticalScrollBar()->isVisible());
    EXPECT_FALSE(window->MaximizeButton());
    EXPECT_TRUE(window->MinimizeButton());
    EXPECT_EQ(window->windowTitle(), "Vantor Reri");
}

TEST_F(MainWindow, ClosingItAloneQuitsAndBesideAnotherWindowOnlyClosesIt) {
    // Alone: the program quits as File > Quit makes it.
    QPointer<wndMain> window = Open();
    ASSERT_TRUE(window);
    window->Close();
    EXPECT_EQ(recorder.quits, 1);

    // With another window open it only closes; Window > Main Window makes a
    // new one, which starts again at Welcome.
    QPointer<WindowXPN> other = Window::New<WindowXPN>(Window::Layout{.title = "Other"});
    other->Show();
    window = Open();
    ASSERT_TRUE(window);
    window->lstPanels()->SetListIndex(3);
    window->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(recorder.quits, 1);
    MenuBar* bar = MenuBar::Current();
    bar->Update(other);
    ASSERT_TRUE(WindowMainWindow()->Enabled());
    EXPECT_TRUE(bar->Dispatch(*WindowMainWindow(), other));
    auto* again = qobject_cast<wndMain*>(Window::WindowAt(0));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->lstPanels()->ListIndex(), 0);

    // Asking again brings the same window forward.
    App::Instance().OpenMainWindow();
    EXPECT_EQ(Open(), again);
}

// The program's lists: the two sidebars keep one row selected, the Tools
// page's information lists let any number of rows be chosen; every list finds
// a row by typing and neither drags nor reorders its rows.
TEST_F(MainWindow, EachListOfTheProgramIsSetUpForItsUse) {
    wndMain* window = Open();
    ASSERT_TRUE(window);
    ccMain_Tools tools;
    auto* logRequest = Window::New<wndCrashLogSubmitter>();
    const struct {
        SidebarListbox* list;
        int columns;
        int rowHeight;
        int selectionType;
        bool requiresSelection;
        bool border;
        int selectionStyle;
        int backgroundStyle;
        bool skipDefaultIndent;
        bool rightBorder;
    } cases[] = {
        // clang-format off
        {window->lstPanels(),         1, 40, 0, true,  false, 2, 2, true,  false},
        {logRequest->lstNavigation(), 1, 40, 0, true,  false, 2, 2, true,  true},
        {tools.lstGraphics(),         2, 20, 1, false, true,  0, 1, false, false},
        {tools.lstMemory(),           2, 20, 1, false, true,  0, 1, false, false},
        // clang-format on
    };
    for (const auto& c : cases) {
        SidebarListbox* list = c.list;
        SCOPED_TRACE(list->objectName().toStdString());
        EXPECT_EQ(list->ColumnCount(), c.columns);
        EXPECT_EQ(list->RowHeight(), c.rowHeight);
        EXPECT_EQ(list->SelectionType(), c.selectionType);
        EXPECT_EQ(list->RequiresSelection(), c.requiresSelection);
        EXPECT_EQ(list->HasBorder(), c.border);
        EXPECT_EQ(list->SelectionStyle(), c.selectionStyle);
        EXPECT_EQ(list->BackgroundStyle(), c.backgroundStyle);
        EXPECT_EQ(list->SkipDefaultIndent, c.skipDefaultIndent);
        EXPECT_EQ(list->HasRightBorder(), c.rightBorder);
        EXPECT_EQ(list->HeadingIndex(), -1);
        EXPECT_FALSE(list->HasHeading());
        EXPECT_FALSE(list->Hierarchical());
        EXPECT_FALSE(list->EnableDrag());
        EXPECT_FALSE(list->EnableDragReorder());
        EXPECT_TRUE(list->SearchOnKeydown);
        EXPECT_EQ(list->DefaultSearchColumn, 0);
        EXPECT_EQ(list->CustomRowPictureColumn, -1);
        EXPECT_FALSE(list->HandleMouseDown);
        EXPECT_FALSE(list->HandleUpDownArrows);
        EXPECT_FALSE(list->CompareRowsCellTag);
        EXPECT_EQ(list->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        EXPECT_EQ(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
}

} // namespace
