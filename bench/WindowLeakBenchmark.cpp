// Whether the windows that are made and closed again and again give back
// their memory: each is opened as the program opens it, painted on the X
// server, and closed as its close box closes it, many times in one process.
// The windows take turns: after one round to warm up (fonts, pictures and
// styles loaded once for the program), five rounds, each opening every window
// in turn a fifth of its openings. For each window the growth of the resident
// memory and of the allocator's bytes in use (mallinfo2) over its turns is
// divided by its openings; the allocator moves some hundred bytes from one
// turn to another, so the memory after the warm-up and at the end follow.
// Against the sample system that the build prepares (or the one
// VANTOR_SYSTEM_ROOT names), behind the main window, on the X server DISPLAY
// names or else an Xvfb of the benchmark's own. Goal: no growth, the memory in
// use at the end where it was after the warm-up. The last line reads "largest
// growth X B in use per opening (window)".
//
//   bench_window_leak [openings] [window]
//
// openings: per window, after the warm-up of a fifth as many (default 300);
// window: only the windows whose names start so (for heaptrack, to compare
// the allocations of few openings with those of many).
#include "Machine.h"
#include "PrivateDisplay.h"
#include "ProgramServices.h"
#include "ProgramWindow.h"
#include "app/App.h"
#include "app/Entry.h"
#include "app/wndAbout.h"
#include "core/GlobalMethods.h"
#include "framework/Application.h"
#include "framework/Window.h"
#include "online/GlobalMethodsOnline.h"
#include "online/TarvelUpdates.h"
#include "online/TarvelWebNotices.h"
#include "online/wndCrashLogSubmitter.h"

#include <QElapsedTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRounds = 5;

struct Opener {
    const char* name;
    void (*open)();
};

const Opener kWindows[] = {
    {"Preferences", GlobalMethods::ShowPreferencesWindow},
    {"Report a Bug", GlobalMethods::ShowReportABug},
    {"Web notice",
     [] {
         TarvelWebNotices::ParsePage(QStringLiteral("<webnotices><latestnotice><UUID>7</UUID><message>"
                                                    "&lt;p&gt;A notice.&lt;/p&gt;</message></latestnotice>"
                                                    "</webnotices>"));
     }},
    {"Update Available",
     [] {
         GlobalMethods::xUpdateChecker->ParsePage(
             QStringLiteral("<versions><vantorlite><version>99.0</version><macpath>https://example.com/"
                            "</macpath><releasenotes>&lt;p&gt;New.&lt;/p&gt;</releasenotes></vantorlite>"
                            "</versions>"));
     }},
    {"Log Request",
     [] {
         // Shown without waiting, so that the benchmark can close it.
         auto* window = Window::New<wndCrashLogSubmitter>();
         window->ConfigureControls(QStringLiteral("Process: Vantor Reri\nException Type: EXC_BAD_ACCESS\n"));
         window->Show();
     }},
    {"About", GlobalMethods::ShowAboutWindow},
    {"Message box",
     [] { GlobalMethods::MsgBoxXPN(QStringLiteral("A message.\n\nIts description."), false); }},
};

// Lets everything that is waiting run, for a moment with nothing new.
void Settle() {
    QElapsedTimer quiet;
    quiet.start();
    while (quiet.elapsed() < 20)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Opens the window, waits until it is on the screen and painted, and closes
// it as its close box does; what it let go is deleted before this returns.
bool OpenAndClose(const Opener& opener) {
    const int before = Window::WindowCount();
    opener.open();
    Window* window = Window::WindowAt(0);
    if (Window::WindowCount() != before + 1 || !window) {
        std::fprintf(stderr, "bench_window_leak: %s did not open\n", opener.name);
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    while ((!window->windowHandle() || !window->windowHandle()->isExposed()) && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    Settle();
    window->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Settle();
    return Window::WindowCount() == before;
}

struct Memory {
    double resident; // bytes
    double inUse;    // bytes
};

Memory Now() {
    Memory now{0, 0};
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) == 2)
            now.resident = double(resident) * double(::sysconf(_SC_PAGESIZE));
        std::fclose(statm);
    }
    const struct mallinfo2 heap = ::mallinfo2();
    now.inUse = double(heap.uordblks + heap.hblkhd);
    return now;
}

} // namespace

int main(int argc, char* argv[]) {
    const int openings = argc > 1 ? std::atoi(argv[1]) : 300;
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (openings < kRounds || openings % kRounds != 0) {
        std::fprintf(stderr, "bench_window_leak: openings must be a multiple of %d\n", kRounds);
        return 1;
    }
    const PrivateDisplay display;
    if (display.Description().empty())
        return 1;
    UseSampleSystemOnX();
    Application application(argc, argv);
    if (!OpenMainWindow())
        return 1;
    GlobalMethods::MakeOnlineCheckers(); // the update checker that offers the update
    Settle();

    std::vector<const Opener*> windows;
    for (const Opener& opener : kWindows)
        if (QString::fromLatin1(opener.name).startsWith(only, Qt::CaseInsensitive))
            windows.push_back(&opener);
    if (windows.empty()) {
        std::fprintf(stderr, "bench_window_leak: no window's name starts with %s\n", qPrintable(only));
        return 1;
    }
    const int perBlock = openings / kRounds;
    std::vector<Memory> growth(windows.size(), Memory{0, 0});
    Memory warm{0, 0};
    for (int round = -1; round < kRounds; ++round) { // round -1 warms up
        if (round == 0)
            warm = Now();
        for (size_t w = 0; w < windows.size(); ++w) {
            const Memory start = Now();
            for (int i = 0; i < perBlock; ++i)
                if (!OpenAndClose(*windows[w]))
                    return 1;
            const Memory end = Now();
            if (round >= 0) {
                growth[w].resident += end.resident - start.resident;
                growth[w].inUse += end.inUse - start.inUse;
            }
        }
    }

    std::printf("on %s, xcb, %d openings per window after %d to warm up\n", display.Description().c_str(),
                openings, perBlock);
    std::printf("window              resident (B/opening)   in use (B/opening)\n");
    size_t largest = 0;
    for (size_t w = 0; w < windows.size(); ++w) {
        std::printf("%-18s %21.0f %20.0f\n", windows[w]->name, growth[w].resident / openings,
                    growth[w].inUse / openings);
        if (growth[w].inUse > growth[largest].inUse)
            largest = w;
    }
    const Memory end = Now();
    std::printf("resident %.1f MB, in use %.2f MB after the warm-up; %.1f MB, %.2f MB at the end\n",
                warm.resident / 1e6, warm.inUse / 1e6, end.resident / 1e6, end.inUse / 1e6);
    Machine::PrintLoad();
    std::printf("largest growth %.0f B in use per opening (%s)\n", growth[largest].inUse / openings,
                windows[largest]->name);
    return 0;
}
