// Start-up benchmark: wall time and peak memory from starting the program's
// executable to its main window shown and the event loop idle, beside a bare
// Qt program that shows an empty window of the same size with a menu bar.
// Both run offscreen, alternately, ten times each; the medians are compared.
// The program runs against the sample system that the build prepares (or the
// one VANTOR_SYSTEM_ROOT names).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double milliseconds;
    long peakKilobytes;
};

bool Measure(const char* executable, Run& run) {
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>(executable), nullptr};
    // Qt's notes about the offscreen platform would bury the results.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawn(&pid, executable, &quiet, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0)
        return false;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    run.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.peakKilobytes = usage.ru_maxrss;
    return true;
}

template <class T> T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("VANTOR_QUIT_WHEN_IDLE", "1", 1);
    if (!getenv("VANTOR_SYSTEM_ROOT")) {
        setenv("VANTOR_SYSTEM_ROOT", VANTOR_BENCH_SYSTEM_ROOT, 1);
        setenv("HOME", VANTOR_BENCH_SYSTEM_ROOT "/Users/demo", 1);
    }
    const char* const programs[2] = {VANTOR_BENCH_PROGRAM, VANTOR_BENCH_BARE_WINDOW};
    const int runs = 10;
    std::vector<double> times[2];
    std::vector<long> memory[2];
    for (int i = 0; i < runs; ++i)
        for (int p = 0; p < 2; ++p) {
            Run run{};
            if (!Measure(programs[p], run)) {
                std::fprintf(stderr, "bench_startup: %s did not start and end cleanly\n", programs[p]);
                return 1;
            }
            times[p].push_back(run.milliseconds);
            memory[p].push_back(run.peakKilobytes);
        }
    const double time[2] = {Median(times[0]), Median(times[1])};
    const long peak[2] = {Median(memory[0]), Median(memory[1])};
    std::printf("median of %d runs     time (ms)   peak memory (KB)\n", runs);
    std::printf("Vantor Reri          %9.1f   %16ld\n", time[0], peak[0]);
    std::printf("bare window          %9.1f   %16ld\n", time[1], peak[1]);
    std::printf("time ratio %.2f, memory ratio %.2f\n", time[0] / time[1], double(peak[0]) / double(peak[1]));
    return 0;
}
