#include "ProgramServices.h"
#include "ToolStart.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every test program runs with a headless application object, as the program
// itself would have one.
int main(int argc, char** argv) {
    // Offscreen, with Qt's runtime files in the build's own folder, and
    // without the offscreen platform's notes, as the build's tools start: the
    // tests leave nothing outside the build and say nothing when all is well.
    ToolStart::Prepare();
    QApplication application(argc, argv);
    // The program's own services, as its entry installs them; a test that
    // needs another replaces them for its run.
    InstallAppServices(ProgramServices());
    // A death test starts this program again from the name it was started
    // by; a build that replaces the file meanwhile would give the test another
    // program, or half of one. The running program's own file stays the same.
    char self[] = "/proc/self/exe";
    if (argc > 0)
        argv[0] = self;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
