#pragma once

#include <QSlider>

// The framework's slider; a change of its value raises ValueChanged to the owner.
class Slider : public QSlider {
    Q_OBJECT
    Q_CLASSINFO("Events", "ValueChanged")
public:
    explicit Slider(QWidget* parent = nullptr);
};
