#include "framework/SpellChecker.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <future>
#include <hunspell/hunspell.hxx>
#include <utility>

namespace {

const QString kSystemFolder = QStringLiteral("/usr/share/hunspell");
const QString kLanguage = QStringLiteral("en_US");

QString gFolder;
bool gLoaded = false;

std::unique_ptr<SpellChecker>& Checker() {
    static std::unique_ptr<SpellChecker> checker;
    return checker;
}

// The dictionary of the folder (empty: the machine's), or nullptr when the
// folder holds none. Runs on any thread.
std::unique_ptr<Hunspell> ReadDictionary(const QString& folder) {
    const QString stem = (folder.isEmpty() ? kSystemFolder : folder) + QLatin1Char('/') + kLanguage;
    const QString affixes = stem + QStringLiteral(".aff");
    const QString words = stem + QStringLiteral(".dic");
    if (!QFileInfo(affixes).isFile() || !QFileInfo(words).isFile())
        return nullptr;
    return std::make_unique<Hunspell>(QFile::encodeName(affixes).constData(),
                                      QFile::encodeName(words).constData());
}

// A read on the helper thread: its folder, its result, and what waits for it.
struct Reading {
    QString folder;
    std::future<std::unique_ptr<Hunspell>> dictionary;
    QList<std::pair<QPointer<QObject>, std::function<void()>>> waiting;
};

Reading& Pending() {
    static Reading reading;
    return reading;
}

// Runs, on the main thread, what waited for the read once it is over. The
// helper thread only reads: it never reaches a Qt object, which may be gone
// when it ends.
void WaitForRead() {
    Reading& reading = Pending();
    // (System() may have taken the read's result already.)
    if (reading.dictionary.valid() &&
        reading.dictionary.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        QTimer::singleShot(20, QCoreApplication::instance(), WaitForRead);
        return;
    }
    SpellChecker::System();
    const auto waiting = std::exchange(reading.waiting, {});
    for (const auto& [receiver, then] : waiting)
        if (receiver)
            then();
}

} // namespace

SpellChecker::SpellChecker(std::unique_ptr<Hunspell> dictionary) : mDictionary(std::move(dictionary)) {}

SpellChecker::~SpellChecker() = default;

SpellChecker* SpellChecker::System() {
    if (!gLoaded) {
        gLoaded = true;
        // A read under way is waited for; one of another folder than the one
        // now chosen is dropped.
        Reading& reading = Pending();
        const bool pending = reading.dictionary.valid();
        std::unique_ptr<Hunspell> dictionary = pending ? reading.dictionary.get() : nullptr;
        if (!pending || reading.folder != gFolder)
            dictionary = ReadDictionary(gFolder);
        Checker().reset(dictionary ? new SpellChecker(std::move(dictionary)) : nullptr);
    }
    return Checker().get();
}

SpellChecker* SpellChecker::Loaded(QObject* receiver, std::function<void()> then) {
    if (gLoaded)
        return Checker().get();
    Reading& reading = Pending();
    reading.waiting.append({receiver, std::move(then)});
    if (!reading.dictionary.valid()) {
        reading.folder = gFolder;
        reading.dictionary = std::async(std::launch::async, ReadDictionary, gFolder);
        QTimer::singleShot(20, QCoreApplication::instance(), WaitForRead);
    }
    return nullptr;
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
