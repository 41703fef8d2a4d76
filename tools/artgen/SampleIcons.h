#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

// The icons of the applications in the sample system (sample-root/): one
// simple drawing of our own per application, named by its bundle identifier.
// Like the interface pictures they are drawn with QPainter, deterministic, no
// text.
namespace SampleIcons {

// The bundle identifiers that have an icon, in a fixed order.
QList<QString> Identifiers();

// The icon of the application, size by size pixels (drawn for that size, not
// scaled from another); a null image for an unknown identifier.
QImage Draw(const QString& identifier, int size);

// An icon family file (".icns") holding the application's icon at 32, 64 and
// 128 pixels as PNG entries ("icp5", "icp6", "ic07"); empty for an unknown
// identifier.
QByteArray IconFamily(const QString& identifier);

} // namespace SampleIcons
