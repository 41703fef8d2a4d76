// Renders the main window with each sidebar row selected, as the program
// shows it, into <folder>/<row>.png (the row's title in lower case, blanks as
// hyphens), and each further tab of the page's tab panel into
// <folder>/<row>-<tab>.png; then, from the Maintenance page, the Results window
// of a preference check listing every file (results.png) and the progress
// window of a daily periodic run as it starts and once it has completed
// (progress-running.png, progress.png); then the program's other windows,
// opened the way the program opens them: about.png, msgbox-short.png,
// msgbox-long.png and unsupported-system.png. Run it against a prepared sample
// system (VANTOR_SYSTEM_ROOT and HOME), offscreen:
//   vantor_screenshots <bundle folder> <output folder>
#include "ProgramServices.h"
#include "app/App.h"
#include "app/Entry.h"
#include "app/wndAbout.h"
#include "app/wndMsgBox.h"
#include "app/wndSuggestUpgrade.h"
#include "core/GlobalMethods.h"
#include "framework/CheckBox.h"
#include "framework/TabPanel.h"
#include "framework/Window.h"
#include "panes/main/wndMain.h"
#include "panes/maintenance/ccMain_Maintenance.h"
#include "panes/maintenance/wndLog.h"
#include "platform/Authorization.h"
#include "settings/wndProgress.h"
#include "ui/controls/SidebarListbox.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <cstdio>

namespace {

// Writes a picture of the window as <folder>/<name>.png; false when it cannot.
bool Save(QWidget* window, const QDir& folder, const QString& name) {
    QApplication::processEvents();
    const QString file = folder.filePath(name + QStringLiteral(".png"));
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

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: vantor_screenshots <bundle folder> <output folder>\n");
        return 2;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantor Reri"));
    InstallAppServices(ProgramServices());
    App::Instance().SetBundleFolder(QString::fromLocal8Bit(argv[1]));
    const QDir output(QString::fromLocal8Bit(argv[2]));
    if (!output.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "vantor_screenshots: cannot make %s\n", argv[2]);
        return 1;
    }

    // The program's own start: its entry steps, then its main window.
    Entry::InitFileTypes();
    Entry::NewAppInstance();
    Entry::ApplicationAddMenuHandlers();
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
    auto* progress = qobject_cast<wndProgress*>(Window::WindowAt(0));
    if (!progress) {
        std::fprintf(stderr, "vantor_screenshots: the daily run opened no progress window\n");
        return 1;
    }
    if (!save(progress, QStringLiteral("progress-running")))
        return 1;
    const QDeadlineTimer deadline(10000);
    while (!progress->bFinished && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    // The window grows to show the output.
    for (const QDeadlineTimer grown(1000); !grown.hasExpired();)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!save(progress, QStringLiteral("progress")))
        return 1;
    progress->Close();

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
                     output, QStringLiteral("msgbox-long")))
        return 1;
    // Shown without waiting for an answer, unlike at start-up.
    wndSuggestUpgrade* warning = Window::New<wndSuggestUpgrade>();
    warning->Show();
    return Save(warning, output, QStringLiteral("unsupported-system")) ? 0 : 1;
}
