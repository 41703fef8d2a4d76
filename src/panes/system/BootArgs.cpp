/*
 * Reads and edits the boot-args value as a list of words. ValueInOutput cuts the value out of the
 * tool's printed output, Parse splits it into Word records, Mode and SetMode read and change the
 * "arch" word, and Join writes the words back as one string. Parse followed by Join gives back the
 * same text, because empty words and a bare trailing "=" are both kept.
 */
#include "panes/system/BootArgs.h"

#include <QStringList>

namespace BootArgs {

namespace {

const QString kArch = QStringLiteral("arch");

// The first word whose key is "arch", or -1.
qsizetype ArchWord(const QList<Word>& words) {
    for (qsizetype i = 0; i < words.size(); ++i)
        if (words.at(i).key.compare(kArch, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The value of "arch" for a mode's tag; empty for the default.
QString ArchValue(const QString& tag) {
    if (tag == QLatin1String("32"))
        return QStringLiteral("i386");
    if (tag == QLatin1String("64"))
        return QStringLiteral("x86_64");
    return {};
}

} // namespace

std::optional<QString> ValueInOutput(const QString& output) {
    QString text = output;
    // Line ends are dropped before the search, so output such as "boot-args\t-v\n" yields "-v"
    // with no trailing newline.
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    const QString separator = QStringLiteral("boot-args\t");
    const qsizetype start = text.indexOf(separator);
    if (start < 0)
        return std::nullopt;
    const qsizetype from = start + separator.size();
    const qsizetype next = text.indexOf(separator, from);
    // A negative length makes mid take the rest of the text; "boot-args\t-v x=1" gives "-v x=1".
    return text.mid(from, next < 0 ? -1 : next - from);
}

QList<Word> Parse(const QString& value) {
    QList<Word> words;
    if (value.isEmpty())
        return words;
    for (const QString& text : value.split(QLatin1Char(' '))) {
        const qsizetype equals = text.indexOf(QLatin1Char('='));
        if (equals < 0)
            words.append({text, QString(), false});
        else
            words.append({text.left(equals), text.mid(equals + 1), true});
    }
    return words;
}

QString Join(const QList<Word>& words) {
    QStringList texts;
    for (const Word& word : words)
        texts.append(word.assigned ? word.key + QLatin1Char('=') + word.value : word.key);
    return texts.join(QLatin1Char(' '));
}

QString Mode(const QList<Word>& words) {
    const qsizetype arch = ArchWord(words);
    if (arch < 0)
        return {};
    for (const QString& tag : {QStringLiteral("32"), QStringLiteral("64")})
        if (words.at(arch).value.compare(ArchValue(tag), Qt::CaseInsensitive) == 0)
            return tag;
    return {};
}

void SetMode(QList<Word>& words, const QString& tag) {
    const QString value = ArchValue(tag);
    const qsizetype arch = ArchWord(words);
    if (arch < 0) {
        if (!value.isEmpty())
            words.append({kArch, value, true});
    } else if (value.isEmpty()) {
        // Choosing the default removes the word entirely, so no empty "arch=" is left behind; "-v
        // arch=i386" with tag "" becomes "-v".
        words.removeAt(arch);
    } else {
        words[arch].value = value;
        words[arch].assigned = true;
    }
}

} // namespace BootArgs
