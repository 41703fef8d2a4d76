#include "framework/ToolButton.h"

ToolButton::ToolButton(QObject* parent) : QWidgetAction(parent) {}
