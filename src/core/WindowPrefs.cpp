#include "core/WindowPrefs.h"

#include "core/CorePreferences.h"
#include "ui/windows/WindowXPN.h"

#include <algorithm>
#include <limits>

namespace CorePreferences {
namespace {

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
    return static_cast<int32_t>(std::clamp(value.toDouble(), double(std::numeric_limits<int32_t>::min()),
                                           double(std::numeric_limits<int32_t>::max())));
}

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

void SetPrefsValue(const QString& key, const WindowXPN& window, bool toolbarVisible, int32_t lastPanel) {
    auto record = std::make_shared<Dictionary>();
    if (!window.IsMinimizedXPN()) {
        record->SetValue(QStringLiteral("Width"), QString::number(window.WidthXPN()));
        record->SetValue(QStringLiteral("Height"), QString::number(window.HeightXPN()));
        record->SetValue(QStringLiteral("Top"), QString::number(window.TopXPN()));
        record->SetValue(QStringLiteral("Left"), QString::number(window.Left()));
    }
    record->SetValue(QStringLiteral("ToolbarViewSize"), window.ToolbarViewSizeXPN());
    record->SetValue(QStringLiteral("ToolbarViewMode"), window.ToolbarViewModeXPN());
    record->SetValue(QStringLiteral("ToolbarVisible"), toolbarVisible);
    if (lastPanel != 0)
        record->SetValue(QStringLiteral("LastPanel"), lastPanel);
    SetPrefsDictionaryValue(key, record); // stores nothing before the store is loaded
}

WindowPrefs GetPrefsWindowValue(const QString& key) {
    // Before the store is loaded, or without a stored dictionary, every entry
    // is missing.
    DictionaryRef stored = GetPrefsDictionaryValue(key);
    if (!stored)
        stored = std::make_shared<Dictionary>();
    const Dictionary& record = *stored;
    WindowPrefs prefs;
    prefs.Top = TextEntry(record, QStringLiteral("Top"));
    prefs.Left = TextEntry(record, QStringLiteral("Left"));
    prefs.Width = TextEntry(record, QStringLiteral("Width"));
    prefs.Height = TextEntry(record, QStringLiteral("Height"));
    prefs.ToolbarViewSize = NumberEntry(record, QStringLiteral("ToolbarViewSize"), 1);
    prefs.ToolbarViewMode = NumberEntry(record, QStringLiteral("ToolbarViewMode"), 1);
    prefs.ToolbarVisible = BooleanEntry(record, QStringLiteral("ToolbarVisible"), true);
    prefs.LastPanel = NumberEntry(record, QStringLiteral("LastPanel"), 0);
    return prefs;
}

} // namespace CorePreferences
