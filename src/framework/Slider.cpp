/*
 * Forwards each valueChanged from the slider to the owner as the framework's ValueChanged event.
 */
#include "framework/Slider.h"

#include "framework/Control.h"

Slider::Slider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    connect(this, &QSlider::valueChanged, this, [this] { Events::Raise(this, "ValueChanged"); });
}
