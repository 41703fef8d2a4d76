#pragma once

#include "framework/Picture.h"

#include <QWidget>

class QPainter;

// The framework's canvas: a control that draws itself. Its Paint event goes to
// the owner (cvsName_Paint(QPainter*)) unless a subclass handles it.
class Canvas : public QWidget {
    Q_OBJECT
    Q_CLASSINFO("OptionalEvents", "Paint")
public:
    explicit Canvas(QWidget* parent = nullptr);

    // Marks the whole control for redrawing at the next update of the window.
    // Qt always paints a control over its parent's background, so the erase
    // flag only documents the caller's intent.
    virtual void Invalidate(bool eraseBackground = true);

    // A picture drawn at the top left corner under whatever the control
    // draws; nil for none.
    PictureRef Backdrop() const { return mBackdrop; }
    void SetBackdrop(const PictureRef& picture);

protected:
    virtual void Event_Paint(QPainter& g);
    void paintEvent(QPaintEvent* event) override;

private:
    PictureRef mBackdrop;
    // The backdrop as the window draws it: with premultiplied alpha, which is
    // drawn in one pass on this thread (a plain 32-bit picture is converted
    // on every paint, on helper threads when it is large). Made on first use.
    QImage mDrawnBackdrop;
};
