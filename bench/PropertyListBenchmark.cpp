// Our property-list codec against libplist 2.2, the library it replaced, on
// the same files in one run:
//  - parse of a domain of 5,000 keys, value made and freed, in XML and in
//    binary form (goal: at most 1.0 times libplist's time in both). The two
//    readers take turns in every round, so that the rest of the machine's
//    work weighs on both alike, and each is timed by the processor time of
//    this thread, which other programs do not stretch;
//  - read of a 50 MB XML file, and its write back to disk as Synchronize
//    writes it (goal: under 2 seconds together); libplist's parse of the same
//    file is shown beside it.
// The last line reads "parse ratio X.XX, big file Y.YY s", the ratio the
// higher of the two forms'.
#include "Machine.h"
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

// Processor time of this thread, in seconds.
double ThreadSeconds() {
    struct timespec now = {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Processor time of this process, all its threads.
double ProcessorSeconds() {
    struct timespec now = {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

struct Medians {
    double ours;
    double theirs;
};

// The median thread time of one run of each reader, in seconds: every round
// runs both, ours first in even rounds and libplist's first in odd ones.
Medians Interleaved(int rounds, int runs, const std::function<void()>& ours,
                    const std::function<void()>& theirs) {
    std::vector<double> times[2];
    const auto time = [runs](const std::function<void()>& work) {
        const double start = ThreadSeconds();
        for (int i = 0; i < runs; ++i)
            work();
        return (ThreadSeconds() - start) / runs;
    };
    for (int round = 0; round < rounds; ++round) {
        const bool oursFirst = round % 2 == 0;
        const double first = time(oursFirst ? ours : theirs);
        const double second = time(oursFirst ? theirs : ours);
        times[0].push_back(oursFirst ? first : second);
        times[1].push_back(oursFirst ? second : first);
    }
    for (std::vector<double>& list : times)
        std::sort(list.begin(), list.end());
    return {times[0][times[0].size() / 2], times[1][times[1].size() / 2]};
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

CFObjectMBS Domain(int keys) {
    CFObjectMBS root = NewCFMutableDictionaryMBS();
    for (int i = 0; i < keys; ++i)
        root.SetValue("Key" + QByteArray::number(i), Sample(i));
    return root;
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

double LibplistParse(const QByteArray& bytes, PropertyList::Format format) {
    const auto start = Clock::now();
    plist_t root = nullptr;
    if (format == PropertyList::Format::XML)
        plist_from_xml(bytes.constData(), static_cast<uint32_t>(bytes.size()), &root);
    else
        plist_from_bin(bytes.constData(), static_cast<uint32_t>(bytes.size()), &root);
    if (!root)
        std::fprintf(stderr, "libplist could not parse the file\n");
    plist_free(root);
    return Seconds(start);
}

// Both readers on the domain in one form; prints their times and gives the
// ratio.
double CompareParse(const CFObjectMBS& domain, PropertyList::Format format, const char* name) {
    const QByteArray bytes = PropertyList::Write(domain, format);
    const Medians medians = Interleaved(
        21, 10,
        [&bytes] {
            if (!PropertyList::Read(bytes).IsDictionary())
                std::fprintf(stderr, "could not parse the domain\n");
        },
        [&bytes, format] { LibplistParse(bytes, format); });
    std::printf("5,000-key domain, %lld bytes of %s, thread processor time\n",
                static_cast<long long>(bytes.size()), name);
    std::printf("  ours:     %10.3f ms\n", medians.ours * 1000);
    std::printf("  libplist: %10.3f ms\n", medians.theirs * 1000);
    return medians.ours / medians.theirs;
}

} // namespace

int main() {
    const CFObjectMBS domain = Domain(5000);
    const double xmlRatio = CompareParse(domain, PropertyList::Format::XML, "XML");
    const double binaryRatio = CompareParse(domain, PropertyList::Format::Binary, "binary");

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
    std::printf("big file, %lld bytes of XML, %d records\n", static_cast<long long>(big.size()),
                value.Count());
    std::fflush(stdout);
    const double theirsBig = LibplistParse(big, PropertyList::Format::XML);
    std::printf("  ours:     read %.2f s, write %.2f s (processor time %.2f s)\n", bigRead, bigWrite,
                bigProcessor);
    std::printf("  libplist: read %.2f s\n", theirsBig);
    std::printf("parse ratio XML %.2f, binary %.2f\n", xmlRatio, binaryRatio);
    Machine::PrintLoad();
    std::printf("parse ratio %.2f, big file %.2f s\n", std::max(xmlRatio, binaryRatio), bigRead + bigWrite);
    return 0;
}
