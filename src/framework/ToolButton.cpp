/*
 * Stores the style code; only the toggle style makes the action checkable.
 */
#include "framework/ToolButton.h"

ToolButton::ToolButton(QObject* parent) : QWidgetAction(parent) {}

void ToolButton::SetStyle(int style) {
    mStyle = style;
    setCheckable(style == StyleToggleButton);
}
