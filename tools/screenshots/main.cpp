// Renders the main window with each sidebar row selected, as the program
// shows it, into <folder>/<row>.png (the row's title in lower case, blanks as
// hyphens), and the program's other windows, opened the way the program opens
// them: about.png, msgbox-short.png, msgbox-long.png and
// unsupported-system.png. Run it against a prepared sample system
// (VANTOR_SYSTEM_ROOT and HOME), offscreen:
//   vantor_screenshots <bundle folder> <output folder>
#include "app/App.h"
#include "app/Entry.h"
#include "app/wndAbout.h"
#include "app/wndMsgBox.h"
#include "app/wndSuggestUpgrade.h"
#include "core/GlobalMethods.h"
#include "framework/Window.h"
#include "panes/main/wndMain.h"
#include "ui/controls/SidebarListbox.h"

#include <QApplication>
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

    SidebarListbox* list = window->lstPanels();
    for (int row = 0; row < list->ListCount(); ++row) {
        list->SetListIndex(row);
        const QString name = list->Cell(row, 0).toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
        if (!Save(window, output, name))
            return 1;
    }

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
