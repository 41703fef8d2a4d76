/*
 * Tests drive the settings pages of a page host window against a FixtureRoot, whose killall only
 * logs its arguments, and a DialogResponder, which answers each question and records it. Each test
 * loads a page, changes its controls, then calls Save, Revert, Defaults or Relaunch, and checks
 * the preference files on disk, the logged killall calls and the dialogs shown. Restart pages ask
 * once, write, then end the process by name. A quit-first page asks the application to quit and
 * writes only after it has ended. DockStackTiles::Add is checked to append one record to a dock
 * array and restart, and the last test presses the main window's buttons.
 */
#include "panes/main/ApplicationPage.h"
#include "panes/main/DockStackTiles.h"
#include "platform/cf/PropertyList.h"
#include "settings/ApplicationXPN.h"
#include "settings/CFCheckboxXPN.h"
#include "settings/CFPopupMenuXPN.h"
#include "support/BundlePictures.h"
#include "support/DialogResponder.h"
#include "support/FakeClock.h"
#include "support/FixtureApps.h"
#include "support/FixtureRoot.h"
#include "support/PreferenceFiles.h"

#include "PageHost.h"
#include "panes/main/wndMain.h"
#include "ui/controls/SidebarListbox.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

using FixtureApps::addApplication;
using FixtureApps::OnQuit;
using FixtureApps::Running;

namespace {

// Domains of the two restart pages; the finder page writes to both its own domain and
// kDesktopServices, as the first test shows.
const QString kFinder = "com.apple.finder";
const QString kDesktopServices = "com.apple.desktopservices";
const QString kDock = "com.apple.dock";

CFObjectMBS Stored(const FixtureRoot& fixture, const QString& domain) {
    return StoredPreferences(fixture, domain);
}

// ASSERT_TRUE in a void helper ends only this helper on failure; the calling test goes on, with
// the file possibly not written.
void Store(const FixtureRoot& fixture, const QString& domain, const CFObjectMBS& contents) {
    ASSERT_TRUE(StorePreferences(fixture, domain, contents));
}

CFObjectMBS Dictionary(std::initializer_list<std::pair<const char*, CFObjectMBS>> entries) {
    CFObjectMBS dictionary = NewCFMutableDictionaryMBS();
    for (const auto& [key, value] : entries)
        dictionary.SetValue(key, value);
    return dictionary;
}

// The keys of a domain as "key=CFBoolean true", in the file's order.
QStringList Booleans(const CFObjectMBS& contents) {
    QStringList keys;
    // Each entry carries the value's type description, so a value stored as a string or number
    // fails the comparison. For example, autohide stored as a CFBoolean true reads
    // "autohide=CFBoolean true".
    for (int i = 0; i < contents.Count(); ++i)
        keys << QString("%1=%2 %3")
                    .arg(contents.Key(i).str(), contents.Value(i).TypeDescription(),
                         contents.Value(i).BooleanValue() ? "true" : "false");
    return keys;
}

// One entry per logged call, in call order: two restarts of the dock give {"Dock", "Dock"}.
QStringList Killed(const FixtureRoot& fixture) {
    return fixture.argumentsOf("/usr/bin/killall");
}

// What a test of the pages needs: a fixture root with a killall that logs
// its arguments, the dialog responder, the bundle's pictures and a window
// holding the pages.
struct Pages {
    // Members are built in declaration order, so the fixture root, responder and pictures exist
    // before the window and the application objects, and outlive them.
    FixtureRoot fixture;
    DialogResponder dialogs;
    BundlePictures pictures;
    // A QPointer goes null when a test deletes the window itself, so the destructor's delete then
    // acts on null and does nothing.
    QPointer<wndPageHost> host = Window::New<wndPageHost>();
    ApplicationXPNRef finderApp = std::make_shared<ApplicationXPN>(kFinder);
    ApplicationXPNRef dockApp = std::make_shared<ApplicationXPN>(kDock);

    // The killall tool is added first so that every restart is logged. The pages are bound to
    // their applications before any test calls Load.
    Pages() {
        fixture.addTool("/usr/bin/killall");
        host->finder.SetApplication(finderApp);
        host->dock.SetApplication(dockApp);
    }
    ~Pages() { delete host; }

    CFCheckboxXPN* box(const char* name) const { return host->Find<CFCheckboxXPN>(name); }
    CFPopupMenuXPN* effect() const { return host->Find<CFPopupMenuXPN>("popDockMinEffect"); }
};

// The boxes of a page whose check marks are ticked, in the page's order.
QStringList Ticked(const ApplicationPage& page) {
    // BoundControlsInOrder fixes the order of the result. The dynamic_cast skips bound controls
    // that are not check boxes, such as the effect popup.
    QStringList ticked;
    for (BoundControl* control : page.BoundControlsInOrder())
        if (auto* box = dynamic_cast<CFCheckboxXPN*>(control); box && box->isChecked())
            ticked << box->objectName();
    return ticked;
}

// A preference file that cannot be written while it lives, also for root:
// read-only, in a read-only folder, and marked immutable where the file
// system allows it.
class UnwritableFile {
public:
    // Mode 0444 stops the file being overwritten, and 0555 on the folder stops a replacement by
    // rename. Root bypasses both modes, so only an immutable flag can hold it back.
    explicit UnwritableFile(const QString& path) : mPath(path), mFolder(QFileInfo(path).absolutePath()) {
        ::chmod(QFile::encodeName(mPath), 0444);
        ::chmod(QFile::encodeName(mFolder), 0555);
        if (::geteuid() == 0)
            mImmutable = SetImmutable(true);
    }
    // The flag is cleared before the chmod calls, because an immutable file rejects a mode change.
    // The modes restored are 0755 and 0644, not whatever the file had before.
    ~UnwritableFile() {
        if (mImmutable)
            SetImmutable(false);
        ::chmod(QFile::encodeName(mFolder), 0755);
        ::chmod(QFile::encodeName(mPath), 0644);
    }
    // Without root, the modes alone hold; under root, the lock holds only if the immutable flag
    // was set.
    bool holds() const { return ::geteuid() != 0 || mImmutable; }

private:
    // Reads the inode flags, sets or clears the immutable bit, and writes them back. The result is
    // false if the open or either ioctl fails, and the descriptor is closed whenever it was
    // opened.
    bool SetImmutable(bool on) const {
        const int fd = ::open(QFile::encodeName(mPath), O_RDONLY);
        int flags = 0;
        bool done = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        if (fd >= 0)
            ::close(fd);
        return done;
    }

    QString mPath;
    QString mFolder;
    // True only after a root run set the flag, so the destructor clears the flag only in that
    // case.
    bool mImmutable = false;
};

} // namespace

// With empty domains, a Yes writes every box, including those left at their default, as a
// CFBoolean in the page's order. The desktop-services key goes to its own domain, and killall runs
// once.
TEST(FinderPage, SaveFromEmptyDomainsWritesEverySettingAsABoolean) {
    Pages pages;
    pages.host->finder.Load();
    // The answer is set before Save because Save asks its question during the call.
    pages.dialogs.answer(Dialogs::Yes);
    pages.host->finder.Save();

    ASSERT_EQ(pages.dialogs.shown.size(), 1);
    EXPECT_EQ(pages.dialogs.shown[0].header,
              "To save these changes, the Finder must be restarted. Are you sure you wish to continue?");
    EXPECT_EQ(pages.dialogs.shown[0].description,
              "The Finder will be shutdown immediately without any further confirmations.");
    // The dialog code is the sum of a button set and an icon.
    EXPECT_EQ(pages.dialogs.shown[0].code, Dialogs::ButtonsYesNo + Dialogs::IconQuestion);
    EXPECT_EQ(pages.dialogs.shown[0].title, "");

    // In the page's order: the first tab, the second, the third.
    const QStringList finder = {
        "_FXShowPosixPathInTitle=CFBoolean false",
        "AppleShowAllFiles=CFBoolean false",
        "QLEnableXRayFolders=CFBoolean false",
        "AnimateInfoPanes=CFBoolean true",
        "AnimateSnapToGrid=CFBoolean true",
        "AnimateWindowZoom=CFBoolean true",
        "ZoomRects=CFBoolean true",
        "DisableAllAnimations=CFBoolean false",
        "ViewOptions-immutable=CFBoolean false",
        "Toolbar-immutable=CFBoolean false",
        "ProhibitBurn=CFBoolean false",
        "ProhibitEject=CFBoolean false",
        "ProhibitEmptyTrash=CFBoolean false",
        "ProhibitFinderPreferences=CFBoolean false",
        "QuitMenuItem=CFBoolean false",
    };
    EXPECT_EQ(Booleans(Stored(pages.fixture, kFinder)), finder);
    EXPECT_EQ(Booleans(Stored(pages.fixture, kDesktopServices)),
              QStringList{"DSDontWriteNetworkStores=CFBoolean false"});
    EXPECT_EQ(Killed(pages.fixture), QStringList{"Finder"});
}

// On an empty domain, the effect popup shows Genie and three boxes are ticked by default.
TEST(DockPage, SaveFromAnEmptyDomainWritesElevenBooleansAndNoEffect) {
    Pages pages;
    pages.host->dock.Load();
    EXPECT_EQ(pages.effect()->currentText(), "Genie");
    EXPECT_EQ(Ticked(pages.host->dock),
              (QStringList{"chkDockBounce", "chkDockBackgroundNotifications", "chkDockAutoHide"}));

    pages.dialogs.answer(Dialogs::Yes);
    pages.host->dock.Save();
    ASSERT_EQ(pages.dialogs.shown.size(), 1);
    EXPECT_EQ(pages.dialogs.shown[0].header,
              "To save these changes, the Dock must be restarted. Are you sure you wish to continue?");
    EXPECT_EQ(pages.dialogs.shown[0].description,
              "The Dock will be shutdown immediately without any further confirmations.");

    // "no-bouncing" is false while the bounce-on-alerts box is ticked, since that box stores the
    // opposite of its mark. There is no "mineffect" key, because Genie is stored as an absent key.
    const QStringList dock = {
        "showhidden=CFBoolean false",
        "no-glass=CFBoolean false",
        "use-new-list-stack=CFBoolean false",
        "mouse-over-hilite-stack=CFBoolean false",
        "launchanim=CFBoolean true",
        "no-bouncing=CFBoolean false",
        "autohide=CFBoolean true",
        "contents-immutable=CFBoolean false",
        "size-immutable=CFBoolean false",
        "enable-spring-load-actions-on-all-items=CFBoolean false",
        "single-app=CFBoolean false",
    };
    EXPECT_EQ(Booleans(Stored(pages.fixture, kDock)), dock);
    EXPECT_EQ(Killed(pages.fixture), QStringList{"Dock"});
}

// A No writes no file and restarts nothing, and the page is not reloaded, so the changed mark
// stays.
TEST(ApplicationPage, SaveAnsweredNoWritesNothingAndKeepsTheChoices) {
    Pages pages;
    pages.host->finder.Load();
    pages.box("chkFinderShowHiddenFiles")->setChecked(true);
    pages.dialogs.answer(Dialogs::No);
    pages.host->finder.Save();

    EXPECT_TRUE(Stored(pages.fixture, kFinder).IsNone());
    EXPECT_TRUE(Killed(pages.fixture).isEmpty());
    EXPECT_TRUE(pages.box("chkFinderShowHiddenFiles")->isChecked());
}

// The fixture bundle gives the application a version and an icon, and the page shows both after
// Load.
TEST(ApplicationPage, SaveShowsWhatWasWrittenAndTheApplicationsIconAndVersion) {
    Pages pages;
    const QString bundle = addApplication(pages.fixture, "/System/Library/CoreServices", "Finder", kFinder,
                                          NewCFStringMBS("10.6.8"));
    // A new application object is made after the bundle exists and bound again; the one made in
    // the Pages constructor predates the bundle.
    pages.finderApp = std::make_shared<ApplicationXPN>(kFinder);
    pages.host->finder.SetApplication(pages.finderApp);
    pages.host->finder.Load();
    EXPECT_EQ(pages.host->Find<Label>("lblVersionFinder")->text(), "Version 10.6.8");
    EXPECT_EQ(pages.host->Find<Canvas>("cvsFinderIcon")->Backdrop(), pages.finderApp->Icon64());

    pages.box("chkFinderShowHiddenFiles")->setChecked(true);
    // The callback runs while the question is answered. The save writes its true over this false,
    // and the reload leaves the box ticked from the written file.
    pages.dialogs.answer(Dialogs::Yes, [&] {
        // The file changes on disk while the question is read: the save
        // writes over it, and the reload shows what was written.
        Store(pages.fixture, kFinder, Dictionary({{"AppleShowAllFiles", NewCFBooleanMBS(false)}}));
    });
    pages.host->finder.Save();
    EXPECT_TRUE(Stored(pages.fixture, kFinder).Value("AppleShowAllFiles").BooleanValue());
    EXPECT_TRUE(pages.box("chkFinderShowHiddenFiles")->isChecked());
}

// Revert reads the files again and drops unsaved marks: the UNIX path box set here ends up
// unticked.
TEST(ApplicationPage, RevertReadsTheFileAgainAfterItChangedOnDisk) {
    Pages pages;
    pages.host->finder.Load();
    ASSERT_FALSE(pages.box("chkFinderShowHiddenFiles")->isChecked());
    pages.box("chkFinderShowUNIXPath")->setChecked(true);

    // The string "YES" ticks the hidden-files box. The number 0 under ZoomRects leaves
    // chkFinderAnimateZoomFilesApps unticked, although Defaults ticks it.
    Store(
        pages.fixture, kFinder,
        Dictionary({{"AppleShowAllFiles", NewCFStringMBS("YES")}, {"ZoomRects", NewCFNumberMBSInteger(0)}}));
    Store(pages.fixture, kDesktopServices, Dictionary({{"DSDontWriteNetworkStores", NewCFBooleanMBS(true)}}));
    pages.host->finder.Revert();

    EXPECT_EQ(
        Ticked(pages.host->finder),
        (QStringList{"chkFinderShowHiddenFiles", "chkFinderDisableDSStore", "chkFinderAnimateInfoWindowPanes",
                     "chkFinderAnimateSnapToGrid", "chkFinderAnimateWindowOpeningClosing"}));
    EXPECT_TRUE(Killed(pages.fixture).isEmpty());
}

// Defaults resets only the controls; the files stay byte-for-byte as stored and nothing is
// restarted.
TEST(ApplicationPage, DefaultsChangeOnlyTheControls) {
    Pages pages;
    Store(pages.fixture, kDock,
          Dictionary({{"autohide", NewCFBooleanMBS(false)},
                      {"no-bouncing", NewCFBooleanMBS(true)},
                      {"showhidden", NewCFBooleanMBS(true)},
                      {"mineffect", NewCFStringMBS("suck")}}));
    const CFObjectMBS before = Stored(pages.fixture, kDock);
    pages.host->dock.Load();
    // After this load, showhidden true ticks the translucent-icons box, while no-bouncing true and
    // autohide false leave their boxes unticked.
    EXPECT_EQ(Ticked(pages.host->dock),
              (QStringList{"chkDockHiddenAppsHaveTranslucentIcons", "chkDockBounce"}));
    EXPECT_EQ(pages.effect()->currentText(), "Suck");

    pages.host->dock.Defaults();
    EXPECT_EQ(Ticked(pages.host->dock),
              (QStringList{"chkDockBounce", "chkDockBackgroundNotifications", "chkDockAutoHide"}));
    EXPECT_EQ(pages.effect()->currentText(), "Genie");
    // Defaults selects Genie without rebuilding the menu, so the three rows of the last load
    // remain.
    EXPECT_EQ(pages.effect()->count(), 3) << "the rows of the last load";

    pages.host->finder.Load();
    // findChildren flips the dock boxes too, but only the finder page's Defaults runs, and Ticked
    // reads that page's controls alone.
    for (QAbstractButton* box : pages.host->findChildren<CFCheckboxXPN*>())
        box->setChecked(!box->isChecked());
    pages.host->finder.Defaults();
    EXPECT_EQ(Ticked(pages.host->finder),
              (QStringList{"chkFinderAnimateInfoWindowPanes", "chkFinderAnimateSnapToGrid",
                           "chkFinderAnimateWindowOpeningClosing", "chkFinderAnimateZoomFilesApps"}));

    EXPECT_EQ(Stored(pages.fixture, kDock), before);
    EXPECT_TRUE(Stored(pages.fixture, kFinder).IsNone());
    EXPECT_TRUE(Killed(pages.fixture).isEmpty());
}

// Each case is loaded and then reverted. An unknown string such as "ripple" and a non-string value
// both fall back to Genie.
TEST(DockPage, TheEffectMenuIsFilledAnewAndGenieRemovesItsKey) {
    Pages pages;
    struct Case {
        CFObjectMBS stored;
        QString shown;
    };
    const Case cases[] = {
        {NewCFStringMBS("suck"), "Suck"},
        {NewCFStringMBS("scale"), "Scale"},
        {NewCFStringMBS("ripple"), "Genie"},
        {NewCFNumberMBSInteger(3), "Genie"},
    };
    for (const Case& c : cases) {
        Store(pages.fixture, kDock, Dictionary({{"mineffect", c.stored}}));
        pages.host->dock.Load();
        pages.host->dock.Revert();
        EXPECT_EQ(pages.effect()->currentText(), c.shown) << c.shown.toStdString();
    }
    QStringList rows;
    for (int i = 0; i < pages.effect()->count(); ++i)
        rows << pages.effect()->itemText(i) + "=" + pages.effect()->itemData(i).toString();
    // After eight reads, the menu still has exactly three rows, so each load fills it anew rather
    // than appending. Each row's data is the stored string.
    EXPECT_EQ(rows, (QStringList{"Genie=genie", "Scale=scale", "Suck=suck"}));

    // Row 2 is Suck: the save writes the string "suck". Row 0, Genie, removes the key instead of
    // writing "genie".
    pages.effect()->setCurrentIndex(2);
    pages.dialogs.answer(Dialogs::Yes);
    pages.host->dock.Save();
    const CFObjectMBS suck = Stored(pages.fixture, kDock).Value("mineffect");
    EXPECT_TRUE(suck.IsString());
    EXPECT_EQ(suck.str(), "suck");

    pages.effect()->setCurrentIndex(0);
    pages.dialogs.answer(Dialogs::Yes);
    pages.host->dock.Save();
    EXPECT_FALSE(Stored(pages.fixture, kDock).HasKey("mineffect"));
}

// Stored no-bouncing true loads the box unticked; ticking it then saves a CFBoolean false.
TEST(DockPage, TheBounceOnAlertsBoxStoresTheOppositeOfItsMark) {
    Pages pages;
    Store(pages.fixture, kDock, Dictionary({{"no-bouncing", NewCFBooleanMBS(true)}}));
    pages.host->dock.Load();
    EXPECT_FALSE(pages.box("chkDockBackgroundNotifications")->isChecked());

    pages.box("chkDockBackgroundNotifications")->setChecked(true);
    pages.dialogs.answer(Dialogs::Yes);
    pages.host->dock.Save();
    const CFObjectMBS stored = Stored(pages.fixture, kDock).Value("no-bouncing");
    EXPECT_TRUE(stored.IsBoolean());
    EXPECT_FALSE(stored.BooleanValue());
}

// Relaunch restarts with no question and writes no file; the unsaved unmark stays on screen.
TEST(DockPage, RelaunchEndsTheDockAndWritesNothing) {
    Pages pages;
    pages.host->dock.Load();
    pages.box("chkDockAutoHide")->setChecked(false);
    pages.host->dock.Relaunch();
    EXPECT_EQ(Killed(pages.fixture), QStringList{"Dock"});
    EXPECT_TRUE(Stored(pages.fixture, kDock).IsNone());
    EXPECT_FALSE(pages.box("chkDockAutoHide")->isChecked());
    EXPECT_TRUE(pages.dialogs.shown.isEmpty());
}

// The file is stored and loaded before the lock, so Load reads normally. The test is skipped when
// running as root and the file system refuses the immutable flag.
TEST(ApplicationPage, AFileThatCannotBeWrittenIsToldAndTheProcessKeepsRunning) {
    Pages pages;
    Store(pages.fixture, kFinder, Dictionary({{"AppleShowAllFiles", NewCFBooleanMBS(false)}}));
    pages.host->finder.Load();
    UnwritableFile locked(PreferenceFile(pages.fixture, kFinder));
    if (!locked.holds())
        GTEST_SKIP() << "this file system cannot keep root from writing a file";
    const CFObjectMBS before = Stored(pages.fixture, kFinder);

    pages.box("chkFinderShowHiddenFiles")->setChecked(true);
    pages.dialogs.answer(Dialogs::Yes);
    pages.host->finder.Save();

    // Dialog 0 is the restart question and dialog 1 the write failure; the process is not
    // restarted and the file is unchanged.
    ASSERT_EQ(pages.dialogs.shown.size(), 2);
    EXPECT_EQ(pages.dialogs.shown[1].header,
              "Failed to save the changes as the preferences of \"com.apple.finder\" could not be written.");
    EXPECT_EQ(
        pages.dialogs.shown[1].description,
        "\"Finder\" was not restarted. Please make sure that your Preferences folder can be written to, "
        "then try again.");
    EXPECT_TRUE(Killed(pages.fixture).isEmpty());
    EXPECT_EQ(Stored(pages.fixture, kFinder), before);
    EXPECT_TRUE(pages.box("chkFinderShowHiddenFiles")->isChecked()) << "the choice stays on screen";

    // A tile is not applied either.
    Store(pages.fixture, kDock, Dictionary({{"persistent-apps", NewCFMutableArrayMBS()}}));
    UnwritableFile lockedDock(PreferenceFile(pages.fixture, kDock));
    DockStackTiles::Add(DockStackTiles::RecentApps);
    ASSERT_EQ(pages.dialogs.shown.size(), 3);
    EXPECT_EQ(pages.dialogs.shown[2].header,
              "Failed to save the changes as the preferences of \"com.apple.dock\" could not be written.");
    EXPECT_TRUE(Killed(pages.fixture).isEmpty());
}

TEST(DockStackTiles, EachTileGoesToTheEndOfItsArrayAndRestartsTheDock) {
    struct Tile {
        DockStackTiles::Tile tile;
        const char* array;
        const char* type;
        int listType; // 0: the text "1" of a spacer, without "viewas"
    };
    // Each tile names the array it must land in and its tile-type. Recent tiles carry an integer
    // list-type, while spacers carry the string "1".
    const Tile tiles[] = {
        {DockStackTiles::RecentServers, "persistent-others", "recents-tile", 3},
        {DockStackTiles::RecentApps, "persistent-apps", "recents-tile", 1},
        {DockStackTiles::RecentDocs, "persistent-others", "recents-tile", 2},
        {DockStackTiles::FavVolumes, "persistent-others", "recents-tile", 4},
        {DockStackTiles::FavItems, "persistent-others", "recents-tile", 5},
        {DockStackTiles::AppSpacer, "persistent-apps", "spacer-tile", 0},
        {DockStackTiles::DocsSpacer, "persistent-others", "spacer-tile", 0},
    };
    const CFObjectMBS existing = Dictionary({{"tile-type", NewCFStringMBS("file-tile")}});
    CFObjectMBS twoTiles = NewCFMutableArrayMBS();
    twoTiles.Append(existing);
    // The second item is not a dictionary; it must still be kept as it stands.
    twoTiles.Append(NewCFStringMBS("not a tile"));
    // What the array holds before the press: two tiles, nothing, or a value
    // that is no array.
    const std::pair<const char*, CFObjectMBS> befores[] = {
        {"two tiles", twoTiles}, {"missing", CFObjectMBS()}, {"a string", NewCFStringMBS("tiles")}};

    // Every tile meets every starting array. A fresh fixture each time keeps the killall log at
    // one call per case.
    for (const Tile& t : tiles) {
        for (const auto& [what, before] : befores) {
            const std::string name =
                std::string(t.array) + " " + t.type + " " + std::to_string(t.listType) + ", array " + what;
            FixtureRoot fixture;
            fixture.addTool("/usr/bin/killall");
            DialogResponder dialogs;
            CFObjectMBS contents = Dictionary({{"autohide", NewCFBooleanMBS(true)}});
            if (!before.IsNone())
                contents.SetValue(t.array, before);
            Store(fixture, kDock, contents);

            DockStackTiles::Add(t.tile);

            const CFObjectMBS stored = Stored(fixture, kDock);
            EXPECT_TRUE(stored.Value("autohide").BooleanValue()) << name;
            const CFObjectMBS array = stored.Value(t.array);
            ASSERT_TRUE(array.IsArray()) << name;
            // A missing array or a string is replaced by a new array. For example, RecentApps on
            // "two tiles" yields three items, the third being {tile-type: recents-tile, tile-data:
            // {list-type: 1, viewas: 0}}.
            const int kept = before.IsArray() ? before.Count() : 0;
            ASSERT_EQ(array.Count(), kept + 1) << name;
            for (int i = 0; i < kept; ++i)
                EXPECT_EQ(array.Item(i), before.Item(i)) << name;
            const CFObjectMBS record = array.Item(kept);
            // The record has exactly two keys, with tile-type first in the stored order.
            ASSERT_EQ(record.Count(), 2) << name;
            EXPECT_EQ(record.Key(0).str(), "tile-type") << name;
            EXPECT_EQ(record.Value("tile-type"), NewCFStringMBS(t.type)) << name;
            const CFObjectMBS data = record.Value("tile-data");
            if (t.listType > 0) {
                ASSERT_EQ(data.Count(), 2) << name;
                EXPECT_EQ(data.Value("list-type"), NewCFNumberMBSInteger(t.listType)) << name;
                // list-type must be stored as an integer, not a floating-point number.
                EXPECT_FALSE(data.Value("list-type").isFloat()) << name;
                EXPECT_EQ(data.Value("viewas"), NewCFNumberMBSInteger(0)) << name;
            } else {
                ASSERT_EQ(data.Count(), 1) << name;
                EXPECT_EQ(data.Value("list-type"), NewCFStringMBS("1")) << name;
            }
            // Add must not create the array it did not target.
            const char* other =
                QByteArray(t.array) == "persistent-apps" ? "persistent-others" : "persistent-apps";
            EXPECT_FALSE(stored.HasKey(other)) << name;
            EXPECT_EQ(Killed(fixture), QStringList{"Dock"}) << name;
            EXPECT_TRUE(dialogs.shown.isEmpty()) << name;
        }
    }
}

// Each press reads the file again, so an entry written between presses is kept and the second
// spacer goes after it.
TEST(DockStackTiles, TheSameButtonTwiceAddsTwoTilesAndReadsTheArrayAtThePress) {
    FixtureRoot fixture;
    fixture.addTool("/usr/bin/killall");
    DockStackTiles::Add(DockStackTiles::DocsSpacer);
    // The Dock stores a tile of its own between the presses.
    CFObjectMBS array = Stored(fixture, kDock).Value("persistent-others");
    array.Append(NewCFStringMBS("the Dock's own"));
    Store(fixture, kDock, Dictionary({{"persistent-others", array}}));
    DockStackTiles::Add(DockStackTiles::DocsSpacer);

    const CFObjectMBS stored = Stored(fixture, kDock).Value("persistent-others");
    ASSERT_EQ(stored.Count(), 3);
    // Both presses store equal spacer records, at items 0 and 2.
    EXPECT_EQ(stored.Item(0), stored.Item(2));
    EXPECT_EQ(stored.Item(1), NewCFStringMBS("the Dock's own"));
    EXPECT_EQ(Killed(fixture), (QStringList{"Dock", "Dock"}));
}

namespace {

// Domain of the quit-first fixture page.
const QString kViewer = "com.tarvelsw.fixture.viewer";

// A page whose save has its application quit first: one check box of the
// viewer's domain.
class wndQuitFirstHost : public WindowXPN {
public:
    wndQuitFirstHost() : WindowXPN({.title = "Viewer", .width = 300, .height = 100}) {
        BuildControls(kControls);
    }

    // QuitThenWrite makes Save ask the application to quit and write only once it has ended,
    // instead of writing and then running killall.
    static inline const SettingsPageDescription kPage{.domains = {kViewer}, .save = PageSave::QuitThenWrite};
    ApplicationPage page{*this, kPage};

    static inline const LayoutRow kControls[] = {
        Row<CFCheckboxXPN>("chkSetting", 10, 10, 200, 18)
            .Caption("Setting")
            .Bind({.Domain = kViewer, .Key = "Setting", .DefaultValue = false, .AnyHost = true}),
    };
};

// An identifier that no other test program's fixture carries.
QString Identifier(const char* name) {
    // The process id keeps identifiers apart across test programs; for example,
    // Identifier("Viewer") in process 4242 gives "com.tarvelsw.Fixture.Viewer.4242".
    return QString("com.tarvelsw.Fixture.%1.%2").arg(name).arg(::getpid());
}

// The destructor body deletes the window first. Then running, declared last, is destroyed before
// the pictures, responder and fixture root.
struct QuitFirst {
    FixtureRoot fixture;
    DialogResponder dialogs;
    BundlePictures pictures;
    QPointer<wndQuitFirstHost> host = Window::New<wndQuitFirstHost>();
    ~QuitFirst() { delete host; }

    CFCheckboxXPN* box() const { return host->Control<CFCheckboxXPN>("chkSetting"); }
    bool written() const { return Stored(fixture, kViewer).Value("Setting").BooleanValue(); }

    // The page loaded for the application "Viewer" (started unless absent)
    // and its box ticked.
    ApplicationXPNRef ticked(const char* name, bool start = true, OnQuit onQuit = OnQuit::End) {
        const QString identifier = Identifier(name);
        if (start) {
            running = std::make_unique<Running>(
                addApplication(fixture, "/Applications", "Viewer", identifier, CFObjectMBS(), onQuit));
            EXPECT_TRUE(running->started());
        }
        const auto application = std::make_shared<ApplicationXPN>(identifier);
        host->page.SetApplication(application);
        host->page.Load();
        box()->setChecked(true);
        return application;
    }
    std::unique_ptr<Running> running;
};

const QString kQuitQuestion = "Are you sure you want to quit the application \"Viewer\"?";

} // namespace

TEST(ApplicationPage, QuitFirstSaveWritesOnceTheApplicationHasEnded) {
    QuitFirst page;
    page.ticked("Viewer");
    // While the quit is pending, a second Save asks nothing, and Load and Defaults keep the ticked
    // box while Busy stays true.
    page.dialogs.answer(Dialogs::Yes, [&] {
        // While the application quits: a second press is ignored (no second
        // question), and the page shown again keeps the user's choice.
        page.host->page.Save();
        page.host->page.Load();
        page.host->page.Defaults();
        EXPECT_TRUE(page.host->page.Busy());
    });
    page.host->page.Save();

    ASSERT_EQ(page.dialogs.shown.size(), 1);
    EXPECT_EQ(page.dialogs.shown[0].header, kQuitQuestion);
    // waitForEnd(0) must succeed with no further wait, since Save returned only after the
    // application ended.
    EXPECT_TRUE(page.running->waitForEnd(0));
    EXPECT_TRUE(page.written());
    EXPECT_FALSE(page.host->page.Busy());
}

// With no running application there is nothing to quit: no question, an immediate write, and no
// killall, which quit-first pages never use.
TEST(ApplicationPage, QuitFirstSaveWithoutTheApplicationRunningWritesAtOnce) {
    QuitFirst page;
    page.ticked("Absent", false);
    page.host->page.Save();
    EXPECT_TRUE(page.dialogs.shown.isEmpty());
    EXPECT_TRUE(page.written());
    EXPECT_TRUE(Killed(page.fixture).isEmpty());
}

TEST(ApplicationPage, QuitFirstSaveWritesNothingWhenTheApplicationStays) {
    QuitFirst page;
    FakeClock clock;
    // Every clock read jumps ahead, so any timed wait for the quit runs out at once.
    clock.stepOnEveryRead(1000000.0);
    page.ticked("Stubborn", true, OnQuit::Ignore);

    page.dialogs.answer(Dialogs::No);
    page.host->page.Save();
    page.dialogs.answer(Dialogs::Yes);
    page.host->page.Save();

    // The No adds one dialog and the Yes adds two, the question and then the failure. Nothing is
    // stored, the mark stays, and the page is no longer busy.
    ASSERT_EQ(page.dialogs.shown.size(), 3);
    EXPECT_EQ(page.dialogs.shown[2].header,
              "Failed to quit the application \"Viewer\". The new setting will not be inputted.");
    EXPECT_TRUE(Stored(page.fixture, kViewer).IsNone());
    EXPECT_TRUE(page.box()->isChecked());
    EXPECT_FALSE(page.host->page.Busy());
}

TEST(ApplicationPage, AWindowClosedDuringTheWaitIsLeftAlone) {
    QuitFirst page;
    page.ticked("Closing");

    // The window is deleted while its question is answered. The quit request had already gone out,
    // but no write follows, since the controls are gone.
    page.dialogs.answer(Dialogs::Yes, [&] { delete page.host; });
    page.host->page.Save();

    EXPECT_TRUE(page.host.isNull());
    // It was asked to quit before the window went; a busy machine may take a
    // moment to end it.
    EXPECT_TRUE(page.running->waitForEnd());
    EXPECT_TRUE(Stored(page.fixture, kViewer).IsNone()) << "the controls went with the window";

    // Likewise while a restart page asks its question.
    Pages pages;
    pages.host->finder.Load();
    // The same holds for a restart page: deleting the window during its question leaves killall
    // unrun.
    pages.dialogs.answer(Dialogs::Yes, [&] { delete pages.host; });
    pages.host->finder.Save();
    EXPECT_TRUE(pages.host.isNull());
    EXPECT_TRUE(Killed(pages.fixture).isEmpty());
}

namespace {

// The click lands 10 pixels into the widget. A missing control fails the ASSERT, which ends only
// Press, not the test.
void Press(wndMain& window, const char* button) {
    auto* widget = window.Control<QWidget>(QString::fromLatin1(button));
    ASSERT_TRUE(widget) << button;
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(10, 10));
}

} // namespace

// The main window's page buttons reach the pages, as a user presses them.
TEST(MainWindowPages, TheButtonsSaveTheFinderAndTheDockAndAddTiles) {
    FixtureRoot fixture;
    fixture.addTool("/usr/bin/killall");
    DialogResponder dialogs;
    BundlePictures pictures;
    QPointer<wndMain> window = Window::New<wndMain>();
    ASSERT_TRUE(window);
    window->Show();

    // List index 1 shows the finder panel; clicking at (5, 9) toggles the box as a user would.
    window->lstPanels()->SetListIndex(1);
    auto* hidden = window->Control<CFCheckboxXPN>("chkFinderShowHiddenFiles");
    ASSERT_FALSE(hidden->isChecked());
    QTest::mouseClick(hidden, Qt::LeftButton, {}, QPoint(5, 9));
    ASSERT_TRUE(hidden->isChecked());
    dialogs.answer(Dialogs::Yes);
    Press(*window, "btnFinderSaveChanges");
    EXPECT_TRUE(Stored(fixture, "com.apple.finder").Value("AppleShowAllFiles").BooleanValue());
    EXPECT_EQ(Killed(fixture), QStringList{"Finder"});

    window->lstPanels()->SetListIndex(2);
    EXPECT_EQ(window->Control<CFPopupMenuXPN>("popDockMinEffect")->currentText(), "Genie");
    // Tab 2 of the dock settings holds the tile buttons.
    window->Control<TabPanel>("tabDockSettings")->SetValue(2);
    Press(*window, "btnDockAdd_RecentApps");
    const CFObjectMBS apps = Stored(fixture, "com.apple.dock").Value("persistent-apps");
    ASSERT_EQ(apps.Count(), 1);
    EXPECT_EQ(apps.Item(0).Value("tile-type").str(), "recents-tile");
    Press(*window, "btnDockRelaunch");
    // The log shows the finder save's restart, then one restart from the tile and one from
    // Relaunch. Neither the tile nor Relaunch asks a question.
    EXPECT_EQ(Killed(fixture), (QStringList{"Finder", "Dock", "Dock"}));
    EXPECT_EQ(dialogs.shown.size(), 1) << "the Finder's question only";
    delete window;
}
