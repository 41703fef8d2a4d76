// How fast the program measures a large folder. A tree of 200,000 files of
// different lengths in nested folders is made in a temporary folder and
// removed afterwards, or made once in the folder given as the only argument
// ("sizes-tree" in it) and kept there for the next run; then, with the file system's caches
// warm, the program's size walk and `du -s -B1` of the same tree are timed in
// turn, five times each, and their medians compared. Goal: the walk takes at
// most half of du's time and gives the same number of bytes.
#include "platform/DirectorySize.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <stdlib.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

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

// The median wall time of the work, in milliseconds.
double Median(const std::function<void()>& work) {
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

uint64_t Du(const QString& path) {
    QProcess du;
    du.start(QStringLiteral("du"), {QStringLiteral("-s"), QStringLiteral("-B1"), path});
    du.waitForFinished(-1);
    return du.readAllStandardOutput().split('\t').value(0).toULongLong();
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

    // Warm the caches: one untimed run of each.
    uint64_t walked = DirectorySize::PhysicalTotalSize({top});
    uint64_t counted = Du(top);
    const double walk = Median([&] { walked = DirectorySize::PhysicalTotalSize({top}); });
    const double du = Median([&] { counted = Du(top); });

    std::printf("size walk      %8.1f ms  %llu bytes\n", walk, static_cast<unsigned long long>(walked));
    std::printf("du -s -B1      %8.1f ms  %llu bytes\n", du, static_cast<unsigned long long>(counted));
    // The walk's threads only help on processors that other programs leave
    // free: the load tells how many were busy.
    double load[1] = {0};
    if (::getloadavg(load, 1) == 1)
        std::printf("load average   %8.1f on %u processors\n", load[0], std::thread::hardware_concurrency());
    std::printf("time ratio %.2f, bytes %s\n", walk / du, walked == counted ? "equal" : "differ");
    return 0;
}
