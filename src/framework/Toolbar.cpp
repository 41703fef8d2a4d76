/*
 * Builds a toolbar that cannot be moved or floated and whose items are ToolButton actions. Append
 * turns the separator and space styles into a separator or a spacer widget. A triggered ToolButton
 * raises Action, with itself as the argument, to the owner. The stored mode and size codes map to
 * Qt's button style and icon size.
 */
#include "framework/Toolbar.h"

#include "framework/Control.h"
#include "framework/ToolButton.h"

Toolbar::Toolbar(QWidget* parent) : QToolBar(parent) {
    setMovable(false);
    setFloatable(false);
    // Applying the initial codes here makes Qt's style and icon size match the stored values from
    // the start.
    SetDisplayMode(mDisplayMode);
    SetDisplaySize(mDisplaySize);
    connect(this, &QToolBar::actionTriggered, this, [this](QAction* action) {
        if (auto* button = qobject_cast<ToolButton*>(action))
            Events::Raise(this, "Action", {Events::Arg(button)});
    });
}

void Toolbar::Append(ToolButton* button) {
    // Reparenting makes the toolbar the button's owner.
    button->setParent(this);
    switch (button->Style()) {
    case ToolButton::StyleSeparator:
        button->setSeparator(true);
        break;
    case ToolButton::StyleSpace:
    case ToolButton::StyleFlexibleSpace: {
        auto* space = new QWidget(this);
        if (button->Style() == ToolButton::StyleSpace)
            space->setFixedWidth(iconSize().width());
        else
            space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        button->setDefaultWidget(space);
        break;
    }
    default:
        break;
    }
    addAction(button);
}

void Toolbar::SetDisplayMode(int mode) {
    mDisplayMode = mode;
    // Only 2 and 3 pick a style of their own; 0, 1 and any other code show the icon with its label
    // under it.
    switch (mode) {
    case 2:
        setToolButtonStyle(Qt::ToolButtonIconOnly);
        break;
    case 3:
        setToolButtonStyle(Qt::ToolButtonTextOnly);
        break;
    default:
        setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        break;
    }
}

void Toolbar::SetDisplaySize(int size) {
    mDisplaySize = size;
    // Code 2 gives 24-pixel icons; every other code, including 0 and 1, gives 32.
    const int side = size == 2 ? 24 : 32;
    setIconSize(QSize(side, side));
}
