#include "app/Entry.h"

#include "app/App.h"
#include "app/menuMain.h"
#include "app/myFileTypes.h"
#include "app/wndMsgBox.h"
#include "core/GlobalImages.h"
#include "core/GlobalMethods.h"
#include "framework/Application.h"
#include "framework/Dialogs.h"
#include "framework/NamedPictures.h"
#include "framework/UnhandledException.h"
#include "platform/SystemRoot.h"
#include "platform/cf/PreferenceDomains.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace Entry {

namespace {

// A file as the user knows it: in the home folder after "~", else as a path
// of the system, without the folder that stands for its root.
QString AsTheUserKnowsIt(const QString& path) {
    const QString home = SystemRoot::Home();
    if (home.size() > 1 && path.startsWith(home + QLatin1Char('/')))
        return QLatin1Char('~') + path.mid(home.size());
    const QString systemPath = SystemRoot::SystemPathOf(path);
    return systemPath.isEmpty() ? path : systemPath;
}

// Settings that cannot be read are not lost: the user learns where they are
// kept once a new file has taken their place (never in the middle of a write).
void TellOfKeptAside(const QString& file, const QString& keptAs) {
    // Changes written as the process ends find no window to show it in; the
    // debug log has the line.
    if (!QCoreApplication::instance() || QCoreApplication::closingDown())
        return;
    const QFileInfo shown(AsTheUserKnowsIt(file));
    GlobalMethods::MsgBoxXPN(
        QStringLiteral("The preference file \"%1\" could not be read.\n\nThe settings it "
                       "holds could not be used. The file has been kept as \"%2\" in the "
                       "folder \"%3\", and a new file takes its place.")
            .arg(shown.fileName(), QFileInfo(keptAs).fileName(), shown.path()),
        false, true);
}

} // namespace

void InitFileTypes() {
    myFileTypes::Initialize();
}

void NewAppInstance() {
    App& app = App::Instance();
    app.SetMenuBar(menuMain::Instance());
    MenuBar::SetApplication(&app);
    NamedPictures::SetLookup(GlobalImages::Named);
    UnhandledException::SetHandler(
        [](std::exception_ptr exception) { App::Instance().Event_UnhandledException(exception); });
    Application::SetQuitHandler([] {
        App& application = App::Instance();
        return !application.Event_CancelClose() && application.Event_Close();
    });
    Dialogs::SetMessageWindow(ShowMsgBoxWindow);
    PreferenceDomains::SetKeptAsideNotice(TellOfKeptAside);
}

void ApplicationAddMenuHandlers() {
    App::Instance().AddMenuHandlers();
}

void RunAll() {
    InitFileTypes();
    NewAppInstance();
    ApplicationAddMenuHandlers();
}

} // namespace Entry
