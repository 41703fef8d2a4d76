#include "app/App.h"
#include "app/Entry.h"
#include "framework/Application.h"

int main(int argc, char* argv[]) {
    Application application(argc, argv);
    Application::setApplicationName(QStringLiteral("Vantor Reri"));
    Entry::InitFileTypes();
    Entry::NewAppInstance();
    Entry::ApplicationAddMenuHandlers();
    App::Instance().Event_Open();
    return Application::exec();
}
