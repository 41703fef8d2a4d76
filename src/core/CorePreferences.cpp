/*
 * Keeps the program's settings in its Core Foundation preference domain through one process-wide
 * State that Load fills once. Readers fetch the stored value through StoredValue and fall back to
 * DefaultValue, an in-memory table that SetupGlobalDefaults fills from the settings list. Writers
 * go through StoreValue, which synchronises after each change. GetUsername and GetHost turn the
 * State's access mode into the scope that every read, write and synchronisation uses, so Load must
 * set the mode before it registers the defaults. FromCF, ToCF and the two dictionary converters
 * translate between Core Foundation objects and Variants and Dictionaries.
 */
#include "core/CorePreferences.h"

#include "core/CoreFoundationExtension.h"
#include "core/GlobalMethods.h"
#include "core/LocalPreferences.h"
#include "framework/Date.h"
#include "platform/AppVersion.h"
#include "platform/DebugLog.h"
#include "platform/cf/CFPreferencesMBS.h"

#include <QDateTime>
#include <memory>

namespace CorePreferences {
namespace {

// The store's state, from Load until the process ends.
struct State {
    // Load sets this before its first read, so that its own read of the scope flag is not turned
    // away.
    bool HasInitialized = false;
    // Null until Load; Synchronize checks this rather than HasInitialized.
    std::unique_ptr<CFPreferencesMBS> xPreferences;
    std::unique_ptr<Dictionary> dPreferenceDefaults;
    int32_t AccessMode = 0; // 1 = all users (this computer), 0 = current user (any computer)
};

// A function-local static, built on first use, so every caller shares the one state even before
// Load.
State& Store() {
    static State state;
    return state;
}

// The stored value of the key, or no value (also before Load).
CFObjectMBS StoredValue(const QString& key) {
    const State& state = Store();
    if (!state.HasInitialized)
        return {};
    // The scope comes from the access mode; kCFPreferencesCurrentApplication names the program's
    // own domain.
    return state.xPreferences->CopyValue(NewCFStringMBS(key), kCFPreferencesCurrentApplication, GetUsername(),
                                         GetHost());
}

// The default of a key without a stored value; an empty Variant when it has none.
Variant DefaultValue(const QString& key) {
    const State& state = Store();
    // The defaults table is null before Load, so this also answers an empty Variant then.
    if (!state.dPreferenceDefaults || !state.dPreferenceDefaults->HasKey(key))
        return {};
    return state.dPreferenceDefaults->Value(key);
}

// Stores a value (no value removes the key) and synchronises.
void StoreValue(const QString& key, const CFObjectMBS& value) {
    State& state = Store();
    if (!state.HasInitialized)
        return;
    state.xPreferences->SetValue(NewCFStringMBS(key), value, kCFPreferencesCurrentApplication, GetUsername(),
                                 GetHost());
    // Each write is flushed at once, so a failure shows in the debug log right after the change
    // that caused it.
    Synchronize();
}

// Core Foundation's epoch, 2001-01-01 00:00:00 GMT.
QDateTime AbsoluteEpoch() {
    return QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
}

// Turns one Core Foundation value into a Variant for a Dictionary; an invalid Variant means the
// type is not handled, and RBDictFromCFDict logs and skips it.
Variant FromCF(const CFObjectMBS& value) {
    if (value.IsString())
        return CoreFoundationExtension::ToStringXPN(value);
    if (value.IsNumber())
        return value.isFloat() ? Variant(value.doubleValue()) : Variant(value.integerValue());
    if (value.IsBoolean())
        return value.BooleanValue();
    if (value.IsDictionary())
        return Variant::fromValue(RBDictFromCFDict(value));
    // Only the dictionary items of an array are kept; other items are dropped without a log line.
    if (value.IsArray()) {
        QList<DictionaryRef> dictionaries;
        for (int i = 0; i < value.Count(); ++i)
            if (value.Item(i).IsDictionary())
                dictionaries.append(RBDictFromCFDict(value.Item(i)));
        return Variant::fromValue(dictionaries);
    }
    if (value.IsDate()) {
        const std::optional<Date> date = CoreFoundationExtension::ToRBDateXPN(value);
        // A date that ToRBDateXPN cannot convert gives an invalid Variant, so it is left out like
        // an unhandled type.
        return date ? Variant::fromValue(*date) : Variant();
    }
    if (value.IsData())
        return CoreFoundationExtension::ToStringXPN(value);
    return {};
}

// Turns a Variant into a Core Foundation value: scalar types are picked by type id, the program's
// own types by meta type, and everything else falls back to text.
CFObjectMBS ToCF(const Variant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool:
        return NewCFBooleanMBS(value.toBool());
    case QMetaType::Double:
        return NewCFNumberMBSDouble(value.toDouble());
    case QMetaType::Int:
        return NewCFNumberMBSInteger(value.toInt());
    case QMetaType::Float:
        return NewCFNumberMBSSingle(value.toFloat());
    default:
        break;
    }
    if (value.metaType() == QMetaType::fromType<DictionaryRef>()) {
        const DictionaryRef dictionary = value.value<DictionaryRef>();
        // A null dictionary reference gives no value.
        return dictionary ? RBDictToCFDict(*dictionary) : CFObjectMBS();
    }
    if (value.metaType() == QMetaType::fromType<QList<DictionaryRef>>()) {
        CFObjectMBS array = NewCFMutableArrayMBS();
        // Null references in the list are skipped, so a list holding only nulls becomes an empty
        // array.
        for (const DictionaryRef& dictionary : value.value<QList<DictionaryRef>>())
            if (dictionary)
                array.Append(RBDictToCFDict(*dictionary));
        return array;
    }
    if (value.metaType() == QMetaType::fromType<Date>()) {
        // The fields are GMT fields, as a stored date reads back.
        const Date date = value.value<Date>();
        const QDateTime moment(QDate(date.Year(), date.Month(), date.Day()),
                               QTime(date.Hour(), date.Minute(), date.Second()), Qt::UTC);
        // Core Foundation keeps a date as seconds from its epoch: 2001-01-02 00:00:00 becomes
        // 86400.
        return CFObjectMBS::FromAbsoluteTime(static_cast<double>(AbsoluteEpoch().secsTo(moment)));
    }
    // Any other type, text among them, is stored as its toString form.
    return NewCFStringMBS(value.toString());
}

} // namespace

// Runs once; later calls return at once.
void Load() {
    State& state = Store();
    if (state.HasInitialized)
        return;
    state.HasInitialized = true;
    state.xPreferences = std::make_unique<CFPreferencesMBS>();
    state.dPreferenceDefaults = std::make_unique<Dictionary>();
    // The all-users scope is opened first, because that is where the flag that chooses the scope
    // is kept.
    state.AccessMode = 1;
    Synchronize();
    // The flag is read before any default is registered, so a missing flag reads false and the
    // current user's scope is used.
    if (!GetPrefsBoolValue(Key::SavePreferencesForAllUsers)) {
        state.AccessMode = 0;
        Synchronize();
    }
    // Settings that cannot be read are kept aside at once, so that the user
    // is told of them at this start and only at this one.
    state.xPreferences->ReplaceUnreadable(kCFPreferencesCurrentApplication, GetUsername(), GetHost());
    // Defaults are registered only now, after the scope is final and HasInitialized is set, since
    // SetPrefsDefaultValue ignores calls before that.
    SetupGlobalDefaults();
    LocalPreferences::SetupLocalDefaults();
    LocalPreferences::LoadLocalPreferences();
}

void Save() {
    // The version is taken as Latin-1 text; each SetPrefsValue already synchronises on its own.
    SetPrefsValue(Key::LastVersion, QString::fromLatin1(AppVersion::Short));
    SetPrefsValue(Key::LastSKU, AppVersion::ProductName);
    LocalPreferences::SaveLocalPreferences();
    Synchronize();
}

QString GetPrefsStrValue(const QString& key, bool) {
    if (!Store().HasInitialized)
        return {};
    const CFObjectMBS value = StoredValue(key);
    // A stored value of any type goes through ToStringXPN; only a missing value falls back to the
    // default's text.
    return value.IsNone() ? DefaultValue(key).toString() : CoreFoundationExtension::ToStringXPN(value);
}

bool GetPrefsBoolValue(const QString& key) {
    if (!Store().HasInitialized)
        return false;
    const CFObjectMBS value = StoredValue(key);
    if (!value.IsNone())
        return CoreFoundationExtension::ToBooleanXPN(value);
    // A setting with no stored value and no registered default reads false.
    const Variant fallback = DefaultValue(key);
    return fallback.isValid() && GlobalMethods::CBool(fallback);
}

double GetPrefsNumberValue(const QString& key) {
    if (!Store().HasInitialized)
        return 0;
    const CFObjectMBS value = StoredValue(key);
    return value.IsNone() ? DefaultValue(key).toDouble() : CoreFoundationExtension::ToDoubleXPN(value);
}

void SetPrefsValue(const QString& key, const QString& value, bool) {
    // Empty text is stored as no value, which removes the key rather than storing an empty string.
    StoreValue(key, value.isEmpty() ? CFObjectMBS() : NewCFStringMBS(value));
}

void SetPrefsValue(const QString& key, bool value, bool remove) {
    StoreValue(key, remove ? CFObjectMBS() : NewCFBooleanMBS(value));
}

void SetPrefsValue(const QString& key, double value, bool remove) {
    StoreValue(key, remove ? CFObjectMBS() : NewCFNumberMBSDouble(value));
}

void SetPrefsDefaultValue(const QString& key, const Variant& value) {
    State& state = Store();
    // Before Load the table does not exist, so the default is dropped rather than kept for later.
    if (state.HasInitialized)
        state.dPreferenceDefaults->SetValue(key, value);
}

Variant GetPrefsDefaultValue(const QString& key) {
    return DefaultValue(key);
}

void SetupGlobalDefaults() {
// Expands once per entry of VANTOR_PROGRAM_SETTINGS. An entry whose default is Variant() registers
// nothing, so SoftwareUpdateLastMsg gets "Not checked." while LastVersion gets no default at all.
#define VANTOR_REGISTER_SETTING_DEFAULT(key, defaultValue)                                                   \
    if (const Variant value = defaultValue; value.isValid())                                                 \
        SetPrefsDefaultValue(QString::fromLatin1(Key::key), value);
    VANTOR_PROGRAM_SETTINGS(VANTOR_REGISTER_SETTING_DEFAULT)
#undef VANTOR_REGISTER_SETTING_DEFAULT
}

bool Synchronize() {
    State& state = Store();
    // Checks the preferences object, not HasInitialized, so it also returns false after
    // UnloadForTesting.
    if (!state.xPreferences)
        return false;
    QString failure;
    // The reason is written into failure only when synchronising fails, and it may still be empty
    // then.
    if (state.xPreferences->Synchronize(kCFPreferencesCurrentApplication, GetUsername(), GetHost(), &failure))
        return true;
    // One line for a failed synchronisation, with the reason when there is one.
    QString line = QStringLiteral("Failed to synchronize preferences between RAM and disk.");
    if (!failure.isEmpty())
        line += QLatin1Char(' ') + failure;
    System::DebugLog(line);
    return false;
}

QString GetUsername() {
    // Mode 1 pairs any user with this host, and mode 0 pairs the current user with any host;
    // before Load the mode is 0.
    return Store().AccessMode == 1 ? kCFPreferencesAnyUser : kCFPreferencesCurrentUser;
}

QString GetHost() {
    return Store().AccessMode == 1 ? kCFPreferencesCurrentHost : kCFPreferencesAnyHost;
}

QList<DictionaryRef> GetPrefsDictionariesValue(const QString& key) {
    QList<DictionaryRef> result;
    if (!Store().HasInitialized)
        return result;
    const CFObjectMBS value = StoredValue(key);
    // Only a missing value falls back to the default. A stored value that is not an array reads as
    // an empty list, and its non-dictionary items are dropped.
    if (value.IsNone())
        return DefaultValue(key).value<QList<DictionaryRef>>();
    if (value.IsArray())
        for (int i = 0; i < value.Count(); ++i)
            if (value.Item(i).IsDictionary())
                result.append(RBDictFromCFDict(value.Item(i)));
    return result;
}

void SetPrefsDictionariesValue(const QString& key, const QList<DictionaryRef>& dictionaries) {
    // An empty list removes the key; a list of only null references is still stored, as an empty
    // array.
    StoreValue(key, dictionaries.isEmpty() ? CFObjectMBS() : ToCF(Variant::fromValue(dictionaries)));
}

DictionaryRef GetPrefsDictionaryValue(const QString& key) {
    if (!Store().HasInitialized)
        return nullptr;
    const CFObjectMBS value = StoredValue(key);
    if (value.IsNone())
        return DefaultValue(key).value<DictionaryRef>();
    // A stored value of another type reads as no dictionary, not as the default.
    return value.IsDictionary() ? RBDictFromCFDict(value) : nullptr;
}

void SetPrefsDictionaryValue(const QString& key, const DictionaryRef& dictionary) {
    // A null reference removes the key.
    StoreValue(key, dictionary ? RBDictToCFDict(*dictionary) : CFObjectMBS());
}

DictionaryRef RBDictFromCFDict(const CFObjectMBS& dictionary) {
    // The result is never null, even for an input with no entries.
    auto result = std::make_shared<Dictionary>();
    for (int i = 0; i < dictionary.Count(); ++i) {
        const CFObjectMBS value = dictionary.Value(i);
        const Variant converted = FromCF(value);
        if (converted.isValid())
            result->SetValue(CoreFoundationExtension::ToStringXPN(dictionary.Key(i)), converted);
        else
            System::DebugLog(QStringLiteral("Unhandled RBDictFromCFDict() of type: ") +
                             value.TypeDescription());
    }
    return result;
}

CFObjectMBS RBDictToCFDict(const Dictionary& dictionary) {
    CFObjectMBS result = NewCFMutableDictionaryMBS();
    // The key is read by index, and its value is then looked up by that key's text.
    for (int i = 0; i < dictionary.Count(); ++i) {
        const QString key = dictionary.Key(i).toString();
        result.SetValue(key, ToCF(dictionary.Value(key)));
    }
    return result;
}

void UnloadForTesting() {
    // Replacing the whole State releases the preferences object and the defaults and clears
    // HasInitialized, so the next Load runs in full.
    Store() = State();
}

} // namespace CorePreferences
