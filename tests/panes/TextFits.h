#pragma once

#include "framework/Control.h"
#include "framework/Label.h"
#include "ui/controls/TexturedButtonXPN.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QStringList>
#include <QTabBar>

// The controls of a pane whose text needs more room than the layout gives
// them, each as "name[index]: text": labels (a label that wraps its text is
// measured at its width), check boxes, drawn buttons (with room for their
// caps) and the tabs of a tab panel.
inline QStringList ClippedTexts(const ControlOwner& owner) {
    QStringList clipped;
    for (int i = 0; i < owner.ControlCount(); ++i) {
        QObject* control = owner.Control(i);
        const QString name = control->objectName() + QString("[%1]").arg(ControlInfo::Index(control));
        if (auto* label = qobject_cast<Label*>(control)) {
            const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                                : label->sizeHint().width() <= label->width();
            if (!fits)
                clipped << name + ": " + label->text();
        } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
            if (box->sizeHint().width() > box->width())
                clipped << name + ": " + box->text();
        } else if (auto* button = qobject_cast<TexturedButtonXPN*>(control)) {
            if (QFontMetrics(button->font()).horizontalAdvance(button->Caption()) + 16 > button->width())
                clipped << name + ": " + button->Caption();
        } else if (auto* widget = qobject_cast<QWidget*>(control)) {
            for (QTabBar* bar : widget->findChildren<QTabBar*>(Qt::FindDirectChildrenOnly))
                if (bar->sizeHint().width() > widget->width())
                    clipped << name + ": tabs";
        }
    }
    return clipped;
}
