/*
 * Converts between the UTF-8 bytes that property-list strings are held in and the big-endian
 * UTF-16 units of binary property lists. AppendUtf16 decodes units, joining valid surrogate pairs
 * and writing a lone surrogate as its own three-byte form through AppendCodePoint. AppendAsUtf16
 * accepts exactly that wider UTF-8, lone surrogates included, and encodes it back. A lone
 * surrogate therefore survives a round trip unchanged.
 */
#include "platform/cf/PropertyListText.h"

#include <algorithm>

namespace PropertyListText {

void AppendCodePoint(QByteArray& out, uint32_t c) {
    // The length depends on the range: below 0x80 one byte, below 0x800 two, below 0x10000 three,
    // otherwise four. For example, U+00E9 gives 0xC3 0xA9.
    if (c < 0x80) {
        out.append(char(c));
    } else if (c < 0x800) {
        out.append(char(0xC0 | (c >> 6)));
        out.append(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.append(char(0xE0 | (c >> 12)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    } else {
        out.append(char(0xF0 | (c >> 18)));
        out.append(char(0x80 | ((c >> 12) & 0x3F)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    }
}

void AppendUtf16(QByteArray& out, const uint8_t* units, uint64_t count) {
    // Each unit is two bytes, high byte first, so units must hold 2 * count bytes.
    auto unit = [units](uint64_t i) { return uint32_t(units[2 * i]) << 8 | units[2 * i + 1]; };
    for (uint64_t i = 0; i < count; ++i) {
        const uint32_t c = unit(i);
        // A high surrogate followed by a low one becomes one code point. For example, D83D DE00
        // gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < count) {
            const uint32_t low = unit(i + 1);
            if (low >= 0xDC00 && low < 0xE000) {
                AppendCodePoint(out, 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00));
                ++i;
                continue;
            }
        }
        // A lone surrogate, including a high one in the last unit, passes through as its
        // three-byte form.
        AppendCodePoint(out, c);
    }
}

bool AppendAsUtf16(QByteArray& out, const QByteArray& text, uint64_t& count) {
    const auto* p = reinterpret_cast<const uint8_t*>(text.constData());
    const uint8_t* end = p + text.size();
    count = 0;
    bool afterHighSurrogate = false;
    auto put = [&out, &count](uint32_t unit) {
        out.append(char(unit >> 8));
        out.append(char(unit & 0xFF));
        ++count;
    };
    while (p < end) {
        const uint8_t lead = *p;
        uint32_t c = 0;
        int extra = 0;
        uint32_t least = 0;
        if (lead < 0x80) {
            c = lead;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            c = lead & 0x1F, extra = 1, least = 0x80;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            c = lead & 0x0F, extra = 2, least = 0x800;
        } else if (lead >= 0xF0 && lead < 0xF5) {
            c = lead & 0x07, extra = 3, least = 0x10000;
        } else {
            return false;
        }
        // The lead must be followed by its extra bytes; a two-byte lead as the last byte fails.
        if (end - p <= extra)
            return false;
        for (int i = 1; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            c = c << 6 | (p[i] & 0x3F);
        }
        // least refuses overlong forms. For example, E0 80 80 decodes to 0, which is below 0x800.
        // Surrogate code points are accepted here.
        if (c < least || c > 0x10FFFF)
            return false;
        p += extra + 1;
        const bool low = c >= 0xDC00 && c < 0xE000;
        // A pair written as two surrogates would read back as one code point.
        if (low && afterHighSurrogate)
            return false;
        // A code point above 0xFFFF never sets this flag, even though it is written below as a
        // surrogate pair.
        afterHighSurrogate = c >= 0xD800 && c < 0xDC00;
        if (c >= 0x10000) {
            // For example, 0x1F600 gives D83D then DE00, which counts as two units.
            put(0xD800 + ((c - 0x10000) >> 10));
            put(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            put(c);
        }
    }
    // On false, out may already hold the units of the valid start of the text, and count holds
    // their number.
    return true;
}

bool IsAscii(const QByteArray& text) {
    return std::all_of(text.cbegin(), text.cend(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace PropertyListText
