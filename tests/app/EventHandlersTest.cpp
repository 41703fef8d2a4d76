#include "app/wndAbout.h"
#include "app/wndMsgBox.h"
#include "framework/HandlerCheck.h"
#include "online/wndCrashReporter.h"
#include "online/wndReportABug.h"
#include "panes/main/wndMain.h"
#include "panes/maintenance/ccMain_Maintenance.h"
#include "panes/maintenance/wndLog.h"
#include "panes/system/ccMain_Miscellaneous.h"
#include "panes/system/ccMain_System.h"
#include "panes/tools/ccMain_Tools.h"
#include "prefs/ccDebugSettings.h"
#include "prefs/wndAgreementConfirm.h"
#include "prefs/wndInitialSetup.h"
#include "prefs/wndPreferences.h"
#include "settings/wndProgress.h"

#include "support/QtPrinters.h"
#include <gtest/gtest.h>
#include <memory>
#include <type_traits>

namespace {

template <class Owner> QStringList Check(const QStringList& ignored = {}) {
    const std::unique_ptr<Owner> owner(new Owner);
    if constexpr (std::is_same_v<Owner, wndMain>)
        owner->MakeEveryPage();
    return HandlerCheck::Problems(*owner, ignored);
}

// The event of every control of the owner whose name begins with the prefix.
template <class Owner> QStringList EveryEvent(const QString& prefix, const QString& event) {
    const std::unique_ptr<Owner> owner(new Owner);
    QStringList handlers;
    for (int i = 0; i < owner->ControlCount(); ++i)
        if (owner->Control(i)->objectName().startsWith(prefix))
            handlers << owner->Control(i)->objectName() + QLatin1Char('_') + event;
    return handlers;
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
    problems << Check<ccMain_Tools>();
    problems << Check<wndAbout>();
    problems << Check<wndMsgBox>();
    problems << Check<wndMsgBoxModal>();
    // Ticking a box of the Maintenance page changes nothing else on it.
    problems << Check<ccMain_Maintenance>(EveryEvent<ccMain_Maintenance>("chk", "Action"));
    problems << Check<wndLog>();
    problems << Check<wndInitialSetup>();
    problems << Check<wndAgreementConfirm>();
    problems << Check<wndPreferences>();
    problems << Check<ccDebugSettings>();
    // The report windows read their check box when a report is sent.
    problems << Check<wndCrashReporter>({"chkAlreadySubmitted_Action"});
    problems << Check<wndReportABug>({"chkAlreadySubmitted_Action"});
    EXPECT_EQ(problems, QStringList());
}
