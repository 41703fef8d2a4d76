#pragma once

#include "framework/ControlAccessors.h"
#include "framework/FolderItem.h"
#include "panes/maintenance/Erasers.h"
#include "settings/SelectablePage.h"
#include "ui/windows/ContainerXPN.h"

#include <QList>
#include <cstdint>

class AlertCanvas;
class CheckBox;
class DirectorySizeQueue;
class Label;
class Separator;
class TabPanel;
class TexturedButtonXPN;

// The page's controls that are not in an array, each with its class.
// clang-format off
#define VANTOR_MAINTENANCE_CONTROLS(X)                      \
    X(TabPanel,          tabMaintenanceSettings)            \
    X(CheckBox,          chkCheckPrefsShowErrorsOnly)       \
    X(CheckBox,          chkLogsUserCrashReporter)          \
    X(CheckBox,          chkLogsUserDiagnosticReports)      \
    X(CheckBox,          chkLogsUserSync)                   \
    X(CheckBox,          chkLogsUserAll)                    \
    X(CheckBox,          chkLogsComputerCrashReporter)      \
    X(CheckBox,          chkLogsComputerFileService)        \
    X(CheckBox,          chkLogsComputerDiagnosticReports)  \
    X(CheckBox,          chkLogsComputerDirectoryService)   \
    X(CheckBox,          chkLogsComputerAll)                \
    X(CheckBox,          chkCachesSystemKernel)             \
    X(CheckBox,          chkCachesSystemBoot)               \
    X(CheckBox,          chkCachesSystemDNS)                \
    X(CheckBox,          chkCachesSystemDataDetectors)      \
    X(CheckBox,          chkCachesSystemCUPS)               \
    X(CheckBox,          chkCachesUserDesktop)              \
    X(CheckBox,          chkCachesUserPreferencePanes)      \
    X(CheckBox,          chkCachesUserQuickTime)            \
    X(CheckBox,          chkCachesUserTemporaryItems)       \
    X(CheckBox,          chkCachesUserDockIcons)            \
    X(CheckBox,          chkCachesUserSoftwareUpdates)      \
    X(CheckBox,          chkCachesUserMail)                 \
    X(CheckBox,          chkCachesUserFontRegistry)         \
    X(CheckBox,          chkCachesUserQuickLook)            \
    X(CheckBox,          chkSafariCache)                    \
    X(CheckBox,          chkSafariHistory)                  \
    X(CheckBox,          chkSafariCookies)                  \
    X(CheckBox,          chkSafariFormValues)               \
    X(CheckBox,          chkSafariTopSites)                 \
    X(CheckBox,          chkSafariLastSession)              \
    X(CheckBox,          chkSafariLocalStorage)             \
    X(CheckBox,          chkSafariDownloadHistory)          \
    X(Label,             lblLogsUserCrashReporter)          \
    X(Label,             lblLogsUserDiagnosticReports)      \
    X(Label,             lblLogsUserSync)                   \
    X(Label,             lblLogsUserAll)                    \
    X(Label,             lblLogsComputerCrashReporter)      \
    X(Label,             lblLogsComputerFileService)        \
    X(Label,             lblLogsComputerDiagnosticReports)  \
    X(Label,             lblLogsComputerDirectoryService)   \
    X(Label,             lblLogsComputerAll)                \
    X(Label,             lblCronDailyRun)                   \
    X(Label,             lblCronWeeklyRun)                  \
    X(Label,             lblCronMonthlyRun)                 \
    X(Label,             lblHelp)                           \
    X(TexturedButtonXPN, btnLaunchServicesRebuild)          \
    X(TexturedButtonXPN, btnPreferencesFileCheck)           \
    X(TexturedButtonXPN, btnPrebindingRebuild)              \
    X(TexturedButtonXPN, btnHelpViewerIndexErase)           \
    X(TexturedButtonXPN, btnSpotlightIndexErase)            \
    X(TexturedButtonXPN, btnLogsErase)                      \
    X(TexturedButtonXPN, btnCachesErase)                    \
    X(TexturedButtonXPN, btnSafariErase)                    \
    X(TexturedButtonXPN, btnRunCronDaily)                   \
    X(TexturedButtonXPN, btnRunCronWeekly)                  \
    X(TexturedButtonXPN, btnRunCronMonthly)                 \
    X(AlertCanvas,       cvsAlertLogs)                      \
    X(AlertCanvas,       cvsAlertCaches)
// clang-format on

// The Maintenance page of the main window, 448 x 480 pixels, on its tabs:
// "General" (one-button system tasks), "Logs" (log groups to erase, each
// with the space its folder takes), "Caches" (system and user caches, most
// with their space), "Safari" (Safari data to erase) and "Cron" (the periodic
// scripts, each with the date it last ran). Its state lives in its controls;
// nothing of it is stored.
//
// The sizes are measured away from the event loop, so the program answers
// while a large folder is measured; a label shows its new size as soon as its
// folder has been measured. A refresh replaces the one still under way, and
// the page drops the sizes still coming when it is hidden or deleted.
class ccMain_Maintenance : public ContainerXPN, public SelectablePage {
    Q_OBJECT
public:
    explicit ccMain_Maintenance(QWidget* parent = nullptr);

    // The controls, each by its name; the arrays' members by their index.
    VANTOR_MAINTENANCE_CONTROLS(VANTOR_DECLARE_CONTROL_ACCESSOR)
    VANTOR_DECLARE_CONTROL_ARRAY_ACCESSOR(Label, lblBigInfo)
    VANTOR_DECLARE_CONTROL_ARRAY_ACCESSOR(Label, lblSmallInfo)
    VANTOR_DECLARE_CONTROL_ARRAY_ACCESSOR(Separator, sepMain)

    // The buttons' handlers.
    Q_INVOKABLE void btnHelpViewerIndexErase_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnPrebindingRebuild_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnPreferencesFileCheck_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnLaunchServicesRebuild_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnLogsErase_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnCachesErase_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnRunCronMonthly_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnRunCronWeekly_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnRunCronDaily_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnSpotlightIndexErase_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnSafariErase_Action(int32_t x, int32_t y);

    // Shows when each periodic script last ran (the modification date of its
    // output file) and starts measuring every log and cache size anew. The
    // main window calls it each time the page is selected.
    void LoadSettings();
    void LoadPage() override { LoadSettings(); }

    // Some size of the latest refresh has not been shown yet.
    bool SizesPending() const;

signals:
    // Every size of the latest refresh is shown.
    void SizesShown();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    // Shows the space the folder takes in the label: "0 bytes" at once when
    // there is no folder, else the measured size when it comes.
    void CalculateDirSize(Label* label, const FolderItem& folder);
    void RecalculateLogSizes();
    void RecalculateCacheSizes();
    // Rewrites the box's caption to end in the space the items take together,
    // in parentheses; missing items take none.
    void CalculateCacheSize(CheckBox* box, const QList<FolderItem>& items);
    void QueueIdle();

    // What the ticked boxes of the erase tabs stand for.
    QList<Erasers::Item> TickedItems() const;
    // Marks an erase as under way for as long as it lives, unless another
    // one already is; the page may be deleted meanwhile.
    class EraseInProgress;

    DirectorySizeQueue* xLogSizes;
    DirectorySizeQueue* xCacheSizes;
    bool bErasing = false;
};
