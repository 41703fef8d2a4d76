// How much the preference domains' cache saves. A domain of 5,000 keys is
// written to a temporary home folder; then:
//  - one read of a key of the unchanged domain, against one libplist parse of
//    its file (goal: below 1/100, which only holds when nothing is parsed);
//  - Synchronize of one change, against one parse plus one write of the file
//    (serialised by libplist, written and flushed to disk; goal: below 1.5).
#include "platform/cf/CFPreferencesMBS.h"
#include "platform/cf/PropertyList.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <plist/plist.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kKeys = 5000;
const QString kDomain = QStringLiteral("com.example.benchmark");

// The median time of one run of the work, in microseconds, over rounds of
// the given number of runs each.
double Median(int rounds, int runs, const std::function<void(int)>& work) {
    std::vector<double> times;
    int run = 0;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < runs; ++i)
            work(run++);
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::micro>(end - start).count() / runs);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

QByteArray Domain() {
    CFObjectMBS root = NewCFMutableDictionaryMBS();
    for (int i = 0; i < kKeys; ++i) {
        const QByteArray key = "Key" + QByteArray::number(i);
        switch (i % 5) {
        case 0:
            root.SetValue(key, NewCFStringMBS(QStringLiteral("Value number %1").arg(i)));
            break;
        case 1:
            root.SetValue(key, CFObjectMBS::FromInteger64(int64_t(i) * 1000003));
            break;
        case 2:
            root.SetValue(key, NewCFNumberMBSDouble(i / 7.0));
            break;
        case 3:
            root.SetValue(key, NewCFBooleanMBS(i % 2));
            break;
        default:
            root.SetValue(key, CFObjectMBS::FromAbsoluteTime(358004709.0 + i));
            break;
        }
    }
    return PropertyList::Write(root, PropertyList::Format::XML);
}

} // namespace

int main() {
    QTemporaryDir folder;
    qputenv("VANTOR_SYSTEM_ROOT", folder.path().toUtf8());
    qputenv("HOME", folder.path().toUtf8());
    const QString preferences = folder.path() + QStringLiteral("/Library/Preferences");
    mkdir(QFile::encodeName(folder.path() + "/Library").constData(), 0700);
    mkdir(QFile::encodeName(preferences).constData(), 0700);
    const QString path = preferences + QStringLiteral("/") + kDomain + QStringLiteral(".plist");
    const QByteArray xml = Domain();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size())
            return 1;
    }
    // A file written long ago: its stamp can be trusted at once.
    const struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    utimensat(AT_FDCWD, QFile::encodeName(path).constData(), old, 0);

    const double parse = Median(21, 20, [&xml](int) {
        plist_t root = nullptr;
        plist_from_xml(xml.constData(), static_cast<uint32_t>(xml.size()), &root);
        plist_free(root);
    });

    const QByteArray copyPath = QFile::encodeName(folder.path() + QStringLiteral("/copy.plist"));
    const double parseAndWrite = Median(21, 5, [&xml, &copyPath](int) {
        plist_t root = nullptr;
        plist_from_xml(xml.constData(), static_cast<uint32_t>(xml.size()), &root);
        char* output = nullptr;
        uint32_t length = 0;
        plist_to_xml(root, &output, &length);
        const int fd = open(copyPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd >= 0) {
            if (write(fd, output, length) != static_cast<ssize_t>(length))
                std::perror("write");
            fsync(fd);
            close(fd);
        }
        free(output);
        plist_free(root);
    });

    CFPreferencesMBS prefs;
    const auto key = [](int i) { return NewCFStringMBS(QStringLiteral("Key%1").arg(i % kKeys)); };
    prefs.CopyValue(key(0), kDomain, kCFPreferencesCurrentUser, kCFPreferencesAnyHost); // the one parse
    const double read = Median(21, 2000, [&](int i) {
        if (prefs.CopyValue(key(i), kDomain, kCFPreferencesCurrentUser, kCFPreferencesAnyHost).IsNone())
            std::fprintf(stderr, "missing key %d\n", i);
    });

    const double synchronize = Median(21, 5, [&](int i) {
        prefs.SetValue(key(i), NewCFNumberMBSInteger(i), kDomain, kCFPreferencesCurrentUser,
                       kCFPreferencesAnyHost);
        if (!prefs.Synchronize(kDomain, kCFPreferencesCurrentUser, kCFPreferencesAnyHost))
            std::fprintf(stderr, "synchronize failed\n");
    });

    std::printf("domain of %d keys, %lld bytes of XML\n", kKeys, static_cast<long long>(xml.size()));
    std::printf("libplist parse:                 %10.1f us\n", parse);
    std::printf("libplist parse + write + fsync: %10.1f us\n", parseAndWrite);
    std::printf("CopyValue of one key:           %10.3f us\n", read);
    std::printf("Synchronize of one change:      %10.1f us\n", synchronize);
    std::printf("read / parse:                   %10.5f (goal below 0.01)\n", read / parse);
    std::printf("synchronize / (parse + write):  %10.3f (goal below 1.5)\n", synchronize / parseAndWrite);
    return 0;
}
