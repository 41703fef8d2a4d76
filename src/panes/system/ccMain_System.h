#pragma once

#include "framework/ControlAccessors.h"
#include "panes/system/BootArgs.h"
#include "settings/SettingsPage.h"
#include "ui/windows/ContainerXPN.h"

#include <QPointer>

class AlertCanvas;
class CFCheckboxXPN;
class CFPopupMenuXPN;
class CFTextAreaXPN;
class CFTextFieldXPN;
class Label;
class QProcess;
class PopupMenuXPN;
class Separator;
class TabPanel;
class TexturedButtonXPN;

// The page's controls that are not in an array, each with its class.
// clang-format off
#define VANTOR_SYSTEM_CONTROLS(X)                               \
    X(TabPanel,          tabSystemSettings)                     \
    X(CFTextFieldXPN,    txtSystemMaxRecentItems)               \
    X(AlertCanvas,       cvsAlertSystem)                        \
    X(TexturedButtonXPN, btnSystemAddEjectMenu)                 \
    X(TexturedButtonXPN, btnSystemInstallArchivesPane)          \
    X(PopupMenuXPN,      popSystemKernelBootMode)               \
    X(CFCheckboxXPN,     chkSystemSkipDiskVerifyChecksum)       \
    X(CFPopupMenuXPN,    popSystemCrashReporterStyle)           \
    X(CFTextFieldXPN,    txtSystemTooltipDelay)                 \
    X(CFTextFieldXPN,    txtSystemSheetSpeed)                   \
    X(CFTextFieldXPN,    txtSystemInterfaceScaling)             \
    X(CFCheckboxXPN,     chkSystemAlwaysExpandPrint)            \
    X(CFCheckboxXPN,     chkSystemAlwaysExpandSave)             \
    X(CFPopupMenuXPN,    popSystemScrollArrowStyle)             \
    X(CFTextFieldXPN,    txtSystemLoginMessage)                 \
    X(CFPopupMenuXPN,    popSystemLoginHostInfo)                \
    X(CFCheckboxXPN,     chkSystemLoginShowSleepButton)         \
    X(CFCheckboxXPN,     chkSystemLoginShowShutdownButton)      \
    X(CFCheckboxXPN,     chkSystemLoginShowRestartButton)       \
    X(CFCheckboxXPN,     chkSystemLoginShowLocalUsers)          \
    X(CFCheckboxXPN,     chkSystemLoginShowAdminUsers)          \
    X(CFCheckboxXPN,     chkSystemLoginShowNetworkUsers)        \
    X(CFCheckboxXPN,     chkSystemLoginShowInternationalInput)  \
    X(CFCheckboxXPN,     chkSystemLoginDisableConsole)          \
    X(CFPopupMenuXPN,    popSystemCaptureImageFormat)           \
    X(TexturedButtonXPN, btnSystemScreenCapturePathClear)       \
    X(TexturedButtonXPN, btnSystemScreenCapturePathChoose)      \
    X(CFTextFieldXPN,    txtSystemCaptureNamePrefix)            \
    X(CFTextAreaXPN,     txtSystemCaptureDestination)           \
    X(CFCheckboxXPN,     chkSystemCaptureExcludeShadow)         \
    X(TexturedButtonXPN, btnSystemDefaults)                     \
    X(TexturedButtonXPN, btnSystemRevert)                       \
    X(TexturedButtonXPN, btnSystemSave)
// clang-format on

// The "System" page of the main window: hidden system-wide settings on its
// tabs, the kernel's boot mode (the "arch" word of the firmware variable
// boot-args), and actions that take effect at once: adding the Eject menu
// extra to the menu bar and opening the Archives preference pane. Nothing
// else is written until "Save Changes", which then restarts the menu-bar
// server SystemUIServer so that it takes the changes. The page's operations
// are those of every settings page; the boot mode is its own setting.
class ccMain_System : public ContainerXPN, public SettingsPage {
    Q_OBJECT
public:
    explicit ccMain_System(QWidget* parent = nullptr);
    ~ccMain_System() override;

    // The controls, each by its name; the arrays' members by their index.
    VANTOR_SYSTEM_CONTROLS(VANTOR_DECLARE_CONTROL_ACCESSOR)
    VANTOR_DECLARE_CONTROL_ARRAY_ACCESSOR(Label, lblBigInfo)
    VANTOR_DECLARE_CONTROL_ARRAY_ACCESSOR(Label, lblSmallInfo)
    VANTOR_DECLARE_CONTROL_ARRAY_ACCESSOR(Separator, sepSystem)

public slots:
    virtual void btnSystemAddEjectMenu_Action(int x, int y);
    virtual void btnSystemInstallArchivesPane_Action(int x, int y);
    virtual void btnSystemScreenCapturePathClear_Action(int x, int y);
    virtual void btnSystemScreenCapturePathChoose_Action(int x, int y);
    virtual void btnSystemDefaults_Action(int x, int y);
    virtual void btnSystemRevert_Action(int x, int y);
    virtual void btnSystemSave_Action(int x, int y);

public:
    // The page's load (SettingsPage::Load): shows the stored value of every
    // setting and the kernel's boot mode; the main window calls it each time
    // it shows the page. The boot mode is read from the firmware by a tool,
    // and shows once the tool answers; the page drops the answer when it is
    // hidden first.
    virtual void System_LoadSettings();
    // Waits for the boot mode that the last load is reading, and shows it.
    void System_BootArgs_Await();
    void LoadPage() override { System_LoadSettings(); }

protected:
    void hideEvent(QHideEvent* event) override;
    void LoadOwnSettings() override;
    void ShowOwnDefaults() override;
    void WriteOwnSettings() override;

private:
    // What reading boot-args found.
    enum class BootArgsRead {
        Found,  // the variable's words were appended
        Absent, // there is no such variable
        Failed, // the tool failed, or printed no value of the variable
    };
    // Reads boot-args with nvram and appends its words.
    BootArgsRead System_BootArgs_Get(QList<BootArgs::Word>& words);
    // What nvram's exit status and output say; appends the variable's words.
    static BootArgsRead System_BootArgs_Parse(int status, const QString& output,
                                              QList<BootArgs::Word>& words);
    // Starts reading boot-args for the boot mode menu; a row chosen before
    // the answer comes stays.
    void System_BootArgs_Load();
    void System_BootArgs_Drop();
    // Writes boot-args as root with the "arch" word of the chosen boot mode,
    // keeping every other word. Writes nothing when no mode is chosen or the
    // variable could not be read, as the other words would be lost.
    void System_BootArgs_Save();

    // The read of boot-args that the last load started, until it answers.
    QPointer<QProcess> mBootArgsRead;
};
