#pragma once

#include "platform/cf/CFObjectMBS.h"

#include <QByteArray>
#include <QString>

// Reading and writing property lists, XML and binary ("bplist00"), by our own
// code.
//
// What goes in comes out unchanged: 64-bit signed and unsigned integers,
// reals (NaN and infinities too), dates as the whole double of seconds since
// 2001 (any year the text form can name, fractions included), strings with
// NUL characters or any Unicode, data, keyed-archiver identifiers, and
// dictionaries in their order. Strings whose bytes are not UTF-8 can only be
// written as XML.
//
// XML is written as Mac OS X writes it (header, tab indentation, "%.17g"
// reals, base-64 lines shortened by the indentation), with two additions: a
// date keeps its fraction of a second after the seconds, and dictionaries keep
// their order instead of being sorted.
//
// A property list nested deeper than kMaxDepth levels or larger than kMaxBytes
// is malformed; no file can make reading or writing recurse deeper or take
// more than linear time in its size.
namespace PropertyList {

enum class Format { XML, Binary };

constexpr int kMaxDepth = 512;
constexpr qsizetype kMaxBytes = qsizetype(256) * 1024 * 1024;

// The value of a property list, or no value when the bytes are not a
// readable property list. format receives the form the bytes were in.
CFObjectMBS Read(const QByteArray& bytes, Format* format = nullptr);

// The property list of a value in the given form; empty when it cannot be
// made: no value, nesting deeper than kMaxDepth, more than kMaxBytes, a string
// that is not UTF-8 in binary form, or in XML a date too far from 2001 to name
// (more than about 31 million years) or that is not a number.
QByteArray Write(const CFObjectMBS& value, Format format);

enum class FileState {
    Read,         // the file holds a property list, maybe empty
    Missing,      // nothing at the path
    Inaccessible, // a folder, or no permission to read it
    Malformed,    // not a property list, not a regular file, or too large
};

// Reads the property list file at path without ever blocking or reading
// without end: a FIFO, device or socket is malformed, and so is a file larger
// than kMaxBytes. Links are followed. An empty regular file reads as Read
// with no value.
CFObjectMBS ReadFile(const QString& path, Format* format = nullptr, FileState* state = nullptr);

// The bytes of the regular file at path, opened without blocking; false (and
// no bytes) when it is missing, cannot be opened, is not a regular file or is
// larger than kMaxBytes. errno tells which: ENOENT, the open's error, EISDIR
// for a folder, EINVAL for another file that is not regular, EFBIG for a
// large one.
bool ReadRegularFile(const QString& path, QByteArray& bytes);

} // namespace PropertyList
