#pragma once

#include <QList>
#include <QString>
#include <optional>

// The kernel's boot arguments, the firmware variable boot-args: words
// separated by single blanks, each a bare key (such as the flag -v) or a key,
// "=" and a value. The word with the key "arch" chooses the kernel's mode:
// "arch=i386" the 32-bit kernel, "arch=x86_64" the 64-bit one.
namespace BootArgs {

struct Word {
    QString key;
    QString value;
    // The word has an "=", which is written back even with no value after it.
    bool assigned = false;
    bool operator==(const Word&) const = default;
};

// The variable's value in what "nvram boot-args" printed (its name, a tab and
// the value): line ends are removed, and the value is the text after the
// first name-and-tab up to the next one or the end. None when the output holds
// no name and tab.
std::optional<QString> ValueInOutput(const QString& output);

// The words of a value, in order. Two blanks in a row hold an empty word
// between them; empty text holds no word.
QList<Word> Parse(const QString& value);
// The value of the words: each word as its key, or key=value, joined with
// single blanks.
QString Join(const QList<Word>& words);

// The boot mode the words choose: "32" when the first word whose key is
// "arch" has the value "i386", "64" when it has "x86_64", else empty text.
// Keys and values compare without regard to case.
QString Mode(const QList<Word>& words);
// Makes the words choose the mode of that tag ("32", "64", or anything else
// for the system's default): the first "arch" word gets the mode's value, in
// its place and with its key as written, or goes for the default; without an
// "arch" word, one is added last. Other words are left as they are.
void SetMode(QList<Word>& words, const QString& tag);

} // namespace BootArgs
