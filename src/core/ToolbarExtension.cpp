/*
 * Builds toolbar buttons and answers queries about a toolbar. AddButtonXPN sets every property
 * before Append, so the button is complete when the toolbar receives it.
 */
#include "core/ToolbarExtension.h"

#include "core/GlobalMethods.h"
#include "framework/ToolButton.h"
#include "framework/Toolbar.h"

namespace ToolbarExtension {

void AddButtonXPN(Toolbar& toolbar, const QString& name, const QString& caption, const Variant& tag,
                  const QPixmap& icon, int32_t style, bool enabled, bool pushed) {
    auto* button = new ToolButton(&toolbar);
    button->setObjectName(name);
    button->setText(caption);
    button->setData(tag);
    button->setIcon(QIcon(icon));
    // 0x1070 is the packed form of system 10.7.0, as IsAtLeastOS expects.
    const bool flexible = style == ToolButton::StyleSeparator && GlobalMethods::IsAtLeastOS(0x1070);
    button->SetStyle(flexible ? int32_t(ToolButton::StyleFlexibleSpace) : style);
    button->setChecked(pushed);
    button->setEnabled(enabled);
    toolbar.Append(button);
}

bool IsCustomizableXPN(const Toolbar& /*toolbar*/) {
    return false;
}

bool VisibleXPN(const Toolbar& toolbar) {
    // isVisibleTo ignores whether the window itself is shown, so the toolbar of a hidden window
    // can still count as visible.
    return toolbar.isVisibleTo(toolbar.window());
}

} // namespace ToolbarExtension
