/*
 * Supplies the real screen list from Qt, with the primary screen first, unless a test has
 * installed its own set through SetCurrent.
 */
#include "framework/Screens.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

class QtScreens final : public Screens {
public:
    QList<Screen> List() const override {
        QList<Screen> list;
        const QScreen* primary = QGuiApplication::primaryScreen();
        if (primary)
            list.append({primary->geometry(), primary->availableGeometry()});
        // The primary screen is skipped here so it is not listed twice; with no primary screen,
        // the list holds only the other screens in Qt's order.
        for (const QScreen* screen : QGuiApplication::screens())
            if (screen != primary)
                list.append({screen->geometry(), screen->availableGeometry()});
        return list;
    }
};

Screens* gInstalled = nullptr;

} // namespace

Screens& Screens::Current() {
    static QtScreens real;
    return gInstalled ? *gInstalled : real;
}

void Screens::SetCurrent(Screens* screens) {
    gInstalled = screens;
}
