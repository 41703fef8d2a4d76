#pragma once

#include <QStringList>

class ControlOwner;

// Checks a window's or pane's event handlers against its controls. Events are
// raised to a handler found by its name (control + "_" + event), so a
// misspelt handler would never run and nobody would notice; the test suite
// runs this check over every window and pane class.
//
// A control class names the events it raises to its owner in its class
// information: "Events" those a table's control of the class is expected to
// have a handler for (a push button's Action), "OptionalEvents" those a
// handler may take (a text field's GotFocus). A subclass that declares a list
// replaces its base's. Every control may raise Open.
namespace HandlerCheck {

// One line for each fault, empty when there is none: a handler-shaped method
// (a slot or invokable method named name_Event), or a function the owner was
// given with HandleEvent, that names no control of the owner's table, or an
// event its control does not raise; an expected event of a control that has
// no handler and is not in ignored ("tmrTick_Action"); an entry of ignored
// that is not such an event.
QStringList Problems(ControlOwner& owner, const QStringList& ignored = {});

} // namespace HandlerCheck
