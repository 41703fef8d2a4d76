/*
 * Stores entries as key-value pairs in an ordered list and finds a key with a linear scan through
 * indexOf. Every lookup, assignment and removal compares keys with keysMatch, so text keys are
 * case-insensitive. An existing key keeps both its original spelling and its position.
 */
#include "framework/Dictionary.h"

namespace {
// A text key never matches a key that is not text, so "1" and 1 are different keys. Other keys
// match by Variant equality.
bool keysMatch(const Variant& a, const Variant& b) {
    const bool aText = a.typeId() == QMetaType::QString;
    const bool bText = b.typeId() == QMetaType::QString;
    if (aText && bText)
        return a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0;
    if (aText != bText)
        return false;
    return a == b;
}
} // namespace

// Returns the first match. SetValue only appends a key that matches nothing, so there is at most
// one match.
int Dictionary::indexOf(const Variant& key) const {
    for (int i = 0; i < mEntries.size(); ++i)
        if (keysMatch(mEntries[i].first, key))
            return i;
    return -1;
}

bool Dictionary::HasKey(const Variant& key) const {
    return indexOf(key) >= 0;
}

Variant Dictionary::Value(const Variant& key) const {
    const int i = indexOf(key);
    return i < 0 ? Variant() : mEntries[i].second;
}

// Example: setting "Name" and then "NAME" leaves one entry, still keyed "Name", holding the second
// value.
void Dictionary::SetValue(const Variant& key, const Variant& value) {
    const int i = indexOf(key);
    if (i < 0)
        mEntries.append({key, value});
    else
        mEntries[i].second = value;
}

// Removing an absent key does nothing.
void Dictionary::Remove(const Variant& key) {
    const int i = indexOf(key);
    if (i >= 0)
        mEntries.removeAt(i);
}

QList<Variant> Dictionary::Keys() const {
    QList<Variant> keys;
    keys.reserve(mEntries.size());
    for (const auto& entry : mEntries)
        keys.append(entry.first);
    return keys;
}
