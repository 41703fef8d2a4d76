#pragma once

#include "platform/SUUpdaterMBS.h"

// The program's updater of the appcast update framework.
class AppcastUpdaterXPN : public SUUpdaterMBS {
public:
    // The framework is about to relaunch the program with its new version:
    // every window closes and the settings are saved first.
    void Event_WillRelaunchApplication();
};
