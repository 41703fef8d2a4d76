/*
 * Speaks through a Qt text-to-speech engine that is made on the first Speak, or through whatever
 * implementation a test installed with SetCurrent.
 */
#include "framework/Speech.h"

#include "platform/DebugLog.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTextToSpeech>

namespace {

class QtSpeech final : public Speech {
public:
    void Speak(const QString& text) override {
        if (!Engine())
            return;
        // Stopping first makes new text replace the speech in progress instead of queuing after
        // it.
        mEngine->stop();
        mEngine->say(text);
    }

private:
    // The engine, made on first use; nullptr when the system has none that works.
    QTextToSpeech* Engine() {
        if (!mTried) {
            // Creation is tried only once; a missing or failed engine stays null, and later calls
            // return at once.
            mTried = true;
            if (!QTextToSpeech::availableEngines().isEmpty())
                mEngine = new QTextToSpeech(qApp); // ends with the application
            if (!mEngine || mEngine->state() == QTextToSpeech::Error) {
                System::DebugLog(QStringLiteral("No speech engine is available; nothing will be spoken."));
                // QPointer becomes null once the engine is deleted, so the return below gives
                // nullptr.
                delete mEngine;
            }
        }
        return mEngine;
    }

    bool mTried = false;
    QPointer<QTextToSpeech> mEngine;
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
