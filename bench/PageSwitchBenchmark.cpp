// How fast the main window shows a page: a sidebar row is selected, and the
// time runs from the selection to the page painted and its picture handed to
// the X server (a round trip to the server confirms it). The window is the
// program's own, opened as the program opens it, against the sample system
// that the build prepares (or the one VANTOR_SYSTEM_ROOT names), on the X
// server DISPLAY names or else an Xvfb of the benchmark's own.
//
// First visits: the benchmark starts itself again, a fresh process for each
// row, which opens the window with the pointer away from it, waits until it
// has been painted and half a second more (a person's click comes no
// sooner), then selects the row once. As a person's pointer does, the X
// server's pointer comes onto the row and rests there a while before the
// click: 150 ms, less than the couple of hundred milliseconds that commonly
// pass between a pointer reaching what it is about to click and the press.
// Welcome, the page the window opens with, has no first visit of its own.
// PROCESSES processes a row, the rows in turn; the medians are reported.
// With --unannounced the pointer stays away from the window: nothing tells
// the window which page comes, as when the row is reached by typing its name.
//
// Later visits: in the benchmark's own window, one warm-up round, then
// ROUNDS rounds, each selecting every row in turn from another row; the
// medians and the slowest are reported. The rounds take turns with the
// processes of first visits, so that the machine's load weighs on both
// alike.
//
// Goal: every page within one frame (16 ms), first visit or later. The last
// line reads "slowest first visit X X.X ms, slowest later visit Y Y.Y ms",
// the highest of the rows' medians.
#include "Machine.h"
#include "Median.h"
#include "PrivateDisplay.h"
#include "ProgramWindow.h"
#include "ui/controls/SidebarListbox.h"

#include <QCursor>
#include <QElapsedTimer>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kProcesses = 7;
constexpr int kRounds = 21;
// A person sees the window before clicking in it.
constexpr int kClickAfterPaintMs = 500;
// The pointer rests on the row this long before the click.
constexpr int kPointerRestMs = 150;
// How a process started for one first visit is told its row.
const char* const kFirstVisitSwitch = "--first-visit";
// First visits that nothing announces: the pointer never comes onto the row.
const char* const kUnannouncedSwitch = "--unannounced";

// Lets everything that is waiting run for the given time: a page's own later
// work, such as a tool's answer, does not fall into the next measure.
void Settle(int milliseconds = 30) {
    QElapsedTimer quiet;
    quiet.start();
    while (quiet.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Moves the X server's pointer to the middle of the sidebar's row, as a
// person's hand moves it.
void PointAt(wndMain& window, int row) {
    SidebarListbox* list = window.lstPanels();
    const QRect rect = list->visualItemRect(list->topLevelItem(row));
    QCursor::setPos(list->viewport()->mapToGlobal(rect.center()));
}

// Selects the row and times it to the page painted and flushed.
double TimeSelection(wndMain& window, int row) {
    PaintSeen paint;
    window.installEventFilter(&paint);
    QElapsedTimer timer;
    timer.start();
    window.lstPanels()->SetListIndex(row);
    while (!paint.seen)
        QCoreApplication::processEvents();
    QGuiApplication::sync();
    const double milliseconds = double(timer.nsecsElapsed()) / 1e6;
    window.removeEventFilter(&paint);
    return milliseconds;
}

// A fresh process of this benchmark that visits the row first; the time it
// reports, or a negative number when it failed.
double FirstVisit(int row, bool unannounced) {
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], 1);
    // Qt's notes and the program's debug log would bury the results.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const std::string rowText = std::to_string(row);
    char* argv[] = {const_cast<char*>("bench_page_switch"), const_cast<char*>(kFirstVisitSwitch),
                    const_cast<char*>(rowText.c_str()),
                    unannounced ? const_cast<char*>(kUnannouncedSwitch) : nullptr, nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    std::string answer;
    char buffer[64];
    ssize_t got = 0;
    while (spawned == 0 &&
           ((got = ::read(pipe[0], buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR)))
        if (got > 0)
            answer.append(buffer, size_t(got));
    ::close(pipe[0]);
    int status = 0;
    if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        answer.empty())
        return -1;
    return std::atof(answer.c_str());
}

} // namespace

int main(int argc, char* argv[]) {
    const PrivateDisplay display;
    if (display.Description().empty())
        return 1;
    UseSampleSystemOnX();
    const bool firstVisit = argc >= 3 && std::string(argv[1]) == kFirstVisitSwitch;
    const bool unannounced = std::string(argv[argc - 1]) == kUnannouncedSwitch;
    Application application(argc, argv);
    // The window opens centred on the screen, away from its corner.
    QCursor::setPos(0, 0);
    wndMain* window = OpenMainWindow();
    if (!window) {
        std::fprintf(stderr, "bench_page_switch: no main window\n");
        return 1;
    }
    if (firstVisit) {
        const int row = std::atoi(argv[2]);
        Settle(kClickAfterPaintMs - kPointerRestMs);
        if (!unannounced)
            PointAt(*window, row);
        Settle(kPointerRestMs);
        std::printf("%.3f\n", TimeSelection(*window, row));
        return 0;
    }
    Settle();

    SidebarListbox* list = window->lstPanels();
    const int rows = list->ListCount();
    std::vector<std::vector<double>> firstTimes(static_cast<size_t>(rows)), laterTimes(firstTimes);
    const auto laterRound = [&](bool counted) {
        for (int row = 0; row < rows; ++row) {
            list->SetListIndex((row + 1) % rows);
            Settle();
            const double milliseconds = TimeSelection(*window, row);
            if (counted)
                laterTimes[size_t(row)].push_back(milliseconds);
        }
    };
    laterRound(false);
    for (int process = 0; process < kProcesses; ++process) {
        for (int row = 1; row < rows; ++row) {
            const double milliseconds = FirstVisit(row, unannounced);
            if (milliseconds < 0) {
                std::fprintf(stderr, "bench_page_switch: the first visit of row %d failed\n", row);
                return 1;
            }
            firstTimes[size_t(row)].push_back(milliseconds);
        }
        for (int round = process * kRounds / kProcesses; round < (process + 1) * kRounds / kProcesses;
             ++round)
            laterRound(true);
    }

    std::printf(
        "on %s, xcb; first visits: %d processes a row, the click %d ms after the first paint, %s; "
        "later visits: %d rounds after one to warm up\n",
        display.Description().c_str(), kProcesses, kClickAfterPaintMs,
        unannounced
            ? "the pointer away from the window"
            : qPrintable(QStringLiteral("the pointer on the row %1 ms before it").arg(kPointerRestMs)),
        kRounds);
    std::printf("page             first visit (ms)   later median (ms)   later slowest (ms)\n");
    struct Slowest {
        int row = -1;
        double milliseconds = 0;
        void Take(int candidate, double time) {
            if (row < 0 || time > milliseconds)
                *this = {candidate, time};
        }
    } slowestFirst, slowestLater;
    for (int row = 0; row < rows; ++row) {
        const std::vector<double>& later = laterTimes[size_t(row)];
        const double laterMedian = Median(later);
        slowestLater.Take(row, laterMedian);
        std::string first = "at opening";
        if (!firstTimes[size_t(row)].empty()) {
            const double firstMedian = Median(firstTimes[size_t(row)]);
            slowestFirst.Take(row, firstMedian);
            char text[32];
            std::snprintf(text, sizeof text, "%.1f", firstMedian);
            first = text;
        }
        std::printf("%-16s %16s   %17.1f   %18.1f\n", qPrintable(list->Cell(row, 0)), first.c_str(),
                    laterMedian, *std::max_element(later.begin(), later.end()));
    }
    Machine::PrintLoad();
    std::printf("slowest first visit %s %.1f ms, slowest later visit %s %.1f ms\n",
                qPrintable(list->Cell(slowestFirst.row, 0)), slowestFirst.milliseconds,
                qPrintable(list->Cell(slowestLater.row, 0)), slowestLater.milliseconds);
    return 0;
}
