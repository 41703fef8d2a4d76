#include "platform/cf/CFObjectMBS.h"

#include "platform/Format.h"

#include <QHash>
#include <QList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

// What only arrays and dictionaries hold, kept apart so that the many
// scalars of a property list stay small.
struct Elements {
    // A dictionary of up to this many keys is looked through; a larger one
    // finds its keys through the index.
    static constexpr qsizetype kIndexFrom = 9;

    QList<CFObjectMBS> items;                          // array
    QList<std::pair<QByteArray, CFObjectMBS>> entries; // dictionary, in order
    QHash<QByteArray, qsizetype> index;                // dictionary key -> entry, when large

    qsizetype Find(const QByteArray& key) const {
        if (entries.size() < kIndexFrom) {
            for (qsizetype i = 0; i < entries.size(); ++i)
                if (entries[i].first == key)
                    return i;
            return -1;
        }
        return index.value(key, -1);
    }

    // Indexes the entries from first on, or all of them when the dictionary
    // has just grown large enough.
    void Index(qsizetype first) {
        if (entries.size() < kIndexFrom)
            return;
        if (index.isEmpty())
            first = 0;
        for (qsizetype i = first; i < entries.size(); ++i)
            index.insert(entries[i].first, i);
    }
};

struct CFObjectMBS::Payload {
    Payload() = default;
    Payload(const Payload& other)
        : kind(other.kind), boolean(other.boolean), unsignedInteger(other.unsignedInteger),
          bytes(other.bytes), integer(other.integer), uid(other.uid), real(other.real),
          elements(other.elements ? std::make_unique<Elements>(*other.elements) : nullptr) {}

    Kind kind = Kind::None;
    bool boolean = false;
    bool unsignedInteger = false; // integer holds the bits of a value above INT64_MAX
    QByteArray bytes;             // string or data
    int64_t integer = 0;
    uint64_t uid = 0;
    double real = 0;                    // real number or date
    std::unique_ptr<Elements> elements; // array or dictionary
};

CFObjectMBS::CFObjectMBS(Kind kind) : d(std::make_shared<Payload>()) {
    d->kind = kind;
    if (kind == Kind::Array || kind == Kind::Dictionary)
        d->elements = std::make_unique<Elements>();
}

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
    return static_cast<uint64_t>(int64Value());
}

int32_t CFObjectMBS::integerValue() const {
    if (kind() == Kind::Integer)
        return static_cast<int32_t>(static_cast<uint32_t>(d->integer));
    if (kind() == Kind::Real)
        return WholeNumber<int32_t>(d->real);
    return 0;
}

double CFObjectMBS::doubleValue() const {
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
    return kind() == Kind::UID ? d->uid : 0;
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
        if (count >= Elements::kIndexFrom)
            elements.index.reserve(count);
    }
}

CFObjectMBS CFObjectMBS::Item(int index) const {
    if (!IsArray() || index < 0 || index >= d->elements->items.size())
        return {};
    return d->elements->items.at(index);
}

void CFObjectMBS::Append(const CFObjectMBS& value) {
    if (IsArray())
        detach().elements->items.append(value);
}

CFObjectMBS CFObjectMBS::Key(int index) const {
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

void CFObjectMBS::SetValue(const QByteArray& key, const CFObjectMBS& value) {
    if (!IsDictionary())
        return;
    Elements& elements = *detach().elements;
    const qsizetype found = elements.Find(key);
    if (!value.IsNone()) {
        if (found >= 0) {
            elements.entries[found].second = value;
        } else {
            elements.entries.append({key, value});
            elements.Index(elements.entries.size() - 1);
        }
    } else if (found >= 0) {
        elements.entries.removeAt(found);
        elements.index.clear();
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
        return d->integer == other.d->integer && d->unsignedInteger == other.d->unsignedInteger;
    case Kind::Real:
    case Kind::Date:
        return d->real == other.d->real || (std::isnan(d->real) && std::isnan(other.d->real));
    case Kind::UID:
        return d->uid == other.d->uid;
    case Kind::Array:
        return d->elements->items == other.d->elements->items;
    case Kind::Dictionary:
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
    value.d->uid = uid;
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
    return NewCFNumberMBSDouble(static_cast<double>(value));
}

CFObjectMBS NewCFMutableArrayMBS() {
    return CFObjectMBS(CFObjectMBS::Kind::Array);
}

CFObjectMBS NewCFMutableDictionaryMBS() {
    return CFObjectMBS(CFObjectMBS::Kind::Dictionary);
}
