// Renders the main window with each sidebar row selected, as the program
// shows it, into <folder>/<row>.png (the row's title in lower case, blanks as
// hyphens), and each further tab of the page's tab panel into
// <folder>/<row>-<tab>.png; then the Tools page's system profile after "Load
// Details" on each sub-tab and in the report (tools-profile-hardware.png,
// tools-profile-software.png, tools-profile-graphics.png,
// tools-profile-memory.png, tools-profile-report.png); then, from the
// Maintenance page, the Results window of a preference check listing every
// file (results.png) and the progress window of a daily periodic run as it
// starts and once it has completed (progress-running.png, progress.png), and
// the Tools page's ".DS_Store" erase of a folder with a long name
// (progress-long-name-running.png, progress-long-name.png); the
// main window with its Help menu open (help-menu.png); then the program's
// other windows, opened the way the program opens them: about.png,
// msgbox-short.png, msgbox-long.png, a failed report's reply without blanks
// (msgbox-unbroken.png) and unsupported-system.png; last the
// first-run setup assistant on each of its steps (setup-introduction.png,
// setup-release-notes.png, setup-license-agreement.png, setup-additional.png)
// and its agreement sheet over the License Agreement step
// (setup-agreement.png); the preferences window in debugging mode on each
// pane (preferences-general.png, preferences-software-update.png,
// preferences-debug.png) and each further tab of its Debug pane
// (preferences-debug-<tab>.png) and its Software Update pane after a check
// (software-update.png) and after the appcast framework found a newer version
// (software-update-appcast.png); the Update Available window of the program's
// own check for an offered version (update-available.png) and the appcast
// framework's answers to the user's check: the offer of a download page
// (appcast-offer.png), nothing newer (update-check-no-updates.png) and a feed
// that could not be read (update-check-failed.png); a web notice
// from a reply of the maker's server (web-notice.png); the Log Request window
// on each of its pages, filled from a crash log (log-request.png,
// log-request-crash-log.png); the Crash Reporter on each of its tabs
// (crash-reporter.png, crash-reporter-crash-report.png) and the bug report
// form (report-a-bug.png). Run it against a prepared sample system
// (VANTOR_SYSTEM_ROOT and HOME), offscreen:
//   vantor_screenshots <bundle folder> <output folder>
#include "ProgramServices.h"
#include "ToolStart.h"
#include "app/App.h"
#include "app/Entry.h"
#include "app/wndAbout.h"
#include "app/wndMsgBox.h"
#include "app/wndSuggestUpgrade.h"
#include "core/CorePreferences.h"
#include "core/GlobalImages.h"
#include "core/GlobalMethods.h"
#include "core/XMLExtension.h"
#include "framework/CheckBox.h"
#include "framework/Date.h"
#include "framework/FolderItem.h"
#include "framework/Label.h"
#include "framework/NilObjectException.h"
#include "framework/TabPanel.h"
#include "framework/TextFit.h"
#include "framework/Window.h"
#include "online/AppcastUpdaterXPN.h"
#include "online/CrashLogs.h"
#include "online/CrashReport.h"
#include "online/GlobalMethodsOnline.h"
#include "online/ReportRequest.h"
#include "online/TarvelUpdates.h"
#include "online/TarvelWebNotices.h"
#include "online/ccSoftwareUpdate.h"
#include "online/wndCrashLogSubmitter.h"
#include "online/wndCrashReporter.h"
#include "online/wndReportABug.h"
#include "online/wndUpdateAvailable.h"
#include "online/wndWebNotice.h"
#include "panes/main/wndMain.h"
#include "panes/maintenance/ccMain_Maintenance.h"
#include "panes/maintenance/wndLog.h"
#include "panes/system/ccMain_System.h"
#include "panes/tools/ToolsCommands.h"
#include "panes/tools/ccMain_Tools.h"
#include "platform/AppVersion.h"
#include "platform/Authorization.h"
#include "prefs/GlobalMethodsPrefs.h"
#include "prefs/ccDebugSettings.h"
#include "prefs/wndAgreementConfirm.h"
#include "prefs/wndInitialSetup.h"
#include "prefs/wndPreferences.h"
#include "settings/wndProgress.h"
#include "ui/controls/PopupMenuXPN.h"
#include "ui/controls/SidebarListbox.h"
#include "ui/controls/TextAreaUndo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <utility>

namespace {

// Whether some picture showed a text cut short: the program then fails once
// every picture is written.
bool gTextCut = false;

// The texts that the picture of the window would show cut short, in the
// window's own controls and in every pane it shows.
QStringList CutTexts(QWidget* window) {
    QStringList cut;
    if (auto* owner = dynamic_cast<ControlOwner*>(window))
        cut += TextFit::Cut(*owner, window);
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (auto* owner = dynamic_cast<ControlOwner*>(widget); owner && widget->isVisibleTo(window))
            cut += TextFit::Cut(*owner, window);
    return cut;
}

// Writes a picture of the window as <folder>/<name>.png; false when it cannot.
// A text the picture shows cut short is reported.
bool Save(QWidget* window, const QDir& folder, const QString& name) {
    QApplication::processEvents();
    const QString file = folder.filePath(name + QStringLiteral(".png"));
    if (window)
        for (const QString& cut : CutTexts(window)) {
            std::fprintf(stderr, "vantor_screenshots: %s: text cut short: %s\n", qPrintable(name + ".png"),
                         qPrintable(cut));
            gTextCut = true;
        }
    if (window && window->grab().save(file))
        return true;
    std::fprintf(stderr, "vantor_screenshots: cannot write %s\n", qPrintable(file));
    return false;
}

// The newest open window of the kind, if any.
template <typename Kind> Kind* Newest() {
    for (int i = 0; i < Window::WindowCount(); ++i)
        if (auto* window = qobject_cast<Kind*>(Window::WindowAt(i)))
            return window;
    return nullptr;
}

// Shows a message as the program does, in its own non-modal box, and saves
// a picture of the box.
bool SaveMessage(const QString& text, const QDir& folder, const QString& name) {
    GlobalMethods::MsgBoxXPN(text, false, false);
    wndMsgBox* box = Newest<wndMsgBox>();
    const bool saved = Save(box, folder, name);
    if (box)
        box->Close();
    return saved;
}

// Opens the menu of the window's menu bar with that title, as a click on the
// title does, and saves a picture of the window with the open menu drawn
// where the screen shows it.
bool SaveOpenMenu(Window* window, const QString& title, const QDir& folder, const QString& name) {
    QMenuBar* bar = window->menuBar();
    QAction* menuAction = nullptr;
    for (QAction* action : bar->actions())
        if (action->text() == title)
            menuAction = action;
    if (!menuAction || !menuAction->menu()) {
        std::fprintf(stderr, "vantor_screenshots: no menu %s\n", qPrintable(title));
        return false;
    }
    bar->setActiveAction(menuAction);
    QMenu* menu = menuAction->menu();
    for (const QDeadlineTimer shown(2000); !menu->isVisible() && !shown.hasExpired();)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    QApplication::processEvents();
    QPixmap picture = window->grab();
    {
        QPainter painter(&picture);
        painter.drawPixmap(window->mapFromGlobal(menu->pos()), menu->grab());
    }
    menu->hide();
    const QString file = folder.filePath(name + QStringLiteral(".png"));
    if (menu->isEmpty() || !picture.save(file)) {
        std::fprintf(stderr, "vantor_screenshots: cannot write %s\n", qPrintable(file));
        return false;
    }
    return true;
}

// The setup assistant on each of its steps, then its agreement sheet drawn
// over the License Agreement step where the sheet is attached.
bool SaveSetupAssistant(const QDir& folder) {
    CorePreferences::Load();
    GlobalImages::Initialize(); // the faded program icon behind the steps
    wndInitialSetup* assistant = Window::New<wndInitialSetup>();
    assistant->ConfigureControls();
    assistant->Show();
    assistant->HasAgreed = true;
    const char* const steps[] = {"setup-introduction", "setup-release-notes", "setup-license-agreement",
                                 "setup-additional"};
    for (int step = 0; step < 4; ++step) {
        assistant->ChangePane(step);
        if (!Save(assistant, folder, QString::fromLatin1(steps[step])))
            return false;
    }
    assistant->HasAgreed = false;
    assistant->ChangePane(2);
    auto* sheet = Window::New<wndAgreementConfirm>();
    sheet->wParent = assistant;
    sheet->ShowWithin(assistant);
    QApplication::processEvents();
    QImage picture = assistant->grab().toImage();
    const QPoint at = sheet->mapToGlobal(QPoint(0, 0)) - assistant->mapToGlobal(QPoint(0, 0));
    QPainter painter(&picture);
    for (int shade = 1; shade <= 6; ++shade) // a soft shadow under the sheet
        painter.fillRect(QRect(at, sheet->size()).adjusted(-shade, 0, shade, shade), QColor(0, 0, 0, 10));
    painter.drawImage(at, sheet->grab().toImage());
    painter.end();
    const QString file = folder.filePath(QStringLiteral("setup-agreement.png"));
    if (!picture.save(file)) {
        std::fprintf(stderr, "vantor_screenshots: cannot write %s\n", qPrintable(file));
        return false;
    }
    sheet->Close();
    assistant->HasAgreed = true;
    delete assistant;
    return true;
}

// A web notice as the server's reply opens it, then the Log Request window
// filled from a crash log, on each of its pages.
bool SaveOnlineOffers(const QDir& folder) {
    // Notices arrive only while they are switched on.
    CorePreferences::SetPrefsValue(CorePreferences::Key::WebNoticesCheckEnabled, true);
    TarvelWebNotices::ParsePage(QStringLiteral(
        "<webnotices><latestnotice><UUID>1207</UUID><message><![CDATA["
        "<h2 style='font-family:Helvetica'>Vantor Reri 1.2 is on its way</h2>"
        "<p>The next version of Vantor Reri adds the hidden settings of Safari 5 and iTunes 10, and its "
        "Maintenance page can erase the caches of every user of this computer.</p>"
        "<p>Owners of version 1.0 upgrade for free. Read more on <a href='https://www.tarvelsw.com/'>our web "
        "site</a>.</p><p>Thank you for using our software!<br>The Tarvel Software team</p>"
        "]]></message></latestnotice></webnotices>"));
    wndWebNotice* notice = Newest<wndWebNotice>();
    if (!Save(notice, folder, QStringLiteral("web-notice")))
        return false;
    notice->Close();

    wndCrashLogSubmitter* request = Window::New<wndCrashLogSubmitter>();
    request->ConfigureControls(CrashLogs::ReadLog(QStringLiteral(VANTOR_SCREENSHOT_CRASH_LOG)));
    request->Show();
    if (!Save(request, folder, QStringLiteral("log-request")))
        return false;
    request->lstNavigation()->SetListIndex(1);
    if (!Save(request, folder, QStringLiteral("log-request-crash-log")))
        return false;
    request->Close();
    return true;
}

// Runs show, which waits for an answer in a modal box of the kind; once the box
// shows, saves a picture of it and dismisses it.
template <typename Box>
bool SaveModalBox(const QDir& folder, const QString& name, void (*dismiss)(Box*),
                  const std::function<void()>& show) {
    bool saved = false;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<Box*>(widget); box && box->isVisible()) {
                saved = Save(box, folder, name);
                dismiss(box);
            }
    });
    poll.start();
    show();
    return saved;
}

// The appcast framework's answers to a check the user started: its offer of a
// newer version's download page (dismissed with Cancel), and its message box
// when nothing is newer or the feed could not be read.
bool SaveAppcastAnswers(const QDir& folder) {
    if (!SaveModalBox<QMessageBox>(
            folder, QStringLiteral("appcast-offer"), [](QMessageBox* box) { box->escapeButton()->click(); },
            [] {
                AppcastUpdaterXPN::OfferDownloadPage(
                    {.versionString = QStringLiteral("1.2.0"),
                     .displayVersionString = QStringLiteral("1.2"),
                     .fileURL = QStringLiteral("https://www.tarvelsw.com/vantorreri/")});
            }))
        return false;
    const std::pair<const char*, QString> answers[] = {
        {"update-check-no-updates", QStringLiteral("No updates are available.")},
        {"update-check-failed", QStringLiteral("Software update information not found!")},
    };
    for (const auto& [name, result] : answers)
        if (!SaveModalBox<wndMsgBoxModal>(
                folder, QLatin1String(name), [](wndMsgBoxModal* box) { box->btnDismiss_Action(); },
                [result = result] { AppcastUpdaterXPN::Report(result, true); }))
            return false;
    return true;
}

// Lets the program run until the test holds, for ten seconds at most;
// whether it holds.
bool WaitFor(const std::function<bool()>& test) {
    const QDeadlineTimer deadline(10000);
    while (!test() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    return test();
}

// Saves the progress window in front as its run starts (<name>-running.png)
// and once the run has ended and the window has grown to show the output
// (<name>.png), then closes it.
bool SaveProgress(const QDir& folder, const QString& name) {
    auto* progress = qobject_cast<wndProgress*>(Window::WindowAt(0));
    if (!progress) {
        std::fprintf(stderr, "vantor_screenshots: no progress window for %s\n", qPrintable(name));
        return false;
    }
    if (!Save(progress, folder, name + QStringLiteral("-running")))
        return false;
    WaitFor([&] { return progress->bFinished; });
    for (const QDeadlineTimer grown(1000); !grown.hasExpired();)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    const bool saved = Save(progress, folder, name);
    progress->Close();
    return saved;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: vantor_screenshots <bundle folder> <output folder>\n");
        return 2;
    }
    ToolStart::Prepare();
    QApplication application(argc, argv);
    QApplication::setApplicationName(AppVersion::ProductName);
    App::Instance().SetBundleFolder(QString::fromLocal8Bit(argv[1]));
    const QDir output(QString::fromLocal8Bit(argv[2]));
    if (!output.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "vantor_screenshots: cannot make %s\n", argv[2]);
        return 1;
    }

    // The program's own start: its entry steps, then its main window.
    InstallAppServices(ProgramServices());
    Entry::RunAll();
    App::Instance().OpenMainWindow();
    auto* window = qobject_cast<wndMain*>(Window::WindowAt(0));
    if (!window) {
        std::fprintf(stderr, "vantor_screenshots: no main window\n");
        return 1;
    }

    const auto fileName = [](QString title) {
        return title.remove(QStringLiteral("&&"))
            .simplified()
            .toLower()
            .replace(QLatin1Char(' '), QLatin1Char('-'));
    };
    const auto save = [&](QWidget* widget, const QString& name) { return Save(widget, output, name); };
    SidebarListbox* list = window->lstPanels();
    for (int row = 0; row < list->ListCount(); ++row) {
        list->SetListIndex(row);
        const QString name = fileName(list->Cell(row, 0));
        // The System page reads the kernel boot mode from nvram as it opens.
        if (name == QStringLiteral("system") && !WaitFor([&] {
                return window->conMain_System()->popSystemKernelBootMode()->currentIndex() >= 0;
            })) {
            std::fprintf(stderr, "vantor_screenshots: the System page shows no kernel boot mode\n");
            return 1;
        }
        // The Maintenance page measures its log and cache folders as it opens.
        if (name == QStringLiteral("maintenance") &&
            !WaitFor([&] { return !window->conMain_Maintenance()->SizesPending(); })) {
            std::fprintf(stderr, "vantor_screenshots: the Maintenance page's sizes never came\n");
            return 1;
        }
        if (!save(window, name))
            return 1;
        for (TabPanel* tabs : window->findChildren<TabPanel*>()) {
            if (!tabs->isVisibleTo(window))
                continue;
            for (int tab = 1; tab < tabs->PanelCount(); ++tab) {
                tabs->SetValue(tab);
                if (!save(window, name + QLatin1Char('-') + fileName(tabs->Caption(tab))))
                    return 1;
            }
            tabs->SetValue(0);
        }
    }

    // The Tools page's system profile, loaded as the user loads it, on each
    // of its sub-tabs and in the report.
    for (int row = 0; row < list->ListCount(); ++row)
        if (list->Cell(row, 0) == QStringLiteral("Tools"))
            list->SetListIndex(row);
    ccMain_Tools* tools = window->conMain_Tools();
    tools->tabTools()->SetValue(1);
    tools->btnLoadBasicSystemInfo_Action(0, 0);
    if (!WaitFor([&] { return !tools->lblInfoModelName()->text().isEmpty(); })) {
        std::fprintf(stderr, "vantor_screenshots: Load Details filled no label\n");
        return 1;
    }
    const char* const profileTabs[] = {"hardware", "software", "graphics", "memory"};
    for (int tab = 0; tab < 4; ++tab) {
        tools->tabBasicInfoDetails()->SetValue(tab);
        if (!save(window, QStringLiteral("tools-profile-") + QLatin1String(profileTabs[tab])))
            return 1;
    }
    tools->tabBasicInfoDetails()->SetValue(0);
    tools->tabTools()->SetValue(2);
    tools->btnLoadFullInfo_Action(0, 0);
    if (!WaitFor([&] { return !tools->txtDetailedSystemInfo()->Text().isEmpty(); }) ||
        !save(window, QStringLiteral("tools-profile-report")))
        return 1;
    tools->tabTools()->SetValue(0);

    // The page's buttons, pressed as a user would. The sample system has no
    // elevation helper: its stand-in tools run directly, inside the tree.
    ccMain_Maintenance* maintenance = window->conMain_Maintenance();
    maintenance->chkCheckPrefsShowErrorsOnly()->setChecked(false);
    maintenance->btnPreferencesFileCheck_Action(0, 0);
    auto* results = qobject_cast<wndLog*>(Window::WindowAt(0));
    if (!results) {
        std::fprintf(stderr, "vantor_screenshots: the preference check opened no Results window\n");
        return 1;
    }
    QApplication::processEvents();
    if (!save(results, QStringLiteral("results")))
        return 1;
    results->Close();

    Authorization::PretendRunningAsRoot(true);
    maintenance->btnRunCronDaily_Action(0, 0);
    if (!SaveProgress(output, QStringLiteral("progress")))
        return 1;
    // The Tools page's ".DS_Store" erase of a folder whose name is longer than
    // the window's message.
    const QString archive = QDir::homePath() + QStringLiteral("/Documents/Project Archive 2011 (final copy)");
    QDir().mkpath(archive);
    ToolsCommands::EraseDSStoreFiles(FolderItem(archive));
    if (!SaveProgress(output, QStringLiteral("progress-long-name")))
        return 1;

    if (!SaveOpenMenu(window, QStringLiteral("Help"), output, QStringLiteral("help-menu")))
        return 1;
    // The preferences window as Edit > Preferences opens it, in debugging
    // mode, on each of its panes and each further tab of the Debug pane.
    CorePreferences::Load();
    CorePreferences::SetPrefsValue(CorePreferences::Key::ShowDebugMenu, true);
    GlobalMethods::ShowPreferencesWindow();
    wndPreferences* preferences = Newest<wndPreferences>();
    if (!preferences) {
        std::fprintf(stderr, "vantor_screenshots: Edit > Preferences opened no window\n");
        return 1;
    }
    for (int pane = 0; pane < 3; ++pane) {
        preferences->ChangeTitle(pane, false, false);
        if (!save(preferences, QStringLiteral("preferences-") + fileName(preferences->windowTitle())))
            return 1;
    }
    TabPanel* debugTabs = preferences->ccDebugSettings1()->tabAdvanced();
    for (int tab = 1; tab < debugTabs->PanelCount(); ++tab) {
        debugTabs->SetValue(tab);
        if (!save(preferences, QStringLiteral("preferences-debug-") + fileName(debugTabs->Caption(tab))))
            return 1;
    }
    // The Software Update pane once a check has ended.
    preferences->ChangeTitle(1, false, false);
    preferences->ccSoftwareUpdate1()->ShowCheckEnded(
        QStringLiteral("An update to version 1.2.0 is available."), XMLExtension::NiceDateXPN(Date(), true));
    if (!save(preferences, QStringLiteral("software-update")))
        return 1;
    // The same pane after the appcast framework found a newer version.
    AppcastUpdaterXPN::UpdateGUI(QStringLiteral("Update to version 1.2 available!"));
    if (!save(preferences, QStringLiteral("software-update-appcast")))
        return 1;
    preferences->Close();

    GlobalMethods::ShowAboutWindow();
    if (!Save(Newest<wndAbout>(), output, QStringLiteral("about")))
        return 1;
    if (!SaveMessage(QStringLiteral("This application was not open and therefore could not be closed.\n\nIf "
                                    "you believe this is in error, please contact Tarvel Software."),
                     output, QStringLiteral("msgbox-short")) ||
        !SaveMessage(QStringLiteral("Internal consistency check failed as the image \"picAppIcon_384x384\" "
                                    "could not be loaded.\n\nPlease ensure this copy of Vantor Reri has the "
                                    "correct file permissions. If this error persists, please redownload the "
                                    "product."),
                     output, QStringLiteral("msgbox-long")) ||
        !SaveMessage(ReportRequest::FailureMessage(QString(300, QLatin1Char('Q'))), output,
                     QStringLiteral("msgbox-unbroken")))
        return 1;
    // Shown without waiting for an answer, unlike at start-up.
    wndSuggestUpgrade* warning = Window::New<wndSuggestUpgrade>();
    warning->Show();
    if (!Save(warning, output, QStringLiteral("unsupported-system")))
        return 1;
    warning->Close();

    // The reply of the maker's server as the update check reads it.
    TarvelUpdates updates;
    updates.showAllNotices = true;
    updates.ParsePage(QStringLiteral(
        "<versions><vantorlite><version>1.2.0</version><macpath>https://www.tarvelsw.com/vantorreri/</"
        "macpath>"
        "<releasenotes><![CDATA[<h3>Version 1.2.0</h3><ul><li>Shows the hidden settings of Safari 5 and "
        "iTunes 10.</li><li>The Maintenance page erases the caches of every user when asked.</li>"
        "<li>Faster start on systems with many applications.</li></ul><h3>Version 1.1.0</h3><ul>"
        "<li>New Tools page with the system profile.</li><li>Fixes a rare crash when a preference file "
        "is damaged.</li></ul>]]></releasenotes></vantorlite></versions>"));
    if (!Save(Newest<wndUpdateAvailable>(), output, QStringLiteral("update-available")))
        return 1;
    // Closed, the window deletes the temporary page of its release notes.
    Newest<wndUpdateAvailable>()->Close();
    if (!SaveAppcastAnswers(output) || !SaveOnlineOffers(output))
        return 1;

    // The crash reporter as an uncaught exception opens it (shown here
    // without its modal loop), on each of its tabs.
    wndCrashReporter* reporter = Window::New<wndCrashReporter>();
    reporter->txtCrashReport()->SetText(CrashReport::Text(CrashReport::Describe(
        std::make_exception_ptr(NilObjectException(QStringLiteral("The profile has no graphics card list."))),
        {QStringLiteral("0   Vantor Reri  ccMain_Tools::LoadGraphicsList(CFDictionaryMBS const&) + 212"),
         QStringLiteral("1   Vantor Reri  ccMain_Tools::btnLoadDetails_Action() + 96"),
         QStringLiteral("2   Vantor Reri  Events::Raise(QObject*, char const*) + 418"),
         QStringLiteral("3   Vantor Reri  Application::notify(QObject*, QEvent*) + 38")})));
    reporter->Show();
    if (!Save(reporter, output, QStringLiteral("crash-reporter")))
        return 1;
    reporter->tabCrashReporter()->SetValue(1);
    if (!Save(reporter, output, QStringLiteral("crash-reporter-crash-report")))
        return 1;
    reporter->Close();
    GlobalMethods::ShowReportABug();
    if (!Save(Newest<wndReportABug>(), output, QStringLiteral("report-a-bug")))
        return 1;
    Newest<wndReportABug>()->Close();

    if (!SaveSetupAssistant(output))
        return 1;
    return gTextCut ? 1 : 0;
}
