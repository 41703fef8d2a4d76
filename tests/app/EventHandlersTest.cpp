#include "framework/HandlerCheck.h"
#include "panes/main/wndMain.h"
#include "panes/maintenance/ccMain_Maintenance.h"
#include "panes/system/ccMain_Miscellaneous.h"
#include "panes/system/ccMain_System.h"
#include "panes/tools/ccMain_Tools.h"
#include "settings/wndProgress.h"

#include "support/QtPrinters.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

template <class Owner> QStringList Check(const QStringList& ignored = {}) {
    const std::unique_ptr<Owner> owner(new Owner);
    return HandlerCheck::Problems(*owner, ignored);
}

} // namespace

// Every window and pane class of the program, one line each: its check, with
// the events of its table that it leaves alone on purpose, as in
//     problems << Check<wndExample>({"tmrIdle_Action"});
TEST(EventHandlers, EveryWindowAndPaneHandlesTheEventsOfItsControls) {
    QStringList problems;
    problems << Check<wndProgress>();
    problems << Check<wndMain>();
    problems << Check<ccMain_System>();
    problems << Check<ccMain_Miscellaneous>();
    problems << Check<ccMain_Maintenance>();
    problems << Check<ccMain_Tools>();
    EXPECT_EQ(problems, QStringList());
}
