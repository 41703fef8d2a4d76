/*
 * Drives the main window's iTunes, Mail, QuickTime X, Safari and Spotlight pages against a fixture
 * root. It checks what their Save, Revert and indexing buttons leave behind: preference files
 * written, tools run and dialogs shown. Each case builds a MainWindow helper that owns the
 * fixture, a dialog responder and the bundle pictures, selects a sidebar row, and presses buttons
 * by raising their Action event. Store seeds a domain before a page loads, Stored reads it back
 * afterwards, and Entries turns the stored dictionary into strings the tests can compare.
 */
#include "framework/MenuItem.h"
#include "framework/TabPanel.h"
#include "panes/main/wndMain.h"
#include "platform/Authorization.h"
#include "platform/cf/PropertyList.h"
#include "settings/CFCheckboxXPN.h"
#include "settings/CFTextFieldXPN.h"
#include "support/BundlePictures.h"
#include "support/DialogResponder.h"
#include "support/FixtureRoot.h"
#include "support/PreferenceFiles.h"
#include "ui/controls/SidebarListbox.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

using Elevation = FixtureRoot::Elevation;

namespace {

// When nothing was written for the domain, the indexing test expects IsNone from this.
CFObjectMBS Stored(const FixtureRoot& fixture, const QString& file) {
    return StoredPreferences(fixture, file);
}

// Seeds a domain with exactly one key. ASSERT_TRUE inside a void helper returns only from the
// helper, so a failed store is reported while the calling test goes on.
void Store(const FixtureRoot& fixture, const QString& file, const QString& key, const CFObjectMBS& value) {
    CFObjectMBS contents = NewCFMutableDictionaryMBS();
    contents.SetValue(key, value);
    ASSERT_TRUE(StorePreferences(fixture, file, contents));
}

// A domain's keys as "key=true" or "key=31" (an integer number), in the
// file's order; any other type is named.
QStringList Entries(const CFObjectMBS& contents) {
    QStringList entries;
    for (int i = 0; i < contents.Count(); ++i) {
        const CFObjectMBS value = contents.Value(i);
        // Booleans are tested first, so a boolean is never shown as a number. A floating number
        // falls through to its type name, so a key stored with the wrong numeric type fails the
        // comparison visibly.
        const QString shown = value.IsBoolean() ? (value.BooleanValue() ? "true" : "false")
                              : value.IsNumber() && !value.isFloat() ? QString::number(value.int64Value())
                                                                     : value.TypeDescription();
        entries << contents.Key(i).str() + "=" + shown;
    }
    return entries;
}

// The main window, opened against a fixture root with a killall that logs.
struct MainWindow {
    // Members are built in declaration order, so the fixture, the responder and the pictures exist
    // before the initializer makes the window. The destructor's body deletes the window before
    // these members are destroyed.
    FixtureRoot fixture;
    DialogResponder dialogs;
    BundlePictures pictures;
    // The QPointer becomes null if the window deletes itself, and deleting a null pointer in the
    // destructor then does nothing.
    QPointer<wndMain> window = Window::New<wndMain>();

    MainWindow() {
        // killall is registered as a fixture tool so that its runs are logged and can be read back
        // with runsOf.
        fixture.addTool("/usr/bin/killall");
        window->Show();
    }
    ~MainWindow() { delete window; }

    // Setting the sidebar index shows and loads the page, as picking the row does.
    void select(int row) { window->lstPanels()->SetListIndex(row); }
    void press(const QString& button) {
        auto* widget = window->Control<QWidget>(button);
        // A missing control ends press here and fails the test before the pointer is used.
        ASSERT_TRUE(widget) << button.toStdString();
        widget->window()->activateWindow();
        // Raise must return true, so a button whose Action event nothing handles fails the test.
        EXPECT_TRUE(Events::Raise(widget, "Action", {Events::Arg(int32_t(1)), Events::Arg(int32_t(1))}));
    }
    CFCheckboxXPN* box(const QString& name) const { return window->Control<CFCheckboxXPN>(name); }
    CFTextFieldXPN* field(const QString& name) const { return window->Control<CFTextFieldXPN>(name); }
};

} // namespace

// "Save Changes" right after showing a page whose domains hold nothing writes
// every key of the page, in the page's order, with its type; the quit-first
// pages ask nothing while their application does not run.
TEST(ITunesMailQuickTimeSafariSpotlightPages, SaveFromEmptyDomainsWritesEveryKeyOfThePage) {
    // row is the sidebar row and save the button's name. written holds the domain's expected
    // entries in stored order, and killed the expected killall runs as the fixture logs them.
    struct Page {
        int row;
        const char* save;
        QString domain;
        QStringList written;
        QStringList killed;
    };
    const Page pages[] = {
        {3,
         "btniTunesSave",
         "com.apple.itunes",
         {"show-store-arrow-links=true", "show-genre-when-browsing=true", "disableGeniusSidebar=false",
          "show-library-playlist=false", "invertStoreLinks=false", "play-songs-while-importing=false",
          "create-filenames-with-tracknumber=true"},
         {}},
        {4,
         "btnMailSave",
         "com.apple.mail",
         {"PreferPlainText=false", "DisableDataDetectors=false", "AddressesIncludeNameOnPasteboard=true",
          "ShowControlCharactersInRawSource=false"},
         {}},
        {5,
         "btnQuickTimeXSave",
         "com.apple.QuickTimePlayerX",
         {"MGCinematicWindowDebugForceNoRoundedCorners=false", "MGUIVisibilityNeverAutohide=false",
          "MGAllowMultipleSimultaneousRecordings=false", "MGPlayMovieOnOpen=false",
          "MGEnableCCAndSubtitlesOnOpen=false"},
         {}},
        {6,
         "btnSafariSave",
         "com.apple.safari",
         {"WebKitOmitPDFSupport=false", "ConfirmClosingMultiplePages=false", "TargetedClicksCreateTabs=false",
          "OpenExternalLinksInExistingWindow=false", "AlwaysShowTabBar=false", "AutoOpenSafeDownloads=true",
          "WebKitShowsURLsInToolTips=false", "IncludeDevelopMenu=false", "WebIconDatabaseEnabled=true",
          "HistoryAgeInDaysLimit=31", "HistoryDaysMenuItemsLimit=7", "RecentHistoryMenuItemsLimit=20",
          "PrintHeadersAndFooters=false", "WebKitShouldPrintBackgroundsPreferenceKey=false"},
         {}},
        {7,
         "btnSpotlightSave",
         "com.apple.spotlight",
         {"CalculationEnabled=true", "DictionaryLookupEnabled=true"},
         {"user: SystemUIServer"}},
    };
    // A fresh window and fixture for each page keep files and runs apart, so only that page's save
    // can have produced them.
    for (const Page& page : pages) {
        SCOPED_TRACE(page.domain.toStdString());
        MainWindow main;
        main.select(page.row);
        main.press(page.save);
        // No dialog shows that the pages which want their application quit first did not ask while
        // it is not running.
        EXPECT_TRUE(main.dialogs.shown.isEmpty());
        EXPECT_EQ(Entries(Stored(main.fixture, page.domain)), page.written);
        // Only Spotlight expects a killall run, logged with the "user: " prefix.
        EXPECT_EQ(main.fixture.runsOf("/usr/bin/killall"), page.killed);
    }
    // A separate Spotlight window checks a second domain written by the same save. It also checks
    // that the current application details stay null after Spotlight is shown.
    MainWindow spotlight;
    spotlight.select(7);
    spotlight.press("btnSpotlightSave");
    EXPECT_EQ(Entries(Stored(spotlight.fixture, "com.apple.dictionary")),
              QStringList{"ProhibitNewWindowForRequest=false"});
    EXPECT_EQ(spotlight.window->CurrentApplicationDetails, nullptr);
}

// iTunes keeps its settings in "com.apple.itunes"; a file of another case is
// the one read and written, and no second file appears.
TEST(ITunesMailQuickTimeSafariSpotlightPages, ADomainFileOfAnotherCaseIsTheOneUsed) {
    MainWindow main;
    // The file is stored as "com.apple.iTunes" while the page's domain is "com.apple.itunes", so
    // the page must find the existing file despite the case.
    Store(main.fixture, "com.apple.iTunes", "disableGeniusSidebar", NewCFBooleanMBS(true));
    main.select(3);
    // With disableGeniusSidebar stored true, the Genius box loads unchecked: the box shows the
    // inverse of the key.
    EXPECT_FALSE(main.box("chkiTunesEnableGenius")->isChecked());
    main.box("chkiTunesStoreLinksInverted")->setChecked(true);
    main.press("btniTunesSave");

    // Reading the mixed-case file shows the loaded value kept and the change saved into that same
    // file.
    const CFObjectMBS stored = Stored(main.fixture, "com.apple.iTunes");
    EXPECT_TRUE(stored.Value("disableGeniusSidebar").BooleanValue());
    EXPECT_TRUE(stored.Value("invertStoreLinks").BooleanValue());
    // A single file in the preferences folder shows that no lower-case copy was made.
    EXPECT_EQ(QDir(main.fixture.home() + "/Library/Preferences").entryList(QDir::Files),
              QStringList{"com.apple.iTunes.plist"});
}

// Safari's numeric fields: digits only while typing, six at most; a stored
// value is shown whole and never changed by a load; an empty field removes
// its key.
TEST(ITunesMailQuickTimeSafariSpotlightPages, SafarisNumericFieldsTakeDigitsAndAnEmptyFieldRemovesItsKey) {
    MainWindow main;
    // 1234567 has seven digits, one more than the six the mask and limit allow, so the test sees a
    // longer stored value shown whole.
    Store(main.fixture, "com.apple.safari", "BackForwardListSizeLimit", NewCFNumberMBSInteger(1234567));
    main.select(6);
    CFTextFieldXPN* limit = main.field("txtSafariBackForwardButtonPageLimit");
    EXPECT_EQ(limit->text(), "1234567");
    EXPECT_EQ(limit->Mask(), "######");
    EXPECT_EQ(limit->LimitText(), 6);

    CFTextFieldXPN* age = main.field("txtSafariHistoryPageAgeDays");
    EXPECT_EQ(age->text(), "31");
    // The tab panel is switched to index 2 before typing into the age field.
    main.window->Control<TabPanel>("btnSafariSettings")->SetValue(2);
    struct Typed {
        const char* keys;
        const char* shown;
    };
    // Each pair is the keys typed into an emptied field and the text that results: letters and the
    // point are dropped, leading zeros stay, and input stops after six digits.
    const Typed typed[] = {{"abc", ""}, {"12.5", "125"}, {"007", "007"}, {"12345678", "123456"}};
    for (const Typed& t : typed) {
        age->setFocus();
        age->clear();
        QTest::keyClicks(age, t.keys);
        EXPECT_EQ(age->text(), t.shown) << t.keys;
    }
    // Typing at the end of the stored seven digits adds nothing; deleting works.
    limit->setFocus();
    // end(false) moves the cursor to the end without selecting, so the typed 8 would be appended
    // rather than replace the text.
    limit->end(false);
    QTest::keyClicks(limit, "8");
    EXPECT_EQ(limit->text(), "1234567");

    // Saving "007" should store the integer 7, and the emptied menu field should drop its key
    // instead of storing a value.
    age->setText("007");
    main.field("txtSafariHistoryMenuPageAgeDays")->clear();
    main.press("btnSafariSave");
    const CFObjectMBS stored = Stored(main.fixture, "com.apple.safari");
    EXPECT_EQ(stored.Value("HistoryAgeInDaysLimit"), NewCFNumberMBSInteger(7));
    EXPECT_FALSE(stored.HasKey("HistoryDaysMenuItemsLimit"));
    // The seven-digit value comes through load and save unchanged, and a key the page never had
    // stays absent.
    EXPECT_EQ(stored.Value("BackForwardListSizeLimit"), NewCFNumberMBSInteger(1234567)) << "kept whole";
    EXPECT_FALSE(stored.HasKey("WebKitMinimumFontSize"));

    // Revert reloads from the file: the removed key's field shows 7 again, and the age field shows
    // the saved 7 without zeros.
    main.press("btnSafariRevert");
    EXPECT_EQ(main.field("txtSafariHistoryMenuPageAgeDays")->text(), "7");
    EXPECT_EQ(age->text(), "7");
}

// The indexing buttons run mdutil as root with the page's arguments; a
// cancelled request runs nothing and says nothing; a refusal and a failed run
// are told, the failure with the tool's exit status, and never as a success.
TEST(ITunesMailQuickTimeSafariSpotlightPages, TheIndexingButtonsRunTheToolAsRootAndTellFailures) {
    // elevation is how the fixture's helper answers the request for root rights, and exitStatus is
    // what the fake mdutil returns. runs holds the expected logged runs with their user prefix,
    // and headers and descriptions hold the expected dialog texts in order.
    struct Case {
        Elevation elevation;
        int exitStatus;
        const char* button;
        QStringList runs;
        QStringList headers;
        QStringList descriptions;
    };
    const QString failed =
        "\"Disable Spotlight Indexing\" returned an error after execution and may not have "
        "completed successfully.";
    const Case cases[] = {
        {Elevation::Grant, 0, "btnSpotlightEnable", {"root: -a -i on /"}, {}, {}},
        {Elevation::Grant, 0, "btnSpotlightDisable", {"root: -a -i off /"}, {}, {}},
        {Elevation::Cancel, 0, "btnSpotlightEnable", {}, {}, {}},
        {Elevation::Refuse,
         0,
         "btnSpotlightEnable",
         {},
         {"\"Enable Spotlight Indexing\" has failed."},
         {"Valid authorization could not be obtained."}},
        {Elevation::Grant, 3, "btnSpotlightDisable", {"root: -a -i off /"}, {failed}, {"Error Code: 3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + std::to_string(int(c.elevation)) + " " +
                     std::to_string(c.exitStatus));
        // Grants and the pretended root state are reset before each case, so rights granted in one
        // case cannot let the next run without asking.
        Authorization::RevokeGrants();
        Authorization::PretendRunningAsRoot(false);
        MainWindow main;
        // The fake mdutil always prints an error line and exits with the case's status. Only the
        // nonzero case expects the failure dialog, with "Error Code: 3".
        main.fixture.addTool("/usr/bin/mdutil", {"", "mdutil: not permitted\n", c.exitStatus, {}});
        main.fixture.addElevationHelper(c.elevation);
        main.select(7);
        main.window->Control<TabPanel>("tabSpotlightSettings")->SetValue(1);
        main.press(c.button);

        EXPECT_EQ(main.fixture.runsOf("/usr/bin/mdutil"), c.runs);
        QStringList headers, descriptions;
        for (const auto& shown : main.dialogs.shown) {
            headers << shown.header;
            descriptions << shown.description;
        }
        EXPECT_EQ(headers, c.headers);
        EXPECT_EQ(descriptions, c.descriptions);
        EXPECT_TRUE(Stored(main.fixture, "com.apple.spotlight").IsNone()) << "the settings stay as they are";
    }
    // nullopt ends the pretence, and grants are revoked again so later tests start without root
    // rights.
    Authorization::PretendRunningAsRoot(std::nullopt);
    Authorization::RevokeGrants();
}

// The numeric fields answer the four menu commands with their own handlers.
TEST(ITunesMailQuickTimeSafariSpotlightPages, TheNumericFieldsAnswerSelectAllAndUndo) {
    MainWindow main;
    main.select(6);
    main.window->Control<TabPanel>("btnSafariSettings")->SetValue(2);
    CFTextFieldXPN* age = main.field("txtSafariHistoryPageAgeDays");
    age->setFocus();
    // The cursor goes to the end of the loaded 31, so the typed 5 gives 315.
    age->end(false);
    QTest::keyClicks(age, "5");
    EXPECT_EQ(age->text(), "315");
    // HandleMenuCommand returns true when the field handled the command itself. Select All selects
    // all of "315", and Undo takes back the typed digit, leaving 31.
    EXPECT_TRUE(age->HandleMenuCommand(MenuItem("EditSelectAll")));
    EXPECT_EQ(age->selectedText(), "315");
    EXPECT_TRUE(age->HandleMenuCommand(MenuItem("EditUndo")));
    EXPECT_EQ(age->text(), "31");
}
