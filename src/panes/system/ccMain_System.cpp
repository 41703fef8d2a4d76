#include "panes/system/ccMain_System.h"

#include "core/FolderItemExtension.h"
#include "core/GlobalMethods.h"
#include "framework/Dialogs.h"
#include "framework/Label.h"
#include "framework/Separator.h"
#include "framework/Shell.h"
#include "framework/TabPanel.h"
#include "framework/TextFit.h"
#include "platform/SystemRoot.h"
#include "platform/cf/CFPreferencesMBS.h"
#include "settings/CFCheckboxXPN.h"
#include "settings/CFPopupMenuXPN.h"
#include "settings/CFTextAreaXPN.h"
#include "settings/CFTextFieldXPN.h"
#include "settings/Engine.h"
#include "settings/GlobalAuthorization.h"
#include "ui/controls/AlertCanvas.h"
#include "ui/controls/TexturedButtonXPN.h"

#include <QHideEvent>

namespace {

const QString kGlobal = QStringLiteral("NSGlobalDomain");
const QString kCrashReporter = QStringLiteral("com.apple.CrashReporter");
const QString kDiskImages = QStringLiteral("com.apple.frameworks.diskimages");
const QString kLoginWindow = QStringLiteral("com.apple.loginwindow");
const QString kScreenCapture = QStringLiteral("com.apple.screencapture");

const QString kTabs = QStringLiteral("tabSystemSettings");
enum Tab { Features, Appearance, LoginWindow, ScreenCapture };

const Qt::Alignment kRight = Qt::AlignRight;

std::span<const LayoutRow> Controls() {
    static const LayoutRow rows[] = {
        Row<TabPanel>("tabSystemSettings", 12, 8, 424, 426)
            .Caption("Features\rAppearance\rLogin Window\rScreen Capture"),

        Row<Label>("lblBigInfo", 24, 50, 150, 16)
            .Caption("Crash Reporter style:")
            .Index(0)
            .In(kTabs, Features)
            .Tab(0)
            .Align(kRight),
        Row<CFPopupMenuXPN>("popSystemCrashReporterStyle", 182, 48, 117, 20)
            .In(kTabs, Features)
            .Tab(1)
            .Bind({.Domain = kCrashReporter, .Key = "DialogType", .DefaultValue = "", .AnyHost = true}),
        Row<Label>("lblBigInfo", 24, 82, 150, 16)
            .Caption("Kernel Boot Mode:")
            .Index(1)
            .In(kTabs, Features)
            .Tab(2)
            .Align(kRight),
        Row<PopupMenuXPN>("popSystemKernelBootMode", 182, 80, 87, 20).In(kTabs, Features).Tab(3),
        Row<Label>("lblBigInfo", 24, 113, 150, 16)
            .Caption("Maximum recent items:")
            .Index(2)
            .In(kTabs, Features)
            .Tab(4)
            .Align(kRight),
        Row<CFTextFieldXPN>("txtSystemMaxRecentItems", 182, 110, 34, 22)
            .In(kTabs, Features)
            .Tab(5)
            .Bind({.Domain = kGlobal,
                   .Key = "NSRecentDocumentsLimit",
                   .DefaultValue = "10",
                   .AnyHost = true,
                   .TypeIsNumeric = true}),
        Row<Separator>("sepSystem", 24, 144, 400, 2).Index(0).In(kTabs, Features).Tab(6),
        Row<CFCheckboxXPN>("chkSystemSkipDiskVerifyChecksum", 24, 158, 400, 18)
            .Caption("Skip disk image checksum verification")
            .In(kTabs, Features)
            .Tab(7)
            .Bind({.Domain = kDiskImages, .Key = "skip-verify", .DefaultValue = false, .AnyHost = true}),
        Row<Separator>("sepSystem", 24, 188, 400, 2).Index(1).In(kTabs, Features).Tab(8),
        Row<TexturedButtonXPN>("btnSystemAddEjectMenu", 119, 202, 214, 23)
            .Caption("Add \"Eject\" menu to menubar")
            .In(kTabs, Features)
            .Tab(9),
        Row<TexturedButtonXPN>("btnSystemInstallArchivesPane", 129, 236, 194, 23)
            .Caption("Install Archives Prefs Pane")
            .In(kTabs, Features)
            .Tab(10),
        Row<AlertCanvas>("cvsAlertSystem", 76, 270, 16, 16).In(kTabs, Features).Tab(11),
        Row<Label>("lblSmallInfo", 100, 271, 273, 13)
            .Font("SmallSystem")
            .Caption("The two features above take effect immediately.")
            .Index(0)
            .In(kTabs, Features)
            .Tab(12),

        Row<Label>("lblBigInfo", 24, 50, 119, 16)
            .Caption("Scroll arrow style:")
            .Index(3)
            .In(kTabs, Appearance)
            .Tab(0)
            .Align(kRight),
        Row<CFPopupMenuXPN>("popSystemScrollArrowStyle", 151, 48, 190, 20)
            .In(kTabs, Appearance)
            .Tab(1)
            .Bind({.Domain = kGlobal,
                   .Key = "AppleScrollBarVariant",
                   .DefaultValue = "DoubleBoth",
                   .AnyHost = true}),
        Row<Label>("lblBigInfo", 24, 83, 119, 16)
            .Caption("Tooltip delay:")
            .Index(4)
            .In(kTabs, Appearance)
            .Tab(2)
            .Align(kRight),
        Row<CFTextFieldXPN>("txtSystemTooltipDelay", 151, 80, 75, 22)
            .In(kTabs, Appearance)
            .Tab(3)
            .Bind({.Domain = kGlobal,
                   .Key = "NSInitialToolTipDelay",
                   .DefaultValue = "",
                   .AnyHost = true,
                   .TypeIsNumeric = true}),
        Row<Label>("lblBigInfo", 234, 83, 80, 16)
            .Caption("milliseconds")
            .Index(5)
            .In(kTabs, Appearance)
            .Tab(4),
        Row<Label>("lblBigInfo", 24, 114, 119, 16)
            .Caption("Sheet Speed:")
            .Index(6)
            .In(kTabs, Appearance)
            .Tab(5)
            .Align(kRight),
        Row<CFTextFieldXPN>("txtSystemSheetSpeed", 151, 111, 75, 22)
            .In(kTabs, Appearance)
            .Tab(6)
            .Bind({.Domain = kGlobal,
                   .Key = "NSWindowResizeTime",
                   .DefaultValue = "",
                   .AnyHost = true,
                   .TypeIsNumeric = true}),
        Row<Label>("lblBigInfo", 234, 114, 80, 16)
            .Caption("milliseconds")
            .Index(14)
            .In(kTabs, Appearance)
            .Tab(7),
        Row<Label>("lblBigInfo", 24, 145, 119, 16)
            .Caption("Interface Scaling:")
            .Index(7)
            .In(kTabs, Appearance)
            .Tab(8)
            .Align(kRight),
        Row<CFTextFieldXPN>("txtSystemInterfaceScaling", 151, 142, 34, 22)
            .In(kTabs, Appearance)
            .Tab(9)
            .Bind({.Domain = kGlobal,
                   .Key = "AppleDisplayScaleFactor",
                   .DefaultValue = "100",
                   .AnyHost = true,
                   .TypeIsNumeric = true,
                   .NumericIsFloatPercent = true}),
        Row<Label>("lblBigInfo", 193, 145, 33, 16).Caption("%").Index(8).In(kTabs, Appearance).Tab(10),
        Row<Label>("lblSmallInfo", 151, 169, 260, 39)
            .Font("SmallSystem")
            .Caption("Warning: This feature from Apple is buggy! The scaling factor for the graphics drawn "
                     "onscreen for newly launched programs.")
            .Index(1)
            .In(kTabs, Appearance)
            .Tab(11)
            .Multiline(),
        Row<Separator>("sepSystem", 24, 220, 400, 2).Index(2).In(kTabs, Appearance).Tab(12),
        Row<CFCheckboxXPN>("chkSystemAlwaysExpandPrint", 24, 234, 400, 18)
            .Caption("Always use expanded print window")
            .In(kTabs, Appearance)
            .Tab(13)
            .Bind({.Domain = kGlobal,
                   .Key = "PMPrintingExpandedStateForPrint",
                   .DefaultValue = false,
                   .AnyHost = true}),
        Row<CFCheckboxXPN>("chkSystemAlwaysExpandSave", 24, 260, 400, 18)
            .Caption("Always use expanded save window")
            .In(kTabs, Appearance)
            .Tab(14)
            .Bind({.Domain = kGlobal,
                   .Key = "NSNavPanelExpandedStateForSaveMode",
                   .DefaultValue = false,
                   .AnyHost = true}),

        Row<CFCheckboxXPN>("chkSystemLoginDisableConsole", 24, 48, 400, 18)
            .Caption("Disable console access")
            .In(kTabs, LoginWindow)
            .Tab(0)
            .Bind({.Domain = kLoginWindow,
                   .Key = "DisableConsoleAccess",
                   .DefaultValue = false,
                   .AnyHost = true}),
        Row<CFCheckboxXPN>("chkSystemLoginShowInternationalInput", 24, 74, 400, 18)
            .Caption("Show international input menu")
            .In(kTabs, LoginWindow)
            .Tab(1)
            .Bind({.Domain = kLoginWindow, .Key = "showInputMenu", .DefaultValue = false, .AnyHost = true}),
        Row<CFCheckboxXPN>("chkSystemLoginShowNetworkUsers", 24, 100, 400, 18)
            .Caption("Show network users")
            .In(kTabs, LoginWindow)
            .Tab(2)
            .Bind({.Domain = kLoginWindow,
                   .Key = "IncludeNetworkUser",
                   .DefaultValue = false,
                   .AnyHost = true}),
        Row<CFCheckboxXPN>("chkSystemLoginShowAdminUsers", 24, 126, 400, 18)
            .Caption("Show admin users")
            .In(kTabs, LoginWindow)
            .Tab(3)
            .Bind({.Domain = kLoginWindow,
                   .Key = "HideAdminUsers",
                   .DefaultValue = true,
                   .AnyHost = true,
                   .Inverted = true}),
        Row<CFCheckboxXPN>("chkSystemLoginShowLocalUsers", 24, 152, 400, 18)
            .Caption("Show local users")
            .In(kTabs, LoginWindow)
            .Tab(4)
            .Bind({.Domain = kLoginWindow,
                   .Key = "HideLocalUsers",
                   .DefaultValue = true,
                   .AnyHost = true,
                   .Inverted = true}),
        Row<CFCheckboxXPN>("chkSystemLoginShowRestartButton", 24, 178, 400, 18)
            .Caption("Show Restart button")
            .In(kTabs, LoginWindow)
            .Tab(5)
            .Bind({.Domain = kLoginWindow,
                   .Key = "RestartDisabled",
                   .DefaultValue = true,
                   .AnyHost = true,
                   .Inverted = true}),
        Row<CFCheckboxXPN>("chkSystemLoginShowShutdownButton", 24, 204, 400, 18)
            .Caption("Show Shutdown button")
            .In(kTabs, LoginWindow)
            .Tab(6)
            .Bind({.Domain = kLoginWindow,
                   .Key = "ShutDownDisabled",
                   .DefaultValue = true,
                   .AnyHost = true,
                   .Inverted = true}),
        Row<CFCheckboxXPN>("chkSystemLoginShowSleepButton", 24, 230, 400, 18)
            .Caption("Show Sleep button")
            .In(kTabs, LoginWindow)
            .Tab(7)
            .Bind({.Domain = kLoginWindow,
                   .Key = "SleepDisabled",
                   .DefaultValue = true,
                   .AnyHost = true,
                   .Inverted = true}),
        Row<Separator>("sepSystem", 24, 260, 400, 2).Index(3).In(kTabs, LoginWindow).Tab(8),
        Row<Label>("lblBigInfo", 24, 276, 119, 16)
            .Caption("Host Information:")
            .Index(9)
            .In(kTabs, LoginWindow)
            .Tab(9)
            .Align(kRight),
        Row<CFPopupMenuXPN>("popSystemLoginHostInfo", 151, 274, 191, 20)
            .In(kTabs, LoginWindow)
            .Tab(10)
            .Bind({.Domain = kLoginWindow, .Key = "AdminHostInfo", .DefaultValue = "", .AnyHost = true}),
        Row<Label>("lblBigInfo", 24, 309, 119, 16)
            .Caption("Login Message:")
            .Index(10)
            .In(kTabs, LoginWindow)
            .Tab(11)
            .Align(kRight),
        Row<CFTextFieldXPN>("txtSystemLoginMessage", 151, 306, 273, 22)
            .In(kTabs, LoginWindow)
            .Tab(12)
            .Bind({.Domain = kLoginWindow, .Key = "LoginwindowText", .DefaultValue = "", .AnyHost = true}),

        Row<CFCheckboxXPN>("chkSystemCaptureExcludeShadow", 24, 48, 400, 18)
            .Caption("Exclude shadow when capturing a window")
            .In(kTabs, ScreenCapture)
            .Tab(0)
            .Bind(
                {.Domain = kScreenCapture, .Key = "disable-shadow", .DefaultValue = false, .AnyHost = true}),
        Row<Separator>("sepSystem", 24, 78, 400, 2).Index(4).In(kTabs, ScreenCapture).Tab(1),
        Row<Label>("lblBigInfo", 24, 94, 119, 16)
            .Caption("Image Format:")
            .Index(11)
            .In(kTabs, ScreenCapture)
            .Tab(2)
            .Align(kRight),
        Row<CFPopupMenuXPN>("popSystemCaptureImageFormat", 151, 92, 85, 20)
            .In(kTabs, ScreenCapture)
            .Tab(3)
            .Bind({.Domain = kScreenCapture, .Key = "type", .DefaultValue = "", .AnyHost = true}),
        Row<Label>("lblBigInfo", 24, 127, 119, 16)
            .Caption("Destination:")
            .Index(12)
            .In(kTabs, ScreenCapture)
            .Tab(4)
            .Align(kRight),
        Row<CFTextAreaXPN>("txtSystemCaptureDestination", 151, 124, 273, 70)
            .In(kTabs, ScreenCapture)
            .Tab(5)
            .Bind({.Domain = kScreenCapture, .Key = "location", .DefaultValue = "", .AnyHost = true}),
        Row<TexturedButtonXPN>("btnSystemScreenCapturePathClear", 259, 202, 65, 23)
            .Caption("Clear")
            .In(kTabs, ScreenCapture)
            .Tab(6),
        Row<TexturedButtonXPN>("btnSystemScreenCapturePathChoose", 336, 202, 88, 23)
            .Caption("Choose...")
            .In(kTabs, ScreenCapture)
            .Tab(7),
        Row<Label>("lblBigInfo", 24, 239, 119, 16)
            .Caption("File Name Prefix:")
            .Index(13)
            .In(kTabs, ScreenCapture)
            .Tab(8)
            .Align(kRight),
        Row<CFTextFieldXPN>("txtSystemCaptureNamePrefix", 151, 236, 273, 22)
            .In(kTabs, ScreenCapture)
            .Tab(9)
            .Bind({.Domain = kScreenCapture, .Key = "name", .DefaultValue = "", .AnyHost = true}),

        Row<TexturedButtonXPN>("btnSystemDefaults", 12, 446, 85, 23).Caption("Defaults"),
        Row<TexturedButtonXPN>("btnSystemRevert", 230, 446, 75, 23).Caption("Revert"),
        Row<TexturedButtonXPN>("btnSystemSave", 317, 446, 119, 23).Caption("Save Changes"),
    };
    return rows;
}

// What the user may type into the numeric fields.
const struct {
    const char* name;
    const char* mask;
    int limit;
} kEntryLimits[] = {
    {"txtSystemMaxRecentItems", "###", 3},
    {"txtSystemTooltipDelay", "########", 8},
    {"txtSystemSheetSpeed", "########", 8},
    {"txtSystemInterfaceScaling", "###", 3},
};

// The rows of the pop-up menus, each with its text and its tag, the value stored.
using Rows = QList<std::pair<QString, QString>>;
const Rows kCrashReporterStyles = {
    {"Default", ""},      {"Short Notice", "basic"}, {"Full Report", "developer"},
    {"Prompt", "prompt"}, {"Disable", "server"},
};
const Rows kKernelBootModes = {
    {"Default", ""},
    {"32-bit", "32"},
    {"64-bit", "64"},
};
const Rows kScrollArrowStyles = {
    {"Both at top and bottom", "DoubleBoth"},
    {"Both at bottom", "DoubleMax"},
    {"Both at top", "DoubleMin"},
    {"One at top and bottom", "Single"},
};
const Rows kLoginHostInfos = {
    {"Default", ""},
    {"Directory Service Status", "DSStatus"},
    {"Host Name", "HostName"},
    {"IP Address", "IPAddress"},
    {"Serial Number", "SerialNumber"},
    {"System Build", "SystemBuild"},
    {"System Version", "SystemVersion"},
    {"Time", "Time"},
};
const Rows kCaptureImageFormats = {
    {"Default", ""},  {"BMP", "bmp"}, {"GIF", "gif"}, {"JP2", "jp2"}, {"JPG", "jpg"}, {"PDF", "pdf"},
    {"PICT", "pict"}, {"PNG", "png"}, {"PSD", "psd"}, {"SGI", "sgi"}, {"TGA", "tga"}, {"TIFF", "tif"},
};

// Every setting on the tabs is bound but the boot mode; "Save Changes" has
// the menu-bar server take them.
const SettingsPageDescription kPage{
    .domains = {kGlobal, kCrashReporter, kDiskImages, kLoginWindow, kScreenCapture},
    .save = PageSave::WriteThenEnd,
    .processes = {QStringLiteral("SystemUIServer")},
    .menus = {{"popSystemCrashReporterStyle", kCrashReporterStyles},
              {"popSystemKernelBootMode", kKernelBootModes},
              {"popSystemScrollArrowStyle", kScrollArrowStyles},
              {"popSystemLoginHostInfo", kLoginHostInfos},
              {"popSystemCaptureImageFormat", kCaptureImageFormats}},
};

const QString kNvram = QStringLiteral("/usr/sbin/nvram");
const QString kNvramArguments = QStringLiteral(" boot-args");

const QString kSystemUIServer = QStringLiteral("com.apple.systemuiserver");
const QString kMenuExtras = QStringLiteral("menuExtras");
const QString kEjectMenuExtra = QStringLiteral("/System/Library/CoreServices/Menu Extras/Eject.menu");

const QString kArchivesPane =
    QStringLiteral("/System/Library/CoreServices/Archive Utility.app/Contents/Resources/Archives.prefPane");

bool HoldsText(const CFObjectMBS& array, const QString& text) {
    for (int i = 0; i < array.Count(); ++i)
        if (array.Item(i).IsString() && array.Item(i).str().compare(text, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

ccMain_System::ccMain_System(QWidget* parent) : ContainerXPN(parent), SettingsPage(*this, kPage) {
    resize(448, 480);
    BuildControls(Controls());
    TextFit::Condense(*this);
    for (const auto& entry : kEntryLimits) {
        auto* field = Control<CFTextFieldXPN>(QString::fromUtf8(entry.name));
        field->SetMask(QString::fromUtf8(entry.mask));
        field->SetLimitText(entry.limit);
    }
    popSystemKernelBootMode()->addItem(QStringLiteral("Default"));
    popSystemKernelBootMode()->setCurrentIndex(-1);

    CFTextAreaXPN* destination = txtSystemCaptureDestination();
    destination->setReadOnly(true);
    destination->SetStyled(false);
    destination->SetKeepSelectionOnLosingFocus(false);
    destination->SetSpellChecking(true);
    destination->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    destination->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

ccMain_System::~ccMain_System() {
    System_BootArgs_Drop();
}

// clang-format off
TabPanel* ccMain_System::tabSystemSettings() const { return Control<TabPanel>(kTabs); }
Label* ccMain_System::lblBigInfo(int index) const { return Control<Label>(QStringLiteral("lblBigInfo"), index); }
CFTextFieldXPN* ccMain_System::txtSystemMaxRecentItems() const { return Control<CFTextFieldXPN>(QStringLiteral("txtSystemMaxRecentItems")); }
AlertCanvas* ccMain_System::cvsAlertSystem() const { return Control<AlertCanvas>(QStringLiteral("cvsAlertSystem")); }
Label* ccMain_System::lblSmallInfo(int index) const { return Control<Label>(QStringLiteral("lblSmallInfo"), index); }
Separator* ccMain_System::sepSystem(int index) const { return Control<Separator>(QStringLiteral("sepSystem"), index); }
TexturedButtonXPN* ccMain_System::btnSystemAddEjectMenu() const { return Control<TexturedButtonXPN>(QStringLiteral("btnSystemAddEjectMenu")); }
TexturedButtonXPN* ccMain_System::btnSystemInstallArchivesPane() const { return Control<TexturedButtonXPN>(QStringLiteral("btnSystemInstallArchivesPane")); }
PopupMenuXPN* ccMain_System::popSystemKernelBootMode() const { return Control<PopupMenuXPN>(QStringLiteral("popSystemKernelBootMode")); }
CFCheckboxXPN* ccMain_System::chkSystemSkipDiskVerifyChecksum() const { return Control<CFCheckboxXPN>(QStringLiteral("chkSystemSkipDiskVerifyChecksum")); }
CFPopupMenuXPN* ccMain_System::popSystemCrashReporterStyle() const { return Control<CFPopupMenuXPN>(QStringLiteral("popSystemCrashReporterStyle")); }
CFTextFieldXPN* ccMain_System::txtSystemTooltipDelay() const { return Control<CFTextFieldXPN>(QStringLiteral("txtSystemTooltipDelay")); }
CFTextFieldXPN* ccMain_System::txtSystemSheetSpeed() const { return Control<CFTextFieldXPN>(QStringLiteral("txtSystemSheetSpeed")); }
CFTextFieldXPN* ccMain_System::txtSystemInterfaceScaling() const { return Control<CFTextFieldXPN>(QStringLiteral("txtSystemInterfaceScaling")); }
CFCheckboxXPN* ccMain_System::chkSystemAlwaysExpandPrint() const { return Control<CFCheckboxXPN>(QStringLiteral("chkSystemAlwaysExpandPrint")); }
CFCheckboxXPN* ccMain_System::chkSystemAlwaysExpandSave() const { return Control<CFCheckboxXPN>(QStringLiteral("chkSystemAlwaysExpandSave")); }
CFPopupMenuXPN* ccMain_System::popSystemScrollArrowStyle() const { return Control<CFPopupMenuXPN>(QStringLiteral("popSystemScrollArrowStyle")); }
CFTextFieldXPN* ccMain_System::txtSystemLoginMessage() const { return Control<CFTextFieldXPN>(QStringLiteral("txtSystemLoginMessage")); }
CFPopupMenuXPN* ccMain_System::popSystemLoginHostInfo() const { return Control<CFPopupMenuXPN>(QStringLiteral("popSystemLoginHostInfo")); }
CFCheckboxXPN* ccMain_System::chkSystemLoginShowSleepButton() const { return Control<CFCheckboxXPN>(QStringLiteral("chkSystemLoginShowSleepButton")); }
CFCheckboxXPN* ccMain_System::chkSystemLoginShowShutdownButton() const { return Control<CFCheckboxXPN>(QStringLiteral("chkSystemLoginShowShutdownButton")); }
CFCheckboxXPN* ccMain_System::chkSystemLoginShowRestartButton() const { return Control<CFCheckboxXPN>(QStringLiteral("chkSystemLoginShowRestartButton")); }
CFCheckboxXPN* ccMain_System::chkSystemLoginShowLocalUsers() const { return Control<CFCheckboxXPN>(QStringLiteral("chkSystemLoginShowLocalUsers")); }
CFCheckboxXPN* ccMain_System::chkSystemLoginShowAdminUsers() const { return Control<CFCheckboxXPN>(QStringLiteral("chkSystemLoginShowAdminUsers")); }
CFCheckboxXPN* ccMain_System::chkSystemLoginShowNetworkUsers() const { return Control<CFCheckboxXPN>(QStringLiteral("chkSystemLoginShowNetworkUsers")); }
CFCheckboxXPN* ccMain_System::chkSystemLoginShowInternationalInput() const { return Control<CFCheckboxXPN>(QStringLiteral("chkSystemLoginShowInternationalInput")); }
CFCheckboxXPN* ccMain_System::chkSystemLoginDisableConsole() const { return Control<CFCheckboxXPN>(QStringLiteral("chkSystemLoginDisableConsole")); }
CFPopupMenuXPN* ccMain_System::popSystemCaptureImageFormat() const { return Control<CFPopupMenuXPN>(QStringLiteral("popSystemCaptureImageFormat")); }
TexturedButtonXPN* ccMain_System::btnSystemScreenCapturePathClear() const { return Control<TexturedButtonXPN>(QStringLiteral("btnSystemScreenCapturePathClear")); }
TexturedButtonXPN* ccMain_System::btnSystemScreenCapturePathChoose() const { return Control<TexturedButtonXPN>(QStringLiteral("btnSystemScreenCapturePathChoose")); }
CFTextFieldXPN* ccMain_System::txtSystemCaptureNamePrefix() const { return Control<CFTextFieldXPN>(QStringLiteral("txtSystemCaptureNamePrefix")); }
CFTextAreaXPN* ccMain_System::txtSystemCaptureDestination() const { return Control<CFTextAreaXPN>(QStringLiteral("txtSystemCaptureDestination")); }
CFCheckboxXPN* ccMain_System::chkSystemCaptureExcludeShadow() const { return Control<CFCheckboxXPN>(QStringLiteral("chkSystemCaptureExcludeShadow")); }
TexturedButtonXPN* ccMain_System::btnSystemDefaults() const { return Control<TexturedButtonXPN>(QStringLiteral("btnSystemDefaults")); }
TexturedButtonXPN* ccMain_System::btnSystemRevert() const { return Control<TexturedButtonXPN>(QStringLiteral("btnSystemRevert")); }
TexturedButtonXPN* ccMain_System::btnSystemSave() const { return Control<TexturedButtonXPN>(QStringLiteral("btnSystemSave")); }
// clang-format on

void ccMain_System::System_LoadSettings() {
    Load();
}

void ccMain_System::LoadOwnSettings() {
    System_BootArgs_Load();
}

void ccMain_System::ShowOwnDefaults() {
    popSystemKernelBootMode()->SetPopupSelectionXPN(QString(), true, QString(), true);
}

void ccMain_System::WriteOwnSettings() {
    System_BootArgs_Save();
}

ccMain_System::BootArgsRead ccMain_System::System_BootArgs_Get(QList<BootArgs::Word>& words) {
    const std::optional<QString> tool = Shell::QuotePath(SystemRoot::Map(kNvram));
    if (!tool)
        return BootArgsRead::Failed;
    QString output;
    const int32_t status = Engine::ShellExec(*tool + kNvramArguments, output);
    return System_BootArgs_Parse(status, output, words);
}

ccMain_System::BootArgsRead ccMain_System::System_BootArgs_Parse(int status, const QString& output,
                                                                 QList<BootArgs::Word>& words) {
    if (status != 0)
        // How the tool says that the variable is not set.
        return output.contains(QLatin1String("data was not found")) ? BootArgsRead::Absent
                                                                    : BootArgsRead::Failed;
    const std::optional<QString> value = BootArgs::ValueInOutput(output);
    if (!value)
        return BootArgsRead::Failed;
    words.append(BootArgs::Parse(*value));
    return BootArgsRead::Found;
}

void ccMain_System::System_BootArgs_Load() {
    System_BootArgs_Drop();
    // No row until the answer comes.
    popSystemKernelBootMode()->setCurrentIndex(-1);
    const auto show = [this](const QList<BootArgs::Word>& words) {
        PopupMenuXPN* menu = popSystemKernelBootMode();
        if (menu->currentIndex() >= 0)
            return;
        const QString mode = BootArgs::Mode(words);
        menu->SetPopupSelectionXPN(mode, true, mode, true);
    };
    const std::optional<QString> tool = Shell::QuotePath(SystemRoot::Map(kNvram));
    if (!tool) {
        show({});
        return;
    }
    mBootArgsRead =
        Shell::Start(*tool + kNvramArguments, this, [this, show](int status, const QString& output) {
            mBootArgsRead = nullptr;
            QList<BootArgs::Word> words;
            System_BootArgs_Parse(status, output, words);
            show(words);
        });
}

void ccMain_System::System_BootArgs_Await() {
    if (mBootArgsRead)
        Shell::Await(mBootArgsRead);
}

void ccMain_System::System_BootArgs_Drop() {
    if (mBootArgsRead)
        Shell::Drop(mBootArgsRead);
    mBootArgsRead = nullptr;
}

void ccMain_System::hideEvent(QHideEvent* event) {
    // Another page was chosen: the answer would come to a page no one sees,
    // and the next showing reads again.
    if (!event->spontaneous())
        System_BootArgs_Drop();
    ContainerXPN::hideEvent(event);
}

void ccMain_System::System_BootArgs_Save() {
    // The mode shown must be the one read, or the user's choice.
    System_BootArgs_Await();
    const int row = popSystemKernelBootMode()->currentIndex();
    if (row < 0)
        return;
    QList<BootArgs::Word> words;
    if (System_BootArgs_Get(words) == BootArgsRead::Failed) {
        GlobalMethods::MsgBoxXPN(QStringLiteral("The kernel boot mode was not saved as the current boot "
                                                "arguments could not be read.\n\nSaving it regardless would "
                                                "erase the other boot arguments."),
                                 false, true);
        return;
    }
    BootArgs::SetMode(words, popSystemKernelBootMode()->itemData(row).toString());
    GlobalAuthorization::DoStandardAuth(kNvram, {QStringLiteral("boot-args=") + BootArgs::Join(words)});
}

void ccMain_System::btnSystemAddEjectMenu_Action(int /*x*/, int /*y*/) {
    CFPreferencesMBS preferences;
    preferences.Synchronize(kSystemUIServer, kCFPreferencesCurrentUser, kCFPreferencesAnyHost);
    const CFObjectMBS key = NewCFStringMBS(kMenuExtras);
    CFObjectMBS extras =
        preferences.CopyValue(key, kSystemUIServer, kCFPreferencesCurrentUser, kCFPreferencesAnyHost);
    if (!extras.IsArray())
        extras = NewCFMutableArrayMBS();
    // Listed twice, the menu extra would show twice.
    if (!HoldsText(extras, kEjectMenuExtra)) {
        extras.Append(NewCFStringMBS(kEjectMenuExtra));
        preferences.SetValue(key, extras, kSystemUIServer, kCFPreferencesCurrentUser, kCFPreferencesAnyHost);
        preferences.Synchronize(kSystemUIServer, kCFPreferencesCurrentUser, kCFPreferencesAnyHost);
    }
    if (Dialogs::AskYes(
            QStringLiteral("The SystemUIServer must be restarted for the menu extra to be added or removed. "
                           "Do you wish to restart it now?\n\nThe only noticeable action will be the menubar "
                           "refreshing.")))
        Engine::DoTaskXPN(QStringLiteral("/usr/bin/killall"),
                          {QStringLiteral("-HUP"), QStringLiteral("SystemUIServer")});
}

void ccMain_System::btnSystemInstallArchivesPane_Action(int /*x*/, int /*y*/) {
    const FolderItem pane(SystemRoot::Map(kArchivesPane));
    if (!pane.Exists()) {
        GlobalMethods::MsgBoxXPN(
            QStringLiteral("The Archive Utility Archives preference pane does not exist on "
                           "this computer!\n\nExpected Path: ") +
                kArchivesPane,
            false, true);
        return;
    }
    pane.Launch();
}

void ccMain_System::btnSystemScreenCapturePathClear_Action(int /*x*/, int /*y*/) {
    txtSystemCaptureDestination()->SetText(QString());
}

void ccMain_System::btnSystemScreenCapturePathChoose_Action(int /*x*/, int /*y*/) {
    const FolderItem folder = FolderItemExtension::SelectFolderXPN(QString(), QString(), QString());
    if (folder)
        txtSystemCaptureDestination()->SetText(FolderItemExtension::UnixPathXPN(folder, false));
}

void ccMain_System::btnSystemDefaults_Action(int /*x*/, int /*y*/) {
    Defaults();
}

void ccMain_System::btnSystemRevert_Action(int /*x*/, int /*y*/) {
    Revert();
}

void ccMain_System::btnSystemSave_Action(int /*x*/, int /*y*/) {
    Save();
}
