#include "framework/Speech.h"

#include "framework/DebugLog.h"

#include <QTextToSpeech>
#include <memory>

namespace {

class QtSpeech final : public Speech {
public:
    void Speak(const QString& text) override {
        if (!Engine())
            return;
        mEngine->stop();
        mEngine->say(text);
    }

private:
    // The engine, made on first use; nullptr when the system has none that works.
    QTextToSpeech* Engine() {
        if (!mTried) {
            mTried = true;
            if (!QTextToSpeech::availableEngines().isEmpty())
                mEngine = std::make_unique<QTextToSpeech>();
            if (!mEngine || mEngine->state() == QTextToSpeech::Error) {
                System::DebugLog(QStringLiteral("No speech engine is available; nothing will be spoken."));
                mEngine.reset();
            }
        }
        return mEngine.get();
    }

    bool mTried = false;
    std::unique_ptr<QTextToSpeech> mEngine;
};

Speech* gInstalled = nullptr;

} // namespace

Speech& Speech::Current() {
    static QtSpeech qtSpeech;
    return gInstalled ? *gInstalled : qtSpeech;
}

void Speech::SetCurrent(Speech* speech) {
    gInstalled = speech;
}
