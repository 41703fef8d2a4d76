// How fast the program measures a large folder. A tree of 200,000 files of
// different lengths in nested folders is made in a temporary folder and
// removed afterwards, or made once in the folder given as the only argument
// ("sizes-tree" in it) and kept there for the next run; then, with the file system's caches
// warm, the program's size walk and `du -s -B1` of the same tree take turns,
// five times each, and their medians are compared: wall time, and processor
// time (the walk's threads together; du's as the child it is). Goal: the walk
// takes at most half of du's wall time and gives the same number of bytes.
// The walk spreads over the processors, du uses one: the goal holds where
// other programs leave processors free, and the load printed tells how busy
// they were. The last line reads
// "wall ratio X.XX, processor ratio Y.YY on N cores (...), bytes equal".
#include "Machine.h"
#include "platform/DirectorySize.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kFiles = 200000;
constexpr int kRounds = 5;
// Ten folders in each of three levels, 200 files in each folder of the last.
constexpr int kFanOut = 10;
constexpr int kLevels = 3;

void MakeTree(const QByteArray& top) {
    const QByteArray block(16384, 'v');
    int made = 0;
    for (int leaf = 0; made < kFiles; ++leaf) {
        QByteArray folder = top;
        for (int level = 0, rest = leaf; level < kLevels; ++level, rest /= kFanOut) {
            folder += "/d" + QByteArray::number(rest % kFanOut);
            ::mkdir(folder.constData(), 0755);
        }
        for (int i = 0; i < kFiles / 1000 && made < kFiles; ++i, ++made) {
            const QByteArray path = folder + "/f" + QByteArray::number(made);
            const int fd = ::open(path.constData(), O_CREAT | O_WRONLY | O_TRUNC | O_CLOEXEC, 0644);
            if (fd < 0) {
                std::perror(path.constData());
                std::exit(1);
            }
            // Lengths from nothing to 16 KB, so the block counts differ.
            if (::write(fd, block.constData(), size_t((made * 7919) % block.size())) < 0)
                std::perror(path.constData());
            ::close(fd);
        }
    }
}

struct Times {
    double wall;      // milliseconds
    double processor; // milliseconds
};

double Milliseconds(const timespec& time) {
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

double Milliseconds(const timeval& time) {
    return double(time.tv_sec) * 1e3 + double(time.tv_usec) / 1e3;
}

double ProcessMilliseconds() {
    timespec now = {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return Milliseconds(now);
}

double WallMilliseconds() {
    timespec now = {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return Milliseconds(now);
}

uint64_t Walk(const QString& path, Times& times) {
    const double wall = WallMilliseconds();
    const double processor = ProcessMilliseconds();
    const uint64_t bytes = DirectorySize::PhysicalTotalSize({path});
    times = {WallMilliseconds() - wall, ProcessMilliseconds() - processor};
    return bytes;
}

// du -s -B1 of the path, its processor time that of the child (user and
// system) as the kernel counted it.
uint64_t Du(const QString& path, Times& times) {
    const std::string tree = QFile::encodeName(path).toStdString();
    int pipe[2];
    if (::pipe(pipe) != 0)
        return 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    char* argv[] = {const_cast<char*>("du"), const_cast<char*>("-s"), const_cast<char*>("-B1"),
                    const_cast<char*>(tree.c_str()), nullptr};
    const double wall = WallMilliseconds();
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "du", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    std::string output;
    char buffer[256];
    for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, size_t(got));
    ::close(pipe[0]);
    rusage usage{};
    int status = 0;
    if (spawned != 0 || ::wait4(pid, &status, 0, &usage) != pid)
        return 0;
    times = {WallMilliseconds() - wall, Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime)};
    return std::strtoull(output.c_str(), nullptr, 10);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir temporary;
    QString top = temporary.path();
    if (argc > 1)
        top = QFile::decodeName(argv[1]) + QStringLiteral("/sizes-tree");
    else if (!temporary.isValid()) {
        std::fprintf(stderr, "No temporary folder for the tree: %s\n", qPrintable(temporary.errorString()));
        return 1;
    }
    // A kept tree is complete once its marker is there.
    const QString marker = top + QStringLiteral("/complete");
    if (!QFile::exists(marker)) {
        std::printf("Making %d files under %s ...\n", kFiles, qPrintable(top));
        std::fflush(stdout);
        ::mkdir(QFile::encodeName(top).constData(), 0755);
        MakeTree(QFile::encodeName(top));
        QFile(marker).open(QIODevice::WriteOnly);
    }

    // Warm the caches: one untimed run of each; then they take turns.
    Times times{};
    uint64_t walked = Walk(top, times);
    uint64_t counted = Du(top, times);
    std::vector<double> wall[2];
    std::vector<double> processor[2];
    for (int round = 0; round < kRounds; ++round) {
        walked = Walk(top, times);
        wall[0].push_back(times.wall);
        processor[0].push_back(times.processor);
        counted = Du(top, times);
        wall[1].push_back(times.wall);
        processor[1].push_back(times.processor);
    }
    const double walk[2] = {Median(wall[0]), Median(processor[0])};
    const double du[2] = {Median(wall[1]), Median(processor[1])};

    std::printf("median of %d        wall (ms)   processor (ms)\n", kRounds);
    std::printf("size walk      %12.1f   %14.1f   %llu bytes\n", walk[0], walk[1],
                static_cast<unsigned long long>(walked));
    std::printf("du -s -B1      %12.1f   %14.1f   %llu bytes\n", du[0], du[1],
                static_cast<unsigned long long>(counted));
    Machine::PrintLoad();
    std::printf("wall ratio %.2f, processor ratio %.2f on %u cores (the goal, wall <= 0.5, holds on free "
                "cores), bytes %s\n",
                walk[0] / du[0], walk[1] / du[1], std::thread::hardware_concurrency(),
                walked == counted ? "equal" : "differ");
    return 0;
}
