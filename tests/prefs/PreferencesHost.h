#pragma once

#include "app/Entry.h"
#include "core/CorePreferences.h"
#include "framework/ApplicationMenuItems.h"
#include "framework/MenuBar.h"
#include "framework/MenuItems.h"
#include "framework/Window.h"
#include "platform/cf/CFObjectMBS.h"
#include "prefs/TimerChangePaneCheck.h"
#include "prefs/wndPreferences.h"
#include "support/DialogResponder.h"
#include "support/FakeClock.h"
#include "support/FixtureRoot.h"
#include "support/PreferenceFiles.h"
#include "support/QtPrinters.h"
#include "ui/windows/AKCore.h"
#include "ui/windows/AKTimer.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

// The program's settings loaded in a fresh fixture root, a clock that moves
// only when the test says, and dialogs answered from a queue. Every window
// the test leaves open is closed, and every move finished, at the end.
class PreferencesHost : public ::testing::Test {
protected:
    PreferencesHost() {
        CorePreferences::UnloadForTesting();
        CorePreferences::Load();
    }
    ~PreferencesHost() override {
        for (int i = 0; i < 100 && AKCore::AnimTimer(); ++i) {
            clock.advance(10000000);
            AKCore::AnimTimer()->Event_Action();
        }
        while (Window::WindowCount() > 0)
            Window::WindowAt(0)->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CorePreferences::UnloadForTesting();
    }

    // Edit > Preferences, chosen in the front window (or with none open):
    // the preferences window it opened or brought to the front.
    static wndPreferences* Open() {
        Entry::InitFileTypes();
        Entry::NewAppInstance();
        Entry::ApplicationAddMenuHandlers();
        MenuBar::Current()->Dispatch(*EditPreferences(), Window::WindowAt(0));
        return qobject_cast<wndPreferences*>(Window::WindowAt(0));
    }

    // Closes the window as File > Close does, and lets it go.
    static void Close(Window* window) {
        window->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // One frame tick of the animation, the given time after the last.
    void Tick(double microseconds) {
        clock.advance(microseconds);
        if (AKCore::AnimTimer())
            AKCore::AnimTimer()->Event_Action();
    }

    // Runs the window's moves to their end, then the pane-switch check once.
    void FinishSwitch(wndPreferences* window) {
        while (AKCore::AnimTimer())
            Tick(300000);
        window->tmrChangePaneCheck()->Fire();
    }

    // The program's settings file as it is on disk.
    CFObjectMBS StoredSettings() const { return StoredPreferences(fixture, kProgramDomain); }
    QString SettingsFile() const { return ProgramSettingsFile(fixture); }
    CFObjectMBS Stored(const QString& key) const { return StoredSettings().Value(key); }

    FixtureRoot fixture;
    FakeClock clock;
    DialogResponder dialogs;
};
