// Start-up benchmark: the time from starting the program's executable to its
// main window painted on an X server, and what the first second of the
// process costs, beside a bare Qt program that shows an empty window of the
// same size with a menu bar. Each process runs on after its first paint for
// half a second, as it would on a user's desktop while the user looks at the
// window, and then ends; its peak resident memory and its processor time
// (user and system) over that whole run come from wait4. Both connect to a
// real X server (the xcb platform): the one DISPLAY names, or else an Xvfb of
// the benchmark's own. They run in turn, one warm-up start each and then
// PAIRS starts each, interleaved, so that the load of the machine weighs on
// both alike; the medians are compared. The program runs against the sample
// system that the build prepares (or the one VANTOR_SYSTEM_ROOT names), as a
// user who has been through the first-run setup: a copy of the sample user's
// home with the setup marked done. When VANTOR_SERVER_URL names a server, the
// update check at start is on, to show whether a slow server holds the window
// up. The last line reads "time ratio X.XX, memory ratio Y.YY, CPU time ratio
// Z.ZZ".
#include "Machine.h"
#include "Median.h"
#include "PrivateDisplay.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kPairs = 15;
// The descriptor on which a started program reports its first paint.
constexpr int kPaintedDescriptor = 3;
// How long a started program runs on after its first paint.
constexpr int kRunAfterPaintMs = 500;

// A copy of the sample user's home in which the first-run setup is done, so
// that the program goes straight to its main window; its path.
std::string HomeWithSetupDone(const std::string& sampleHome) {
    namespace fs = std::filesystem;
    const fs::path home = fs::temp_directory_path() / ("vantor-bench-home-" + std::to_string(getpid()));
    fs::remove_all(home);
    fs::copy(sampleHome, home, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    std::ofstream(home / "Library/Preferences/com.tarvelsw.VantorReri.plist", std::ios::trunc)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n"
           "\t<key>CheckUpdatesAtStartup</key>\n\t"
        << (getenv("VANTOR_SERVER_URL") ? "<true/>" : "<false/>")
        << "\n"
           "\t<key>CompletedInitialSetup</key>\n\t<true/>\n"
           "\t<key>WebNoticesCheckEnabled</key>\n\t<false/>\n"
           "</dict>\n</plist>\n";
    return home.string();
}

// Removes the copied home when the benchmark ends.
struct CopiedHome {
    std::string path;
    ~CopiedHome() {
        if (!path.empty())
            std::filesystem::remove_all(path);
    }
};

struct Run {
    // From exec to the first paint.
    double milliseconds;
    // Over the whole run, to the end half a second after the first paint.
    long peakKilobytes;
    double cpuMilliseconds;
};

double Milliseconds(const timeval& time) {
    return double(time.tv_sec) * 1e3 + double(time.tv_usec) / 1e3;
}

bool Measure(const char* executable, Run& run) {
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], kPaintedDescriptor);
    // Qt's notes and the program's debug log would bury the results.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(executable), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, executable, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (spawned != 0) {
        ::close(pipe[0]);
        return false;
    }
    char byte = 0;
    ssize_t got = 0;
    while ((got = ::read(pipe[0], &byte, 1)) < 0 && errno == EINTR) {
    }
    run.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ::close(pipe[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || got != 1)
        return false;
    run.peakKilobytes = usage.ru_maxrss;
    run.cpuMilliseconds = Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
    return true;
}

} // namespace

int main() {
    const PrivateDisplay display;
    if (display.Description().empty())
        return 1;
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("VANTOR_QUIT_WHEN_PAINTED", std::to_string(kPaintedDescriptor).c_str(), 1);
    setenv("VANTOR_QUIT_AFTER_PAINT_MS", std::to_string(kRunAfterPaintMs).c_str(), 1);
    CopiedHome home;
    if (!getenv("VANTOR_SYSTEM_ROOT")) {
        setenv("VANTOR_SYSTEM_ROOT", VANTOR_BENCH_SYSTEM_ROOT, 1);
        home.path = HomeWithSetupDone(VANTOR_BENCH_SYSTEM_ROOT "/Users/demo");
        setenv("HOME", home.path.c_str(), 1);
    }
    const char* const programs[2] = {VANTOR_BENCH_PROGRAM, VANTOR_BENCH_BARE_WINDOW};
    std::vector<double> times[2], cpu[2];
    std::vector<long> memory[2];
    for (int pair = -1; pair < kPairs; ++pair) // pair -1 warms up
        for (int p = 0; p < 2; ++p) {
            Run run{};
            if (!Measure(programs[p], run)) {
                std::fprintf(stderr, "bench_startup: %s did not paint and end cleanly\n", programs[p]);
                return 1;
            }
            if (pair < 0)
                continue;
            times[p].push_back(run.milliseconds);
            memory[p].push_back(run.peakKilobytes);
            cpu[p].push_back(run.cpuMilliseconds);
        }
    const double time[2] = {Median(times[0]), Median(times[1])};
    const long peak[2] = {Median(memory[0]), Median(memory[1])};
    const double processor[2] = {Median(cpu[0]), Median(cpu[1])};
    std::printf("on %s, xcb; time from start to first paint, memory and CPU time from start to "
                "%d ms after it\n",
                display.Description().c_str(), kRunAfterPaintMs);
    std::printf("median of %d pairs   time (ms)   peak memory (KB)   CPU time (ms)\n", kPairs);
    std::printf("Vantor Reri          %9.1f   %16ld   %13.1f\n", time[0], peak[0], processor[0]);
    std::printf("bare window          %9.1f   %16ld   %13.1f\n", time[1], peak[1], processor[1]);
    Machine::PrintLoad();
    std::printf("time ratio %.2f, memory ratio %.2f, CPU time ratio %.2f\n", time[0] / time[1],
                double(peak[0]) / double(peak[1]), processor[0] / processor[1]);
    return 0;
}
