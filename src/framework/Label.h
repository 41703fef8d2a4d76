#pragma once

#include <QLabel>

// The framework's label: one line of text, left-aligned, that the user cannot
// select.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);

    // Whether the whole text shows in the label's box in its font: on one
    // line, or within the box's height when the label wraps.
    bool TextFits() const;
    // Takes the narrow (condensed) face of the label's font when the text
    // does not fit in the regular one. Layouts are measured for the system
    // font of the Mac, which is narrower than most of Linux's.
    void CondenseToFit();
};
