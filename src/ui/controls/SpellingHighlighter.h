#pragma once

#include <QSyntaxHighlighter>

class QTextEdit;

// Underlines the words of a text area that the system's dictionary does not
// know, as the user types. An area that is read-only, or a system without a
// dictionary, shows no underlines.
class SpellingHighlighter final : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit SpellingHighlighter(QTextEdit* area);

    // The word at the position of the text (its start and length), or a
    // length of 0 when there is none.
    static std::pair<int, int> WordAt(const QString& text, int position);

protected:
    void highlightBlock(const QString& text) override;

private:
    QTextEdit* mArea;
};
