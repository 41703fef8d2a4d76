#pragma once

#include "ui/windows/AKCore.h"
#include "ui/windows/AKTask.h"

class QWidget;

// Moves and resizes a window or a control from where it is when the task
// starts to NewRect over Duration seconds, along easing curve EasingMethod.
// Duration, EasingMethod and NewRect may change while the task runs.
class AKMoveTask : public AKTask {
public:
    // The target is where the item is now; no duration, linear easing.
    explicit AKMoveTask(QWidget* item);
    AKMoveTask(QWidget* item, const AKRect& rect, double duration, int32_t easing);

    AKRect GetCurrentRect() const;
    // The item's rectangle when the task started.
    AKRect OriginalRect() const;
    // NewRect minus OriginalRect, field by field.
    AKRect Delta() const;
    void SetRectNow(const AKRect& rect);

    void Perform(bool final) override;
    bool HasCompleted() override;

    double Duration = 0;
    int32_t EasingMethod = 0;
    AKRect NewRect;

protected:
    void Started() override;

private:
    AKRect pStartRect;
};
