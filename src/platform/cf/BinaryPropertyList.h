#pragma once

#include "platform/cf/CFObjectMBS.h"

#include <QByteArray>

// Binary property lists ("bplist00"). See PropertyList.h for what is kept and
// what is refused.
namespace BinaryPropertyList {

bool IsBinary(const QByteArray& bytes);
CFObjectMBS Read(const QByteArray& bytes);
QByteArray Write(const CFObjectMBS& value);

} // namespace BinaryPropertyList
