#include "framework/SpellChecker.h"

#include <QFile>
#include <QFileInfo>
#include <hunspell/hunspell.hxx>

namespace {

const QString kSystemFolder = QStringLiteral("/usr/share/hunspell");
const QString kLanguage = QStringLiteral("en_US");

QString gFolder;
bool gLoaded = false;

std::unique_ptr<SpellChecker>& Loaded() {
    static std::unique_ptr<SpellChecker> checker;
    return checker;
}

} // namespace

SpellChecker::SpellChecker(std::unique_ptr<Hunspell> dictionary) : mDictionary(std::move(dictionary)) {}

SpellChecker::~SpellChecker() = default;

SpellChecker* SpellChecker::System() {
    std::unique_ptr<SpellChecker>& checker = Loaded();
    if (!gLoaded) {
        gLoaded = true;
        const QString stem = (gFolder.isEmpty() ? kSystemFolder : gFolder) + QLatin1Char('/') + kLanguage;
        const QString affixes = stem + QStringLiteral(".aff");
        const QString words = stem + QStringLiteral(".dic");
        if (QFileInfo(affixes).isFile() && QFileInfo(words).isFile())
            checker.reset(new SpellChecker(std::make_unique<Hunspell>(QFile::encodeName(affixes).constData(),
                                                                      QFile::encodeName(words).constData())));
        else
            checker.reset();
    }
    return checker.get();
}

void SpellChecker::SetDictionaryFolder(const QString& folder) {
    gFolder = folder;
    gLoaded = false;
}

bool SpellChecker::Check(const QString& word) const {
    return mDictionary->spell(word.toStdString());
}

QStringList SpellChecker::Suggestions(const QString& word) const {
    QStringList suggestions;
    for (const std::string& suggestion : mDictionary->suggest(word.toStdString()))
        suggestions.append(QString::fromStdString(suggestion));
    return suggestions;
}
