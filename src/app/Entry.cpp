#include "app/Entry.h"

#include "app/App.h"
#include "app/menuMain.h"
#include "app/myFileTypes.h"
#include "app/wndMsgBox.h"
#include "core/GlobalImages.h"
#include "framework/Application.h"
#include "framework/Dialogs.h"
#include "framework/NamedPictures.h"
#include "framework/UnhandledException.h"

namespace Entry {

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
