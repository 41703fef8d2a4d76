#include "framework/StreamLines.h"

namespace {

// How many bytes at the end of the UTF-8 text begin a character that is not
// complete yet.
qsizetype incompleteTail(const QByteArray& bytes) {
    for (qsizetype back = 1; back <= qMin<qsizetype>(3, bytes.size()); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue; // a continuation byte: look further back for the lead byte
        const qsizetype length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? back : 0;
    }
    return 0;
}

} // namespace

QString StreamLines::Add(const QByteArray& piece) {
    const QByteArray bytes = mUndecoded + piece;
    const qsizetype tail = incompleteTail(bytes);
    mPending += QString::fromUtf8(bytes.left(bytes.size() - tail));
    mUndecoded = bytes.right(tail);
    qsizetype end = mPending.size();
    // A CR at the very end may be the first half of a CR LF.
    if (mPending.endsWith(QLatin1Char('\r')))
        --end;
    qsizetype cut = end - 1;
    while (cut >= 0 && mPending[cut] != QLatin1Char('\n') && mPending[cut] != QLatin1Char('\r'))
        --cut;
    if (cut < 0)
        return {};
    const QString lines = mPending.left(cut);
    mPending.remove(0, cut + 1);
    return lines;
}

QString StreamLines::Finish() {
    const QString rest = mPending + QString::fromUtf8(mUndecoded);
    mPending.clear();
    mUndecoded.clear();
    return rest;
}
