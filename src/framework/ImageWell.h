#pragma once

#include <QLabel>

// The framework's image well: a control that shows one picture.
class ImageWell : public QLabel {
    Q_OBJECT
public:
    explicit ImageWell(QWidget* parent = nullptr);
};
