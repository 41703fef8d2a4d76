#include "framework/Label.h"

#include "framework/Control.h"

#include <QFontMetrics>
#include <QMouseEvent>

namespace {

// The text of a disabled label is secondary text that still reads: 4.6:1 on
// the window's #efefef and 5.3:1 on white, where the style's own disabled
// grey gives about 1.6:1.
const QColor kSecondaryText(0x6b, 0x6b, 0x6b);

} // namespace

Label::Label(QWidget* parent) : QLabel(parent) {
    QPalette secondary = palette();
    secondary.setColor(QPalette::Disabled, QPalette::WindowText, kSecondaryText);
    setPalette(secondary);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setWordWrap(false);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setTextFormat(Qt::PlainText);
}

bool Label::TextFits() const {
    const QRect box = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QFontMetrics metrics(font());
    if (!wordWrap())
        return metrics.horizontalAdvance(text()) <= box.width();
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, box.width(), 1 << 20), int(alignment()) | Qt::TextWordWrap, text());
    return needed.height() <= box.height();
}

void Label::SetTextSize(int pixels) {
    QFont sized = font();
    sized.setPixelSize(pixels);
    setFont(sized);
}

void Label::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    bool taken = false;
    Events::Raise(this, "MouseDown", {Events::Arg(at.x()), Events::Arg(at.y())}, Q_RETURN_ARG(bool, taken));
    mPressTaken = taken;
    if (!taken)
        QLabel::mousePressEvent(event);
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    if (!mPressTaken) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    mPressTaken = false;
    const QPoint at = event->position().toPoint();
    Events::Raise(this, "MouseUp", {Events::Arg(at.x()), Events::Arg(at.y())});
}
