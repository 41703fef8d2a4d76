#pragma once

#include "platform/cf/CFObjectMBS.h"

#include <QByteArray>

// Reading and writing property lists, XML and binary, through libplist.
//
// What goes in comes out unchanged: 64-bit and negative integers, reals, dates
// to the microsecond (XML dates carry their fraction after the seconds, which
// libplist alone would drop), and strings whose bytes are not UTF-8 (which
// only XML can hold).
namespace PropertyList {

enum class Format { XML, Binary };

// The value of a property list, or no value when the bytes are not a
// readable property list. format receives the form the bytes were in.
CFObjectMBS Read(const QByteArray& bytes, Format* format = nullptr);

// The property list of a value in the given form; empty when it cannot be
// made (no value, or a string that is not UTF-8 in binary form). whole, when
// given, is set to false when libplist cannot write the value whole: a string
// or key holding a NUL character (cut there), or a date before 1932 or after
// 2069 (libplist keeps dates as 32-bit seconds since 2001).
QByteArray Write(const CFObjectMBS& value, Format format, bool* whole = nullptr);

} // namespace PropertyList
