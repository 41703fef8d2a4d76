#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class Hunspell;

// The system's spelling dictionary (Hunspell's American English, from the
// machine's dictionary folder), shared by every text area that checks
// spelling. Without a dictionary there is no checker, and nothing is checked.
class SpellChecker {
public:
    ~SpellChecker();

    // The checker, loaded on first use; nullptr when no dictionary is installed.
    static SpellChecker* System();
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
