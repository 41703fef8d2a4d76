#pragma once

#include <QLabel>

// The framework's label: one line of text, left-aligned, that the user cannot
// select.
//
// Events raised to the owner: MouseDown(x, y) returning true when the label
// takes the press, and then MouseUp(x, y) when that button is released,
// wherever the mouse is (positions in the label's own pixels).
class Label : public QLabel {
    Q_OBJECT
    Q_CLASSINFO("OptionalEvents", "MouseDown MouseUp")
public:
    explicit Label(QWidget* parent = nullptr);

    // Whether the whole text shows in the label's box in its font: on one
    // line, or within the box's height when the label wraps.
    bool TextFits() const;
    // Sets the text in the label's font at that size, in pixels.
    void SetTextSize(int pixels);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // MouseDown took the press: its release raises MouseUp.
    bool mPressTaken = false;
};
