#include "online/AppcastUpdaterXPN.h"

#include "app/App.h"

void AppcastUpdaterXPN::Event_WillRelaunchApplication() {
    App::Instance().PerformAlmostQuit();
}
