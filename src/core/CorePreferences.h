#pragma once

#include "framework/Dictionary.h"
#include "framework/Variant.h"
#include "platform/cf/CFObjectMBS.h"

#include <QList>
#include <QString>

// The program's own settings: each key with its default, Variant() for none.
// Code names a setting by its constant (CorePreferences::Key::ShowDebugMenu),
// never by a text of its own, so that a misspelt key does not compile.
// clang-format off
#define VANTOR_PROGRAM_SETTINGS(X)                                     \
    X(CheckUpdatesAtStartup,           true)                           \
    X(WebNoticesCheckEnabled,          true)                           \
    X(WebNoticesAcknowledged,          Variant())                      \
    X(WebNoticesIgnored,               Variant())                      \
    X(CompletedInitialSetup,           false)                          \
    X(ShowUnsupportedWarning,          true)                           \
    X(ShowDebugMenu,                   false)                          \
    X(EnableLiveSearch,                true)                           \
    X(WarnLargeXML,                    true)                           \
    X(SkipLargeXML,                    false)                          \
    X(ResolveFileLocationsExtensively, false)                          \
    X(SoftwareUpdateLastMsg,           QStringLiteral("Not checked.")) \
    X(SoftwareUpdateLastCheck,         Variant())                      \
    X(SoftwareUpdateIgnoreVersion,     Variant())                      \
    X(SavePreferencesForAllUsers,      Variant())                      \
    X(LastVersion,                     Variant())                      \
    X(LastSKU,                         Variant())                      \
    X(AppStoreRateDontAskAgain,        Variant())                      \
    X(AppStoreRateHasRated,            Variant())                      \
    X(UltraDebugMode,                  Variant())                      \
    X(CrashLogRemeberPrompt,           Variant())                      \
    X(CrashLogAlwaysSubmit,            Variant())                      \
    X(CrashLogNames,                   Variant())                      \
    X(CrashSubmitterName,              Variant())                      \
    X(CrashSubmitterEMail,             Variant())
// clang-format on

namespace CorePreferences::Key {
#define VANTOR_DECLARE_SETTING_KEY(key, defaultValue) inline constexpr char key[] = #key;
VANTOR_PROGRAM_SETTINGS(VANTOR_DECLARE_SETTING_KEY)
#undef VANTOR_DECLARE_SETTING_KEY
} // namespace CorePreferences::Key

// The program's own settings, kept as keys of its own preference domain. Once
// per run Load chooses the scope: the settings of all users of this computer
// when "SavePreferencesForAllUsers" is true there, else those of the current
// user. Every read asks the preferences afresh; every write is synchronised
// at once. A key without a stored value reads as its default, else as empty
// text, false, 0, no dictionary or no dictionaries; a stored value of a type
// the reader cannot use reads as that empty result. Before Load every reader
// gives its empty result and every writer does nothing.
namespace CorePreferences {

void Load();
// Stores "LastVersion" and "LastSKU" and synchronises.
void Save();

// The flag argument of the text reader and writer is unused; callers pass false.
QString GetPrefsStrValue(const QString& key, bool unused = false);
bool GetPrefsBoolValue(const QString& key);
double GetPrefsNumberValue(const QString& key);

// Empty text removes the key, as does remove for the Boolean and number forms.
void SetPrefsValue(const QString& key, const QString& value, bool unused = false);
void SetPrefsValue(const QString& key, bool value, bool remove = false);
void SetPrefsValue(const QString& key, double value, bool remove = false);
// Text given as a literal is text, not a Boolean.
inline void SetPrefsValue(const QString& key, const char* value, bool unused = false) {
    SetPrefsValue(key, QString::fromUtf8(value), unused);
}

// Registers the default of a key; defaults are never written to the domain.
void SetPrefsDefaultValue(const QString& key, const Variant& value);
// The default of a key, Variant() when it has none (and before Load).
Variant GetPrefsDefaultValue(const QString& key);
void SetupGlobalDefaults();

// Writes pending changes of the scope to disk; a failure is a debug-log line.
// True when every change of the scope is on disk.
bool Synchronize();
// The user and host selectors of the scope.
QString GetUsername();
QString GetHost();

// Dictionaries and arrays of dictionaries. No dictionary, and an empty array,
// remove the key; an empty dictionary is stored as one.
QList<DictionaryRef> GetPrefsDictionariesValue(const QString& key);
void SetPrefsDictionariesValue(const QString& key, const QList<DictionaryRef>& dictionaries);
DictionaryRef GetPrefsDictionaryValue(const QString& key);
void SetPrefsDictionaryValue(const QString& key, const DictionaryRef& dictionary);

// A Dictionary of a Core Foundation dictionary: strings become text, numbers
// doubles or 32-bit integers, dictionaries Dictionaries, arrays arrays of
// their dictionaries, dates Dates (GMT fields), data hexadecimal text. Other
// types are left out with a debug-log line.
DictionaryRef RBDictFromCFDict(const CFObjectMBS& dictionary);
// A Core Foundation dictionary of a Dictionary: Booleans, doubles, 32-bit
// integers, singles, Dictionaries, arrays of Dictionaries and Dates keep
// their kind; anything else is stored as its text.
CFObjectMBS RBDictToCFDict(const Dictionary& dictionary);

// Forgets the loaded store, so that tests can load it again in a new fixture.
void UnloadForTesting();

} // namespace CorePreferences
