/*
 * Reads an icon family buffer into its PNG entries and picks one of them by size. Read walks the
 * entries by their big-endian length fields, staying within the length that the header states.
 * BestPng compares the larger side of each kept entry with the wanted size.
 */
#include "platform/IconFamily.h"

#include <QtEndian>

namespace {

constexpr int kHeaderLength = 8;
const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);
// The PNG signature, the length and type of the first chunk ("IHDR"), then
// the width and the height as 32-bit big-endian numbers.
constexpr int kPngWidthOffset = 16;
constexpr int kPngSizeEnd = 24;

quint32 BigEndian32(const QByteArray& bytes, qsizetype offset) {
    return qFromBigEndian<quint32>(bytes.constData() + offset);
}

} // namespace

IconFamily IconFamily::Read(const QByteArray& bytes) {
    IconFamily family;
    if (bytes.size() < kHeaderLength || !bytes.startsWith("icns"))
        return family;
    // The stated length may not run past the bytes that are there.
    const qsizetype end = qMin<qsizetype>(bytes.size(), BigEndian32(bytes, 4));
    qsizetype offset = kHeaderLength;
    // Each step needs a full eight-byte entry header left; a length shorter than that header or
    // past the end stops the walk, which also rules out looping on a length of 0.
    while (end - offset >= kHeaderLength) {
        const quint32 length = BigEndian32(bytes, offset + 4);
        if (length < quint32(kHeaderLength) || length > quint32(end - offset))
            break;
        const QByteArray data = bytes.mid(offset + kHeaderLength, qsizetype(length) - kHeaderLength);
        // The data must reach through the height field (24 bytes) and name IHDR at bytes 12 to 15
        // before its size is read.
        if (data.size() >= kPngSizeEnd && data.startsWith(kPngSignature) &&
            data.mid(12, 4) == QByteArrayLiteral("IHDR")) {
            const quint32 width = BigEndian32(data, kPngWidthOffset);
            const quint32 height = BigEndian32(data, kPngWidthOffset + 4);
            // A size of zero or above 65536 skips only this entry; the walk goes on with the next.
            if (width > 0 && height > 0 && width <= 0x10000 && height <= 0x10000)
                family.mEntries.append({bytes.mid(offset, 4), int(width), int(height), data});
        }
        offset += qsizetype(length);
    }
    return family;
}

QByteArray IconFamily::BestPng(int size) const {
    const Entry* best = nullptr;
    for (const Entry& entry : mEntries) {
        const int side = qMax(entry.width, entry.height);
        if (!best) {
            best = &entry;
            continue;
        }
        const int bestSide = qMax(best->width, best->height);
        const bool fits = side >= size, bestFits = bestSide >= size;
        // Example for size 32 with sides 16, 64 and 48 in that order: 16 is taken first; 64 fits
        // where 16 does not, so 64 replaces it; 48 fits and is smaller, so 48 is returned. On
        // equal sides the earlier entry stays.
        if ((fits && (!bestFits || side < bestSide)) || (!fits && !bestFits && side > bestSide))
            best = &entry;
    }
    return best ? best->png : QByteArray();
}
