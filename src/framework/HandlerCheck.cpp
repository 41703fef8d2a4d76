/*
 * Builds a table of the owner's named controls with the events each control's class declares. It
 * then gathers the owner's handler-shaped method names and the functions given with HandleEvent,
 * and checks them against that table. Each problem becomes one line, and the lines are sorted: a
 * handler that names no control, or an event its control cannot raise; an expected event with no
 * handler that is not ignored; an ignored entry that is no unhandled expected event.
 */
#include "framework/HandlerCheck.h"

#include "framework/Control.h"

#include <QMap>
#include <QMetaClassInfo>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QSet>

namespace HandlerCheck {
namespace {

// The events of a control class's class information under that name.
QSet<QString> DeclaredEvents(const QObject* control, const char* name) {
    const QMetaObject* meta = control->metaObject();
    const int index = meta->indexOfClassInfo(name); // the most derived class's list
    if (index < 0)
        return {};
    // The list is separated by spaces; SkipEmptyParts lets doubled blanks pass, and an empty value
    // gives no events.
    const QStringList events =
        QString::fromLatin1(meta->classInfo(index).value()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return {events.begin(), events.end()};
}

struct ControlEvents {
    QString className;
    QSet<QString> expected;
    QSet<QString> possible; // expected, optional and Open
};

} // namespace

QStringList Problems(ControlOwner& owner, const QStringList& ignored) {
    QMap<QString, ControlEvents> controls;
    for (int i = 0; i < owner.ControlCount(); ++i) {
        const QObject* control = owner.Control(i);
        // A control without a name cannot be the target of a handler name; of controls sharing a
        // name, only the first in the owner's order is checked.
        if (control->objectName().isEmpty() || controls.contains(control->objectName()))
            continue;
        ControlEvents events{
            QString::fromLatin1(control->metaObject()->className()), DeclaredEvents(control, "Events"), {}};
        events.possible = events.expected + DeclaredEvents(control, "OptionalEvents");
        events.possible.insert(QStringLiteral("Open"));
        controls.insert(control->objectName(), events);
    }

    const QMetaObject* meta = owner.OwnerObject()->metaObject();
    const QString ownerClass = QString::fromLatin1(meta->className());
    // The first group is greedy and the event part holds no underscore, so a name splits at its
    // last "_": "btn_ok_Action" is control "btn_ok" and event "Action".
    static const QRegularExpression kHandler(QStringLiteral("^([A-Za-z][A-Za-z0-9_]*)_([A-Z][A-Za-z0-9]*)$"));
    QStringList problems;
    QSet<QString> handlers;
    QStringList names;
    for (int m = 0; m < meta->methodCount(); ++m) {
        const QMetaMethod method = meta->method(m);
        // methodCount includes the base classes' methods; signals and constructors are left out.
        if (method.methodType() == QMetaMethod::Slot || method.methodType() == QMetaMethod::Method)
            names << QString::fromLatin1(method.name());
    }
    names += owner.HandledEvents();
    for (const QString& name : names) {
        const QRegularExpressionMatch match = kHandler.match(name);
        // Overloads, or a function given both as a method and with HandleEvent, give one name that
        // is checked once.
        if (!match.hasMatch() || handlers.contains(name))
            continue;
        handlers.insert(name);
        const auto control = controls.constFind(match.captured(1));
        if (control == controls.constEnd())
            problems << QStringLiteral("%1::%2 names no control of the table").arg(ownerClass, name);
        else if (!control->possible.contains(match.captured(2)))
            problems << QStringLiteral("%1::%2: %3 (%4) raises no %5")
                            .arg(ownerClass, name, match.captured(1), control->className, match.captured(2));
    }

    QSet<QString> unhandled;
    for (auto control = controls.constBegin(); control != controls.constEnd(); ++control)
        for (const QString& event : control->expected) {
            const QString handler = control.key() + QLatin1Char('_') + event;
            if (handlers.contains(handler))
                continue;
            // The handler joins unhandled even when it is ignored, so the check of ignored below
            // finds it there.
            unhandled.insert(handler);
            if (!ignored.contains(handler))
                problems << QStringLiteral("%1: %2 (%3) raises %4, and there is no %5")
                                .arg(ownerClass, control.key(), control->className, event, handler);
        }
    for (const QString& entry : ignored)
        if (!unhandled.contains(entry))
            problems << QStringLiteral("%1: %2 is left alone, but it is no unhandled event of the table")
                            .arg(ownerClass, entry);
    // Sorting makes the output the same whatever the order of the controls and methods.
    problems.sort();
    return problems;
}

} // namespace HandlerCheck
