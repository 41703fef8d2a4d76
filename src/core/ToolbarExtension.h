#pragma once

#include "framework/Variant.h"

#include <QPixmap>
#include <QString>

class Toolbar;

// Helpers called on a toolbar.
namespace ToolbarExtension {

// Appends a button with all its settings. A null icon gives a button without
// one. Style 1 (separator) becomes 5 (flexible space) on system 10.7 or later;
// every other style is used as given.
void AddButtonXPN(Toolbar& toolbar, const QString& name, const QString& caption, const Variant& tag,
                  const QPixmap& icon, int32_t style, bool enabled, bool pushed);

// Whether the user can customise the toolbar: never, on this platform.
bool IsCustomizableXPN(const Toolbar& toolbar);

// Whether the toolbar is shown in its window.
bool VisibleXPN(const Toolbar& toolbar);

} // namespace ToolbarExtension
