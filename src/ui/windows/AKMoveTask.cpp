#include "ui/windows/AKMoveTask.h"

#include "ui/windows/AKEasing.h"

#include <QWidget>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// The eased value in whole pixels, rounded to the nearest. None when the curve
// gives no usable number: a duration of 0, or the circular ease-in past its end.
std::optional<int32_t> EasedPixels(int32_t method, double time, int32_t start, int32_t change,
                                   double duration) {
    const double value = std::round(AKEasing::getEaseValue(method, time, start, change, duration));
    if (!std::isfinite(value) || value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(value);
}

int32_t Difference(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<int64_t>(a) - b);
}

} // namespace

AKMoveTask::AKMoveTask(QWidget* item) {
    Item(item);
    NewRect = AKCore::AKBounds(*item);
}

AKMoveTask::AKMoveTask(QWidget* item, const AKRect& rect, double duration, int32_t easing) {
    Item(item);
    NewRect = rect;
    Duration = duration;
    EasingMethod = easing;
}

void AKMoveTask::Started() {
    pStartRect = GetCurrentRect();
}

AKRect AKMoveTask::GetCurrentRect() const {
    if (const QWidget* widget = qobject_cast<const QWidget*>(Item()))
        return AKCore::AKBounds(*widget);
    return AKRect();
}

AKRect AKMoveTask::OriginalRect() const {
    return pStartRect;
}

AKRect AKMoveTask::Delta() const {
    const AKRect from = OriginalRect();
    return AKRect{Difference(NewRect.Left, from.Left), Difference(NewRect.Top, from.Top),
                  Difference(NewRect.Width, from.Width), Difference(NewRect.Height, from.Height)};
}

void AKMoveTask::SetRectNow(const AKRect& rect) {
    // Nothing to do once the item has been destroyed.
    if (QWidget* widget = qobject_cast<QWidget*>(Item()))
        AKCore::AKBounds(*widget, rect);
}

void AKMoveTask::Perform(bool final) {
    if (final) {
        SetRectNow(NewRect);
        return;
    }
    const AKRect from = OriginalRect();
    const AKRect change = Delta();
    const double duration = Duration * 1000000.0;
    const auto eased = [&](int32_t start, int32_t delta) {
        return EasedPixels(EasingMethod, RunTime(), start, delta, duration);
    };
    const std::optional<int32_t> top = eased(from.Top, change.Top);
    const std::optional<int32_t> left = eased(from.Left, change.Left);
    const std::optional<int32_t> width = eased(from.Width, change.Width);
    const std::optional<int32_t> height = eased(from.Height, change.Height);
    // A frame the curve cannot give is skipped; it only happens on the tick
    // that also finds the task complete and sets NewRect.
    if (top && left && width && height)
        SetRectNow(AKRect{*left, *top, *width, *height});
}

bool AKMoveTask::HasCompleted() {
    // A destroyed item ends its task; the final frame then touches nothing.
    return !Item() || Duration * 1000000.0 <= RunTime();
}
