#pragma once

#include "platform/cf/CFObjectMBS.h"

#include <QByteArray>

// XML property lists, parsed by pugixml with no DTD or entity processing.
// See PropertyList.h for what is kept and what is refused.
namespace XmlPropertyList {

CFObjectMBS Read(const QByteArray& bytes);
QByteArray Write(const CFObjectMBS& value);

} // namespace XmlPropertyList
