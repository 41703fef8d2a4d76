/*
 * Keeps each value in a shared Payload behind d: reads go straight to it, and each change first
 * calls detach, so earlier copies keep their old contents. A default value has no payload and
 * reads as None, which is why accessors check the kind before touching d. Dictionaries hold their
 * entries in insertion order; Elements finds keys by scanning while small and through a rebuilt
 * hash index from kIndexFrom entries on.
 */
#include "platform/cf/CFObjectMBS.h"

#include "platform/Format.h"

#include <QHash>
#include <QList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

// What only arrays and dictionaries hold, kept apart so that the many
// scalars of a property list stay small.
struct Elements {
    // A dictionary of up to this many keys is looked through; a larger one
    // finds its keys through the index.
    static constexpr qsizetype kIndexFrom = 9;

    QList<CFObjectMBS> items;                          // array
    QList<std::pair<QByteArray, CFObjectMBS>> entries; // dictionary, in order
    // The index of a large dictionary's keys, empty for a small one: open
    // addressing over a power of two of slots, at most half of them used,
    // each the high half of its key's hash and its entry's place + 1, or 0
    // when free. Keys are hashed with the process's random seed, so that no
    // file can choose keys that all fall on one slot.
    std::vector<uint64_t> index;

    qsizetype Find(const QByteArray& key) const {
        if (index.empty()) {
            for (qsizetype i = 0; i < entries.size(); ++i)
                if (entries[i].first == key)
                    return i;
            return -1;
        }
        // A free slot holds 0 and Place(0) is 0 - 1 = -1, so an absent key gives the same -1 as
        // the scan above.
        return Place(index[SlotOf(key, HashOf(key))]);
    }

    // Sets the value of key, appended when new, looking it up once.
    void Set(QByteArray&& key, CFObjectMBS&& value) {
        if (index.empty()) {
            const qsizetype found = Find(key);
            if (found >= 0) {
                entries[found].second = std::move(value);
                return;
            }
            entries.emplaceBack(std::move(key), std::move(value));
            // The entry that reaches kIndexFrom starts the index: the ninth key calls Index(9),
            // which makes 32 slots, since 32 already covers 2 * 9 = 18.
            if (entries.size() >= kIndexFrom)
                Index(entries.size());
            return;
        }
        // SlotOf finds either the key's slot or the free one it would take, so one probe serves
        // both the update and the insert below.
        const size_t hash = HashOf(key);
        const size_t slot = SlotOf(key, hash);
        if (index[slot]) {
            entries[Place(index[slot])].second = std::move(value);
            return;
        }
        entries.emplaceBack(std::move(key), std::move(value));
        // Keeps at most half the slots used, which SlotOf needs to end its probe: with 32 slots
        // the 17th entry gives 34 > 32 and rebuilds with 64. Otherwise the free slot found above
        // is still valid.
        if (2 * size_t(entries.size()) > index.size())
            Index(entries.size());
        else
            index[slot] = SlotValue(hash, entries.size() - 1);
    }

    // Indexes the entries with room for count of them, or drops the index
    // when the dictionary is small.
    void Index(qsizetype count) {
        // Cleared first so that SlotOf below probes only the new table, and so that a small
        // dictionary is left unindexed and falls back to scanning.
        index.clear();
        // count never falls below the entries held, so Index(0) rebuilds for the current size: 20
        // entries give 64 slots.
        count = std::max(count, entries.size());
        if (count < kIndexFrom)
            return;
        size_t size = 32;
        while (size < 2 * size_t(count))
            size *= 2;
        index.assign(size, 0);
        // Keys in entries are unique, so each SlotOf here ends on a free slot and no entry
        // overwrites another.
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const size_t hash = HashOf(entries[i].first);
            index[SlotOf(entries[i].first, hash)] = SlotValue(hash, i);
        }
    }

private:
    static size_t HashOf(const QByteArray& key) { return qHash(key, QHashSeed::globalSeed()); }
    static uint32_t Tag(size_t hash) { return uint32_t(uint64_t(hash) >> 32); }
    // The place is stored plus one so that 0 stays free for an empty slot; place 0 with tag T is T
    // << 32 | 1.
    static uint64_t SlotValue(size_t hash, qsizetype place) {
        return uint64_t(Tag(hash)) << 32 | uint64_t(place + 1);
    }
    static qsizetype Place(uint64_t slot) { return qsizetype(uint32_t(slot)) - 1; }

    // The slot that holds key, or the free one where it would go.
    size_t SlotOf(const QByteArray& key, size_t hash) const {
        // index.size() is a power of two, so the mask wraps the probe; the loop ends because at
        // least half the slots are free.
        const size_t mask = index.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            const uint64_t slot = index[i];
            if (!slot || (uint32_t(slot >> 32) == Tag(hash) && entries[Place(slot)].first == key))
                return i;
        }
    }
};

struct CFObjectMBS::Payload {
    Payload() = default;
    // Copying deep-copies Elements, index included; the places it stores stay right because
    // entries keep their order.
    Payload(const Payload& other)
        : kind(other.kind), boolean(other.boolean), unsignedInteger(other.unsignedInteger),
          bytes(other.bytes), integer(other.integer), real(other.real),
          elements(other.elements ? std::make_unique<Elements>(*other.elements) : nullptr) {}

    Kind kind = Kind::None;
    bool boolean = false;
    bool unsignedInteger = false;       // integer holds the bits of a value above INT64_MAX
    QByteArray bytes;                   // string or data
    int64_t integer = 0;                // integer, or the bits of a keyed-archiver identifier
    double real = 0;                    // real number or date
    std::unique_ptr<Elements> elements; // array or dictionary
};

CFObjectMBS::CFObjectMBS(Kind kind) : d(std::make_shared<Payload>()) {
    d->kind = kind;
    if (kind == Kind::Array || kind == Kind::Dictionary)
        d->elements = std::make_unique<Elements>();
}

// Called only after a kind check, so d is set. A sole owner changes in place; a shared payload is
// copied first.
CFObjectMBS::Payload& CFObjectMBS::detach() {
    if (d.use_count() > 1)
        d = std::make_shared<Payload>(*d);
    return *d;
}

CFObjectMBS::Kind CFObjectMBS::kind() const {
    return d ? d->kind : Kind::None;
}

QString CFObjectMBS::TypeDescription() const {
    switch (kind()) {
    case Kind::None:
        return QStringLiteral("CFNull");
    case Kind::String:
        return QStringLiteral("CFString");
    case Kind::Boolean:
        return QStringLiteral("CFBoolean");
    case Kind::Integer:
    case Kind::Real:
        return QStringLiteral("CFNumber");
    case Kind::Date:
        return QStringLiteral("CFDate");
    case Kind::Data:
        return QStringLiteral("CFData");
    case Kind::Array:
        return QStringLiteral("CFArray");
    case Kind::Dictionary:
        return QStringLiteral("CFDictionary");
    case Kind::UID:
        return QStringLiteral("CFKeyedArchiverUID");
    }
    return {};
}

QString CFObjectMBS::str() const {
    return IsString() ? QString::fromUtf8(d->bytes) : QString();
}

QByteArray CFObjectMBS::StringBytes() const {
    return IsString() ? d->bytes : QByteArray();
}

bool CFObjectMBS::BooleanValue() const {
    return IsBoolean() && d->boolean;
}

int64_t CFObjectMBS::int64Value() const {
    if (kind() == Kind::Integer)
        return d->integer;
    if (kind() == Kind::Real)
        return WholeNumber<int64_t>(d->real);
    return 0;
}

bool CFObjectMBS::isUnsigned() const {
    return kind() == Kind::Integer && d->unsignedInteger;
}

uint64_t CFObjectMBS::uint64Value() const {
    // Casting back gives the stored bits: FromUnsigned64(2^63 + 5) returns 2^63 + 5, and a signed
    // -1 returns 2^64 - 1.
    return static_cast<uint64_t>(int64Value());
}

int32_t CFObjectMBS::integerValue() const {
    // Going through uint32_t keeps the low 32 bits: 4294967301 (2^32 + 5) gives 5.
    if (kind() == Kind::Integer)
        return static_cast<int32_t>(static_cast<uint32_t>(d->integer));
    if (kind() == Kind::Real)
        return WholeNumber<int32_t>(d->real);
    return 0;
}

double CFObjectMBS::doubleValue() const {
    // Checked before the signed case so a value above INT64_MAX reads as positive, e.g. 2^63
    // instead of -2^63.
    if (isUnsigned())
        return static_cast<double>(static_cast<uint64_t>(d->integer));
    if (kind() == Kind::Integer)
        return static_cast<double>(d->integer);
    if (kind() == Kind::Real)
        return d->real;
    return 0;
}

double CFObjectMBS::AbsoluteTime() const {
    return IsDate() ? d->real : 0;
}

QByteArray CFObjectMBS::Mem() const {
    return IsData() ? d->bytes : QByteArray();
}

uint64_t CFObjectMBS::UIDValue() const {
    return kind() == Kind::UID ? static_cast<uint64_t>(d->integer) : 0;
}

int CFObjectMBS::Count() const {
    if (IsArray())
        return static_cast<int>(d->elements->items.size());
    if (IsDictionary())
        return static_cast<int>(d->elements->entries.size());
    return 0;
}

void CFObjectMBS::Reserve(int count) {
    if (IsArray()) {
        detach().elements->items.reserve(count);
    } else if (IsDictionary()) {
        Elements& elements = *detach().elements;
        elements.entries.reserve(count);
        // Sizes the index for count now, so later Set calls do not rebuild it; below kIndexFrom,
        // Index leaves it empty.
        if (2 * size_t(count) > elements.index.size())
            elements.Index(count);
    }
}

CFObjectMBS CFObjectMBS::Item(int index) const {
    if (!IsArray() || index < 0 || index >= d->elements->items.size())
        return {};
    return d->elements->items.at(index);
}

void CFObjectMBS::Append(CFObjectMBS value) {
    if (IsArray())
        detach().elements->items.append(std::move(value));
}

CFObjectMBS CFObjectMBS::Key(int index) const {
    // Always a string: an index out of range, or a value that is no dictionary, gives an empty
    // string rather than no value.
    return FromStringBytes(KeyBytes(index));
}

QByteArray CFObjectMBS::KeyBytes(int index) const {
    if (!IsDictionary() || index < 0 || index >= d->elements->entries.size())
        return {};
    return d->elements->entries.at(index).first;
}

CFObjectMBS CFObjectMBS::Value(int index) const {
    if (!IsDictionary() || index < 0 || index >= d->elements->entries.size())
        return {};
    return d->elements->entries.at(index).second;
}

bool CFObjectMBS::HasKey(const QByteArray& key) const {
    return IsDictionary() && d->elements->Find(key) >= 0;
}

CFObjectMBS CFObjectMBS::Value(const QByteArray& key) const {
    const qsizetype found = IsDictionary() ? d->elements->Find(key) : -1;
    return found < 0 ? CFObjectMBS() : d->elements->entries.at(found).second;
}

void CFObjectMBS::SetValue(QByteArray key, CFObjectMBS value) {
    if (!IsDictionary())
        return;
    Elements& elements = *detach().elements;
    if (!value.IsNone()) {
        elements.Set(std::move(key), std::move(value));
        return;
    }
    const qsizetype found = elements.Find(key);
    if (found >= 0) {
        // removeAt moves each later entry down one place, leaving the index's places stale, so it
        // is rebuilt, or dropped below kIndexFrom entries.
        elements.entries.removeAt(found);
        elements.Index(0);
    }
}

bool CFObjectMBS::operator==(const CFObjectMBS& other) const {
    if (kind() != other.kind())
        return false;
    if (d == other.d)
        return true;
    switch (kind()) {
    case Kind::None:
        return true;
    case Kind::String:
    case Kind::Data:
        return d->bytes == other.d->bytes;
    case Kind::Boolean:
        return d->boolean == other.d->boolean;
    case Kind::Integer:
        // The flag takes part, but FromUnsigned64 sets it only above INT64_MAX, so
        // FromUnsigned64(5) equals FromInteger64(5).
        return d->integer == other.d->integer && d->unsignedInteger == other.d->unsignedInteger;
    case Kind::Real:
    case Kind::Date:
        // NaN is made equal to NaN so a value compares equal to a copy of itself.
        return d->real == other.d->real || (std::isnan(d->real) && std::isnan(other.d->real));
    case Kind::UID:
        return d->integer == other.d->integer;
    case Kind::Array:
        return d->elements->items == other.d->elements->items;
    case Kind::Dictionary:
        // Pairs compare key bytes and values entry by entry, so the same keys added in another
        // order differ; the index takes no part.
        return d->elements->entries == other.d->elements->entries;
    }
    return false;
}

CFObjectMBS CFObjectMBS::FromStringBytes(const QByteArray& bytes) {
    CFObjectMBS value(Kind::String);
    value.d->bytes = bytes;
    return value;
}

CFObjectMBS CFObjectMBS::FromInteger64(int64_t number) {
    CFObjectMBS value(Kind::Integer);
    value.d->integer = number;
    return value;
}

CFObjectMBS CFObjectMBS::FromUnsigned64(uint64_t number) {
    CFObjectMBS value = FromInteger64(static_cast<int64_t>(number));
    // Only values above INT64_MAX are flagged: 2^64 - 1 is stored as the bits of -1 with the flag
    // set.
    value.d->unsignedInteger = number > static_cast<uint64_t>(INT64_MAX);
    return value;
}

CFObjectMBS CFObjectMBS::FromAbsoluteTime(double absoluteTime) {
    CFObjectMBS value(Kind::Date);
    value.d->real = absoluteTime;
    return value;
}

CFObjectMBS CFObjectMBS::FromData(const QByteArray& bytes) {
    CFObjectMBS value(Kind::Data);
    value.d->bytes = bytes;
    return value;
}

CFObjectMBS CFObjectMBS::FromUID(uint64_t uid) {
    CFObjectMBS value(Kind::UID);
    value.d->integer = static_cast<int64_t>(uid);
    return value;
}

CFObjectMBS NewCFStringMBS(const QString& text) {
    return CFObjectMBS::FromStringBytes(text.toUtf8());
}

CFObjectMBS NewCFBooleanMBS(bool value) {
    CFObjectMBS result(CFObjectMBS::Kind::Boolean);
    result.d->boolean = value;
    return result;
}

CFObjectMBS NewCFNumberMBSDouble(double value) {
    CFObjectMBS result(CFObjectMBS::Kind::Real);
    result.d->real = value;
    return result;
}

CFObjectMBS NewCFNumberMBSInteger(int32_t value) {
    return CFObjectMBS::FromInteger64(value);
}

CFObjectMBS NewCFNumberMBSSingle(float value) {
    // Widened exactly, so the float's rounding shows: 0.1f becomes 0.10000000149011612.
    return NewCFNumberMBSDouble(static_cast<double>(value));
}

CFObjectMBS NewCFMutableArrayMBS() {
    return CFObjectMBS(CFObjectMBS::Kind::Array);
}

CFObjectMBS NewCFMutableDictionaryMBS() {
    return CFObjectMBS(CFObjectMBS::Kind::Dictionary);
}
