/*
 * Starts an Xvfb of the benchmark's own unless DISPLAY already names one. A fresh private folder
 * holds an authority file with a random key, and the server is spawned with that file and reports
 * its display number on descriptor 3. DISPLAY and XAUTHORITY then point at it. A failure at any
 * step leaves the description empty, which callers take as no display. The destructor stops the
 * server and removes the file and the folder.
 */
#include "PrivateDisplay.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// An authority file entry that any display number of this host matches
// (family "wild", no address, no number) with the key of MIT-MAGIC-COOKIE-1.
std::string AuthorityEntry(const unsigned char (&key)[16]) {
    std::string entry;
    const auto field = [&entry](const std::string& bytes) {
        // Each field is its length in two bytes, high byte first, then its bytes: the 18-byte name
        // gives 0x00, 0x12.
        entry += char(bytes.size() >> 8);
        entry += char(bytes.size() & 0xFF);
        entry += bytes;
    };
    entry += "\xFF\xFF";
    field("");
    field("");
    field("MIT-MAGIC-COOKIE-1");
    field(std::string(reinterpret_cast<const char*>(key), sizeof key));
    return entry;
}

bool WriteAll(int fd, const std::string& bytes) {
    // A short write counts as a failure and is not retried.
    return ::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size());
}

} // namespace

PrivateDisplay::PrivateDisplay() {
    if (const char* given = std::getenv("DISPLAY"); given && *given) {
        mDescription = std::string("the given display ") + given;
        return;
    }
    char folder[] = "/tmp/vantor-bench-XXXXXX";
    if (!::mkdtemp(folder))
        return;
    mFolder = folder;
    const std::string authority = mFolder + "/Xauthority";
    unsigned char key[16] = {};
    const int random = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    // The key counts only if all 16 bytes were read; otherwise no authority file is written and no
    // server is started.
    const bool keyed = random >= 0 && ::read(random, key, sizeof key) == ssize_t(sizeof key);
    if (random >= 0)
        ::close(random);
    const int file = ::open(authority.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    const bool written = file >= 0 && keyed && WriteAll(file, AuthorityEntry(key));
    if (file >= 0)
        ::close(file);
    int pipe[2];
    if (!written || ::pipe2(pipe, O_CLOEXEC) != 0)
        return;
    // The server writes its display number to the pipe once it accepts
    // clients.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The pipe's write end becomes descriptor 3, the number passed with -displayfd.
    posix_spawn_file_actions_adddup2(&actions, pipe[1], 3);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>("Xvfb"),
                    const_cast<char*>("-displayfd"),
                    const_cast<char*>("3"),
                    const_cast<char*>("-auth"),
                    const_cast<char*>(authority.c_str()),
                    const_cast<char*>("-nolisten"),
                    const_cast<char*>("tcp"),
                    const_cast<char*>("-screen"),
                    const_cast<char*>("0"),
                    const_cast<char*>("1280x1024x24"),
                    nullptr};
    const int spawned = posix_spawnp(&mServer, "Xvfb", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (spawned != 0) {
        mServer = -1;
        ::close(pipe[0]);
        std::fprintf(stderr, "Xvfb could not be started: install it with scripts/install-deps.sh "
                             "--benchmarks, or give a display in DISPLAY\n");
        return;
    }
    std::string number;
    char c = 0;
    ssize_t got = 0;
    // Reads byte by byte up to the newline, retrying on EINTR; "93\n" gives "93", and end of file
    // before any digit leaves it empty.
    while (((got = ::read(pipe[0], &c, 1)) == 1 && c != '\n') || (got < 0 && errno == EINTR))
        if (got == 1)
            number += c;
    ::close(pipe[0]);
    if (number.empty()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return;
    }
    ::setenv("DISPLAY", (":" + number).c_str(), 1);
    ::setenv("XAUTHORITY", authority.c_str(), 1);
    mDescription = "X server :" + number + " of this benchmark";
}

PrivateDisplay::~PrivateDisplay() {
    // mServer is -1 unless a server was spawned, so only that server is signalled and then reaped.
    if (mServer > 0) {
        ::kill(mServer, SIGTERM);
        ::waitpid(mServer, nullptr, 0);
    }
    if (!mFolder.empty()) {
        ::unlink((mFolder + "/Xauthority").c_str());
        ::rmdir(mFolder.c_str());
    }
}
