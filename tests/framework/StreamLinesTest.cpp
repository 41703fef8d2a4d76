/*
 * Feeds StreamLines chunks of UTF-8 bytes and checks that Add hands back only complete lines, and
 * only once their characters are whole, while Finish flushes the rest once.
 */
#include "framework/StreamLines.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(StreamLines, HandsOnWholeLinesAndWholeCharacters) {
    StreamLines lines;
    const QByteArray e = "\xc3\xa9"; // é
    EXPECT_EQ(lines.Add("  indented and spl"), "");
    EXPECT_EQ(lines.Add("it\nnext caf" + e.left(1)), "  indented and split");
    EXPECT_EQ(lines.Add(e.mid(1) + "\r"), "");
    // The completed lines come back joined by their own breaks, CRLF kept, but without the last
    // line's break and without the unfinished C.
    EXPECT_EQ(lines.Add("\nA\r\nB\n\nC"), QString::fromUtf8("next café\r\nA\r\nB\n"));
    EXPECT_EQ(lines.Add(""), "");
    EXPECT_EQ(lines.Add("\xf0\x9f"), "");
    EXPECT_EQ(lines.Add("\x98"), "");
    EXPECT_EQ(lines.Add("\x80\n"), QString::fromUtf8("C\xf0\x9f\x98\x80"));
    EXPECT_EQ(lines.Add("D"), "");
    EXPECT_EQ(lines.Finish(), "D");
    EXPECT_EQ(lines.Finish(), "");
}

TEST(StreamLines, AnIncompleteCharacterAtTheEndIsNotLost) {
    StreamLines lines;
    EXPECT_EQ(lines.Add("end \xc3"), "");
    EXPECT_EQ(lines.Finish(), QString("end ") + QChar(QChar::ReplacementCharacter));
}
