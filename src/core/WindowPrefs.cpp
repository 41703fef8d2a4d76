/*
 * Converts window records to and from a dictionary in the preferences store. SetPrefsValue builds
 * a fresh dictionary from a WindowPrefs and hands it to SetPrefsDictionaryValue.
 * GetPrefsWindowValue reads one back through the three typed entry helpers, which turn an entry of
 * an unexpected kind into the caller's default. The geometry entries are written as a group, only
 * when Width is non-empty, and LastPanel only when it is non-zero.
 */
#include "core/WindowPrefs.h"

#include "core/CorePreferences.h"

#include <algorithm>
#include <limits>

namespace CorePreferences {
namespace {

// Only these four type ids count as numbers, so a Bool, an unsigned integer or a numeric string
// reads as not a number.
bool IsNumber(const Variant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// A number as a 32-bit integer: the fraction cut off, held at the ends of the range.
int32_t ToInt32(const Variant& value) {
    // The clamp runs on the double before the cast, because casting an out-of-range double to
    // int32_t is undefined: 3e9 becomes 2147483647, and -2.7 becomes -2 by truncation.
    return static_cast<int32_t>(std::clamp(value.toDouble(), double(std::numeric_limits<int32_t>::min()),
                                           double(std::numeric_limits<int32_t>::max())));
}

// A number stored for geometry comes back as text, so 120.6 reads as "120". Any other kind of
// entry reads as empty text, the same as geometry that was not saved.
QString TextEntry(const Dictionary& record, const QString& key) {
    const Variant value = record.Value(key);
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    return IsNumber(value) ? QString::number(ToInt32(value)) : QString();
}

int32_t NumberEntry(const Dictionary& record, const QString& key, int32_t missing) {
    const Variant value = record.Value(key);
    return IsNumber(value) ? ToInt32(value) : missing;
}

bool BooleanEntry(const Dictionary& record, const QString& key, bool missing) {
    const Variant value = record.Value(key);
    return value.typeId() == QMetaType::Bool ? value.toBool() : missing;
}

} // namespace

// Width alone decides whether all four geometry entries are written, so a record with an empty
// Width but a set Top loses its Top.
void SetPrefsValue(const QString& key, const WindowPrefs& prefs) {
    auto record = std::make_shared<Dictionary>();
    if (!prefs.Width.isEmpty()) {
        record->SetValue(QStringLiteral("Width"), prefs.Width);
        record->SetValue(QStringLiteral("Height"), prefs.Height);
        record->SetValue(QStringLiteral("Top"), prefs.Top);
        record->SetValue(QStringLiteral("Left"), prefs.Left);
    }
    record->SetValue(QStringLiteral("ToolbarViewSize"), prefs.ToolbarViewSize);
    record->SetValue(QStringLiteral("ToolbarViewMode"), prefs.ToolbarViewMode);
    record->SetValue(QStringLiteral("ToolbarVisible"), prefs.ToolbarVisible);
    // Leaving out a zero pane still round-trips, because a missing LastPanel reads back as 0.
    if (prefs.LastPanel != 0)
        record->SetValue(QStringLiteral("LastPanel"), prefs.LastPanel);
    SetPrefsDictionaryValue(key, record); // stores nothing before the store is loaded
}

WindowPrefs GetPrefsWindowValue(const QString& key) {
    // Before the store is loaded, or without a stored dictionary, every entry
    // is missing.
    DictionaryRef stored = GetPrefsDictionaryValue(key);
    // An empty dictionary lets every helper below return its default without a null check.
    if (!stored)
        stored = std::make_shared<Dictionary>();
    const Dictionary& record = *stored;
    WindowPrefs prefs;
    prefs.Top = TextEntry(record, QStringLiteral("Top"));
    prefs.Left = TextEntry(record, QStringLiteral("Left"));
    prefs.Width = TextEntry(record, QStringLiteral("Width"));
    prefs.Height = TextEntry(record, QStringLiteral("Height"));
    // These defaults (1, 1, true) differ from WindowPrefs' member initializers (0, 0, false), so a
    // record read here never carries the initializer values unless they were stored.
    prefs.ToolbarViewSize = NumberEntry(record, QStringLiteral("ToolbarViewSize"), 1);
    prefs.ToolbarViewMode = NumberEntry(record, QStringLiteral("ToolbarViewMode"), 1);
    prefs.ToolbarVisible = BooleanEntry(record, QStringLiteral("ToolbarVisible"), true);
    prefs.LastPanel = NumberEntry(record, QStringLiteral("LastPanel"), 0);
    return prefs;
}

} // namespace CorePreferences
