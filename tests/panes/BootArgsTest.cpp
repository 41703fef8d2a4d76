/*
 * Tests the BootArgs helpers as one chain: ValueInOutput takes the boot-args value out of the
 * tool's text, Parse splits it into words, Mode reads the arch word as a mode tag, SetMode
 * rewrites that word and Join rebuilds the string. Each test runs table cases through one stage or
 * the whole chain and compares exact text, so spacing and case must survive a round trip.
 */
#include "panes/system/BootArgs.h"

#include "support/QtPrinters.h"
#include <gtest/gtest.h>

using namespace BootArgs;

// Line ends are removed from the whole output before the value is found, so a value broken over
// two lines comes back joined. A second "boot-args\t" ends the first value, and its trailing blank
// is kept. Output without the marker, including empty output, gives no value rather than an empty
// one.
TEST(BootArgs, ValueInTheToolsOutput) {
    // clang-format off
    const struct { QString output; std::optional<QString> value; } cases[] = {
        {"boot-args\t-v arch=i386\n",          "-v arch=i386"},
        {"boot-args\t-v\r\n",                  "-v"},
        {"boot-args\t\n",                      ""},
        // Line ends go before the value is looked for.
        {"boot-args\t-v\ndebug=0x144\n",       "-vdebug=0x144"},
        {"boot-args\ta boot-args\tb\n",        "a "},
        {"nvram: Error getting variable\n",    std::nullopt},
        {"",                                   std::nullopt},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(ValueInOutput(c.output), c.value) << c.output.toStdString();
}

TEST(BootArgs, WordsSplitAtBlanksAndComeBackUnchanged) {
    // Two blanks in a row give an empty word, which lets Join restore the double space. A word
    // splits at its first equals sign only, and the third field records whether a sign was there,
    // which tells "arch=" apart from a bare "-v".
    const QList<Word> words = Parse("-v key=a=b  arch= debug=0x144");
    const QList<Word> expected = {{"-v", "", false},
                                  {"key", "a=b", true},
                                  {"", "", false},
                                  {"arch", "", true},
                                  {"debug", "0x144", true}};
    EXPECT_EQ(words, expected);
    EXPECT_EQ(Join(words), "-v key=a=b  arch= debug=0x144");
    // Empty input gives no words rather than one empty word, and joining no words gives an empty
    // string.
    EXPECT_TRUE(Parse("").isEmpty());
    EXPECT_EQ(Join({}), "");
}

// The key matches without regard to case but must be the whole key, so "march" does not count.
// Only the first arch word decides: an unknown first value gives an empty mode even when a later
// word would match.
TEST(BootArgs, ModeOfTheFirstArchWord) {
    // clang-format off
    const struct { QString value; QString mode; } cases[] = {
        {"-v arch=i386",             "32"},
        {"arch=x86_64 -v",           "64"},
        {"ARCH=I386",                "32"},
        {"arch=X86_64",              "64"},
        {"arch=ppc",                 ""},
        {"arch",                     ""},
        {"arch=",                    ""},
        {"-v",                       ""},
        {"",                         ""},
        {"arch=foo arch=i386",       ""},
        {"arch=i386 arch=x86_64",    "32"},
        {"march=i386",               ""},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(Mode(Parse(c.value)), c.mode) << c.value.toStdString();
}

TEST(BootArgs, SettingTheModeKeepsTheOtherWords) {
    // clang-format off
    const struct { QString value; QString tag; QString written; } cases[] = {
        {"-v debug=0x144 arch=i386", "64", "-v debug=0x144 arch=x86_64"},
        {"-v",                       "32", "-v arch=i386"},
        {"arch=x86_64 -v",           "",   "-v"},
        {"",                         "",   ""},
        {"",                         "64", "arch=x86_64"},
        {"key=a=b",                  "",   "key=a=b"},
        {"-v  debug=1",              "32", "-v  debug=1 arch=i386"},
        {"arch=ppc -v",              "",   "-v"},
        {"arch=i386 -v arch=ppc",    "64", "arch=x86_64 -v arch=ppc"},
        {"arch=i386 -v arch=ppc",    "",   "-v arch=ppc"},
        {"arch -v",                  "32", "arch=i386 -v"},
        {"ARCH=i386",                "64", "ARCH=x86_64"},
        {"-v",                       "99", "-v"},
        {"keep= -v",                 "",   "keep= -v"},
    };
    // clang-format on
    for (const auto& c : cases) {
        QList<Word> words = Parse(c.value);
        // SetMode edits the list in place. A known tag rewrites the first arch word's value,
        // keeping the key's case and place, and gives a bare "arch" a value. With no arch word it
        // appends one at the end. An empty tag removes only the first arch word, an unknown tag
        // such as "99" changes nothing, and other keys such as "keep=" are left alone.
        SetMode(words, c.tag);
        EXPECT_EQ(Join(words), c.written) << c.value.toStdString() << " with " << c.tag.toStdString();
    }
}
