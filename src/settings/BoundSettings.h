#pragma once

#include "framework/BoundControl.h"

#include <QList>
#include <QString>
#include <QStringList>

// What every settings pane does with its bound controls: synchronise the
// pane's preference domains (for the current user and any host) around
// reading or writing every control, and after a save end the process that
// owns the settings, so that it starts again with them.
namespace BoundSettings {

// Synchronises each domain in order; returns those that could not be written.
QStringList Synchronize(const QStringList& domains);

// Synchronises the domains, then shows every control's stored value.
void Load(const QStringList& domains, const QList<BoundControl*>& controls);

// Shows every control's default; reads and writes nothing.
void LoadDefaults(const QList<BoundControl*>& controls);

// Synchronises the domains, stores every control's value and synchronises
// them again. When every domain was written, ends the process of that name
// with killall (none when process is empty) and returns true. Otherwise says
// in a message which domains could not be written, ends nothing and returns
// false; the changes stay pending and are written by the next synchronisation
// that succeeds.
bool Save(const QStringList& domains, const QList<BoundControl*>& controls, const QString& process);

} // namespace BoundSettings
