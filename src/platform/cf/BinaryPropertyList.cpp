/*
 * Reads and writes property lists in the binary format: a "bplist00" header, the objects, a table
 * of their offsets and a 32-byte trailer. Reader checks the trailer and then reads objects
 * recursively from the top object. It keeps each object's value and height by number, so a shared
 * object is read once, and a cycle or a nesting deeper than PropertyList::kMaxDepth is refused.
 * Writer numbers values depth first and writes equal strings, data and scalars, and the same
 * container, only once. It then writes the offset table and the trailer with object 0 as the top.
 */
#include "platform/cf/BinaryPropertyList.h"

#include "platform/cf/PropertyList.h"
#include "platform/cf/PropertyListText.h"
#include "platform/cf/ReaderScratch.h"

#include <QHash>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace BinaryPropertyList {
namespace {

constexpr char kMagic[] = "bplist00";
constexpr qsizetype kMagicSize = 8;
// The trailer holds six unused bytes, the offset width, the reference width, and three 8-byte
// numbers: the object count, the top object and the start of the offset table.
constexpr qsizetype kTrailerSize = 32;

// The kinds of objects, in the high four bits of an object's first byte.
enum Marker : uint8_t {
    kSimple = 0x00, // 0x08 false, 0x09 true
    kInteger = 0x10,
    kReal = 0x20,
    kDate = 0x30,
    kData = 0x40,
    kAscii = 0x50,
    kUtf16 = 0x60,
    kUid = 0x80,
    kArray = 0xA0,
    kDictionary = 0xD0,
};

uint64_t BigEndian(const uint8_t* at, unsigned width) {
    // Callers pass widths from 1 to 8; the default case also handles 3, 5, 6, 7 and 8 bytes one at
    // a time.
    switch (width) { // the usual widths of offsets and references at once
    case 1:
        return at[0];
    case 2:
        return uint64_t(at[0]) << 8 | at[1];
    case 4: {
        uint32_t value = 0;
        std::memcpy(&value, at, sizeof value);
        return qFromBigEndian(value);
    }
    default: {
        uint64_t value = 0;
        for (unsigned i = 0; i < width; ++i)
            value = value << 8 | at[i];
        return value;
    }
    }
}

// memcpy reinterprets the bits without breaking aliasing rules; BitsOf below is its inverse.
double DoubleOf(uint64_t bits) {
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

uint64_t BitsOf(double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// What the reader keeps of each object, by its number.
struct Objects {
    // Each object is read once: an object referred to many times is shared,
    // never read again.
    std::vector<CFObjectMBS> values;
    // Levels of containers each object spans, or Reader's kUnread or kReading while it is not yet
    // known.
    std::vector<uint16_t> heights;
    std::vector<QByteArray> keys; // a string read as a key, null until read twice
    // Set to 1 once a string has been read as a key, so the second read knows to keep it in keys.
    std::vector<uint8_t> keysSeen;
};

class Reader {
public:
    explicit Reader(const QByteArray& bytes)
        : mData(reinterpret_cast<const uint8_t*>(bytes.constData())), mSize(uint64_t(bytes.size())) {}

    ~Reader() {
        // The vectors may be shared scratch space from ReaderScratch::Kept, so they are emptied
        // here rather than freed by their owner.
        ReaderScratch::Empty(mValues);
        ReaderScratch::Empty(mHeights);
        ReaderScratch::Empty(mKeys);
        ReaderScratch::Empty(mKeysSeen);
    }

    bool Read(CFObjectMBS& root) {
        if (mSize < kMagicSize + kTrailerSize)
            return false;
        const uint8_t* trailer = mData + mSize - kTrailerSize;
        mOffsetSize = trailer[6];
        mReferenceSize = trailer[7];
        mCount = BigEndian(trailer + 8, 8);
        const uint64_t top = BigEndian(trailer + 16, 8);
        mTable = BigEndian(trailer + 24, 8);
        // Everything before the trailer; the offset table must end inside it.
        const uint64_t tableSpace = mSize - kTrailerSize;
        // The last test compares by division so it cannot overflow. For example, with 68 bytes
        // before the trailer, a table at 60 and 2-byte offsets, at most 4 objects fit.
        if (mOffsetSize < 1 || mOffsetSize > 8 || mReferenceSize < 1 || mReferenceSize > 8 || mCount < 1 ||
            top >= mCount || mTable < kMagicSize || mTable > tableSpace ||
            mCount > (tableSpace - mTable) / mOffsetSize)
            return false;
        mValues.resize(mCount);
        // Every height starts as kUnread, and mValues is sized to match, so both can be indexed by
        // object number without further checks.
        mHeights.assign(mCount, kUnread);
        int height = 0;
        return Object(top, 1, root, height);
    }

private:
    // What mHeights holds for an object not read yet, or being read.
    static constexpr uint16_t kUnread = 0xFFFF;
    static constexpr uint16_t kReading = 0xFFFE;

    // Where object index starts: after the header, before the offset table.
    bool Offset(uint64_t index, uint64_t& offset) const {
        if (index >= mCount)
            return false;
        offset = BigEndian(mData + mTable + index * mOffsetSize, mOffsetSize);
        // An offset must point past the header and before the table, so the marker byte at it can
        // always be read.
        return offset >= kMagicSize && offset < mTable;
    }

    // The count of the object at offset (its low four bits, or the integer
    // after it) and where its contents start; the contents of count units of
    // unit bytes must end before the offset table.
    bool Count(uint64_t offset, uint64_t unit, uint64_t& count, uint64_t& contents) const {
        count = mData[offset] & 0x0F;
        contents = offset + 1;
        // A low nibble of 0x0F means the count follows as an integer object of 1, 2, 4 or 8 bytes.
        // For example, 0x4F 0x10 0x14 is data with 20 bytes.
        if (count == 0x0F) {
            if (contents >= mTable || (mData[contents] & 0xF0) != kInteger || (mData[contents] & 0x0F) > 3)
                return false;
            const unsigned width = 1u << (mData[contents] & 0x0F);
            if (width > mTable - contents - 1)
                return false;
            count = BigEndian(mData + contents + 1, width);
            contents += 1 + width;
        }
        // Dividing by unit keeps count * unit from overflowing; a successful return guarantees
        // that all units, references included, lie before the offset table.
        return contents <= mTable && count <= (mTable - contents) / unit;
    }

    // The payload of width bytes after the marker byte must end before the table. Since the offset
    // is below mTable, the subtraction never wraps.
    bool Fits(uint64_t offset, uint64_t width) const { return width <= mTable - offset - 1; }

    // The object at index, found at nesting depth (the root is at 1), and the
    // levels of containers it spans (0 for a scalar).
    bool Object(uint64_t index, int depth, CFObjectMBS& out, int& height) {
        // kReading means the object is still being read further up the stack, so reaching it again
        // would be a cycle.
        if (index >= mCount || mHeights[index] == kReading) // a reference to itself
            return false;
        if (mHeights[index] != kUnread) {
            // Read before, elsewhere: it must fit here too.
            height = mHeights[index];
            out = mValues[index];
            // A reused container must still fit where it now sits: one spanning 3 levels first
            // read at depth 1 is refused when it is met again at depth kMaxDepth - 1.
            return depth + height - 1 <= PropertyList::kMaxDepth;
        }
        uint64_t offset = 0;
        if (!Offset(index, offset))
            return false;
        // The object is marked before its contents are read, so a container that refers to itself
        // is caught by the check above.
        mHeights[index] = kReading;
        height = 0;
        if (!Contents(offset, depth, out, height))
            return false;
        mValues[index] = out;
        mHeights[index] = uint16_t(height);
        return true;
    }

    bool Contents(uint64_t offset, int depth, CFObjectMBS& out, int& height) {
        const uint8_t marker = mData[offset];
        const uint8_t low = marker & 0x0F;
        const uint8_t* after = mData + offset + 1;
        uint64_t count = 0;
        uint64_t contents = 0;
        switch (marker & 0xF0) {
        case kSimple:
            if (low != 0x08 && low != 0x09)
                return false;
            out = NewCFBooleanMBS(low == 0x09);
            return true;
        case kInteger: {
            if (low > 4 || !Fits(offset, 1u << low))
                return false;
            // Widths 1, 2, 4, 8 and 16 bytes are codes 0 to 4.
            if (low < 3) { // 1, 2 and 4 bytes are unsigned
                out = CFObjectMBS::FromInteger64(int64_t(BigEndian(after, 1u << low)));
            } else if (low == 3) { // 8 bytes are signed
                out = CFObjectMBS::FromInteger64(static_cast<int64_t>(BigEndian(after, 8)));
            } else { // 16 bytes: what fits in 64 bits, signed or unsigned
                const uint64_t high = BigEndian(after, 8);
                const uint64_t value = BigEndian(after + 8, 8);
                // A 16-byte value is accepted only when it fits 64 bits: a zero high half gives an
                // unsigned value, and an all-ones high half with the sign bit set gives a negative
                // one (FF…FF FF…FE is -2). Anything else is refused.
                if (high == 0)
                    out = CFObjectMBS::FromUnsigned64(value);
                else if (high == ~uint64_t(0) && value >> 63)
                    out = CFObjectMBS::FromInteger64(static_cast<int64_t>(value));
                else
                    return false;
            }
            return true;
        }
        case kReal:
            if ((low != 2 && low != 3) || !Fits(offset, 1u << low))
                return false;
            // A 4-byte real is a float and is widened to a double; an 8-byte real is a double as
            // stored.
            if (low == 2) {
                const auto bits = static_cast<uint32_t>(BigEndian(after, 4));
                float value = 0;
                std::memcpy(&value, &bits, sizeof value);
                out = NewCFNumberMBSDouble(double(value));
            } else {
                out = NewCFNumberMBSDouble(DoubleOf(BigEndian(after, 8)));
            }
            return true;
        case kDate:
            if (low != 3 || !Fits(offset, 8))
                return false;
            // Kept as it is, whatever it holds: never turned into an integer.
            out = CFObjectMBS::FromAbsoluteTime(DoubleOf(BigEndian(after, 8)));
            return true;
        case kData:
            if (!Count(offset, 1, count, contents))
                return false;
            out = CFObjectMBS::FromData(
                QByteArray(reinterpret_cast<const char*>(mData + contents), qsizetype(count)));
            return true;
        case kAscii:
        case kUtf16: {
            QByteArray text;
            if (!Text(offset, text))
                return false;
            out = CFObjectMBS::FromStringBytes(text);
            return true;
        }
        case kUid:
            // The low nibble holds the width less one, so a UID takes 1 to 8 bytes.
            if (low > 7 || !Fits(offset, low + 1u))
                return false;
            out = CFObjectMBS::FromUID(BigEndian(after, low + 1u));
            return true;
        case kArray:
            // The depth is checked before anything else is read, so nesting deeper than kMaxDepth
            // fails without recursing further.
            if (depth > PropertyList::kMaxDepth || !Count(offset, mReferenceSize, count, contents))
                return false;
            out = NewCFMutableArrayMBS();
            out.Reserve(int(count));
            // An empty array still spans one level; otherwise the height is one more than its
            // tallest item's.
            height = 1;
            for (uint64_t i = 0; i < count; ++i) {
                CFObjectMBS item;
                int itemHeight = 0;
                if (!Object(Reference(contents, i), depth + 1, item, itemHeight))
                    return false;
                out.Append(std::move(item));
                height = std::max(height, itemHeight + 1);
            }
            return true;
        case kDictionary:
            // A dictionary holds count key references followed by count value references, so each
            // entry takes two references.
            if (depth > PropertyList::kMaxDepth ||
                !Count(offset, 2 * uint64_t(mReferenceSize), count, contents))
                return false;
            out = NewCFMutableDictionaryMBS();
            // Room made at once: the index is not built again as it grows.
            out.Reserve(int(count));
            height = 1;
            for (uint64_t i = 0; i < count; ++i) {
                QByteArray key;
                CFObjectMBS value;
                int valueHeight = 0;
                // Keys go through Key rather than Object: they must be strings, and they are
                // neither stored in mValues nor given a height.
                if (!Key(Reference(contents, i), key) ||
                    !Object(Reference(contents, count + i), depth + 1, value, valueHeight))
                    return false;
                out.SetValue(std::move(key), std::move(value));
                height = std::max(height, valueHeight + 1);
            }
            return true;
        default:
            return false;
        }
    }

    // The text of the string object at offset, ASCII or UTF-16.
    bool Text(uint64_t offset, QByteArray& text) const {
        const bool ascii = (mData[offset] & 0xF0) == kAscii;
        if (!ascii && (mData[offset] & 0xF0) != kUtf16)
            return false;
        uint64_t count = 0;
        uint64_t contents = 0;
        if (!Count(offset, ascii ? 1 : 2, count, contents))
            return false;
        const uint8_t* units = mData + contents;
        if (!ascii) {
            text.reserve(qsizetype(count));
            PropertyListText::AppendUtf16(text, units, count);
        } else if (std::all_of(units, units + count, [](uint8_t c) { return c < 0x80; })) {
            text = QByteArray(reinterpret_cast<const char*>(units), qsizetype(count));
        } else {
            return false;
        }
        if (text.isNull())
            text = QByteArray(""); // read, and empty
        return true;
    }

    // The string object at index, as a dictionary's key, made no value of
    // its own. A key that several dictionaries hold is kept from its second
    // use on and shared.
    bool Key(uint64_t index, QByteArray& key) {
        if (index >= mCount)
            return false;
        // The key lists are made only when the first dictionary is read, so files without
        // dictionaries never allocate them.
        if (mKeys.empty()) {
            mKeys.resize(mCount);
            mKeysSeen.assign(mCount, 0);
        }
        if (!mKeys[index].isNull()) {
            key = mKeys[index];
            return true;
        }
        uint64_t offset = 0;
        if (!Offset(index, offset) || !Text(offset, key))
            return false;
        // A key is copied into mKeys only on its second read. A key used once costs no extra copy,
        // and the third and later uses take the stored copy above.
        if (mKeysSeen[index])
            mKeys[index] = key;
        mKeysSeen[index] = 1;
        return true;
    }

    uint64_t Reference(uint64_t contents, uint64_t i) const {
        // No bound check is made here: Count has already placed every reference before the table,
        // and Object and Key check the index they receive.
        return BigEndian(mData + contents + i * mReferenceSize, mReferenceSize);
    }

    const uint8_t* mData;
    uint64_t mSize;
    unsigned mOffsetSize = 0;
    unsigned mReferenceSize = 0;
    uint64_t mCount = 0;
    uint64_t mTable = 0;
    Objects mOwn; // used only when the thread's lists are gone
    // The vectors are the ones ReaderScratch::Kept returns given mOwn; the four references below
    // name its members.
    Objects& mObjects = ReaderScratch::Kept(mOwn);
    std::vector<CFObjectMBS>& mValues = mObjects.values;
    std::vector<uint16_t>& mHeights = mObjects.heights;
    std::vector<QByteArray>& mKeys = mObjects.keys;
    std::vector<uint8_t>& mKeysSeen = mObjects.keysSeen;
};

// Gives the smallest of 1, 2, 4 or 8 bytes that holds the value: 300 needs 2 bytes, 70000 needs 4.
unsigned WidthFor(uint64_t value) {
    return value < (uint64_t(1) << 8)    ? 1
           : value < (uint64_t(1) << 16) ? 2
           : value < (uint64_t(1) << 32) ? 4
                                         : 8;
}

void AppendBigEndian(QByteArray& out, uint64_t value, unsigned width) {
    for (unsigned i = width; i-- > 0;)
        out.append(char(value >> (8 * i) & 0xFF));
}

// Objects are numbered depth first (a dictionary's keys, then its values) and
// written in that order; equal strings, data and numbers are written once.
class Writer {
public:
    // Fails and returns false when a value cannot be numbered or encoded, or when the output grows
    // past PropertyList::kMaxBytes.
    bool Write(const CFObjectMBS& root, QByteArray& out) {
        uint64_t number = 0;
        int height = 0;
        if (!Number(root, 1, number, height))
            return false;
        // References only need to reach the last object number, so 300 objects give 2-byte
        // references.
        const unsigned referenceSize = WidthFor(mObjects.size());
        std::vector<uint64_t> offsets;
        offsets.reserve(mObjects.size());
        out.append(kMagic, kMagicSize);
        for (const Entry& entry : mObjects) {
            offsets.push_back(uint64_t(out.size()));
            if (!Encode(entry, referenceSize, out) || out.size() > PropertyList::kMaxBytes)
                return false;
        }
        const uint64_t table = uint64_t(out.size());
        // The table starts after every object, so its start bounds every offset and sets the
        // offset width.
        const unsigned offsetSize = WidthFor(table);
        for (uint64_t offset : offsets)
            AppendBigEndian(out, offset, offsetSize);
        out.append(6, '\0');
        out.append(char(offsetSize));
        out.append(char(referenceSize));
        AppendBigEndian(out, mObjects.size(), 8);
        // The top object is always 0, because Number gives the root the first number.
        AppendBigEndian(out, 0, 8);
        AppendBigEndian(out, table, 8);
        return out.size() <= PropertyList::kMaxBytes;
    }

private:
    struct Entry {
        CFObjectMBS value;
        // The index in mChildren where this container's references begin.
        size_t firstChild = 0; // in mChildren: arrays' items, dictionaries' keys then values
    };

    // The number of a value, numbering it and what it holds when new, and the
    // levels of containers it spans. A container held in several places is
    // written once, as the reader shares it.
    bool Number(const CFObjectMBS& value, int depth, uint64_t& number, int& height) {
        height = 0;
        const CFObjectMBS::Kind kind = value.kind();
        const bool container = value.IsArray() || value.IsDictionary();
        if (container) {
            // Containers are matched by identity, not by contents; the height stored with the
            // number lets a reuse be checked against the depth limit just as Reader does.
            if (const auto found = mContainers.constFind(value.Identity()); found != mContainers.constEnd()) {
                number = found->first;
                height = found->second;
                return depth + height - 1 <= PropertyList::kMaxDepth;
            }
        }
        QHash<QByteArray, uint64_t>* byBytes = kind == CFObjectMBS::Kind::String ? &mStrings
                                               : kind == CFObjectMBS::Kind::Data ? &mData
                                                                                 : nullptr;
        // Strings are matched by their text bytes and data by its bytes; for any other kind these
        // bytes are not used.
        const QByteArray bytes = kind == CFObjectMBS::Kind::String ? value.StringBytes() : value.Mem();
        const std::pair<int, uint64_t> scalar = ScalarKey(value);
        if (byBytes) {
            if (const auto found = byBytes->constFind(bytes); found != byBytes->constEnd())
                return Found(*found, number);
        } else if (scalar.first >= 0) {
            if (const auto found = mScalars.constFind(scalar); found != mScalars.constEnd())
                return Found(*found, number);
        }
        // Every object and reference takes at least a byte.
        if (mObjects.size() + mChildren.size() > size_t(PropertyList::kMaxBytes))
            return false;
        // The entry is added before its children, so a container's number comes before theirs and
        // the root is number 0.
        const uint64_t index = mObjects.size();
        number = index;
        mObjects.push_back({value, 0});
        if (byBytes)
            byBytes->insert(bytes, index);
        else if (scalar.first >= 0)
            mScalars.insert(scalar, index);
        if (!container)
            return kind != CFObjectMBS::Kind::None;
        if (depth > PropertyList::kMaxDepth)
            return false;
        const int count = value.Count();
        const bool dictionary = value.IsDictionary();
        // References are gathered locally first, because the recursive calls append their own
        // children to mChildren in the meantime.
        std::vector<uint64_t> children(size_t(count) * (dictionary ? 2 : 1));
        height = 1;
        for (int i = 0; i < count; ++i) {
            int childHeight = 0;
            if (dictionary) {
                int keyHeight = 0;
                // The key's height is not needed: a string spans no container levels.
                if (!Number(CFObjectMBS::FromStringBytes(value.KeyBytes(i)), depth + 1, children[i],
                            keyHeight) ||
                    !Number(value.Value(i), depth + 1, children[count + i], childHeight))
                    return false;
            } else if (!Number(value.Item(i), depth + 1, children[i], childHeight)) {
                return false;
            }
            height = std::max(height, childHeight + 1);
        }
        mObjects[index].firstChild = mChildren.size();
        mChildren.insert(mChildren.end(), children.begin(), children.end());
        // Recorded only after all its children are numbered, together with the height of the
        // finished container.
        mContainers.insert(value.Identity(), {index, height});
        return true;
    }

    static bool Found(uint64_t index, uint64_t& number) {
        number = index;
        return true;
    }

    // The kind and bits of a value that is neither text, data nor a container;
    // kind -1 for those.
    static std::pair<int, uint64_t> ScalarKey(const CFObjectMBS& value) {
        // The unsigned flag is part of the kind, so a signed -1 and an unsigned all-ones value,
        // which share the same bits, stay different objects.
        const int kind = int(value.kind()) * 2 + (value.isUnsigned() ? 1 : 0);
        switch (value.kind()) {
        case CFObjectMBS::Kind::Boolean:
            return {kind, value.BooleanValue()};
        case CFObjectMBS::Kind::Integer:
            return {kind, value.uint64Value()};
        case CFObjectMBS::Kind::Real:
            // Reals and dates are matched by their bit patterns, so 0.0 and -0.0 stay apart and
            // identical NaNs merge.
            return {kind, BitsOf(value.doubleValue())};
        case CFObjectMBS::Kind::Date:
            return {kind, BitsOf(value.AbsoluteTime())};
        case CFObjectMBS::Kind::UID:
            return {kind, value.UIDValue()};
        default:
            return {-1, 0};
        }
    }

    static void AppendMarker(QByteArray& out, uint8_t marker, uint64_t count) {
        // Counts below 15 fit in the marker's low nibble. Larger counts set the nibble to 0x0F and
        // follow as an integer, for example 20 as 0x10 0x14.
        if (count < 15) {
            out.append(char(marker | count));
            return;
        }
        out.append(char(marker | 0x0F));
        AppendInteger(out, count);
    }

    static void AppendInteger(QByteArray& out, uint64_t value) {
        const unsigned width = WidthFor(value);
        // The low nibble holds the width's power of two: 0, 1, 2 or 3 for 1, 2, 4 or 8 bytes.
        out.append(char(kInteger | (width == 1 ? 0 : width == 2 ? 1 : width == 4 ? 2 : 3)));
        AppendBigEndian(out, value, width);
    }

    bool Encode(const Entry& entry, unsigned referenceSize, QByteArray& out) const {
        const CFObjectMBS& value = entry.value;
        switch (value.kind()) {
        case CFObjectMBS::Kind::Boolean:
            out.append(char(value.BooleanValue() ? 0x09 : 0x08));
            return true;
        case CFObjectMBS::Kind::Integer:
            // Unsigned values are written with a zero high half, which Reader turns back into an
            // unsigned value.
            if (value.isUnsigned()) { // sixteen bytes, the high eight zero
                out.append(char(kInteger | 4));
                AppendBigEndian(out, 0, 8);
                AppendBigEndian(out, value.uint64Value(), 8);
            } else if (value.int64Value() < 0) { // eight bytes are signed
                out.append(char(kInteger | 3));
                AppendBigEndian(out, value.uint64Value(), 8);
            } else {
                AppendInteger(out, value.uint64Value());
            }
            return true;
        case CFObjectMBS::Kind::Real:
            // Reals are always written as 8-byte doubles, whatever width they were read with.
            out.append(char(kReal | 3));
            AppendBigEndian(out, BitsOf(value.doubleValue()), 8);
            return true;
        case CFObjectMBS::Kind::Date:
            out.append(char(kDate | 3));
            AppendBigEndian(out, BitsOf(value.AbsoluteTime()), 8);
            return true;
        case CFObjectMBS::Kind::Data: {
            const QByteArray bytes = value.Mem();
            AppendMarker(out, kData, uint64_t(bytes.size()));
            out.append(bytes);
            return true;
        }
        case CFObjectMBS::Kind::String: {
            const QByteArray text = value.StringBytes();
            // Text that is all ASCII is written byte for byte; anything else becomes UTF-16, with
            // count taken as the number of 16-bit units.
            if (PropertyListText::IsAscii(text)) {
                AppendMarker(out, kAscii, uint64_t(text.size()));
                out.append(text);
                return true;
            }
            QByteArray units;
            uint64_t count = 0;
            if (!PropertyListText::AppendAsUtf16(units, text, count))
                return false;
            AppendMarker(out, kUtf16, count);
            out.append(units);
            return true;
        }
        case CFObjectMBS::Kind::UID: {
            const uint64_t uid = value.UIDValue();
            const unsigned width = WidthFor(uid);
            // The width less one goes in the low nibble, matching what Reader expects for UIDs.
            out.append(char(kUid | (width - 1)));
            AppendBigEndian(out, uid, width);
            return true;
        }
        case CFObjectMBS::Kind::Array:
        case CFObjectMBS::Kind::Dictionary: {
            const bool dictionary = value.IsDictionary();
            const uint64_t count = uint64_t(value.Count());
            AppendMarker(out, dictionary ? kDictionary : kArray, count);
            const size_t references = size_t(count) * (dictionary ? 2 : 1);
            for (size_t i = 0; i < references; ++i)
                AppendBigEndian(out, mChildren[entry.firstChild + i], referenceSize);
            return true;
        }
        case CFObjectMBS::Kind::None:
            break;
        }
        return false;
    }

    std::vector<Entry> mObjects;
    std::vector<uint64_t> mChildren;
    QHash<QByteArray, uint64_t> mStrings;
    QHash<QByteArray, uint64_t> mData;
    QHash<std::pair<int, uint64_t>, uint64_t> mScalars;
    QHash<const void*, std::pair<uint64_t, int>> mContainers;
};

} // namespace

bool IsBinary(const QByteArray& bytes) {
    // Only the 8 header bytes are checked; Read validates the rest.
    return bytes.startsWith(QByteArray::fromRawData(kMagic, kMagicSize));
}

CFObjectMBS Read(const QByteArray& bytes) {
    if (!IsBinary(bytes))
        return {};
    CFObjectMBS root;
    // Any failure gives an empty CFObjectMBS rather than a partly read value.
    return Reader(bytes).Read(root) ? root : CFObjectMBS();
}

QByteArray Write(const CFObjectMBS& value) {
    QByteArray out;
    // A failed write gives an empty byte array and never a partly written list.
    return Writer().Write(value, out) ? out : QByteArray();
}

} // namespace BinaryPropertyList
