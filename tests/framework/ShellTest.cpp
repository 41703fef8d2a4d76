/*
 * Checks that Shell::QuotePath wraps a path in single quotes so the shell reads it back unchanged.
 * Each quoted result is run through printf by Shell::Execute to prove the round trip. A path
 * holding a newline gets no quoting at all.
 */
#include "framework/Shell.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(Shell, QuotePathKeepsEveryCharacterLiteral) {
    struct Case {
        QString path;
        QString quoted;
    } cases[] = {
        {"/Library/Logs", "'/Library/Logs'"},
        {"/Users/a b/Library", "'/Users/a b/Library'"},
        {"/tmp/it's", "'/tmp/it'\\''s'"},
        {"/tmp/$HOME/`id`/$(id)", "'/tmp/$HOME/`id`/$(id)'"},
        {"/tmp/*", "'/tmp/*'"},
        {"", "''"},
    };
    for (const Case& c : cases) {
        const std::optional<QString> quoted = Shell::QuotePath(c.path);
        ASSERT_TRUE(quoted) << c.path.toStdString();
        EXPECT_EQ(*quoted, c.quoted);
        // The shell reads the quoted word back as the path itself.
        QString echoed;
        // An embedded single quote closes the quoted word, adds an escaped quote and reopens the
        // word, as the third case shows. Running printf on the result checks that the shell
        // agrees.
        EXPECT_EQ(Shell::Execute("printf '%s' " + *quoted, echoed), 0);
        EXPECT_EQ(echoed, c.path);
    }
}

TEST(Shell, QuotePathRefusesANewline) {
    EXPECT_FALSE(Shell::QuotePath("/tmp/a\nrm -rf ~"));
    EXPECT_FALSE(Shell::QuotePath("\n"));
}
