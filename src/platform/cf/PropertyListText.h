#pragma once

#include <QByteArray>
#include <cstdint>

// The text forms of property-list strings. Strings are held as UTF-8 bytes; a
// UTF-16 string from a binary list may hold a surrogate without its pair,
// which is kept as the three-byte form of its code point so that it is written
// back unchanged.
namespace PropertyListText {

// Appends the UTF-8 form of a code point (0 to 0x10FFFF, surrogates included).
void AppendCodePoint(QByteArray& out, uint32_t codePoint);

// Appends the UTF-8 form of count big-endian UTF-16 code units.
void AppendUtf16(QByteArray& out, const uint8_t* units, uint64_t count);

// Appends the big-endian UTF-16 form of UTF-8 text, as AppendUtf16 reads it;
// false when the bytes are not such text. count receives the code units.
bool AppendAsUtf16(QByteArray& out, const QByteArray& text, uint64_t& count);

// True when every byte is below 0x80.
bool IsAscii(const QByteArray& text);

} // namespace PropertyListText
