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

// clang-format off
const LayoutRow kControls[] = {
    {.make = Make<TabPanel>,          .name = "tabSystemSettings",                    .left = 12,  .top = 8,   .width = 424, .height = 426,                        .caption = "Features\rAppearance\rLogin Window\rScreen Capture"},

    {.make = Make<Label>,             .name = "lblBigInfo",                           .left = 24,  .top = 50,  .width = 150, .height = 16,                        .caption = "Crash Reporter style:",                                   .index = 0,  .parent = kTabs, .page = Features,      .tabIndex = 0,                                                                                                                                         .textAlign = kRight},
    {.make = Make<CFPopupMenuXPN>,    .name = "popSystemCrashReporterStyle",          .left = 182, .top = 48,  .width = 117, .height = 20,                                                                                           .parent = kTabs, .page = Features,      .tabIndex = 1,  .binding = {.Domain = kCrashReporter, .Key = "DialogType",                         .DefaultValue = "",           .AnyHost = true}},
    {.make = Make<Label>,             .name = "lblBigInfo",                           .left = 24,  .top = 82,  .width = 150, .height = 16,                        .caption = "Kernel Boot Mode:",                                       .index = 1,  .parent = kTabs, .page = Features,      .tabIndex = 2,                                                                                                                                         .textAlign = kRight},
    {.make = Make<PopupMenuXPN>,      .name = "popSystemKernelBootMode",              .left = 182, .top = 80,  .width = 87,  .height = 20,                                                                                           .parent = kTabs, .page = Features,      .tabIndex = 3},
    {.make = Make<Label>,             .name = "lblBigInfo",                           .left = 24,  .top = 113, .width = 150, .height = 16,                        .caption = "Maximum recent items:",                                   .index = 2,  .parent = kTabs, .page = Features,      .tabIndex = 4,                                                                                                                                         .textAlign = kRight},
    {.make = Make<CFTextFieldXPN>,    .name = "txtSystemMaxRecentItems",              .left = 182, .top = 110, .width = 34,  .height = 22,                                                                                           .parent = kTabs, .page = Features,      .tabIndex = 5,  .binding = {.Domain = kGlobal,        .Key = "NSRecentDocumentsLimit",             .DefaultValue = "10",         .AnyHost = true, .TypeIsNumeric = true}},
    {.make = Make<Separator>,         .name = "sepSystem",                            .left = 24,  .top = 144, .width = 400, .height = 2,                                                                                   .index = 0,  .parent = kTabs, .page = Features,      .tabIndex = 6},
    {.make = Make<CFCheckboxXPN>,     .name = "chkSystemSkipDiskVerifyChecksum",      .left = 24,  .top = 158, .width = 400, .height = 18,                        .caption = "Skip disk image checksum verification",                                .parent = kTabs, .page = Features,      .tabIndex = 7,  .binding = {.Domain = kDiskImages,    .Key = "skip-verify",                        .DefaultValue = false,        .AnyHost = true}},
    {.make = Make<Separator>,         .name = "sepSystem",                            .left = 24,  .top = 188, .width = 400, .height = 2,                                                                                   .index = 1,  .parent = kTabs, .page = Features,      .tabIndex = 8},
    {.make = Make<TexturedButtonXPN>, .name = "btnSystemAddEjectMenu",                .left = 119, .top = 202, .width = 214, .height = 23,                        .caption = "Add \"Eject\" menu to menubar",                                        .parent = kTabs, .page = Features,      .tabIndex = 9},
    {.make = Make<TexturedButtonXPN>, .name = "btnSystemInstallArchivesPane",         .left = 129, .top = 236, .width = 194, .height = 23,                        .caption = "Install Archives Prefs Pane",                                          .parent = kTabs, .page = Features,      .tabIndex = 10},
    {.make = Make<AlertCanvas>,       .name = "cvsAlertSystem",                       .left = 76,  .top = 270, .width = 16,  .height = 16,                                                                                           .parent = kTabs, .page = Features,      .tabIndex = 11},
    {.make = Make<Label>,             .name = "lblSmallInfo",                         .left = 100, .top = 271, .width = 273, .height = 13,  .font = "SmallSystem", .caption = "The two features above take effect immediately.",        .index = 0,  .parent = kTabs, .page = Features,      .tabIndex = 12},

    {.make = Make<Label>,             .name = "lblBigInfo",                           .left = 24,  .top = 50,  .width = 119, .height = 16,                        .caption = "Scroll arrow style:",                                     .index = 3,  .parent = kTabs, .page = Appearance,    .tabIndex = 0,                                                                                                                                         .textAlign = kRight},
    {.make = Make<CFPopupMenuXPN>,    .name = "popSystemScrollArrowStyle",            .left = 151, .top = 48,  .width = 190, .height = 20,                                                                                           .parent = kTabs, .page = Appearance,    .tabIndex = 1,  .binding = {.Domain = kGlobal,        .Key = "AppleScrollBarVariant",              .DefaultValue = "DoubleBoth", .AnyHost = true}},
    {.make = Make<Label>,             .name = "lblBigInfo",                           .left = 24,  .top = 83,  .width = 119, .height = 16,                        .caption = "Tooltip delay:",                                          .index = 4,  .parent = kTabs, .page = Appearance,    .tabIndex = 2,                                                                                                                                         .textAlign = kRight},
    {.make = Make<CFTextFieldXPN>,    .name = "txtSystemTooltipDelay",                .left = 151, .top = 80,  .width = 75,  .height = 22,                                                                                           .parent = kTabs, .page = Appearance,    .tabIndex = 3,  .binding = {.Domain = kGlobal,        .Key = "NSInitialToolTipDelay",              .DefaultValue = "",           .AnyHost = true, .TypeIsNumeric = true}},
    {.make = Make<Label>,             .name = "lblBigInfo",                           .left = 234, .top = 83,  .width = 80,  .height = 16,                        .caption = "milliseconds",                                            .index = 5,  .parent = kTabs, .page = Appearance,    .tabIndex = 4},
    {.make = Make<Label>,             .name = "lblBigInfo",                           .left = 24,  .top = 114, .width = 119, .height = 16,                        .caption = "Sheet Speed:",                                            .index = 6,  .parent = kTabs, .page = Appearance,    .tabIndex = 5,                                                                                                                                         .textAlign = kRight},
    {.make = Make<CFTextFieldXPN>,    .name = "txtSystemSheetSpeed",                  .left = 151, .top = 111, .width = 75,  .height = 22,                                                                                           .parent = kTabs, .page = Appearance,    .tabIndex = 6,  .binding = {.Domain = kGlobal,        .Key = "NSWindowResizeTime",                 .DefaultValue = "",           .AnyHost = true, .TypeIsNumeric = true}},
    {.make = Make<Label>,             .name = "lblBigInfo",                           .left = 234, .top = 114, .width = 80,  .height = 16,                        .caption = "milliseconds",                                            .index = 14, .parent = kTabs, .page = Appearance,    .tabIndex = 7},
    {.make = Make<Label>,             .name = "lblBigInfo",                           .left = 24,  .top = 145, .width = 119, .height = 16,                        .caption = "Interface Scaling:",                                      .index = 7,  .parent = kTabs, .page = Appearance,    .tabIndex = 8,                                                                                                                                         .textAlign = kRight},
    {.make = Make<CFTextFieldXPN>,    .name = "txtSystemInterfaceScaling",            .left = 151, .top = 142, .width = 34,  .height = 22,                                                                                           .parent = kTabs, .page = Appearance,    .tabIndex = 9,  .binding = {.Domain = kGlobal,        .Key = "AppleDisplayScaleFactor",            .DefaultValue = "100",        .AnyHost = true, .TypeIsNumeric = true, .NumericIsFloatPercent = true}},
    {.make = Make<Label>,             .name = "lblBigInfo",                           .left = 193, .top = 145, .width = 33,  .height = 16,                        .caption = "%",                                                       .index = 8,  .parent = kTabs, .page = Appearance,    .tabIndex = 10},
    {.make = Make<Label>,             .name = "lblSmallInfo",                         .left = 151, .top = 169, .width = 260, .height = 39,  .font = "SmallSystem", .caption = "Warning: This feature from Apple is buggy! The scaling factor for the graphics drawn onscreen for newly launched programs.", .index = 1, .parent = kTabs, .page = Appearance, .tabIndex = 11, .multiline = true},
    {.make = Make<Separator>,         .name = "sepSystem",                            .left = 24,  .top = 220, .width = 400, .height = 2,                                                                                   .index = 2,  .parent = kTabs, .page = Appearance,    .tabIndex = 12},
    {.make = Make<CFCheckboxXPN>,     .name = "chkSystemAlwaysExpandPrint",           .left = 24,  .top = 234, .width = 400, .height = 18,                        .caption = "Always use expanded print window",                                     .parent = kTabs, .page = Appearance,    .tabIndex = 13, .binding = {.Domain = kGlobal,        .Key = "PMPrintingExpandedStateForPrint",    .DefaultValue = false,        .AnyHost = true}},
    {.make = Make<CFCheckboxXPN>,     .name = "chkSystemAlwaysExpandSave",            .left = 24,  .top = 260, .width = 400, .height = 18,                        .caption = "Always use expanded save window",                                      .parent = kTabs, .page = Appearance,    .tabIndex = 14, .binding = {.Domain = kGlobal,        .Key = "NSNavPanelExpandedStateForSaveMode", .DefaultValue = false,        .AnyHost = true}},

    {.make = Make<CFCheckboxXPN>,     .name = "chkSystemLoginDisableConsole",         .left = 24,  .top = 48,  .width = 400, .height = 18,                        .caption = "Disable console access",                                               .parent = kTabs, .page = LoginWindow,   .tabIndex = 0,  .binding = {.Domain = kLoginWindow,   .Key = "DisableConsoleAccess",               .DefaultValue = false,        .AnyHost = true}},
    {.make = Make<CFCheckboxXPN>,     .name = "chkSystemLoginShowInternationalInput", .left = 24,  .top = 74,  .width = 400, .height = 18,                        .caption = "Show international input menu",                                        .parent = kTabs, .page = LoginWindow,   .tabIndex = 1,  .binding = {.Domain = kLoginWindow,   .Key = "showInputMenu",                      .DefaultValue = false,        .AnyHost = true}},
    {.make = Make<CFCheckboxXPN>,     .name = "chkSystemLoginShowNetworkUsers",       .left = 24,  .top = 100, .width = 400, .height = 18,                        .caption = "Show network users",                                                   .parent = kTabs, .page = LoginWindow,   .tabIndex = 2,  .binding = {.Domain = kLoginWindow,   .Key = "IncludeNetworkUser",                 .DefaultValue = false,        .AnyHost = true}},
    {.make = Make<CFCheckboxXPN>,     .name = "chkSystemLoginShowAdminUsers",         .left = 24,  .top = 126, .width = 400, .height = 18,                        .caption = "Show admin users",                                                     .parent = kTabs, .page = LoginWindow,   .tabIndex = 3,  .binding = {.Domain = kLoginWindow,   .Key = "HideAdminUsers",                     .DefaultValue = true,         .AnyHost = true, .Inverted = true}},
    {.make = Make<CFCheckboxXPN>,     .name = "chkSystemLoginShowLocalUsers",         .left = 24,  .top = 152, .width = 400, .height = 18,                        .caption = "Show local users",                                                     .parent = kTabs, .page = LoginWindow,   .tabIndex = 4,  .binding = {.Domain = kLoginWindow,   .Key = "HideLocalUsers",                     .DefaultValue = true,         .AnyHost = true, .Inverted = true}},
    {.make = Make<CFCheckboxXPN>,     .name = "chkSystemLoginShowRestartButton",      .left = 24,  .top = 178, .width = 400, .height = 18,                        .caption = "Show Restart button",                                                  .parent = kTabs, .page = LoginWindow,   .tabIndex = 5,  .binding = {.Domain = kLoginWindow,   .Key = "RestartDisabled",                    .DefaultValue = true,         .AnyHost = true, .Inverted = true}},
    {.make = Make<CFCheckboxXPN>,     .name = "chkSystemLoginShowShutdownButton",     .left = 24,  .top = 204, .width = 400, .height = 18,                        .caption = "Show Shutdown button",                                                 .parent = kTabs, .page = LoginWindow,   .tabIndex = 6,  .binding = {.Domain = kLoginWindow,   .Key = "ShutDownDisabled",                   .DefaultValue = true,         .AnyHost = true, .Inverted = true}},
    {.make = Make<CFCheckboxXPN>,     .name = "chkSystemLoginShowSleepButton",        .left = 24,  .top = 230, .width = 400, .height = 18,                        .caption = "Show Sleep button",                                                    .parent = kTabs, .page = LoginWindow,   .tabIndex = 7,  .binding = {.Domain = kLoginWindow,   .Key = "SleepDisabled",                      .DefaultValue = true,         .AnyHost = true, .Inverted = true}},
    {.make = Make<Separator>,         .name = "sepSystem",                            .left = 24,  .top = 260, .width = 400, .height = 2,                                                                                   .index = 3,  .parent = kTabs, .page = LoginWindow,   .tabIndex = 8},
    {.make = Make<Label>,             .name = "lblBigInfo",                           .left = 24,  .top = 276, .width = 119, .height = 16,                        .caption = "Host Information:",                                       .index = 9,  .parent = kTabs, .page = LoginWindow,   .tabIndex = 9,                                                                                                                                         .textAlign = kRight},
    {.make = Make<CFPopupMenuXPN>,    .name = "popSystemLoginHostInfo",               .left = 151, .top = 274, .width = 191, .height = 20,                                                                                           .parent = kTabs, .page = LoginWindow,   .tabIndex = 10, .binding = {.Domain = kLoginWindow,   .Key = "AdminHostInfo",                      .DefaultValue = "",           .AnyHost = true}},
    {.make = Make<Label>,             .name = "lblBigInfo",                           .left = 24,  .top = 309, .width = 119, .height = 16,                        .caption = "Login Message:",                                          .index = 10, .parent = kTabs, .page = LoginWindow,   .tabIndex = 11,                                                                                                                                        .textAlign = kRight},
    {.make = Make<CFTextFieldXPN>,    .name = "txtSystemLoginMessage",                .left = 151, .top = 306, .width = 273, .height = 22,                                                                                           .parent = kTabs, .page = LoginWindow,   .tabIndex = 12, .binding = {.Domain = kLoginWindow,   .Key = "LoginwindowText",                    .DefaultValue = "",           .AnyHost = true}},

    {.make = Make<CFCheckboxXPN>,     .name = "chkSystemCaptureExcludeShadow",        .left = 24,  .top = 48,  .width = 400, .height = 18,                        .caption = "Exclude shadow when capturing a window",                               .parent = kTabs, .page = ScreenCapture, .tabIndex = 0,  .binding = {.Domain = kScreenCapture, .Key = "disable-shadow",                     .DefaultValue = false,        .AnyHost = true}},
    {.make = Make<Separator>,         .name = "sepSystem",                            .left = 24,  .top = 78,  .width = 400, .height = 2,                                                                                   .index = 4,  .parent = kTabs, .page = ScreenCapture, .tabIndex = 1},
    {.make = Make<Label>,             .name = "lblBigInfo",                           .left = 24,  .top = 94,  .width = 119, .height = 16,                        .caption = "Image Format:",                                           .index = 11, .parent = kTabs, .page = ScreenCapture, .tabIndex = 2,                                                                                                                                         .textAlign = kRight},
    {.make = Make<CFPopupMenuXPN>,    .name = "popSystemCaptureImageFormat",          .left = 151, .top = 92,  .width = 85,  .height = 20,                                                                                           .parent = kTabs, .page = ScreenCapture, .tabIndex = 3,  .binding = {.Domain = kScreenCapture, .Key = "type",                               .DefaultValue = "",           .AnyHost = true}},
    {.make = Make<Label>,             .name = "lblBigInfo",                           .left = 24,  .top = 127, .width = 119, .height = 16,                        .caption = "Destination:",                                            .index = 12, .parent = kTabs, .page = ScreenCapture, .tabIndex = 4,                                                                                                                                         .textAlign = kRight},
    {.make = Make<CFTextAreaXPN>,     .name = "txtSystemCaptureDestination",          .left = 151, .top = 124, .width = 273, .height = 70,                                                                                           .parent = kTabs, .page = ScreenCapture, .tabIndex = 5,  .binding = {.Domain = kScreenCapture, .Key = "location",                           .DefaultValue = "",           .AnyHost = true}},
    {.make = Make<TexturedButtonXPN>, .name = "btnSystemScreenCapturePathClear",      .left = 259, .top = 202, .width = 65,  .height = 23,                        .caption = "Clear",                                                                .parent = kTabs, .page = ScreenCapture, .tabIndex = 6},
    {.make = Make<TexturedButtonXPN>, .name = "btnSystemScreenCapturePathChoose",     .left = 336, .top = 202, .width = 88,  .height = 23,                        .caption = "Choose...",                                                            .parent = kTabs, .page = ScreenCapture, .tabIndex = 7},
    {.make = Make<Label>,             .name = "lblBigInfo",                           .left = 24,  .top = 239, .width = 119, .height = 16,                        .caption = "File Name Prefix:",                                       .index = 13, .parent = kTabs, .page = ScreenCapture, .tabIndex = 8,                                                                                                                                         .textAlign = kRight},
    {.make = Make<CFTextFieldXPN>,    .name = "txtSystemCaptureNamePrefix",           .left = 151, .top = 236, .width = 273, .height = 22,                                                                                           .parent = kTabs, .page = ScreenCapture, .tabIndex = 9,  .binding = {.Domain = kScreenCapture, .Key = "name",                               .DefaultValue = "",           .AnyHost = true}},

    {.make = Make<TexturedButtonXPN>, .name = "btnSystemDefaults",                    .left = 12,  .top = 446, .width = 85,  .height = 23,                        .caption = "Defaults"},
    {.make = Make<TexturedButtonXPN>, .name = "btnSystemRevert",                      .left = 230, .top = 446, .width = 75,  .height = 23,                        .caption = "Revert"},
    {.make = Make<TexturedButtonXPN>, .name = "btnSystemSave",                        .left = 317, .top = 446, .width = 119, .height = 23,                        .caption = "Save Changes"},
};

// What the user may type into the numeric fields.
const struct {
    const char* name;
    const char* mask;
    int limit;
} kEntryLimits[] = {
    {"txtSystemMaxRecentItems",   "###",      3},
    {"txtSystemTooltipDelay",     "########", 8},
    {"txtSystemSheetSpeed",       "########", 8},
    {"txtSystemInterfaceScaling", "###",      3},
};

// The rows of the pop-up menus, each with its text and its tag, the value stored.
using Rows = QList<std::pair<QString, QString>>;
const Rows kCrashReporterStyles = {
    {"Default",      ""},
    {"Short Notice", "basic"},
    {"Full Report",  "developer"},
    {"Prompt",       "prompt"},
    {"Disable",      "server"},
};
const Rows kKernelBootModes = {
    {"Default", ""},
    {"32-bit",  "32"},
    {"64-bit",  "64"},
};
const Rows kScrollArrowStyles = {
    {"Both at top and bottom", "DoubleBoth"},
    {"Both at bottom",         "DoubleMax"},
    {"Both at top",            "DoubleMin"},
    {"One at top and bottom",  "Single"},
};
const Rows kLoginHostInfos = {
    {"Default",                  ""},
    {"Directory Service Status", "DSStatus"},
    {"Host Name",                "HostName"},
    {"IP Address",               "IPAddress"},
    {"Serial Number",            "SerialNumber"},
    {"System Build",             "SystemBuild"},
    {"System Version",           "SystemVersion"},
    {"Time",                     "Time"},
};
const Rows kCaptureImageFormats = {
    {"Default", ""},
    {"BMP",     "bmp"},
    {"GIF",     "gif"},
    {"JP2",     "jp2"},
    {"JPG",     "jpg"},
    {"PDF",     "pdf"},
    {"PICT",    "pict"},
    {"PNG",     "png"},
    {"PSD",     "psd"},
    {"SGI",     "sgi"},
    {"TGA",     "tga"},
    {"TIFF",    "tif"},
};
// clang-format on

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
    BuildControls(kControls);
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
