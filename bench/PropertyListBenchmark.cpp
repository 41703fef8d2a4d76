// Our property-list codec against libplist 2.2, the library it replaced, on
// the same files in one run:
//  - parse of an XML domain of 5,000 keys, value made and freed (goal: at
//    most 1.0 times libplist's time);
//  - read of a 50 MB XML file, and its write back to disk as Synchronize
//    writes it (goal: under 2 seconds together); libplist's parse of the same
//    file is shown beside it.
// The last line reads "parse ratio X.XX, big file Y.YY s".
#include "platform/cf/AtomicFile.h"
#include "platform/cf/PropertyList.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <plist/plist.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Processor time of this process, which other work on the machine does not
// stretch as it stretches the time on the clock.
double ProcessorSeconds() {
    struct timespec now = {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The median time of one run of the work, in seconds.
double Median(int rounds, int runs, const std::function<void()>& work) {
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        const auto start = Clock::now();
        for (int i = 0; i < runs; ++i)
            work();
        times.push_back(Seconds(start) / runs);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// A value of each kind preferences hold, in turn.
CFObjectMBS Sample(int i) {
    switch (i % 6) {
    case 0:
        return NewCFStringMBS(QStringLiteral("Value number %1 of the domain").arg(i));
    case 1:
        return CFObjectMBS::FromInteger64(int64_t(i) * 1000003);
    case 2:
        return NewCFNumberMBSDouble(i / 7.0);
    case 3:
        return NewCFBooleanMBS(i % 2);
    case 4:
        return CFObjectMBS::FromAbsoluteTime(358004709.0 + i);
    default:
        return CFObjectMBS::FromData(QByteArray(24, char(i)));
    }
}

QByteArray Domain(int keys) {
    CFObjectMBS root = NewCFMutableDictionaryMBS();
    for (int i = 0; i < keys; ++i)
        root.SetValue("Key" + QByteArray::number(i), Sample(i));
    return PropertyList::Write(root, PropertyList::Format::XML);
}

// About 50 MB: one dictionary of many keys, each a small record.
QByteArray BigFile() {
    CFObjectMBS root = NewCFMutableDictionaryMBS();
    for (int i = 0; i < 94000; ++i) {
        CFObjectMBS record = NewCFMutableDictionaryMBS();
        for (int field = 0; field < 6; ++field)
            record.SetValue("Field" + QByteArray::number(field), Sample(i + field));
        CFObjectMBS list = NewCFMutableArrayMBS();
        for (int item = 0; item < 3; ++item)
            list.Append(Sample(i * 3 + item));
        record.SetValue("List", list);
        root.SetValue("Record" + QByteArray::number(i), record);
    }
    return PropertyList::Write(root, PropertyList::Format::XML);
}

double LibplistParse(const QByteArray& xml) {
    const auto start = Clock::now();
    plist_t root = nullptr;
    plist_from_xml(xml.constData(), static_cast<uint32_t>(xml.size()), &root);
    if (!root)
        std::fprintf(stderr, "libplist could not parse the file\n");
    plist_free(root);
    return Seconds(start);
}

} // namespace

int main() {
    const QByteArray small = Domain(5000);
    const double ours = Median(21, 10, [&small] {
        if (!PropertyList::Read(small).IsDictionary())
            std::fprintf(stderr, "could not parse the domain\n");
    });
    const double theirs = Median(21, 10, [&small] { LibplistParse(small); });

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("big.plist"));
    const QByteArray big = BigFile();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(big) != big.size())
            return 1;
    }
    const double processorStart = ProcessorSeconds();
    auto start = Clock::now();
    const CFObjectMBS value = PropertyList::ReadFile(path);
    const double bigRead = Seconds(start);
    start = Clock::now();
    const bool written = AtomicFile::Write(path, PropertyList::Write(value, PropertyList::Format::XML));
    const double bigWrite = Seconds(start);
    const double bigProcessor = ProcessorSeconds() - processorStart;
    if (!value.IsDictionary() || !written)
        std::fprintf(stderr, "could not read and write the big file\n");
    std::printf("5,000-key domain, %lld bytes of XML\n", static_cast<long long>(small.size()));
    std::printf("  ours:     %10.3f ms\n", ours * 1000);
    std::printf("  libplist: %10.3f ms\n", theirs * 1000);
    std::printf("big file, %lld bytes of XML, %d records\n", static_cast<long long>(big.size()),
                value.Count());
    std::fflush(stdout);
    const double theirsBig = LibplistParse(big);
    std::printf("  ours:     read %.2f s, write %.2f s (processor time %.2f s)\n", bigRead, bigWrite,
                bigProcessor);
    std::printf("  libplist: read %.2f s\n", theirsBig);
    std::printf("parse ratio %.2f, big file %.2f s\n", ours / theirs, bigRead + bigWrite);
    return 0;
}
