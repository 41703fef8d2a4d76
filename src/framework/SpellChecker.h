#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class Hunspell;
class QObject;

// The system's spelling dictionary (Hunspell's American English, from the
// machine's dictionary folder), shared by every text area that checks
// spelling. Without a dictionary there is no checker, and nothing is checked.
class SpellChecker {
public:
    ~SpellChecker();

    // The checker, loaded on first use (waiting for a load under way);
    // nullptr when no dictionary is installed.
    static SpellChecker* System();
    // The checker when its dictionary is loaded. Otherwise nullptr, and the
    // dictionary is read on a helper thread (reading it takes about a tenth
    // of a second, which a window would otherwise freeze for); `then` runs on
    // the main thread, while the receiver lives, once the read is over
    // (whether or not it found a dictionary).
    static SpellChecker* Loaded(QObject* receiver, std::function<void()> then);
    // Points the checker at another dictionary folder (tests; empty: the
    // machine's own); the next System() loads from there.
    static void SetDictionaryFolder(const QString& folder);

    // Whether the word is spelled right.
    bool Check(const QString& word) const;
    // The dictionary's suggestions for a word, best first.
    QStringList Suggestions(const QString& word) const;

private:
    explicit SpellChecker(std::unique_ptr<Hunspell> dictionary);

    std::unique_ptr<Hunspell> mDictionary;
};
