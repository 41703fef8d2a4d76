/*
 * Tests the preference store end to end. Values go in through CorePreferences, the plist files it
 * leaves under a fixture root are read back with PropertyList, and debug-log lines come from a
 * file named by an environment variable. The store's state is static, so the fixture unloads it
 * before and after each test, and every test starts with a store that is not loaded. Reads and
 * writes take effect only after Load. The all-users file in the ByHost folder decides whether
 * saves go to that file or to the user's own file.
 */
#include "core/CorePreferences.h"

#include "app/App.h"
#include "core/GlobalMethods.h"
#include "framework/Date.h"
#include "platform/cf/CFPreferencesMBS.h"
#include "platform/cf/PropertyList.h"
#include "support/FixtureRoot.h"
#include "support/PreferenceFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// A fresh, unloaded store in a new fixture root; the debug log goes to a file.
class CorePreferencesTest : public ::testing::Test {
protected:
    // Unloading first clears anything a previous test left. The log path is set before any call
    // can log, so logLines sees only this test's lines.
    CorePreferencesTest() {
        CorePreferences::UnloadForTesting();
        qputenv("VANTOR_DEBUG_LOG", (fixture.root() + "/debug.log").toUtf8());
    }
    // The store is unloaded again before the fixture member is destroyed, so nothing loaded from
    // this test's files carries into the next test.
    ~CorePreferencesTest() override {
        CorePreferences::UnloadForTesting();
        qunsetenv("VANTOR_DEBUG_LOG");
    }

    QString userFile() const { return ProgramSettingsFile(fixture); }
    // The host-specific file of the all-users scope, named with CFPreferencesMBS::HostIdentifier()
    // between the domain and the plist extension.
    QString allUsersFile() const {
        return fixture.path("/Library/Preferences/ByHost/com.tarvelsw.VantorReri." +
                            CFPreferencesMBS::HostIdentifier() + ".plist");
    }
    // A file that cannot be opened reads as the empty object, so checks on a missing file need no
    // special case.
    static CFObjectMBS contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? PropertyList::Read(file.readAll()) : CFObjectMBS();
    }
    static void write(const QString& path, const CFObjectMBS& root) {
        // The parent folders are created first because QFile::open does not create them.
        QDir().mkpath(path.left(path.lastIndexOf('/')));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(PropertyList::Write(root, PropertyList::Format::XML));
    }
    static CFObjectMBS dictionaryWith(const char* key, const CFObjectMBS& value) {
        CFObjectMBS root = NewCFMutableDictionaryMBS();
        root.SetValue(key, value);
        return root;
    }
    // Empty lines are skipped, so a log ending in a newline gives one entry per logged line; a
    // missing log gives an empty list.
    QStringList logLines() const {
        QFile file(fixture.root() + "/debug.log");
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    FixtureRoot fixture;
};

} // namespace

// Before Load, reads give false, empty text or null, and setters and Save leave the file with its
// single pre-written key. A value set before Load is also absent after Load.
TEST_F(CorePreferencesTest, NothingIsReadOrWrittenBeforeLoad) {
    write(userFile(), dictionaryWith("CheckUpdatesAtStartup", NewCFBooleanMBS(true)));
    EXPECT_FALSE(CorePreferences::GetPrefsBoolValue("CheckUpdatesAtStartup"));
    EXPECT_FALSE(GlobalMethods::DebuggingEnabledXPN());
    CorePreferences::SetPrefsValue("CrashSubmitterName", "Someone");
    CorePreferences::SetPrefsDefaultValue("CrashSubmitterName", "Default");
    CorePreferences::SetPrefsDictionaryValue("WindowPreferences", std::make_shared<Dictionary>());
    CorePreferences::Save();
    EXPECT_EQ(contents(userFile()).Count(), 1);
    EXPECT_TRUE(CorePreferences::GetPrefsDictionariesValue("CrashLogNames").isEmpty());
    EXPECT_EQ(CorePreferences::GetPrefsDictionaryValue("WindowPreferences"), nullptr);
    CorePreferences::Load();
    EXPECT_EQ(CorePreferences::GetPrefsStrValue("CrashSubmitterName"), "");
}

// With no files, each key reads its built-in default, and reading defaults creates no file.
TEST_F(CorePreferencesTest, AnEmptyDomainReadsTheDefaults) {
    CorePreferences::Load();
    EXPECT_TRUE(CorePreferences::GetPrefsBoolValue("CheckUpdatesAtStartup"));
    EXPECT_TRUE(CorePreferences::GetPrefsBoolValue("ShowUnsupportedWarning"));
    EXPECT_FALSE(CorePreferences::GetPrefsBoolValue("SavePreferencesForAllUsers"));
    EXPECT_FALSE(CorePreferences::GetPrefsBoolValue("CompletedInitialSetup"));
    EXPECT_FALSE(GlobalMethods::DebuggingEnabledXPN());
    EXPECT_EQ(CorePreferences::GetPrefsStrValue("SoftwareUpdateLastMsg"), "Not checked.");
    EXPECT_EQ(CorePreferences::GetPrefsNumberValue("SoftwareUpdateLastCheck"), 0.0);
    EXPECT_EQ(CorePreferences::GetPrefsStrValue("CrashSubmitterName"), "");
    EXPECT_FALSE(QFile::exists(userFile())); // defaults are never written
}

// Each SetPrefsValue writes the file at once, with no Save. A double keeps its fraction and is
// stored as a float, and setting ShowDebugMenu true turns on DebuggingEnabledXPN.
TEST_F(CorePreferencesTest, StoredValuesOfEveryKindAndTheirRemoval) {
    CorePreferences::Load();
    CorePreferences::SetPrefsValue("ShowDebugMenu", true);
    CorePreferences::SetPrefsValue("SoftwareUpdateLastCheck", 3565555200.5);
    CorePreferences::SetPrefsValue("SoftwareUpdateLastMsg", "Vantor Reri is up to date.");
    const CFObjectMBS written = contents(userFile()); // written at once
    EXPECT_TRUE(written.Value("ShowDebugMenu").BooleanValue());
    EXPECT_TRUE(written.Value("SoftwareUpdateLastCheck").isFloat());
    EXPECT_EQ(written.Value("SoftwareUpdateLastCheck").doubleValue(), 3565555200.5);
    EXPECT_TRUE(GlobalMethods::DebuggingEnabledXPN());
    // A stored boolean read as text gives "Yes", the same spelling ToStringXPN uses.
    EXPECT_EQ(CorePreferences::GetPrefsStrValue("ShowDebugMenu"), "Yes");
    EXPECT_EQ(CorePreferences::GetPrefsNumberValue("SoftwareUpdateLastCheck"), 3565555200.5);

    // Empty text removes the key, so the default reads again. With a third argument of true, the
    // key is removed even though a value is passed.
    CorePreferences::SetPrefsValue("SoftwareUpdateLastMsg", "");
    EXPECT_FALSE(contents(userFile()).HasKey("SoftwareUpdateLastMsg"));
    EXPECT_EQ(CorePreferences::GetPrefsStrValue("SoftwareUpdateLastMsg"), "Not checked.");
    CorePreferences::SetPrefsValue("ShowDebugMenu", true, true);
    EXPECT_FALSE(contents(userFile()).HasKey("ShowDebugMenu"));
    CorePreferences::SetPrefsValue("SoftwareUpdateLastCheck", 5.0, true);
    EXPECT_FALSE(contents(userFile()).HasKey("SoftwareUpdateLastCheck"));
}

// A stored value of the wrong type is converted, not replaced by the default: text "no" reads as
// false, an array as false, a dictionary as empty text, and "12.5 seconds" as its leading number
// 12.5.
TEST_F(CorePreferencesTest, AStoredValueOfAnotherTypeIsNotTheDefault) {
    CFObjectMBS root = NewCFMutableDictionaryMBS();
    root.SetValue("CheckUpdatesAtStartup", NewCFStringMBS("no"));
    root.SetValue("WebNoticesCheckEnabled", NewCFMutableArrayMBS());
    root.SetValue("SoftwareUpdateLastMsg", NewCFMutableDictionaryMBS());
    root.SetValue("SoftwareUpdateLastCheck", NewCFStringMBS("12.5 seconds"));
    write(userFile(), root);
    CorePreferences::Load();
    EXPECT_FALSE(CorePreferences::GetPrefsBoolValue("CheckUpdatesAtStartup"));
    EXPECT_FALSE(CorePreferences::GetPrefsBoolValue("WebNoticesCheckEnabled"));
    EXPECT_EQ(CorePreferences::GetPrefsStrValue("SoftwareUpdateLastMsg"), "");
    EXPECT_EQ(CorePreferences::GetPrefsNumberValue("SoftwareUpdateLastCheck"), 12.5);
}

// Only a true value in the all-users file selects the all-users scope; the same key in the user's
// own file has no effect, as the "absent" row shows. Each row gets a new fixture root and an
// unloaded store, so the scope is decided again. A save also writes LastVersion and LastSKU, and
// the file of the other scope gets no CrashSubmitterName.
TEST_F(CorePreferencesTest, TheAllUsersFileChoosesTheScope) {
    struct Case {
        const char* name;
        CFObjectMBS allUsers; // "SavePreferencesForAllUsers" in the all-users file
        CFObjectMBS user;     // the same key in the user's own file
        bool allUsersScope;
    } cases[] = {
        {"all users", NewCFBooleanMBS(true), CFObjectMBS(), true},
        {"all users false", NewCFBooleanMBS(false), NewCFBooleanMBS(true), false},
        {"absent", CFObjectMBS(), NewCFBooleanMBS(true), false},
        {"text yes", NewCFStringMBS("yes"), CFObjectMBS(), true},
    };
    for (const Case& c : cases) {
        FixtureRoot root;
        CorePreferences::UnloadForTesting();
        const QString user = ProgramSettingsFile(root);
        const QString allUsers = root.path("/Library/Preferences/ByHost/com.tarvelsw.VantorReri." +
                                           CFPreferencesMBS::HostIdentifier() + ".plist");
        if (!c.allUsers.IsNone())
            write(allUsers, dictionaryWith("SavePreferencesForAllUsers", c.allUsers));
        if (!c.user.IsNone())
            write(user, dictionaryWith("SavePreferencesForAllUsers", c.user));
        CorePreferences::Load();
        CorePreferences::SetPrefsValue("CrashSubmitterName", "Tester");
        CorePreferences::Save();
        // written and untouched swap files with the scope, so the same checks cover both
        // directions.
        const CFObjectMBS written = contents(c.allUsersScope ? allUsers : user);
        const CFObjectMBS untouched = contents(c.allUsersScope ? user : allUsers);
        EXPECT_EQ(written.Value("CrashSubmitterName").str(), "Tester") << c.name;
        EXPECT_EQ(written.Value("LastVersion").str(), App::Instance().ShortVersion()) << c.name;
        EXPECT_EQ(written.Value("LastSKU").str(), "Vantor Reri") << c.name;
        EXPECT_FALSE(untouched.HasKey("CrashSubmitterName")) << c.name;
        // The all-users scope pairs any user with the current host; the user scope pairs the
        // current user with any host.
        EXPECT_EQ(CorePreferences::GetUsername(),
                  c.allUsersScope ? kCFPreferencesAnyUser : kCFPreferencesCurrentUser);
        EXPECT_EQ(CorePreferences::GetHost(),
                  c.allUsersScope ? kCFPreferencesCurrentHost : kCFPreferencesAnyHost);
    }
}

// The first Load fixes the scope and defaults. An all-users file written later is ignored, and a
// default set between the two loads survives the second Load.
TEST_F(CorePreferencesTest, ASecondLoadChangesNeitherScopeNorDefaults) {
    CorePreferences::Load();
    CorePreferences::SetPrefsDefaultValue("CheckUpdatesAtStartup", false);
    write(allUsersFile(), dictionaryWith("SavePreferencesForAllUsers", NewCFBooleanMBS(true)));
    CorePreferences::Load();
    EXPECT_EQ(CorePreferences::GetUsername(), kCFPreferencesCurrentUser);
    EXPECT_FALSE(CorePreferences::GetPrefsBoolValue("CheckUpdatesAtStartup"));
}

// Replacing the Preferences folder with a plain file makes every write fail. Each of the two
// SetPrefsValue calls logs one identical line, and both values stay readable in memory.
TEST_F(CorePreferencesTest, AFailedSynchronizeIsOneDebugLogLinePerWrite) {
    CorePreferences::Load();
    QDir(fixture.home() + "/Library/Preferences").removeRecursively();
    fixture.writeFile("/Users/tester/Library/Preferences", "not a folder");
    CorePreferences::SetPrefsValue("CrashSubmitterName", "Tester");
    CorePreferences::SetPrefsValue("ShowDebugMenu", true);
    EXPECT_EQ(logLines(), QStringList(2, "Failed to synchronize preferences between RAM and disk."));
    // Nothing is lost: the values stay pending.
    EXPECT_EQ(CorePreferences::GetPrefsStrValue("CrashSubmitterName"), "Tester");
    EXPECT_TRUE(CorePreferences::GetPrefsBoolValue("ShowDebugMenu"));
}

// With a folder at the settings path, the logged line also gives the path and the reason, and the
// folder is left in place.
TEST_F(CorePreferencesTest, AFailedSynchronizeSaysWhyInItsOneDebugLogLine) {
    // A folder where the settings file should be: it is never written nor replaced.
    ASSERT_TRUE(QDir().mkpath(userFile()));
    CorePreferences::Load();
    CorePreferences::SetPrefsValue("CrashSubmitterName", "Tester");
    CorePreferences::SetPrefsValue("ShowDebugMenu", true);
    EXPECT_EQ(logLines(),
              QStringList(2, "Failed to synchronize preferences between RAM and disk. Preference file " +
                                 userFile() + " is not a regular file; the changes were not written."));
    EXPECT_EQ(CorePreferences::GetPrefsStrValue("CrashSubmitterName"), "Tester");
    EXPECT_TRUE(QFileInfo(userFile()).isDir());
}

// Array elements that are not dictionaries are skipped, so three elements give two dictionaries,
// in order. A key holding text reads as null and as an empty list.
TEST_F(CorePreferencesTest, DictionariesAndArraysOfDictionaries) {
    CFObjectMBS log = NewCFMutableDictionaryMBS();
    log.SetValue("LogFileName", NewCFStringMBS("Vantor Reri_2012-05-06-134509_Mac.crash"));
    CFObjectMBS other = NewCFMutableDictionaryMBS();
    other.SetValue("LogFileName", NewCFStringMBS("second.crash"));
    CFObjectMBS logs = NewCFMutableArrayMBS();
    logs.Append(log);
    logs.Append(NewCFStringMBS("not a dictionary"));
    logs.Append(other);
    CFObjectMBS root = NewCFMutableDictionaryMBS();
    root.SetValue("CrashLogNames", logs);
    root.SetValue("WindowPreferences", NewCFStringMBS("text"));
    write(userFile(), root);
    CorePreferences::Load();

    const QList<DictionaryRef> read = CorePreferences::GetPrefsDictionariesValue("CrashLogNames");
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[0]->Value("LogFileName").toString(), "Vantor Reri_2012-05-06-134509_Mac.crash");
    EXPECT_EQ(read[1]->Value("LogFileName").toString(), "second.crash");
    EXPECT_EQ(CorePreferences::GetPrefsDictionaryValue("WindowPreferences"), nullptr);
    EXPECT_TRUE(CorePreferences::GetPrefsDictionariesValue("WindowPreferences").isEmpty());

    // An empty list, or a null dictionary, removes the key. An empty dictionary is stored and
    // reads back as a non-null dictionary with no entries.
    CorePreferences::SetPrefsDictionariesValue("CrashLogNames", {});
    EXPECT_FALSE(contents(userFile()).HasKey("CrashLogNames"));
    EXPECT_TRUE(CorePreferences::GetPrefsDictionariesValue("CrashLogNames").isEmpty());

    CorePreferences::SetPrefsDictionaryValue("WindowPreferences", std::make_shared<Dictionary>());
    EXPECT_TRUE(contents(userFile()).Value("WindowPreferences").IsDictionary());
    const DictionaryRef empty = CorePreferences::GetPrefsDictionaryValue("WindowPreferences");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->Count(), 0);
    CorePreferences::SetPrefsDictionaryValue("WindowPreferences", nullptr);
    EXPECT_FALSE(contents(userFile()).HasKey("WindowPreferences"));
}

// Converts a nested Dictionary to a CF dictionary, sends it through XML plist text and converts it
// back. Integers stay integers, a float returns as a double, a 64-bit integer is stored as text,
// data reads back as hex text, and a date keeps its fields.
TEST_F(CorePreferencesTest, DictionaryConversionsBothWays) {
    auto inner = std::make_shared<Dictionary>();
    inner->SetValue("Deep", QStringLiteral("value"));
    auto element = std::make_shared<Dictionary>();
    element->SetValue("Inner", QVariant::fromValue(inner));
    Dictionary outer;
    outer.SetValue("Flag", true);
    outer.SetValue("Count", 3);
    outer.SetValue("Ratio", 2.5);
    outer.SetValue("Single", 1.5f);
    outer.SetValue("Name", QStringLiteral("text"));
    outer.SetValue("Other", QVariant::fromValue(qint64(7))); // stored as its text
    outer.SetValue("List", QVariant::fromValue(QList<DictionaryRef>{element}));
    outer.SetValue("When", QVariant::fromValue(Date(2012, 5, 6, 13, 45, 9)));

    CFObjectMBS stored = CorePreferences::RBDictToCFDict(outer);
    EXPECT_TRUE(stored.Value("Flag").IsBoolean());
    EXPECT_FALSE(stored.Value("Count").isFloat());
    EXPECT_TRUE(stored.Value("Ratio").isFloat());
    EXPECT_EQ(stored.Value("Other").str(), "7");
    // Data and a UID are added on the CF side, so the reverse conversion also meets those kinds.
    stored.SetValue("Data", CFObjectMBS::FromData(QByteArray("\x0a\xff", 2)));
    stored.SetValue("Archived", CFObjectMBS::FromUID(1));

    const DictionaryRef read = CorePreferences::RBDictFromCFDict(
        PropertyList::Read(PropertyList::Write(stored, PropertyList::Format::XML)));
    EXPECT_EQ(read->Value("Flag").typeId(), QMetaType::Bool);
    EXPECT_EQ(read->Value("Count").typeId(), QMetaType::Int);
    EXPECT_EQ(read->Value("Count").toInt(), 3);
    EXPECT_EQ(read->Value("Ratio").toDouble(), 2.5);
    EXPECT_EQ(read->Value("Single").typeId(), QMetaType::Double);
    EXPECT_EQ(read->Value("Single").toDouble(), 1.5);
    EXPECT_EQ(read->Value("Name").toString(), "text");
    EXPECT_EQ(read->Value("Data").toString(), "0A FF");
    EXPECT_EQ(read->Value("When").value<Date>().SQLDateTime(), "2012-05-06 13:45:09");
    const QList<DictionaryRef> list = read->Value("List").value<QList<DictionaryRef>>();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0]->Value("Inner").value<DictionaryRef>()->Value("Deep").toString(), "value");
    // The UID has no conversion: it is dropped and logged once, which is why the result has one
    // entry fewer than the stored dictionary.
    EXPECT_FALSE(read->HasKey("Archived"));
    EXPECT_EQ(read->Count(), stored.Count() - 1);
    EXPECT_EQ(logLines(), QStringList{"Unhandled RBDictFromCFDict() of type: CFKeyedArchiverUID"});
}
