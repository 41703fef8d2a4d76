#pragma once

#include <QList>
#include <QRect>

// The screens as the window code sees them: the main screen (the one with the
// menu bar) first. Tests install their own set.
class Screens {
public:
    struct Screen {
        QRect geometry;  // the whole screen, global pixels
        QRect available; // the part windows may use (below the menu bar, beside docks)
        int Width() const { return geometry.width(); }
        int Height() const { return geometry.height(); }
        int AvailableTop() const { return available.top(); }
        int AvailableHeight() const { return available.height(); }
    };

    virtual ~Screens() = default;
    virtual QList<Screen> List() const = 0;

    static Screens& Current();
    // Installs another screen set; nullptr restores the real one. The caller
    // keeps ownership.
    static void SetCurrent(Screens* screens);
};
