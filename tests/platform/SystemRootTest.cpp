/*
 * Tests how system paths are redirected into a substitute root and how the system version is read
 * from the property list found there. Each FixtureRoot test compares SystemRoot's results with the
 * fixture's own root and home, so every check runs while the fixture object is still in scope. The
 * SystemVersion tests first check Pack on its own. They then go through Gestalt, which reads
 * SystemVersion.plist under the root and packs its ProductVersion.
 */
#include "platform/SystemRoot.h"
#include "platform/SystemVersion.h"
#include "platform/cf/PropertyList.h"
#include "support/FixtureRoot.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(SystemRoot, MapsAbsolutePathsUnderTheRoot) {
    FixtureRoot fixture;
    const QString root = fixture.root();
    struct Case {
        const char* systemPath;
        QString expected;
    } cases[] = {
        {"/usr/bin/killall", root + "/usr/bin/killall"},
        {"/Library/Logs/", root + "/Library/Logs/"},
        {"/", root},
        {"/../../etc/passwd", root + "/etc/passwd"},
        {"/Library/../../../etc", root + "/etc"},
        {"//private//var/./log", root + "/private/var/log"},
        {"relative/path", "relative/path"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SystemRoot::Map(c.systemPath), c.expected) << c.systemPath;
}

TEST(SystemRoot, MappedPathsNeverLeaveTheRoot) {
    FixtureRoot fixture;
    // Each of these inputs climbs above the top more often than it descends, so each one tests the
    // clamping at the root.
    for (const char* path : {"/..", "/../..", "/a/../../b", "/./../x/../../y"})
        EXPECT_TRUE(SystemRoot::Map(path).startsWith(fixture.root())) << path;
}

TEST(SystemRoot, UnsetRootIsTheRealRoot) {
    // The variable is saved and put back afterwards so that later tests see the same environment.
    const QByteArray saved = qgetenv("VANTOR_SYSTEM_ROOT");
    qunsetenv("VANTOR_SYSTEM_ROOT");
    EXPECT_EQ(SystemRoot::Root(), "/");
    EXPECT_EQ(SystemRoot::Map("/usr/bin/killall"), "/usr/bin/killall");
    // An empty value must behave like an unset one: paths stay unmapped.
    qputenv("VANTOR_SYSTEM_ROOT", "");
    EXPECT_EQ(SystemRoot::Map("/usr/bin/killall"), "/usr/bin/killall");
    qputenv("VANTOR_SYSTEM_ROOT", saved);
}

TEST(SystemRoot, HomeIsInsideTheFixture) {
    FixtureRoot fixture;
    EXPECT_EQ(SystemRoot::Home(), fixture.home());
    EXPECT_EQ(SystemRoot::UserLibrary(), fixture.home() + "/Library");
}

TEST(SystemVersion, PacksVersionTexts) {
    struct Case {
        const char* text;
        bool ok;
        int32_t packed;
    } cases[] = {
        {"10.6.8", true, 0x1068},  {"10.4", true, 0x1040},  {"10.4.11", true, 0x1049},
        {"10.10.5", true, 0x1095}, {"9.2.2", true, 0x0922}, {"", false, 0},
        {"ten.six", false, 0},     {"10.6.8.1", false, 0},  {"10.-1", false, 0},
        {"10..8", false, 0},
    };
    for (const Case& c : cases) {
        // Pack's result is only checked when it succeeds, so a failed call may leave packed with
        // any value.
        int32_t packed = -1;
        EXPECT_EQ(SystemVersion::Pack(c.text, packed), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(packed, c.packed) << c.text;
        }
    }
}

TEST(SystemVersion, GestaltReadsTheFixturePlist) {
    FixtureRoot fixture;
    int32_t version = 0;
    ASSERT_TRUE(SystemVersion::Gestalt("sysv", version));
    EXPECT_EQ(version, 0x1068);
    // Only the "sysv" selector is answered, so any other selector fails.
    EXPECT_FALSE(SystemVersion::Gestalt("cputype", version));
}

TEST(SystemVersion, GestaltFailsWithoutAReadableVersion) {
    FixtureRoot fixture;
    const QString plist = "/System/Library/CoreServices/SystemVersion.plist";
    const QByteArray broken[] = {
        "", "not a plist at all", "<?xml version=\"1.0\"?><plist><dict><key>Product",
        "<plist version=\"1.0\"><array><string>10.6.8</string></array></plist>",
        "<plist version=\"1.0\"><dict><key>ProductVersion</key><integer>10</integer></dict></plist>"};
    for (const QByteArray& content : broken) {
        fixture.writeFile(plist, content);
        // The 7 shows that a failed call leaves the output untouched.
        int32_t version = 7;
        EXPECT_FALSE(SystemVersion::Gestalt("sysv", version)) << content.constData();
        EXPECT_EQ(version, 7);
    }
    // A missing file must fail in the same way as a broken one.
    QFile::remove(fixture.path(plist));
    int32_t version = 7;
    EXPECT_FALSE(SystemVersion::Gestalt("sysv", version));
}

TEST(SystemVersion, BinaryPlistsAreReadSafely) {
    FixtureRoot fixture;
    const QString plist = "/System/Library/CoreServices/SystemVersion.plist";
    CFObjectMBS info = NewCFMutableDictionaryMBS();
    info.SetValue("ProductVersion", NewCFStringMBS("10.5.8"));
    // The same version is written as a binary plist, so Gestalt must parse that format as well as
    // XML.
    fixture.writeFile(plist, PropertyList::Write(info, PropertyList::Format::Binary));
    int32_t version = 0;
    ASSERT_TRUE(SystemVersion::Gestalt("sysv", version));
    EXPECT_EQ(version, 0x1058);

    // A key holding a NUL is a key like any other.
    info.SetValue(QByteArray("k\xc3\xa9y\0", 5), NewCFBooleanMBS(true));
    fixture.writeFile(plist, PropertyList::Write(info, PropertyList::Format::Binary));
    version = 0;
    EXPECT_TRUE(SystemVersion::Gestalt("sysv", version));
    EXPECT_EQ(version, 0x1058);
}
