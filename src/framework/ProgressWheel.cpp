/*
 * Draws a twelve-spoke busy wheel whose darkest spoke moves on one place every 80 ms. The timer
 * runs only while the widget is shown. Each tick advances the step and asks for a repaint, and
 * paintEvent shades every spoke by how far it lags behind that step.
 */
#include "framework/ProgressWheel.h"

#include <QPainter>

namespace {
constexpr int kSpokes = 12;
constexpr int kStepMilliseconds = 80;
} // namespace

ProgressWheel::ProgressWheel(QWidget* parent) : QWidget(parent) {
    mTurn.setInterval(kStepMilliseconds);
    connect(&mTurn, &QTimer::timeout, this, [this] {
        // Wraps back to spoke 0 after spoke 11.
        mStep = (mStep + 1) % kSpokes;
        update();
    });
}

void ProgressWheel::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    const qreal radius = qMin(width(), height()) / 2.0;
    g.translate(width() / 2.0, height() / 2.0);
    QPen pen;
    // The stroke grows with the wheel but is never thinner than 1.5 pixels; a 40-pixel wheel
    // (radius 20) gets a 4-pixel stroke.
    pen.setWidthF(qMax(1.5, radius / 5.0));
    pen.setCapStyle(Qt::RoundCap);
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
        // The spoke at the current step is darkest; the ones behind it fade.
        const int age = (mStep - spoke + kSpokes) % kSpokes;
        QColor color = palette().color(QPalette::WindowText);
        // Alpha falls from 1.0 for the current spoke to 1 - 11 * 0.8 / 12, about 0.27, for the
        // spoke just ahead of it.
        color.setAlphaF(1.0 - age * 0.8 / kSpokes);
        pen.setColor(color);
        g.setPen(pen);
        // Each spoke runs from 45% to 85% of the radius, pointing up before the rotation below
        // turns the painter on to the next one.
        g.drawLine(QPointF(0, -radius * 0.45), QPointF(0, -radius * 0.85));
        g.rotate(360.0 / kSpokes);
    }
}

void ProgressWheel::showEvent(QShowEvent* /*event*/) {
    mTurn.start();
}

void ProgressWheel::hideEvent(QHideEvent* /*event*/) {
    mTurn.stop();
}
