/*
 * Checks whether captions fit their controls and, where they would be cut, switches those controls
 * to the font's semi-condensed stretch. Condense groups one-line labels and check boxes into
 * columns keyed by holder, class name, font and aligned edge. If any member of a column is cut,
 * every member of that column is narrowed; a wrapping label is judged and narrowed on its own. Cut
 * changes nothing and only lists what still does not fit, adding drawn captions, which report
 * through "captionFits", and tab bars wider than their holder. Both read the controls' current
 * geometry, so they give meaningful results only after layout.
 */
#include "framework/TextFit.h"

#include "framework/Control.h"
#include "framework/Label.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QMap>
#include <QTabBar>
#include <tuple>

namespace TextFit {
namespace {

// The preferred width covers the indicator, its spacing and the text, so this compares everything
// the box needs with the width it was given.
bool CheckBoxFits(const QCheckBox& box) {
    return box.sizeHint().width() <= box.width();
}

// A label that wraps its text fits when its lines take no more than its
// height and its widest word (the width it needs at the least) no more than
// its width.
bool LabelFits(const Label& label) {
    // A one-line label leaves the judgement to its own TextFits.
    if (!label.wordWrap())
        return label.TextFits();
    return label.heightForWidth(label.width()) <= label.height() &&
           label.minimumSizeHint().width() <= label.width();
}

void Narrow(QWidget& control) {
    // Only the stretch changes; family, size and weight stay as they were.
    QFont narrow = control.font();
    narrow.setStretch(QFont::SemiCondensed);
    control.setFont(narrow);
}

// The column a one-line caption stands in: its holder, its kind and font,
// and the edge its text keeps to.
using Column = std::tuple<const QWidget*, QString, QString, int>;

// The edge follows the alignment: right takes x + width, centred takes x + width / 2 in integer
// division, anything else takes x. For example, x 10 and width 101 centred give 60. Because the
// class name and the font string are in the key, labels and check boxes on the same edge, or
// captions in different fonts, form separate columns.
Column ColumnOf(const QWidget& control, Qt::Alignment alignment) {
    const int edge = alignment & Qt::AlignRight     ? control.x() + control.width()
                     : alignment & Qt::AlignHCenter ? control.x() + control.width() / 2
                                                    : control.x();
    return {control.parentWidget(), QString::fromLatin1(control.metaObject()->className()),
            control.font().toString(), edge};
}

} // namespace

void Condense(ControlOwner& owner, int first) {
    // Tuples order element by element, which lets the column serve as a QMap key.
    QMap<Column, QList<QWidget*>> columns;
    QMap<Column, bool> cut;
    // Controls before `first` are not visited, so a later run for a newer holder leaves earlier
    // controls as they are.
    for (int i = first; i < owner.ControlCount(); ++i) {
        QObject* control = owner.Control(i);
        if (auto* label = qobject_cast<Label*>(control)) {
            // A wrapping label belongs to no column and is narrowed by itself.
            if (label->wordWrap()) {
                if (!LabelFits(*label))
                    Narrow(*label);
                continue;
            }
            const Column column = ColumnOf(*label, label->alignment());
            columns[column] << label;
            // value() gives false for a column seen for the first time; once one member is cut,
            // the flag stays true.
            cut[column] = cut.value(column) || !LabelFits(*label);
        } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
            // A check box's text always keeps to its left edge.
            const Column column = ColumnOf(*box, Qt::AlignLeft);
            columns[column] << box;
            cut[column] = cut.value(column) || !CheckBoxFits(*box);
        }
    }
    // Narrowing waits for this second pass, so that every member of a column is measured in its
    // original face before the column's verdict is settled. Controls already semi-condensed, for
    // example by an earlier run, are left alone.
    for (auto column = columns.constBegin(); column != columns.constEnd(); ++column)
        if (cut.value(column.key()))
            for (QWidget* control : column.value())
                if (control->font().stretch() != QFont::SemiCondensed)
                    Narrow(*control);
}

QStringList Cut(const ControlOwner& owner, const QWidget* shownIn) {
    QStringList clipped;
    for (int i = 0; i < owner.ControlCount(); ++i) {
        auto* control = qobject_cast<QWidget*>(owner.Control(i));
        // Controls that are not widgets are skipped, and so are those not visible within shownIn
        // when it is given.
        if (!control || (shownIn && !control->isVisibleTo(shownIn)))
            continue;
        // For example, objectName "lblName" with index 2 yields "lblName[2]".
        const QString name = control->objectName() + QStringLiteral("[%1]").arg(ControlInfo::Index(control));
        if (auto* label = qobject_cast<Label*>(control)) {
            if (!LabelFits(*label))
                clipped << name + QStringLiteral(": ") + label->text();
        } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
            if (!CheckBoxFits(*box))
                clipped << name + QStringLiteral(": ") + box->text();
        } else if (const QVariant fits = control->property("captionFits"); fits.isValid()) {
            if (!fits.toBool())
                clipped << name + QStringLiteral(": ") + control->property("text").toString();
        } else {
            // For any other control, each tab bar directly under it counts as cut when its
            // preferred width exceeds the control's width.
            for (const QTabBar* bar : control->findChildren<QTabBar*>(Qt::FindDirectChildrenOnly))
                if (bar->sizeHint().width() > control->width())
                    clipped << name + QStringLiteral(": tabs");
        }
    }
    return clipped;
}

} // namespace TextFit
