#pragma once

#include "framework/MenuBar.h"

#include <QClipboard>
#include <QLabel>
#include <QList>

// The framework's label: one line of text, left-aligned, that the user cannot
// select unless it is made selectable.
//
// Events raised to the owner: MouseDown(x, y) returning true when the label
// takes the press, and then MouseUp(x, y) when that button is released,
// wherever the mouse is (positions in the label's own pixels).
class Label : public QLabel, public MenuTarget {
    Q_OBJECT
    Q_CLASSINFO("OptionalEvents", "MouseDown MouseUp")
public:
    explicit Label(QWidget* parent = nullptr);

    // Whether the whole text shows in the label's box in its font: on one
    // line, or within the box's height when the label wraps.
    bool TextFits() const;
    // Sets the text in the label's font at that size, in pixels.
    void SetTextSize(int pixels);
    // Sets the text so that a wrapping label breaks each run without a place
    // to break it (a reply without blanks, a long path or number) that is
    // wider than the label inside its box instead of cutting it at the edge:
    // the label shows a zero-width space between the characters of such a
    // run. Text copied out of the label (Copy, Ctrl+C, the selection a mouse
    // sets) is the text as given, without those marks, until the label is
    // given another text.
    void SetTextBreakingWideRuns(const QString& text);
    // Lets the user select the text with the mouse and copy it. While the
    // label has the focus (a click in it gives it), Edit > Copy copies the
    // selection and Edit > Select All selects the whole text.
    void SetSelectable();

    // Enables Copy when text is selected and Select All while not all of it
    // is, once the label is selectable.
    void HandleEnableMenuItems() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // When the clipboard (or the selection) holds exactly what the label
    // copied of its selection, marks and all, puts that span of the text back
    // without the marks.
    void TakeMarksOutOfCopy(QClipboard::Mode mode);
    // The selected text as a copy writes it ("\n" for a line break), the
    // marks left out while the label shows the text it was given with them.
    QString SelectionAsGiven() const;

    // MouseDown took the press: its release raises MouseUp.
    bool mPressTaken = false;
    // The text shown with the marks SetTextBreakingWideRuns added, their
    // positions in it, and the watch of the clipboard while there are any.
    QString mMarkedText;
    QList<int> mMarks;
    QMetaObject::Connection mClipboardWatch;
};
