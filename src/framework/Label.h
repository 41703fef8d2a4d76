#pragma once

#include <QLabel>

// The framework's label: one line of text, left-aligned, that the user cannot
// select.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);
};
