#include "framework/Label.h"

#include <QFontMetrics>

Label::Label(QWidget* parent) : QLabel(parent) {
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

void Label::CondenseToFit() {
    if (TextFits() || font().stretch() == QFont::SemiCondensed)
        return;
    QFont narrow = font();
    narrow.setStretch(QFont::SemiCondensed);
    setFont(narrow);
}
