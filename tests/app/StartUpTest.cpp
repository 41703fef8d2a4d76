/*
 * Tests the program's start and quit. The StartUpTest fixture gives each test a fixture system
 * root whose settings mark the setup as done, its own picture bundle, a dialog responder that
 * records every message box, and a ForceQuit hook that appends the exit status to a list instead
 * of ending the process. Tests call Event_Open, StandardInitialize or PerformAlmostQuit, then
 * compare the recorded messages, debug log lines, exit statuses, window counts and settings read
 * back from disk. A modal window that one of these calls opens is answered by an action queued
 * beforehand with whenShown. Window classes defined here write each close request into a
 * CloseRecord owned by the test, so the record can be read after the window is gone.
 */
#include "app/StartUp.h"
#include "app/App.h"
#include "app/Entry.h"
#include "app/Services.h"
#include "app/wndSuggestUpgrade.h"
#include "core/CorePreferences.h"
#include "core/GlobalImages.h"
#include "core/GlobalMethods.h"
#include "framework/CheckBox.h"
#include "framework/Label.h"
#include "framework/MenuItem.h"
#include "framework/NilObjectException.h"
#include "framework/PushButton.h"
#include "framework/Timer.h"
#include "panes/main/wndMain.h"
#include "platform/NetworkModule.h"
#include "settings/wndProgress.h"
#include "support/DialogResponder.h"
#include "support/EventWait.h"
#include "support/FixtureBundle.h"
#include "support/FixtureRoot.h"
#include "support/PreferenceFiles.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Message = std::pair<QString, QString>;

// A whole start: a fixture system root whose user has finished the setup
// assistant, a bundle of its own with every interface picture, the dialog
// responder, the debug log in a file and ForceQuit recording its status.
class StartUpTest : public ::testing::Test {
protected:
    // Preferences are unloaded before the settings file is written, so the next load reads this
    // file and nothing left in memory by an earlier test. The log path and the ForceQuit hook are
    // set before any start runs, so a failing start leaves its lines and its status here.
    StartUpTest() {
        CorePreferences::UnloadForTesting();
        storeSettings("<key>CompletedInitialSetup</key><true/>");
        qputenv("VANTOR_DEBUG_LOG", fixture.path("/debug.log").toUtf8());
        Entry::NewAppInstance();
        GlobalMethods::SetForceQuitForTesting([this](int32_t status) { exitStatuses.append(status); });
    }
    // Deletes every window a test left open; a QPointer that is already null gives delete a null
    // pointer, which does nothing. The ForceQuit hook is then reset to an empty function and
    // preferences are unloaded, so the next test's constructor starts from nothing loaded.
    ~StartUpTest() override {
        for (const QPointer<Window>& window : App::WindowSnapshot())
            delete window.data();
        GlobalMethods::SetForceQuitForTesting({});
        CorePreferences::UnloadForTesting();
        qunsetenv("VANTOR_DEBUG_LOG");
    }

    // Writes the user's settings file with the entries given (XML plist keys).
    void storeSettings(const QString& entries) const {
        // Truncate replaces whatever an earlier call wrote, so each call sets the whole file.
        // storeSettings("") writes an empty dict, which leaves CompletedInitialSetup absent.
        QFile file(ProgramSettingsFile(fixture));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" +
                   entries.toUtf8() + "</dict></plist>\n");
    }
    // Reads the program domain from the stored preference file in the fixture, so a value shows
    // only once the program has written it, e.g. LastVersion is none until the quit saves it.
    CFObjectMBS storedSetting(const char* key) const {
        return StoredPreferences(fixture, kProgramDomain).Value(key);
    }
    QStringList debugLog() const {
        // SkipEmptyParts drops the empty piece after the last newline: "a\nb\n" gives {"a", "b"}.
        return QString::fromUtf8(fixture.readFile("/debug.log")).split('\n', Qt::SkipEmptyParts);
    }
    QList<Message> messages() const {
        // Header and description of each box, in the order the responder saw them.
        QList<Message> list;
        for (const DialogResponder::Shown& box : dialogs.shown)
            list.append({box.header, box.description});
        return list;
    }
    // The picture is removed from this test's own bundle; the assertion fails if the file was not
    // there to remove.
    void removePicture(const QString& file) const { ASSERT_TRUE(QFile::remove(mBundle.resource(file))); }
    // Runs what the user does once the next modal window is up.
    template <class T> void whenShown(std::function<void(T*)> action) {
        // The action is captured by copy because whenShown returns before it runs. The zero-delay
        // timer fires only once an event loop runs, which is the modal loop of the window that the
        // next call opens, and WindowAt(0) is expected to be that window. A failed ASSERT here
        // leaves only the lambda.
        QTimer::singleShot(0, [action] {
            T* window = qobject_cast<T*>(Window::WindowAt(0));
            ASSERT_NE(window, nullptr);
            action(window);
        });
    }
    static int mainWindows() {
        int count = 0;
        // qobject_cast gives null for other window classes and for a null QPointer, so only live
        // wndMain windows are counted.
        for (const QPointer<Window>& window : App::WindowSnapshot())
            count += qobject_cast<wndMain*>(window) ? 1 : 0;
        return count;
    }

    // Members are built before the constructor body runs, so the fixture root exists when the
    // constructor writes the settings file.
    FixtureRoot fixture;
    DialogResponder dialogs;
    QList<int32_t> exitStatuses;

private:
    FixtureBundle mBundle;
};

} // namespace

// A missing picture of the first check stops the start: two boxes, four log lines in this order, a
// single failure status and no window.
TEST_F(StartUpTest, MissingStartUpPictureEndsTheStartWithAFailureStatus) {
    removePicture("picAppIcon_128x128.png");
    App::Instance().Event_Open();

    EXPECT_EQ(
        messages(),
        (QList<Message>{
            {"Internal consistency check failed as the image \"picAppIcon_128x128\" could not be loaded.",
             "Please ensure this copy of Vantor Reri has the correct file permissions. If this error "
             "persists, please redownload the product."},
            {"Failed to load required local images from resources.", "Please try redownloading Vantor Reri."},
        }));
    EXPECT_EQ(debugLog(), (QStringList{"Internal Picture was null... attempting to manually load it.",
                                       "Missing required image: picAppIcon_128x128.png",
                                       "Failed to load required local images from resources.",
                                       "Please try redownloading Vantor Reri."}));
    EXPECT_EQ(exitStatuses, QList<int32_t>{GlobalMethods::kExitFailure});
    EXPECT_EQ(Window::WindowCount(), 0);
    // Nothing was loaded, so nothing can have been saved.
    EXPECT_TRUE(storedSetting("LastVersion").IsNone());
}

TEST_F(StartUpTest, MissingInterfacePictureFailsTheInitialisationWithoutLoadingSettings) {
    // The file name has a blank; the messages and the log name the picture without it.
    removePicture("picFlatCheckboxOn copy.png");
    App::Instance().Event_Open();

    ASSERT_EQ(messages().size(), 2);
    EXPECT_EQ(
        messages()[0].first,
        "Internal consistency check failed as the image \"picFlatCheckboxOncopy\" could not be loaded.");
    EXPECT_EQ(messages()[1], Message("Failed to load required images for this application.",
                                     "Please redownload this program."));
    EXPECT_TRUE(debugLog().contains("Missing required image: picFlatCheckboxOncopy.png"));
    EXPECT_EQ(exitStatuses, QList<int32_t>{GlobalMethods::kExitFailure});
    // The failed check stops the start before the backdrop is set and before the settings are
    // loaded, so the setting the fixture stored as true still reads false.
    EXPECT_EQ(GlobalImages::pApplicationBackdrop, nullptr);
    EXPECT_FALSE(CorePreferences::GetPrefsBoolValue("CompletedInitialSetup")); // never loaded
}

// What Qt writes to the terminal while it lives, from any thread.
class QtMessages {
public:
    // The previous handler is kept so the destructor can put it back. Messages go into statics
    // shared by every instance, so the destructor clears them for the next instance.
    QtMessages() { mPrevious = qInstallMessageHandler(&Record); }
    ~QtMessages() {
        qInstallMessageHandler(mPrevious);
        // The mutex is taken because Record may run on a helper thread that reads pictures.
        const QMutexLocker lock(&sMutex);
        sMessages.clear();
    }
    static QStringList All() {
        const QMutexLocker lock(&sMutex);
        return sMessages;
    }

private:
    // Type and context are ignored; only the text is kept, for All to return.
    static void Record(QtMsgType, const QMessageLogContext&, const QString& message) {
        const QMutexLocker lock(&sMutex);
        sMessages.append(message);
    }

    QtMessageHandler mPrevious;
    static inline QMutex sMutex;
    static inline QStringList sMessages;
};

TEST_F(StartUpTest, AMissingPictureIsReportedByTheProgramAlone) {
    // A picture of the second check, which a helper thread reads too, then
    // one of the first check, which stops the start before the second.
    for (const QString& picture : {QString("picFlatPopLeftNormal"), QString("picAppIcon_128x128")}) {
        SCOPED_TRACE(picture.toStdString());
        // Files stay removed across rounds, so in the second round both pictures are missing; the
        // first check's picture is still the one reported, because that check stops the start
        // before the second.
        removePicture(picture + ".png");
        // Unloading the pictures makes Event_Open read them from the bundle again in each round.
        GlobalImages::UnloadForTesting();
        dialogs.shown.clear();
        // A fresh recorder per round; its destructor clears what the round caught.
        const QtMessages qt;
        App::Instance().Event_Open();
        GlobalImages::FinishReadAhead(); // the helper thread may read on after a failed first check
        ASSERT_FALSE(messages().isEmpty());
        EXPECT_EQ(messages()[0].first,
                  "Internal consistency check failed as the image \"" + picture + "\" could not be loaded.");
        // Qt itself must not have written anything; the boxes alone report the picture.
        EXPECT_EQ(QtMessages::All(), QStringList());
    }
}

TEST_F(StartUpTest, NormalStartOpensTheMainWindowAndQuitSavesTheVersion) {
    App::Instance().Event_Open();
    EXPECT_TRUE(exitStatuses.isEmpty());
    EXPECT_TRUE(messages().isEmpty());
    ASSERT_EQ(mainWindows(), 1);
    EXPECT_TRUE(Window::WindowAt(0)->Visible());
    // The backdrop is expected to have the size of the 384 by 384 application icon.
    EXPECT_EQ(GlobalImages::pApplicationBackdrop->size(), GlobalImages::picAppIcon_384x384()->size());
    EXPECT_EQ(MenuBar::Current()->Lookup("EditSpecialCharactersCarbon")->KeyboardShortcut(),
              "Command-Option-T");
    EXPECT_TRUE(storedSetting("LastVersion").IsNone());

    // A second opening brings the one main window forward.
    App::Instance().Event_NewDocument();
    EXPECT_EQ(mainWindows(), 1);

    // Event_CancelClose must not cancel; only then does Event_Close run, which closes every window
    // and writes LastVersion and LastSKU.
    EXPECT_FALSE(App::Instance().Event_CancelClose());
    EXPECT_TRUE(App::Instance().Event_Close());
    EXPECT_EQ(Window::WindowCount(), 0);
    EXPECT_EQ(storedSetting("LastVersion").str(), App::Instance().ShortVersion());
    EXPECT_EQ(storedSetting("LastSKU").str(), "Vantor Reri");
}

TEST_F(StartUpTest, TheNetworkIsLoadedOnlyWithTheFirstRequest) {
    // Neither the update check nor the web notices run at this start.
    storeSettings("<key>CompletedInitialSetup</key><true/><key>CheckUpdatesAtStartup</key><false/>"
                  "<key>WebNoticesCheckEnabled</key><false/>");
    NetworkModule::SetFileNameForTesting(nullptr);
    App::Instance().Event_Open();
    ASSERT_EQ(mainWindows(), 1);
    // The start opens the main window without loading the network module, since both checks that
    // could send a request are switched off in the settings.
    EXPECT_FALSE(NetworkModule::IsLoaded());

    // A check the user asks for sends the first request.
    Services().showCheckForUpdates(true);
    EXPECT_TRUE(NetworkModule::IsLoaded());
}

TEST_F(StartUpTest, HiddenMainWindowIsLeftHidden) {
    // A main window made but never shown; OpenMainWindow finds it, so the count stays at one, and
    // leaves it hidden.
    std::unique_ptr<wndMain> hidden(Window::New<wndMain>());
    App::Instance().OpenMainWindow();
    EXPECT_EQ(mainWindows(), 1);
    EXPECT_FALSE(hidden->Visible());
}

// The warning on a system the program does not support, or whose version
// cannot be read: Continue stores the check box and the start goes on.
TEST_F(StartUpTest, UnsupportedSystemWarningStoresTheCheckBoxOnContinue) {
    struct Case {
        const char* systemVersion; // nullptr: the file is missing
        bool tick;
    };
    // Four rounds: an old version left unticked, the same version ticked, no version file, and an
    // empty string standing for a file that does not parse.
    for (const Case& c :
         {Case{"10.3.9", false}, Case{"10.3.9", true}, Case{nullptr, false}, Case{"", true}}) {
        SCOPED_TRACE(c.systemVersion ? c.systemVersion : "(missing)");
        // The warning is due again: the answer of the last round is forgotten.
        CorePreferences::UnloadForTesting();
        CorePreferences::Load();
        CorePreferences::SetPrefsValue("ShowUnsupportedWarning", false, true);
        // Unloaded again so that StandardInitialize loads the settings from the file.
        CorePreferences::UnloadForTesting();
        const QString plist = fixture.path("/System/Library/CoreServices/SystemVersion.plist");
        if (!c.systemVersion)
            QFile::remove(plist);
        else if (*c.systemVersion == '\0')
            fixture.writeFile("/System/Library/CoreServices/SystemVersion.plist", "\x01 not a property list");
        else
            fixture.setProductVersion(c.systemVersion);

        bool shown = false;
        whenShown<wndSuggestUpgrade>([&](wndSuggestUpgrade* warning) {
            shown = true;
            // The box starts unticked in every round, so the stored value afterwards equals
            // c.tick.
            EXPECT_FALSE(warning->chkTigerWarning()->isChecked());
            if (c.tick)
                QTest::mouseClick(warning->chkTigerWarning(), Qt::LeftButton, {}, QPoint(6, 9));
            QTest::mouseClick(warning->btnSubmitReport(), Qt::LeftButton);
        });
        // Continue lets StandardInitialize return true and records no exit status.
        EXPECT_TRUE(GlobalMethods::StandardInitialize());
        EXPECT_TRUE(shown);
        EXPECT_EQ(storedSetting("ShowUnsupportedWarning").BooleanValue(), c.tick);
        EXPECT_TRUE(exitStatuses.isEmpty());
    }
}

TEST_F(StartUpTest, UnsupportedSystemWarningQuitEndsWithSuccessAndStoresNothing) {
    fixture.setProductVersion("10.3.9");
    whenShown<wndSuggestUpgrade>([&](wndSuggestUpgrade* warning) {
        QTest::mouseClick(warning->btnQuit(), Qt::LeftButton);
        // The status is checked inside the modal loop, right after the click, while the warning is
        // still up.
        EXPECT_EQ(exitStatuses, QList<int32_t>{GlobalMethods::kExitSuccess});
        EXPECT_TRUE(storedSetting("ShowUnsupportedWarning").IsNone());
        // The process would be gone here; close the window so that the test goes on.
        warning->Close();
    });
    GlobalMethods::StandardInitialize();
}

TEST_F(StartUpTest, WarningIsNotShownWhenSwitchedOffOrOnASupportedSystem) {
    // 10.4 counts as supported: no warning, and StandardInitialize returns true.
    fixture.setProductVersion("10.4");
    EXPECT_TRUE(GlobalMethods::StandardInitialize());
    CorePreferences::UnloadForTesting();
    fixture.setProductVersion("10.3.9");
    // The settings are unloaded above so this file, with the warning switched off, is the one
    // read.
    storeSettings("<key>CompletedInitialSetup</key><true/><key>ShowUnsupportedWarning</key><false/>");
    EXPECT_TRUE(GlobalMethods::StandardInitialize());
    EXPECT_EQ(Window::WindowCount(), 0);
}

TEST_F(StartUpTest, SetupAssistantLeftUnfinishedEndsTheStartSilently) {
    storeSettings("");
    // The assistant is closed, which brings its question; Cancel answers it, and the start ends
    // with success and no main window.
    dialogs.answer(Dialogs::Cancel); // Quit, at the assistant's own question
    whenShown<Window>([](Window* assistant) { assistant->Close(); });
    App::Instance().Event_Open();
    EXPECT_EQ(exitStatuses, QList<int32_t>{GlobalMethods::kExitSuccess});
    EXPECT_EQ(messages(), (QList<Message>{{"If you cancel setup this software will exit.",
                                           "Setup will resume next time this software is launched."}}));
    EXPECT_EQ(mainWindows(), 0);
}

TEST_F(StartUpTest, DamagedSettingsAreKeptAsideAndTheUserIsToldOnceBeforeAnythingIsWritten) {
    // The file breaks off inside a value, so it cannot be parsed.
    const QByteArray damaged =
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>CompletedInitialSetup</key><tr";
    const QString file = "/Users/tester/Library/Preferences/com.tarvelsw.VantorReri.plist";
    fixture.writeFile(file, damaged);
    const QList<Message> quitQuestion = {{"If you cancel setup this software will exit.",
                                          "Setup will resume next time this software is launched."}};
    dialogs.answer(Dialogs::Cancel); // Quit, at the setup assistant that the lost settings bring
    whenShown<Window>([](Window* assistant) { assistant->Close(); });
    App::Instance().Event_Open();
    const Message notice = {
        "The preference file \"com.tarvelsw.VantorReri.plist\" could not be read.",
        "The settings it holds could not be used. The file has been kept as "
        "\"com.tarvelsw.VantorReri.plist.unreadable\" in the folder \"~/Library/Preferences\", "
        "and a new file takes its place."};
    // The notice comes first and only once, before the assistant's question.
    EXPECT_EQ(messages(), QList<Message>{notice} + quitQuestion);
    // The damaged file is kept byte for byte under the new name, and the new file records that the
    // setup is not done.
    EXPECT_EQ(fixture.readFile(file + ".unreadable"), damaged);
    EXPECT_EQ(storedSetting("CompletedInitialSetup").BooleanValue(), false);

    // The next start has readable settings and nothing to tell.
    CorePreferences::UnloadForTesting();
    dialogs.shown.clear();
    dialogs.answer(Dialogs::Cancel);
    whenShown<Window>([](Window* assistant) { assistant->Close(); });
    // The second start reads the file written the first time, so only the assistant's question is
    // shown.
    App::Instance().Event_Open();
    EXPECT_EQ(messages(), quitQuestion);
}

namespace {

// Refuses to close as often as it is told to, and notes every request in a
// record that outlives it.
struct CloseRecord {
    // Requests counts every call of Event_CancelClose; closed is set only by Event_Close.
    int requests = 0;
    bool changedAtLastRequest = false;
    bool closed = false;
};

// Event_CancelClose refuses while the request count is at most mRefusals: with 1, the first
// request is refused (1 <= 1) and the second allowed (2 <= 1 is false); with 99, both requests in
// the quit below are refused.
class wndStubborn : public WindowXPN {
public:
    wndStubborn(int refusals, CloseRecord& record)
        : WindowXPN({.title = "Stubborn[*]"}), mRefusals(refusals), mRecord(record) {}

protected:
    bool Event_CancelClose() override {
        ++mRecord.requests;
        // Records whether the window still had unsaved changes when it was asked.
        mRecord.changedAtLastRequest = ContentsChanged();
        return mRecord.requests <= mRefusals;
    }
    void Event_Close() override { mRecord.closed = true; }

private:
    int mRefusals;
    CloseRecord& mRecord;
};

// Refuses every close and counts the requests, but has no Event_Close override.
class PlainWindow : public Window {
public:
    explicit PlainWindow(CloseRecord& record) : Window({.title = "Plain"}), mRecord(record) {}

protected:
    bool Event_CancelClose() override {
        ++mRecord.requests;
        return true;
    }

private:
    CloseRecord& mRecord;
};

} // namespace

TEST_F(StartUpTest, QuitAsksARefusingWindowTwiceAndSavesAllTheSame) {
    CorePreferences::Load();
    CloseRecord once, always, plain;
    Window::New<wndStubborn>(1, once)->SetContentsChanged(true);
    Window::New<wndStubborn>(99, always);
    Window::New<PlainWindow>(plain);

    // The quit returns true although two windows refuse: the once-refusing window is asked again,
    // with its changed flag cleared by then, and closes; the always-refusing window is asked twice
    // and stays; the plain one is asked once.
    EXPECT_TRUE(App::Instance().PerformAlmostQuit());
    EXPECT_EQ(once.requests, 2);
    EXPECT_FALSE(once.changedAtLastRequest);
    EXPECT_TRUE(once.closed);
    EXPECT_EQ(always.requests, 2);
    EXPECT_FALSE(always.closed);
    EXPECT_EQ(plain.requests, 1);
    EXPECT_EQ(Window::WindowCount(), 2);
    // The settings are saved even though two windows stay open.
    EXPECT_EQ(storedSetting("LastSKU").str(), "Vantor Reri");
}

TEST_F(StartUpTest, QuitIsAbandonedWhileATaskRunsAsRoot) {
    CorePreferences::Load();
    // Windows behind and in front of the task's: an abandoned quit closes neither.
    QPointer<WindowXPN> behind(Window::New<WindowXPN>(Window::Layout{.title = "Behind"}));
    behind->Show();
    QPointer<wndProgress> progress(Window::New<wndProgress>());
    progress->Show();
    QPointer<WindowXPN> front(Window::New<WindowXPN>(Window::Layout{.title = "Front"}));
    front->Show();

    // A progress window whose task is not finished stops the quit: one message, nothing saved, no
    // exit status, and the windows behind and in front stay open.
    EXPECT_FALSE(App::Instance().PerformAlmostQuit());
    EXPECT_TRUE(behind && !behind->IsClosed());
    EXPECT_TRUE(front && !front->IsClosed());
    EXPECT_EQ(messages().size(), 1);
    ASSERT_TRUE(progress);
    EXPECT_FALSE(progress->IsClosed());
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_EQ(messages().last().first, "Cannot close this window until the task has completed.");
    EXPECT_TRUE(storedSetting("LastSKU").IsNone());
    EXPECT_TRUE(exitStatuses.isEmpty());

    // Once the task counts as finished, the same quit goes through and saves.
    progress->bFinished = true;
    EXPECT_TRUE(App::Instance().PerformAlmostQuit());
    EXPECT_EQ(storedSetting("LastSKU").str(), "Vantor Reri");
}

namespace {

class wndThrowing : public WindowXPN {
public:
    wndThrowing() : WindowXPN({.title = "Throwing"}) {
        // The handler throws instead of returning, so Dispatch has to deal with the exception.
        AddMenuHandler("HelpHelp", []() -> bool { throw NilObjectException("no such object"); });
    }
};

class ThrowingTimer : public Timer {
protected:
    void Event_Action() override { throw std::runtime_error("timer"); }
};

} // namespace

TEST_F(StartUpTest, ExceptionFromAMenuHandlerReachesHandleException) {
    std::unique_ptr<wndThrowing> window(Window::New<wndThrowing>());
    // The crash reporter comes up; the user quits it at once.
    WhenModalShown([](QWidget* reporter) { reporter->close(); });
    // Dispatch still returns true; the exception goes to the exception handler, which shows the
    // crash reporter, records a failure status and writes the logged line.
    EXPECT_TRUE(MenuBar::Current()->Dispatch(*MenuBar::Current()->Lookup("HelpHelp"), window.get()));
    EXPECT_TRUE(messages().isEmpty()); // the application's own Help did not run
    EXPECT_EQ(exitStatuses, QList<int32_t>{GlobalMethods::kExitFailure});
    EXPECT_TRUE(debugLog().contains("Vantor Reri: unhandled exception: NilObjectException: no such object"));

    // A later one, while the first is being reported, is dropped.
    ThrowingTimer timer;
    timer.SetMode(Timer::ModeSingle);
    // Fired while the first exception is still being reported, the timer's exception adds no
    // second status.
    timer.Fire();
    EXPECT_EQ(exitStatuses.size(), 1);
}

TEST_F(StartUpTest, WarningWindowHasItsSizeAndControls) {
    std::unique_ptr<wndSuggestUpgrade> warning(Window::New<wndSuggestUpgrade>());
    EXPECT_EQ(warning->windowTitle(), "Unsupported Operating System");
    // The content is expected at 458 by 186, with the check box and both buttons at these fixed
    // rectangles and neither button the default.
    EXPECT_EQ(warning->Content()->size(), QSize(458, 186));
    EXPECT_FALSE(warning->CloseBox());
    EXPECT_FALSE(warning->Resizeable());
    EXPECT_FALSE(warning->Visible());
    EXPECT_EQ(warning->chkTigerWarning()->geometry(), QRect(96, 108, 346, 18));
    EXPECT_EQ(warning->chkTigerWarning()->text(), "Continue to show this warning");
    EXPECT_EQ(warning->btnQuit()->geometry(), QRect(96, 146, 69, 20));
    EXPECT_EQ(warning->btnSubmitReport()->geometry(), QRect(333, 146, 105, 20));
    EXPECT_FALSE(warning->btnQuit()->isDefault() || warning->btnSubmitReport()->isDefault());
    EXPECT_TRUE(warning->lblBigBoldInfo()->font().bold());
}
