#pragma once

#include <QToolBar>

class ToolButton;

// The framework's toolbar. A window puts it above its content area, never in
// it. Choosing a button raises Action(ToolButton*) to the owner.
//
// Display mode and size are kept as the codes of the system toolbar, which the
// program stores in its window record and hands back unchanged:
//
//   mode  0 default (icon and label)  1 icon and label  2 icon only  3 label only
//   size  0 default (normal)          1 normal, 32-pixel icons     2 small, 24-pixel icons
//
// Any other code is kept as given and shown as the default.
class Toolbar : public QToolBar {
    Q_OBJECT
    Q_CLASSINFO("Events", "Action")
public:
    explicit Toolbar(QWidget* parent = nullptr);

    void Append(ToolButton* button);

    int DisplayMode() const { return mDisplayMode; }
    void SetDisplayMode(int mode);
    int DisplaySize() const { return mDisplaySize; }
    void SetDisplaySize(int size);

private:
    int mDisplayMode = 1;
    int mDisplaySize = 1;
};
