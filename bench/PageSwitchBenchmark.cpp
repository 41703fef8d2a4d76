// How fast the main window shows a page: each of the sidebar's rows is
// selected from another row, and the time runs from the selection to the
// page painted and its picture handed to the X server (a round trip to the
// server confirms it). The window is the program's own, opened as the program
// opens it, against the sample system that the build prepares (or the one
// VANTOR_SYSTEM_ROOT names), on the X server DISPLAY names or else an Xvfb of
// the benchmark's own. One warm-up round, then ROUNDS rounds, each selecting
// every row in turn. Goal: every page within one frame (16 ms). The last line
// reads "slowest page X.X ms", the highest of the rows' medians.
#include "Machine.h"
#include "PrivateDisplay.h"
#include "ProgramServices.h"
#include "app/App.h"
#include "app/Entry.h"
#include "framework/Application.h"
#include "framework/Window.h"
#include "panes/main/wndMain.h"
#include "platform/AppVersion.h"
#include "ui/controls/SidebarListbox.h"

#include <QElapsedTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kRounds = 20;

// Tells when the window has been painted since it was last asked.
class PaintSeen : public QObject {
public:
    bool seen = false;
    bool eventFilter(QObject*, QEvent* event) override {
        seen = seen || event->type() == QEvent::Paint;
        return false;
    }
};

// Lets everything that is waiting run: a page's own later work, such as a
// tool's answer, does not fall into the next measure.
void Settle() {
    QElapsedTimer quiet;
    quiet.start();
    while (quiet.elapsed() < 30)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

int main(int argc, char* argv[]) {
    const PrivateDisplay display;
    if (display.Description().empty())
        return 1;
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    if (!getenv("VANTOR_SYSTEM_ROOT")) {
        setenv("VANTOR_SYSTEM_ROOT", VANTOR_BENCH_SYSTEM_ROOT, 1);
        setenv("HOME", VANTOR_BENCH_SYSTEM_ROOT "/Users/demo", 1);
    }
    Application application(argc, argv);
    Application::setApplicationName(AppVersion::ProductName);
    App::Instance().SetBundleFolder(QStringLiteral(VANTOR_BENCH_BUNDLE_DIR));
    InstallAppServices(ProgramServices());
    Entry::RunAll();
    App::Instance().OpenMainWindow();
    auto* window = qobject_cast<wndMain*>(Window::WindowAt(0));
    if (!window) {
        std::fprintf(stderr, "bench_page_switch: no main window\n");
        return 1;
    }
    while (!window->windowHandle() || !window->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    Settle();

    PaintSeen paint;
    window->installEventFilter(&paint);
    SidebarListbox* list = window->lstPanels();
    const int rows = list->ListCount();
    std::vector<std::vector<double>> times{size_t(rows)};
    for (int round = -1; round < kRounds; ++round) // round -1 warms up
        for (int row = 0; row < rows; ++row) {
            list->SetListIndex((row + 1) % rows);
            Settle();
            paint.seen = false;
            QElapsedTimer timer;
            timer.start();
            list->SetListIndex(row);
            while (!paint.seen)
                QCoreApplication::processEvents();
            QGuiApplication::sync();
            const double milliseconds = double(timer.nsecsElapsed()) / 1e6;
            if (round >= 0)
                times[size_t(row)].push_back(milliseconds);
        }

    std::printf("on %s, xcb, %d rounds after one to warm up\n", display.Description().c_str(), kRounds);
    std::printf("page             median (ms)   slowest (ms)\n");
    double slowest = 0;
    for (int row = 0; row < rows; ++row) {
        std::vector<double>& rowTimes = times[size_t(row)];
        std::sort(rowTimes.begin(), rowTimes.end());
        const double median = rowTimes[rowTimes.size() / 2];
        slowest = std::max(slowest, median);
        std::printf("%-16s %11.1f   %12.1f\n", qPrintable(list->Cell(row, 0)), median, rowTimes.back());
    }
    Machine::PrintLoad();
    std::printf("slowest page %.1f ms\n", slowest);
    return 0;
}
