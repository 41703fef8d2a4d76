#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>

// One Core Foundation value: a string, Boolean, number (64-bit integer or
// real), date, data, array, dictionary or keyed-archiver identifier, or no
// value at all. Values are
// shared on copy and copied on the first change, so handing one out is cheap.
//
// Strings keep the bytes they were read with. Text made by the program is
// UTF-8; a property list may hold bytes that are not, and those are written
// back exactly as they were read. str() shows such bytes as UTF-8 with
// replacement characters; StringBytes() gives them unchanged.
//
// Dictionaries keep their keys in the order they were added; a key that is
// set again keeps its place. Keys match exactly, letter case included.
class CFObjectMBS {
public:
    enum class Kind { None, String, Boolean, Integer, Real, Date, Data, Array, Dictionary, UID };

    CFObjectMBS() = default; // no value

    Kind kind() const;
    bool IsNone() const { return kind() == Kind::None; }
    bool IsString() const { return kind() == Kind::String; }
    bool IsBoolean() const { return kind() == Kind::Boolean; }
    // Integer and real numbers both count as numbers.
    bool IsNumber() const { return kind() == Kind::Integer || kind() == Kind::Real; }
    bool IsDate() const { return kind() == Kind::Date; }
    bool IsData() const { return kind() == Kind::Data; }
    bool IsArray() const { return kind() == Kind::Array; }
    bool IsDictionary() const { return kind() == Kind::Dictionary; }
    // Core Foundation's name of the value's type ("CFString", "CFArray", ...).
    QString TypeDescription() const;

    // Strings.
    QString str() const;
    QByteArray StringBytes() const;

    // Booleans.
    bool BooleanValue() const;

    // Numbers. A real keeps its kind: isFloat() is true for it.
    bool isFloat() const { return kind() == Kind::Real; }
    // An unsigned integer above the signed 64-bit range (binary property lists
    // may hold one) gives its low 64 bits here; uint64Value() gives it whole.
    int64_t int64Value() const;
    bool isUnsigned() const; // an integer above the signed 64-bit range
    uint64_t uint64Value() const;
    // The number as a signed 32-bit integer: wider integers keep their low 32
    // bits, reals are cut towards 0 and held within the 32-bit range.
    int32_t integerValue() const;
    double doubleValue() const;

    // Dates: seconds since 2001-01-01 00:00:00 GMT, fractions included.
    double AbsoluteTime() const;

    // Data.
    QByteArray Mem() const;

    // Keyed-archiver identifiers, which only pass through.
    uint64_t UIDValue() const;

    // Arrays and dictionaries: the number of elements or entries, and room
    // made for count of them (a reader that knows how many come).
    int Count() const;
    void Reserve(int count);

    // Arrays.
    CFObjectMBS Item(int index) const;
    void Append(CFObjectMBS value);

    // Dictionaries. Key(i) and Value(i) give the entry at an index, in order.
    CFObjectMBS Key(int index) const; // a string
    QByteArray KeyBytes(int index) const;
    CFObjectMBS Value(int index) const;
    bool HasKey(const QByteArray& key) const;
    CFObjectMBS Value(const QByteArray& key) const; // no value when absent
    CFObjectMBS Value(const QString& key) const { return Value(key.toUtf8()); }
    CFObjectMBS Value(const char* key) const { return Value(QByteArray(key)); }
    // Sets the value of a key; no value removes the key.
    void SetValue(QByteArray key, CFObjectMBS value);
    void SetValue(const QString& key, const CFObjectMBS& value) { SetValue(key.toUtf8(), value); }
    void SetValue(const char* key, const CFObjectMBS& value) { SetValue(QByteArray(key), value); }

    // The same for a value and its copies until one of them changes: what
    // tells one value held in several places from equal ones.
    const void* Identity() const { return d.get(); }

    // The same kind and the same contents, dictionaries in the same order.
    bool operator==(const CFObjectMBS& other) const;
    bool operator!=(const CFObjectMBS& other) const { return !(*this == other); }

    // Makers for the kinds that have no maker of their own below.
    static CFObjectMBS FromStringBytes(const QByteArray& bytes);
    static CFObjectMBS FromInteger64(int64_t value);
    static CFObjectMBS FromUnsigned64(uint64_t value);
    static CFObjectMBS FromAbsoluteTime(double absoluteTime);
    static CFObjectMBS FromData(const QByteArray& bytes);
    static CFObjectMBS FromUID(uint64_t value);

private:
    struct Payload;
    friend CFObjectMBS NewCFBooleanMBS(bool value);
    friend CFObjectMBS NewCFNumberMBSDouble(double value);
    friend CFObjectMBS NewCFMutableArrayMBS();
    friend CFObjectMBS NewCFMutableDictionaryMBS();
    explicit CFObjectMBS(Kind kind);
    Payload& detach();
    std::shared_ptr<Payload> d;
};

// The makers of the plug-in kit.
CFObjectMBS NewCFStringMBS(const QString& text);
CFObjectMBS NewCFBooleanMBS(bool value);
CFObjectMBS NewCFNumberMBSDouble(double value);
CFObjectMBS NewCFNumberMBSInteger(int32_t value);
// A single-precision number; Core Foundation keeps it as a real.
CFObjectMBS NewCFNumberMBSSingle(float value);
CFObjectMBS NewCFMutableArrayMBS();
CFObjectMBS NewCFMutableDictionaryMBS();
