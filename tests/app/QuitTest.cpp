#include "app/App.h"
#include "app/Entry.h"
#include "app/Services.h"
#include "core/CorePreferences.h"
#include "framework/Application.h"
#include "framework/Window.h"
#include "platform/AppVersion.h"
#include "platform/cf/CFPreferencesMBS.h"
#include "platform/cf/PreferenceDomains.h"
#include "settings/wndProgress.h"
#include "support/Children.h"
#include "support/DialogResponder.h"
#include "support/FixtureRoot.h"
#include "support/PreferenceFiles.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>

namespace {

void Start() {
    Entry::InitFileTypes();
    Entry::NewAppInstance();
    Entry::ApplicationAddMenuHandlers();
}

// Runs the program's event loop with the user's steps queued in it; a loop
// that nothing ends is ended by the guard with status 7.
int RunWith(const std::function<void()>& steps) {
    QTimer::singleShot(0, steps);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    guard.start(10000);
    return Application::Run();
}

QAction* ItemCalled(const QMenu* menu, const QString& caption) {
    for (QAction* action : menu->actions())
        if (action->text() == caption)
            return action;
    return nullptr;
}

} // namespace

// File > Quit chosen as a user chooses it, in the main window's menu bar and
// in the one the preferences window carries once the main window has closed:
// the menu opened with the mouse or Alt+F, the item clicked or reached with
// the arrow keys and Return. The program ends as Ctrl+Q ends it, and the
// window that holds the menu outlives the menu's own handling of the choice.
TEST(Quit, QuitChosenInTheFileMenuEndsTheProgram) {
    // clang-format off
    const struct { const char* route; bool fromPreferences; bool withKeys; } routes[] = {
        {"main window, mouse",                      false, false},
        {"main window, Alt+F, Down..., Return",     false, true},
        {"preferences window, mouse",               true,  false},
        {"preferences window, Alt+F, Down..., Return", true, true},
    };
    // clang-format on
    for (const auto& c : routes) {
        SCOPED_TRACE(c.route);
        Start();
        DialogResponder dialogs;
        App::Instance().OpenMainWindow();
        ASSERT_EQ(Window::WindowCount(), 1);
        QPointer<Window> window = Window::WindowAt(0);
        if (c.fromPreferences) {
            QPointer<Window> main = window;
            Services().showPreferencesWindow();
            ASSERT_EQ(Window::WindowCount(), 2);
            window = Window::WindowAt(0);
            main->Close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            ASSERT_FALSE(main);
        }
        ASSERT_TRUE(window);
        QMenuBar* bar = window->menuBar();
        ASSERT_TRUE(bar->isVisible());
        QAction* file = bar->actions().value(0);
        ASSERT_NE(file, nullptr);
        QPointer<QMenu> menu = file->menu();
        ASSERT_TRUE(menu);
        QAction* quit = ItemCalled(menu, "&Quit");
        ASSERT_NE(quit, nullptr);

        bool choosing = false;
        bool menuGoneWhileChoosing = false;
        QObject::connect(menu, &QObject::destroyed, [&] { menuGoneWhileChoosing |= choosing; });
        const int status = RunWith([&] {
            choosing = true;
            QApplication::setActiveWindow(window);
            if (c.withKeys) {
                QTest::keyClick(window, Qt::Key_F, Qt::AltModifier);
                for (int i = 0; menu && menu->isVisible() && menu->activeAction() != quit && i < 10; ++i)
                    QTest::keyClick(menu, Qt::Key_Down);
                ASSERT_TRUE(menu && menu->activeAction() == quit);
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file).center());
                ASSERT_TRUE(menu && menu->isVisible());
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(quit).center());
            }
            choosing = false;
        });
        EXPECT_EQ(status, 0);
        EXPECT_FALSE(menuGoneWhileChoosing);
        EXPECT_EQ(Window::WindowCount(), 0);
        // Deleted once the event loop has ended.
        EXPECT_FALSE(window);
        EXPECT_TRUE(dialogs.shown.isEmpty());
    }
}

// Runs only as the child of the test below, as the program runs once started:
// the main window, the preferences window and a task as root under way, a
// change of a settings page not saved yet. It says it runs once its event loop
// runs, and ends as the program's entry does after the loop.
TEST(QuitAtSessionEnd, DISABLED_Child) {
    Start();
    Application::QuitOnTerminationSignals();
    CorePreferences::Load();
    DialogResponder dialogs;
    App::Instance().OpenMainWindow();
    Services().showPreferencesWindow();
    Window::New<wndProgress>()->Show();
    CFPreferencesMBS().SetValue(NewCFStringMBS("pending"), NewCFStringMBS("kept"), "com.apple.finder",
                                kCFPreferencesCurrentUser, kCFPreferencesAnyHost);
    QTimer::singleShot(0, &Children::SayRunning);
    EXPECT_EQ(Application::Run(), 0);
    PreferenceDomains::Instance().SynchronizePending();
    // Nothing was asked or shown; the task's window alone stayed open.
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(Window::WindowCount(), 1);
}

// Ended by the desktop session, a closed terminal or a kill, the program
// quits as its user would and has confirmed: its windows close and the
// settings are saved, with nothing asked, and it ends with success.
TEST(QuitAtSessionEnd, EndedByTheSessionTheProgramSavesWhatItHoldsAndEndsWithSuccess) {
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        FixtureRoot fixture;
        QByteArray output;
        EXPECT_EQ(Children::RunAndSignal("QuitAtSessionEnd.DISABLED_Child", signal, &output), 0)
            << output.toStdString();
        const CFObjectMBS settings = StoredPreferences(fixture, kProgramDomain);
        EXPECT_EQ(settings.Value("LastVersion").str(), AppVersion::Short);
        EXPECT_TRUE(settings.Value("WindowPreferences").IsDictionary());
        EXPECT_EQ(StoredPreferences(fixture, "com.apple.finder").Value("pending").str(), "kept");
    }
}

// Runs only as the child of the test below: the main window alone, the last
// window closing quits as File > Quit does, and every run of the quit is
// counted. It says it runs once its event loop runs.
TEST(QuitAtSessionEnd, DISABLED_LastWindowChild) {
    Start();
    Application::QuitOnTerminationSignals();
    Application::QuitWhenLastWindowCloses();
    CorePreferences::Load();
    DialogResponder dialogs;
    App::Instance().OpenMainWindow();
    int runs = 0;
    Application::SetQuitHandler([&runs] {
        ++runs;
        App& application = App::Instance();
        return !application.Event_CancelClose() && application.Event_Close();
    });
    QTimer::singleShot(0, &Children::SayRunning);
    EXPECT_EQ(Application::Run(), 0);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Window::WindowCount(), 0);
}

// Ended by the session, the program closes its last window as it quits: that
// window's closing asks for no second quit: the quit runs once.
TEST(QuitAtSessionEnd, TheLastWindowClosingAsTheSessionEndsQuitsOnce) {
    FixtureRoot fixture;
    QByteArray output;
    EXPECT_EQ(Children::RunAndSignal("QuitAtSessionEnd.DISABLED_LastWindowChild", SIGTERM, &output), 0)
        << output.toStdString();
}
