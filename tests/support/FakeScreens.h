#pragma once

#include "framework/Screens.h"

// A screen set the test chooses. Installed while it lives.
class FakeScreens final : public Screens {
public:
    explicit FakeScreens(QList<Screen> screens) : mScreens(std::move(screens)) { Screens::SetCurrent(this); }
    ~FakeScreens() override { Screens::SetCurrent(nullptr); }
    FakeScreens(const FakeScreens&) = delete;
    FakeScreens& operator=(const FakeScreens&) = delete;

    // A screen of that size at x, with a menu bar of that height at its top.
    static Screen At(int x, int width, int height, int menuBar) {
        return {QRect(x, 0, width, height), QRect(x, menuBar, width, height - menuBar)};
    }

    QList<Screen> List() const override { return mScreens; }

private:
    QList<Screen> mScreens;
};
