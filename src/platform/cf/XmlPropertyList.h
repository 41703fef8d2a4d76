#pragma once

#include "platform/cf/CFObjectMBS.h"

#include <QByteArray>

// XML property lists. The plain form, as Mac OS X and this program write it,
// is read straight from its text; any other is parsed by pugixml, with no DTD
// or entity processing. See PropertyList.h for what is kept and what is
// refused.
namespace XmlPropertyList {

// Takes the bytes by value: a caller that hands over its only copy saves one.
CFObjectMBS Read(QByteArray bytes);
QByteArray Write(const CFObjectMBS& value);

} // namespace XmlPropertyList
