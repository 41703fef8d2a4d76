/*
 * Underlines, block by block, each word the loaded dictionary rejects, and finds the word around a
 * text position for the area's contextual menu; both use the same word pattern, so the word found
 * on a right click is the same span that was underlined.
 */
#include "ui/controls/SpellingHighlighter.h"

#include "framework/SpellChecker.h"

#include <QRegularExpression>
#include <QTextEdit>

namespace {

// A word: letters, with apostrophes inside it ("don't").
const QRegularExpression& WordPattern() {
    static const QRegularExpression pattern(QStringLiteral("\\p{L}+(?:['\u2019]\\p{L}+)*"));
    return pattern;
}

} // namespace

SpellingHighlighter::SpellingHighlighter(QTextEdit* area)
    : QSyntaxHighlighter(area->document()), mArea(area) {}

// Matches are scanned in order and a position at either end of a word counts: in "hi there",
// position 2 gives {0, 2} and position 3 gives {3, 5}; with no word there the result is {position,
// 0}.
std::pair<int, int> SpellingHighlighter::WordAt(const QString& text, int position) {
    for (auto words = WordPattern().globalMatch(text); words.hasNext();) {
        const QRegularExpressionMatch word = words.next();
        if (word.capturedStart() <= position && position <= word.capturedEnd())
            return {int(word.capturedStart()), int(word.capturedLength())};
    }
    return {position, 0};
}

void SpellingHighlighter::highlightBlock(const QString& text) {
    if (mArea->isReadOnly())
        return;
    // Until the dictionary is read the text stands unmarked; then it is
    // marked afresh.
    const SpellChecker* checker = SpellChecker::Loaded(this, [this] { rehighlight(); });
    if (!checker)
        return;
    QTextCharFormat unknown;
    unknown.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    unknown.setUnderlineColor(Qt::red);
    for (auto words = WordPattern().globalMatch(text); words.hasNext();) {
        const QRegularExpressionMatch word = words.next();
        if (!checker->Check(word.captured()))
            setFormat(int(word.capturedStart()), int(word.capturedLength()), unknown);
    }
}
