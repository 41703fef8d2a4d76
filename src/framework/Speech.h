#pragma once

#include <QString>

// Speech synthesis. The program speaks through the current Speech object, so
// that tests can record what would be said. The Qt implementation uses the
// system's text-to-speech engine; without one it says nothing and reports no
// failure.
class Speech {
public:
    virtual ~Speech() = default;

    // Speaks the text with the engine's voice and rate, cutting off any speech
    // in progress first.
    virtual void Speak(const QString& text) = 0;

    static Speech& Current();
    // Installs another implementation; nullptr restores the Qt one. The caller
    // keeps ownership.
    static void SetCurrent(Speech* speech);
};
