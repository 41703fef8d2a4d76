#include "framework/SpellChecker.h"
#include "support/DialogResponder.h"
#include "ui/controls/TextAreaUndo.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

// The words of the area that are underlined as misspelled, in order.
QStringList Underlined(const TextAreaUndo& area) {
    QStringList words;
    for (QTextBlock block = area.document()->firstBlock(); block.isValid(); block = block.next())
        for (const QTextLayout::FormatRange& range : block.layout()->formats())
            if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
                words << block.text().mid(range.start, range.length);
    return words;
}

// A contextual click just after the character at the position of the text.
void ContextClick(TextAreaUndo& area, int position) {
    QTextCursor cursor(area.document());
    cursor.setPosition(position);
    const QPoint at = area.cursorRect(cursor).center() + QPoint(2, 0);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, area.viewport()->mapToGlobal(at));
    QApplication::sendEvent(area.viewport(), &event);
}

// A text area that checks spelling, against the machine's dictionary or the
// one in the given folder.
struct SpellingArea {
    explicit SpellingArea(const QString& dictionaryFolder = {}) {
        SpellChecker::SetDictionaryFolder(dictionaryFolder);
        area.resize(400, 100);
        area.SetSpellChecking(true);
        // Laid out as on screen, so a click finds the word under it.
        area.show();
    }
    ~SpellingArea() { SpellChecker::SetDictionaryFolder({}); }
    TextAreaUndo area;
};

} // namespace

TEST(Spelling, TheDictionaryIsReadBesideTheWindowAndTheTextIsMarkedOnceItIsThere) {
    for (const bool askedMeanwhile : {false, true}) {
        SCOPED_TRACE(askedMeanwhile);
        SpellingArea spelling;
        TextAreaUndo& area = spelling.area;
        area.SetText("The quikc brown fox");
        // The text stands unmarked while the dictionary is read.
        EXPECT_EQ(Underlined(area), QStringList());
        // One who needs the checker at once waits for the read under way.
        if (askedMeanwhile) {
            ASSERT_NE(SpellChecker::System(), nullptr) << "the dictionary hunspell-en-us is not installed";
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return !Underlined(area).isEmpty(); }, 10000));
        EXPECT_EQ(Underlined(area), QStringList{"quikc"});
    }
}

TEST(Spelling, UnknownWordsAreUnderlinedAsTheUserTypes) {
    SpellingArea spelling;
    ASSERT_NE(SpellChecker::System(), nullptr) << "the dictionary hunspell-en-us is not installed";
    TextAreaUndo& area = spelling.area;
    area.SetText("The quikc brown fox doesn't jump");
    EXPECT_EQ(Underlined(area), QStringList{"quikc"});
    area.moveCursor(QTextCursor::End);
    QTest::keyClicks(&area, " ovr");
    QTest::keyClick(&area, Qt::Key_Return);
    QTest::keyClicks(&area, "the dgo");
    EXPECT_EQ(Underlined(area), (QStringList{"quikc", "ovr", "dgo"}));
    // The underlines are no change of the text.
    EXPECT_EQ(area.Text(), "The quikc brown fox doesn't jump ovr\nthe dgo");

    // Read-only or switched off, an area underlines nothing.
    TextAreaUndo readOnly;
    readOnly.setReadOnly(true);
    readOnly.SetSpellChecking(true);
    readOnly.SetText("quikc");
    EXPECT_TRUE(Underlined(readOnly).isEmpty());
    area.SetSpellChecking(false);
    EXPECT_TRUE(Underlined(area).isEmpty());
}

TEST(Spelling, AGuessChosenInTheContextualMenuReplacesTheWord) {
    SpellingArea spelling;
    ASSERT_NE(SpellChecker::System(), nullptr);
    TextAreaUndo& area = spelling.area;
    area.SetText("The quikc fox");
    area.ResetHistory();
    DialogResponder dialogs;
    dialogs.choose("quick");
    ContextClick(area, 6);
    ASSERT_EQ(dialogs.menus.size(), 1);
    const QStringList items = dialogs.menus[0].items;
    EXPECT_EQ(items.first(), "quick");
    EXPECT_EQ(items.mid(items.indexOf("-"), 2), (QStringList{"-", "Undo"}));
    EXPECT_EQ(area.Text(), "The quick fox");
    EXPECT_TRUE(Underlined(area).isEmpty());
    // A change like any other: Undo puts the word back.
    EXPECT_EQ(area.HistoryCount(), 2);

    // On a word the dictionary knows, the menu is the usual one.
    ContextClick(area, 1);
    ASSERT_EQ(dialogs.menus.size(), 2);
    EXPECT_EQ(dialogs.menus[1].items.first(), "Undo");
}

TEST(Spelling, WithoutADictionaryNothingIsUnderlinedNorGuessed) {
    QTemporaryDir noDictionary;
    SpellingArea spelling(noDictionary.path());
    EXPECT_EQ(SpellChecker::System(), nullptr);
    TextAreaUndo& area = spelling.area;
    area.SetText("The quikc fox");
    EXPECT_TRUE(Underlined(area).isEmpty());
    DialogResponder dialogs;
    ContextClick(area, 6);
    ASSERT_EQ(dialogs.menus.size(), 1);
    EXPECT_EQ(dialogs.menus[0].items.first(), "Undo");
}
