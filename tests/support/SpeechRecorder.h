#pragma once

#include "framework/Speech.h"

#include <QStringList>

// Records every text the program speaks instead of speaking it. Installed
// while it lives.
class SpeechRecorder final : public Speech {
public:
    SpeechRecorder() { Speech::SetCurrent(this); }
    ~SpeechRecorder() override { Speech::SetCurrent(nullptr); }
    SpeechRecorder(const SpeechRecorder&) = delete;
    SpeechRecorder& operator=(const SpeechRecorder&) = delete;

    void Speak(const QString& text) override { spoken.append(text); }

    QStringList spoken;
};
