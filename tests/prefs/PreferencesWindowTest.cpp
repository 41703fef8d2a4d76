/*
 * Tests of the preferences window as Edit > Preferences opens it, on the PreferencesHost fixture.
 * They cover what a first window shows, that a second request brings back the same window, that
 * the debugging setting decides the buttons only when the window is built, and the record written
 * on close that the next window opens with. They also cover the View menu's toolbar commands and
 * that closing deletes every object the window made. Pane switches are driven with xToolbar_Action
 * and then FinishSwitch or Tick, since the pane only settles once the window's move and check have
 * run.
 */
#include "core/WindowPrefs.h"
#include "framework/Label.h"
#include "framework/PagePanel.h"
#include "framework/ToolButton.h"
#include "framework/Toolbar.h"
#include "prefs/PreferencesHost.h"
#include "prefs/TimerChangePaneCheck.h"
#include "support/BundlePictures.h"

#include <QCheckBox>
#include <QPointer>
#include <algorithm>

namespace {

using PreferencesWindow = PreferencesHost;

// The toolbar's buttons, each as "name" or "name pushed".
QStringList Buttons(const wndPreferences& window) {
    // One entry per toolbar action in toolbar order, with " pushed" added to each checked one, so
    // a whole toolbar state compares as a single list.
    QStringList buttons;
    for (const QAction* button : window.xToolbar()->actions())
        buttons << button->objectName() + (button->isChecked() ? " pushed" : "");
    return buttons;
}

// Writes a window record with the toolbar shown, view mode and size 1 and the given pane, so that
// the next Open reads that pane.
void StoreRecord(int32_t lastPanel) {
    WindowPrefs record;
    record.ToolbarVisible = true;
    record.ToolbarViewMode = 1;
    record.ToolbarViewSize = 1;
    record.LastPanel = lastPanel;
    CorePreferences::SetPrefsValue(wndPreferences::RecordKey, record);
}

} // namespace

TEST_F(PreferencesWindow, OpensOnGeneralWithoutARecord) {
    wndPreferences* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(window->windowTitle(), "General");
    EXPECT_EQ(window->Width(), 481);
    EXPECT_EQ(window->Height(), 50);
    EXPECT_EQ(window->panMain()->Value(), 0);
    EXPECT_EQ(window->lblNoPrefsNotice()->text(), "There are no options presently available to configure.");
    EXPECT_EQ(Buttons(*window), QStringList({"btnGeneral pushed", "btnSoftwareUpdate"}));
    EXPECT_TRUE(window->xToolbar()->isVisibleTo(window));
    EXPECT_EQ(window->ToolbarViewModeXPN(), 1);
    EXPECT_EQ(window->ToolbarViewSizeXPN(), 1);
    // The toolbar sits above the content area, not in it.
    EXPECT_FALSE(window->Content()->isAncestorOf(window->xToolbar()));
    EXPECT_FALSE(window->IncludeInWindowMenu);
    EXPECT_FALSE(window->MinimizeButton());
    EXPECT_FALSE(window->MaximizeButton());
}

TEST_F(PreferencesWindow, EditPreferencesTwiceOpensOneWindow) {
    CorePreferences::SetPrefsValue(CorePreferences::Key::ShowDebugMenu, true);
    QPointer<wndPreferences> first = Open();
    // The button at index 2 exists only because debugging mode was on when the window was built;
    // FinishSwitch runs the move to its end so the pane reads 2 before the second Open.
    first->xToolbar_Action(qobject_cast<ToolButton*>(first->xToolbar()->actions().at(2)));
    FinishSwitch(first);
    ASSERT_EQ(first->panMain()->Value(), 2);
    // Changed meanwhile by another window: an open window is not filled again.
    CorePreferences::SetPrefsValue(CorePreferences::Key::EnableLiveSearch, false);

    // With the preferences window in front, Open brings back the same window rather than building
    // another.
    wndPreferences* second = Open();
    EXPECT_EQ(second, first.data());
    EXPECT_EQ(Window::WindowCount(), 1);
    EXPECT_EQ(second->windowTitle(), "Debug");
    EXPECT_EQ(second->Height(), 431);
    // Still ticked although the setting is now false: the window already open is only brought
    // forward, and its controls are not read again.
    EXPECT_TRUE(second->findChild<QCheckBox*>("chkEnableLiveSearch")->isChecked());
}

TEST_F(PreferencesWindow, DebuggingModeWhenTheWindowIsBuiltGivesTheDebugButton) {
    CorePreferences::SetPrefsValue(CorePreferences::Key::ShowDebugMenu, true);
    wndPreferences* window = Open();
    EXPECT_EQ(Buttons(*window), QStringList({"btnGeneral pushed", "btnSoftwareUpdate", "btnDebug"}));
    QStringList captions;
    for (const QAction* button : window->xToolbar()->actions())
        captions << button->text();
    EXPECT_EQ(captions, QStringList({"General", "Software Update", "Debug"}));

    // Switching the mode while the window is open changes its buttons only
    // in the next window.
    CorePreferences::SetPrefsValue(CorePreferences::Key::ShowDebugMenu, false);
    // Still three buttons after the setting goes off, because the toolbar is filled once, when the
    // window is built.
    EXPECT_EQ(window->xToolbar()->actions().size(), 3);
    Close(window);
    EXPECT_EQ(Buttons(*Open()), QStringList({"btnGeneral pushed", "btnSoftwareUpdate"}));
}

TEST_F(PreferencesWindow, ClosingStoresTheRecordThatTheNextWindowOpensWith) {
    wndPreferences* window = Open();
    window->xToolbar_Action(qobject_cast<ToolButton*>(window->xToolbar()->actions().at(1)));
    FinishSwitch(window);
    window->SetToolbarViewModeXPN(2);
    window->SetToolbarViewSizeXPN(2);
    MenuBar::Current()->Dispatch(*ViewHideShowToolbar(), window);
    // Width and Height are taken as the settled Software Update size; the record stores its
    // geometry as text, so the comparison is between string lists.
    const QStringList geometry = {QString::number(window->Top()), QString::number(window->Left()), "481",
                                  "215"};
    Close(window);

    const WindowPrefs record = CorePreferences::GetPrefsWindowValue(wndPreferences::RecordKey);
    EXPECT_EQ(QStringList({record.Top, record.Left, record.Width, record.Height}), geometry);
    EXPECT_FALSE(record.ToolbarVisible);
    EXPECT_EQ(record.ToolbarViewMode, 2);
    EXPECT_EQ(record.ToolbarViewSize, 2);
    EXPECT_EQ(record.LastPanel, 1);
    // Four geometry entries, three toolbar entries and LastPanel make eight; with the General pane
    // the LastPanel entry is left out.
    EXPECT_EQ(Stored(wndPreferences::RecordKey).Count(), 8);

    // The pane and the toolbar's display come back; the toolbar is shown all
    // the same.
    wndPreferences* next = Open();
    EXPECT_EQ(next->windowTitle(), "Software Update");
    EXPECT_EQ(next->panMain()->Value(), 1);
    EXPECT_EQ(next->Height(), 215);
    EXPECT_EQ(Buttons(*next), QStringList({"btnGeneral", "btnSoftwareUpdate pushed"}));
    EXPECT_EQ(next->ToolbarViewModeXPN(), 2);
    EXPECT_EQ(next->ToolbarViewSizeXPN(), 2);
    EXPECT_TRUE(next->xToolbar()->isVisibleTo(next));

    // Closed on General, the record leaves the pane out.
    next->ChangeTitle(0, false, false);
    Close(next);
    EXPECT_FALSE(Stored(wndPreferences::RecordKey).HasKey("LastPanel"));
    EXPECT_EQ(Open()->panMain()->Value(), 0);
}

TEST_F(PreferencesWindow, ClosedDuringSwitchStoresDestination) {
    CorePreferences::SetPrefsValue(CorePreferences::Key::ShowDebugMenu, true);
    wndPreferences* window = Open();
    window->xToolbar_Action(qobject_cast<ToolButton*>(window->xToolbar()->actions().at(2)));
    Tick(100000);
    // A single tick leaves the move running, so the blank page 3 is on show instead of the
    // destination.
    ASSERT_EQ(window->panMain()->Value(), 3);
    QPointer<TimerChangePaneCheck> check = window->tmrChangePaneCheck();
    Close(window);

    // The record holds the destination pane 2, not the blank page on show when the window closed.
    EXPECT_EQ(CorePreferences::GetPrefsWindowValue(wndPreferences::RecordKey).LastPanel, 2);
    // The check timer is either deleted along with the window, which nulls the QPointer, or must
    // be switched off.
    EXPECT_TRUE(!check || check->Mode() == Timer::ModeOff);
    // The move goes on without the window, which it no longer resizes.
    Tick(300000);
    wndPreferences* next = Open();
    EXPECT_EQ(next->windowTitle(), "Debug");
    EXPECT_EQ(next->panMain()->Value(), 2);
}

TEST_F(PreferencesWindow, StoredPaneWithoutItsButtonOrOutOfRangeOpensGeneral) {
    struct Case {
        int32_t stored;
        bool debugging;
        int32_t opened;
    };
    // Index 3 is the blank page, not a pane, so it opens General like -1 and 7; pane 2 opens only
    // when debugging mode gives it a button.
    const Case cases[] = {{-1, true, 0}, {3, true, 0}, {7, false, 0}, {2, false, 0},
                          {1, false, 1}, {2, true, 2}, {0, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored << ", debugging " << c.debugging);
        StoreRecord(c.stored);
        CorePreferences::SetPrefsValue(CorePreferences::Key::ShowDebugMenu, c.debugging);
        wndPreferences* window = Open();
        EXPECT_EQ(window->panMain()->Value(), c.opened);
        // Exactly one button is pushed, and it is the one at the index of the pane that opened.
        EXPECT_EQ(Buttons(*window).filter("pushed"), QStringList({Buttons(*window).at(c.opened)}));
        Close(window);
    }
}

TEST_F(PreferencesWindow, ViewMenuShowsOrHidesTheToolbarAndNeverCustomizesIt) {
    wndPreferences* window = Open();
    MenuBar* bar = MenuBar::Current();
    // Update refreshes the menu items' text and enabled state for this window before they are
    // read.
    bar->Update(window);
    EXPECT_EQ(ViewHideShowToolbar()->Text(), "Hide Toolbar");
    EXPECT_TRUE(ViewHideShowToolbar()->Enabled());
    EXPECT_FALSE(ViewCustomizeToolbar()->Enabled());
    EXPECT_FALSE(WindowMinimize()->Enabled());
    EXPECT_FALSE(WindowZoom()->Enabled());
    EXPECT_TRUE(FileClose()->Enabled());

    bar->Dispatch(*ViewHideShowToolbar(), window);
    EXPECT_FALSE(window->xToolbar()->isVisibleTo(window));
    EXPECT_EQ(window->Height(), 50);
    bar->Update(window);
    EXPECT_EQ(ViewHideShowToolbar()->Text(), "Show Toolbar");
    bar->Dispatch(*ViewHideShowToolbar(), window);
    EXPECT_TRUE(window->xToolbar()->isVisibleTo(window));

    bar->Dispatch(*FileClose(), window);
    // Close only schedules the deletion; sending the posted DeferredDelete events lets it run
    // before the count is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Window::WindowCount(), 0);
}

TEST_F(PreferencesWindow, ClosingLeavesNothingOfTheWindowBehind) {
    BundlePictures pictures;
    CorePreferences::SetPrefsValue(CorePreferences::Key::ShowDebugMenu, true);
    // Qt keeps the pixmaps that an icon draws in its program-wide cache under
    // the identity of the icon's pixmap: every window must draw the same ones,
    // or each window opened would leave its own behind there.
    const auto drawn = [](const wndPreferences& window) {
        QList<qint64> pixmaps;
        for (const QAction* button : window.xToolbar()->actions()) {
            // The pixmap's cache key stands for its identity; a null pixmap is recorded as 0 so
            // that a missing icon fails the check below.
            const QPixmap pixmap = button->icon().pixmap(window.xToolbar()->iconSize());
            pixmaps << (pixmap.isNull() ? 0 : pixmap.cacheKey());
        }
        return pixmaps;
    };
    wndPreferences* first = Open();
    const QList<qint64> firstPixmaps = drawn(*first);
    ASSERT_EQ(firstPixmaps.size(), 3);
    ASSERT_FALSE(firstPixmaps.contains(0));
    // Each QPointer turns null when its object is deleted, so after Close every one of them must
    // be null.
    QList<QPointer<QObject>> made = {first};
    for (QObject* object : first->findChildren<QObject*>())
        made << object;
    Close(first);
    EXPECT_EQ(std::count_if(made.begin(), made.end(), [](const QPointer<QObject>& object) { return object; }),
              0);

    // A second window must draw pixmaps with the same cache keys as the first, so opening windows
    // adds nothing to Qt's cache.
    EXPECT_EQ(drawn(*Open()), firstPixmaps);
}
