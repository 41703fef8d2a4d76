#pragma once

#include <string>
#include <sys/types.h>

// A virtual X server (Xvfb) of this benchmark's own, for as long as the
// object lives, when no display is given: DISPLAY and XAUTHORITY are set for
// this process and the programs it starts. Only clients that hold the
// server's random key, written to a file of this user's, may connect; the
// server listens on no network port.
class PrivateDisplay {
public:
    PrivateDisplay();
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    // The display in use ("X server :93 of this benchmark", "the given
    // display :0"), or empty when none could be started.
    const std::string& Description() const { return mDescription; }

private:
    pid_t mServer = -1;
    std::string mFolder;
    std::string mDescription;
};
