#pragma once

#include "framework/Variant.h"

#include <QList>
#include <QMetaType>
#include <memory>
#include <utility>

// The framework's Dictionary: values by key, both Variants. Keys that are text
// match without regard to case, as the framework's dictionary does; other keys
// match by value. Entries keep the order in which they were first assigned.
// Dictionaries are objects: they are shared by reference (DictionaryRef).
class Dictionary {
public:
    bool HasKey(const Variant& key) const;
    // The value of key, or an empty Variant when the key is absent.
    Variant Value(const Variant& key) const;
    void SetValue(const Variant& key, const Variant& value);
    void Remove(const Variant& key);
    void Clear() { mEntries.clear(); }
    int Count() const { return static_cast<int>(mEntries.size()); }
    Variant Key(int index) const { return mEntries.at(index).first; }
    Variant ValueAt(int index) const { return mEntries.at(index).second; }
    QList<Variant> Keys() const;

private:
    int indexOf(const Variant& key) const;
    QList<std::pair<Variant, Variant>> mEntries;
};

using DictionaryRef = std::shared_ptr<Dictionary>;
Q_DECLARE_METATYPE(DictionaryRef)
