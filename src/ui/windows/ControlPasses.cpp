/*
 * Implements the passes over an owner's control list. Each loop fetches controls by index and
 * dispatches with qobject_cast, so the first branch that matches wins and a control matching none
 * is skipped. Repaint walks from the last control to the first, the others from the first.
 * CheckSizes combines the style's recommendation from BestControlSize with the fixed heights of
 * FixedBestHeight before comparing it with the widget's current size.
 */
#include "ui/windows/ControlPasses.h"

#include "framework/BevelButton.h"
#include "framework/Control.h"
#include "framework/ImageWell.h"
#include "framework/Keyboard.h"
#include "framework/Listbox.h"
#include "framework/PushButton.h"
#include "framework/Slider.h"
#include "platform/DebugLog.h"
#include "ui/controls/CanvasToolbarController.h"
#include "ui/controls/ComboBoxUndo.h"
#include "ui/controls/TextAreaUndo.h"
#include "ui/controls/TextFieldUndo.h"
#include "ui/controls/UtilityButtonBar.h"

namespace ControlPasses {

void Repaint(const ControlOwner& owner, bool active) {
    for (int i = owner.ControlCount() - 1; i >= 0; --i) {
        QObject* control = owner.Control(i);
        // The branch order matters: a control that matches an earlier class never reaches the
        // later branches.
        if (auto* bar = qobject_cast<UtilityButtonBar*>(control))
            bar->Invalidate(false);
        else if (auto* toolbar = qobject_cast<CanvasToolbarController*>(control))
            toolbar->Enable(active);
        else if (auto* canvas = qobject_cast<Canvas*>(control))
            canvas->Invalidate(true);
        else if (auto* list = qobject_cast<Listbox*>(control))
            list->InvalidateCell(-1, -1);
    }
}

void ResetUndo(const ControlOwner& owner) {
    for (int i = 0; i < owner.ControlCount(); ++i) {
        QObject* control = owner.Control(i);
        if (auto* field = qobject_cast<TextFieldUndo*>(control))
            field->ResetHistory();
        else if (auto* area = qobject_cast<TextAreaUndo*>(control))
            area->ResetHistory();
        else if (auto* combo = qobject_cast<ComboBoxUndo*>(control))
            combo->ResetHistory();
    }
}

bool BestControlSize(const QWidget& control, int& width, int& height) {
    const QSize best = control.sizeHint();
    // QSize::isValid is false when either side is negative, and then the outputs keep whatever the
    // caller put in them.
    if (!best.isValid())
        return false;
    // Only the width has a floor: a hint of 40x20 gives 69x20, while a hint of 120x20 stays
    // 120x20.
    width = qMax(best.width(), 69);
    height = best.height();
    return true;
}

namespace {

bool IsSmallSystem(const QObject* control) {
    // The comparison ignores case, so "smallsystem" matches too.
    return ControlInfo::TextFont(control).compare(QLatin1String("SmallSystem"), Qt::CaseInsensitive) == 0;
}

// The height some kinds of control must have whatever their style says.
void FixedBestHeight(const QObject* control, int& height) {
    // A small-system push button gets 19, a small-system bevel button with a caption gets 22 and
    // any slider gets 22; every other control keeps the recommended height.
    if (qobject_cast<const PushButton*>(control) && IsSmallSystem(control))
        height = 19;
    else if (auto* bevel = qobject_cast<const BevelButton*>(control);
             bevel && IsSmallSystem(control) && !bevel->text().isEmpty())
        height = 22;
    else if (qobject_cast<const Slider*>(control))
        height = 22;
}

} // namespace

void CheckSizes(const ControlOwner& owner) {
    for (int i = 0; i < owner.ControlCount(); ++i) {
        QObject* control = owner.Control(i);
        auto* widget = qobject_cast<QWidget*>(control);
        // Non-widgets, canvases and image wells are never measured or reported.
        if (!widget || qobject_cast<Canvas*>(control) || qobject_cast<ImageWell*>(control))
            continue;
        const int h = widget->height();
        const int w = widget->width();
        int bw = 0, bh = 0;
        if (!BestControlSize(*widget, bw, bh))
            continue;
        // This runs after BestControlSize, so a slider whose style recommends 30 high is compared
        // as 22.
        FixedBestHeight(control, bh);
        const QString name = control->objectName();
        // The key is read again for each control, so pressing it partway through the pass changes
        // the report for the controls still to come.
        if (Keyboard::AsyncOptionKey()) {
            if (bw != w || bh != h)
                System::DebugLog(QStringLiteral("%1 | Height: %2 -> %3 | Width: %4 -> %5")
                                     .arg(name)
                                     .arg(h)
                                     .arg(bh)
                                     .arg(w)
                                     .arg(bw));
        } else if (bh != h) {
            System::DebugLog(QStringLiteral("%1 | Height: %2 -> %3").arg(name).arg(h).arg(bh));
        }
    }
}

void ResetTabOrder(const ControlOwner& owner) {
    // Non-widget entries are skipped without breaking the chain: when entry 1 is not a widget,
    // widgets 0 and 2 are linked directly.
    QWidget* previous = nullptr;
    for (int i = 0; i < owner.ControlCount(); ++i) {
        auto* widget = qobject_cast<QWidget*>(owner.Control(i));
        if (!widget)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

} // namespace ControlPasses
