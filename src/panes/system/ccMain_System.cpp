/*
 * Builds the System settings page from a static table of layout rows and binds most of its
 * controls to preference keys in five domains through the shared page description. The kernel boot
 * mode is handled apart from those keys. Loading starts an asynchronous nvram read of boot-args
 * while the menu shows no row. Hiding the page or loading again drops that read, and saving first
 * waits for it. Saving reads boot-args again synchronously, replaces only the mode word and writes
 * the whole variable back as root. The Eject, Archives and destination buttons act at once,
 * outside Save.
 */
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
#include "settings/PageRows.h"
#include "ui/controls/AlertCanvas.h"
#include "ui/controls/TexturedButtonXPN.h"

#include <QHideEvent>
#include <QProcess>

namespace {

// The preference domains that PageKey rows name; kPage lists the same five.
const QString kGlobal = QStringLiteral("NSGlobalDomain");
const QString kCrashReporter = QStringLiteral("com.apple.CrashReporter");
const QString kDiskImages = QStringLiteral("com.apple.frameworks.diskimages");
const QString kLoginWindow = QStringLiteral("com.apple.loginwindow");
const QString kScreenCapture = QStringLiteral("com.apple.screencapture");

// The tab panel's name is the first member of every placement triple, and Tab gives the second.
// The Tab values must follow the order of the panel's Caption, whose tab names are separated by
// "\r": Features 0, Appearance 1, Login Window 2, Screen Capture 3.
const QString kTabs = QStringLiteral("tabSystemSettings");
enum Tab { Features, Appearance, LoginWindow, ScreenCapture };

// The table is built once, on the first call. The number after the placement in Caption and Unit
// rows is an index shared by both (0 to 14, each used once); Note and Help rows share another run
// (0 and 1), and Rule rows use 0 to 4 of sepSystem. Rows placed with {} sit below the tabs.
std::span<const LayoutRow> Controls() {
    static const LayoutRow rows[] = {
        Row<TabPanel>("tabSystemSettings", 12, 8, 424, 426)
            .Caption("Features\rAppearance\rLogin Window\rScreen Capture"),

        Caption({kTabs, Features, 0}, 0, 24, 50, 150, "Crash Reporter style:"),
        Menu({kTabs, Features, 1}, "popSystemCrashReporterStyle", 182, 48, 117,
             PageKey(kCrashReporter, "DialogType", "")),
        Caption({kTabs, Features, 2}, 1, 24, 82, 150, "Kernel Boot Mode:"),
        Placed({kTabs, Features, 3}, Row<PopupMenuXPN>("popSystemKernelBootMode", 182, 80, 87, 20)),
        Caption({kTabs, Features, 4}, 2, 24, 113, 150, "Maximum recent items:"),
        Field({kTabs, Features, 5}, "txtSystemMaxRecentItems", 182, 110, 34,
              PageNumber(kGlobal, "NSRecentDocumentsLimit", "10")),
        Rule({kTabs, Features, 6}, "sepSystem", 0, 24, 144, 400),
        Box({kTabs, Features, 7}, "chkSystemSkipDiskVerifyChecksum", 24, 158, 400,
            "Skip disk image checksum verification", PageKey(kDiskImages, "skip-verify", false)),
        Rule({kTabs, Features, 8}, "sepSystem", 1, 24, 188, 400),
        Button({kTabs, Features, 9}, "btnSystemAddEjectMenu", 119, 202, 214, "Add \"Eject\" menu to menubar"),
        Button({kTabs, Features, 10}, "btnSystemInstallArchivesPane", 129, 236, 194,
               "Install Archives Prefs Pane"),
        Placed({kTabs, Features, 11}, Row<AlertCanvas>("cvsAlertSystem", 76, 270, 16, 16)),
        Note({kTabs, Features, 12}, 0, 100, 271, 273, "The two features above take effect immediately."),

        Caption({kTabs, Appearance, 0}, 3, 24, 50, 119, "Scroll arrow style:"),
        Menu({kTabs, Appearance, 1}, "popSystemScrollArrowStyle", 151, 48, 190,
             PageKey(kGlobal, "AppleScrollBarVariant", "DoubleBoth")),
        Caption({kTabs, Appearance, 2}, 4, 24, 83, 119, "Tooltip delay:"),
        Field({kTabs, Appearance, 3}, "txtSystemTooltipDelay", 151, 80, 75,
              PageNumber(kGlobal, "NSInitialToolTipDelay", "")),
        Unit({kTabs, Appearance, 4}, 5, 234, 83, 80, "milliseconds"),
        Caption({kTabs, Appearance, 5}, 6, 24, 114, 119, "Sheet Speed:"),
        Field({kTabs, Appearance, 6}, "txtSystemSheetSpeed", 151, 111, 75,
              PageNumber(kGlobal, "NSWindowResizeTime", "")),
        Unit({kTabs, Appearance, 7}, 14, 234, 114, 80, "milliseconds"),
        Caption({kTabs, Appearance, 8}, 7, 24, 145, 119, "Interface Scaling:"),
        Field({kTabs, Appearance, 9}, "txtSystemInterfaceScaling", 151, 142, 34,
              {.Domain = kGlobal,
               .Key = "AppleDisplayScaleFactor",
               .DefaultValue = "100",
               .AnyHost = true,
               .TypeIsNumeric = true,
               .NumericIsFloatPercent = true}),
        Unit({kTabs, Appearance, 10}, 8, 193, 145, 33, "%"),
        Help({kTabs, Appearance, 11}, 1, 151, 169, 260, 39,
             "Warning: This feature from Apple is buggy! The scaling factor for the graphics drawn "
             "onscreen for newly launched programs."),
        Rule({kTabs, Appearance, 12}, "sepSystem", 2, 24, 220, 400),
        Box({kTabs, Appearance, 13}, "chkSystemAlwaysExpandPrint", 24, 234, 400,
            "Always use expanded print window", PageKey(kGlobal, "PMPrintingExpandedStateForPrint", false)),
        Box({kTabs, Appearance, 14}, "chkSystemAlwaysExpandSave", 24, 260, 400,
            "Always use expanded save window", PageKey(kGlobal, "NSNavPanelExpandedStateForSaveMode", false)),

        Box({kTabs, LoginWindow, 0}, "chkSystemLoginDisableConsole", 24, 48, 400, "Disable console access",
            PageKey(kLoginWindow, "DisableConsoleAccess", false)),
        Box({kTabs, LoginWindow, 1}, "chkSystemLoginShowInternationalInput", 24, 74, 400,
            "Show international input menu", PageKey(kLoginWindow, "showInputMenu", false)),
        Box({kTabs, LoginWindow, 2}, "chkSystemLoginShowNetworkUsers", 24, 100, 400, "Show network users",
            PageKey(kLoginWindow, "IncludeNetworkUser", false)),
        Box({kTabs, LoginWindow, 3}, "chkSystemLoginShowAdminUsers", 24, 126, 400, "Show admin users",
            PageKey(kLoginWindow, "HideAdminUsers", true, true)),
        Box({kTabs, LoginWindow, 4}, "chkSystemLoginShowLocalUsers", 24, 152, 400, "Show local users",
            PageKey(kLoginWindow, "HideLocalUsers", true, true)),
        Box({kTabs, LoginWindow, 5}, "chkSystemLoginShowRestartButton", 24, 178, 400, "Show Restart button",
            PageKey(kLoginWindow, "RestartDisabled", true, true)),
        Box({kTabs, LoginWindow, 6}, "chkSystemLoginShowShutdownButton", 24, 204, 400, "Show Shutdown button",
            PageKey(kLoginWindow, "ShutDownDisabled", true, true)),
        Box({kTabs, LoginWindow, 7}, "chkSystemLoginShowSleepButton", 24, 230, 400, "Show Sleep button",
            PageKey(kLoginWindow, "SleepDisabled", true, true)),
        Rule({kTabs, LoginWindow, 8}, "sepSystem", 3, 24, 260, 400),
        Caption({kTabs, LoginWindow, 9}, 9, 24, 276, 119, "Host Information:"),
        Menu({kTabs, LoginWindow, 10}, "popSystemLoginHostInfo", 151, 274, 191,
             PageKey(kLoginWindow, "AdminHostInfo", "")),
        Caption({kTabs, LoginWindow, 11}, 10, 24, 309, 119, "Login Message:"),
        Field({kTabs, LoginWindow, 12}, "txtSystemLoginMessage", 151, 306, 273,
              PageKey(kLoginWindow, "LoginwindowText", "")),

        Box({kTabs, ScreenCapture, 0}, "chkSystemCaptureExcludeShadow", 24, 48, 400,
            "Exclude shadow when capturing a window", PageKey(kScreenCapture, "disable-shadow", false)),
        Rule({kTabs, ScreenCapture, 1}, "sepSystem", 4, 24, 78, 400),
        Caption({kTabs, ScreenCapture, 2}, 11, 24, 94, 119, "Image Format:"),
        Menu({kTabs, ScreenCapture, 3}, "popSystemCaptureImageFormat", 151, 92, 85,
             PageKey(kScreenCapture, "type", "")),
        Caption({kTabs, ScreenCapture, 4}, 12, 24, 127, 119, "Destination:"),
        Placed({kTabs, ScreenCapture, 5}, Row<CFTextAreaXPN>("txtSystemCaptureDestination", 151, 124, 273, 70)
                                              .Bind(PageKey(kScreenCapture, "location", ""))),
        Button({kTabs, ScreenCapture, 6}, "btnSystemScreenCapturePathClear", 259, 202, 65, "Clear"),
        Button({kTabs, ScreenCapture, 7}, "btnSystemScreenCapturePathChoose", 336, 202, 88, "Choose..."),
        Caption({kTabs, ScreenCapture, 8}, 13, 24, 239, 119, "File Name Prefix:"),
        Field({kTabs, ScreenCapture, 9}, "txtSystemCaptureNamePrefix", 151, 236, 273,
              PageKey(kScreenCapture, "name", "")),

        Button({}, "btnSystemDefaults", 12, 446, 85, "Defaults"),
        Button({}, "btnSystemRevert", 230, 446, 75, "Revert"),
        Button({}, "btnSystemSave", 317, 446, 119, "Save Changes"),
    };
    // The span stays valid after return because rows is a function-local static.
    return rows;
}

// What the user may type into the numeric fields.
const struct {
    // name is looked up as a CFTextFieldXPN after the controls are built. limit equals the mask's
    // length: three for recent items and scaling, eight for the two millisecond fields.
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
// A "Default" row's empty tag matches the empty default its PageKey gives, so the row stands for
// that default.
const Rows kCrashReporterStyles = {
    {"Default", ""},      {"Short Notice", "basic"}, {"Full Report", "developer"},
    {"Prompt", "prompt"}, {"Disable", "server"},
};
// These rows fill the boot mode menu. The chosen row's tag, "32", "64" or empty, is what
// System_BootArgs_Save hands to BootArgs::SetMode.
const Rows kKernelBootModes = {
    {"Default", ""},
    {"32-bit", "32"},
    {"64-bit", "64"},
};
// There is no empty row here; the key's default "DoubleBoth" is the first row's tag.
const Rows kScrollArrowStyles = {
    {"Both at top and bottom", "DoubleBoth"},
    {"Both at bottom", "DoubleMax"},
    {"Both at top", "DoubleMin"},
    {"One at top and bottom", "Single"},
};
// The tags are the stored AdminHostInfo values; the empty "Default" tag matches the key's default.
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
// The tags are the stored values of the key "type"; the TIFF row stores "tif".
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

// The path goes through SystemRoot::Map and then Shell::QuotePath before it is run, so the mapped
// path is what gets quoted.
const QString kNvram = QStringLiteral("/usr/sbin/nvram");
// The leading space is needed because these arguments are appended to the quoted tool path to form
// one command line.
const QString kNvramArguments = QStringLiteral(" boot-args");

// menuExtras in this domain holds an array of menu extra paths; the Eject button adds
// kEjectMenuExtra to it.
const QString kSystemUIServer = QStringLiteral("com.apple.systemuiserver");
const QString kMenuExtras = QStringLiteral("menuExtras");
const QString kEjectMenuExtra = QStringLiteral("/System/Library/CoreServices/Menu Extras/Eject.menu");

const QString kArchivesPane =
    QStringLiteral("/System/Library/CoreServices/Archive Utility.app/Contents/Resources/Archives.prefPane");

// Only string elements are compared, and the comparison ignores case. For example, a different
// case of the Eject path counts as already present, so it is not appended again.
bool HoldsText(const CFObjectMBS& array, const QString& text) {
    for (int i = 0; i < array.Count(); ++i)
        if (array.Item(i).IsString() && array.Item(i).str().compare(text, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

// BuildControls must run before any Control lookup or accessor below, since they find the controls
// it creates.
ccMain_System::ccMain_System(QWidget* parent) : ContainerXPN(parent), SettingsPage(*this, kPage) {
    resize(448, 480);
    BuildControls(Controls());
    TextFit::Condense(*this);
    for (const auto& entry : kEntryLimits) {
        auto* field = Control<CFTextFieldXPN>(QString::fromUtf8(entry.name));
        field->SetMask(QString::fromUtf8(entry.mask));
        field->SetLimitText(entry.limit);
    }
    // A "Default" item is added to the boot mode menu here.
    popSystemKernelBootMode()->addItem(QStringLiteral("Default"));
    // No row shows until a boot-args read answers. An index of -1 is what System_BootArgs_Load's
    // show and System_BootArgs_Save treat as nothing read or chosen.
    popSystemKernelBootMode()->setCurrentIndex(-1);

    // The destination is read-only, so it changes only through the Clear and Choose buttons, and
    // their SetText goes to the bound "location" key.
    CFTextAreaXPN* destination = txtSystemCaptureDestination();
    destination->setReadOnly(true);
    destination->SetStyled(false);
    destination->SetKeepSelectionOnLosingFocus(false);
    destination->SetSpellChecking(true);
    destination->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    destination->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Dropping the pending read here keeps its answer from reaching a destroyed page.
ccMain_System::~ccMain_System() {
    System_BootArgs_Drop();
}

#define VANTOR_CONTROLS_OWNER ccMain_System
// This expands to one accessor for each control listed in the header's control macro.
VANTOR_SYSTEM_CONTROLS(VANTOR_DEFINE_CONTROL_ACCESSOR)
VANTOR_DEFINE_CONTROL_ARRAY_ACCESSOR(Label, lblBigInfo)
VANTOR_DEFINE_CONTROL_ARRAY_ACCESSOR(Label, lblSmallInfo)
VANTOR_DEFINE_CONTROL_ARRAY_ACCESSOR(Separator, sepSystem)

void ccMain_System::System_LoadSettings() {
    // SettingsPage's Load shows the bound settings; the boot mode comes through the
    // LoadOwnSettings hook.
    Load();
}

void ccMain_System::LoadOwnSettings() {
    System_BootArgs_Load();
}

void ccMain_System::ShowOwnDefaults() {
    // Selects the row for an empty mode, with the same call that System_BootArgs_Load's show makes
    // for a mode it has read.
    popSystemKernelBootMode()->SetPopupSelectionXPN(QString(), true, QString(), true);
}

// This is the page's own write step during Save; the bound keys are written by SettingsPage.
void ccMain_System::WriteOwnSettings() {
    System_BootArgs_Save();
}

// Used only by Save, and it blocks until nvram ends. It returns Failed without running anything
// when the path cannot be quoted.
ccMain_System::BootArgsRead ccMain_System::System_BootArgs_Get(QList<BootArgs::Word>& words) {
    const std::optional<QString> tool = Shell::QuotePath(SystemRoot::Map(kNvram));
    if (!tool)
        return BootArgsRead::Failed;
    QString output;
    // ShellExec blocks, so the current value is read at the moment of saving.
    const int32_t status = Engine::ShellExec(*tool + kNvramArguments, output);
    return System_BootArgs_Parse(status, output, words);
}

ccMain_System::BootArgsRead ccMain_System::System_BootArgs_Parse(int status, const QString& output,
                                                                 QList<BootArgs::Word>& words) {
    // Absent lets Save go on with an empty word list, so only the mode word is written. Failed
    // stops Save, because writing then would drop words it could not see.
    if (status != 0)
        // How the tool says that the variable is not set.
        return output.contains(QLatin1String("data was not found")) ? BootArgsRead::Absent
                                                                    : BootArgsRead::Failed;
    // The value is taken out of nvram's printed line. A zero status without that value still
    // counts as Failed.
    const std::optional<QString> value = BootArgs::ValueInOutput(output);
    if (!value)
        return BootArgsRead::Failed;
    // Words are appended rather than replaced; every caller passes an empty list.
    words.append(BootArgs::Parse(*value));
    return BootArgsRead::Found;
}

void ccMain_System::System_BootArgs_Load() {
    // Dropping first keeps an earlier read's late answer from setting the menu after this load has
    // started.
    System_BootArgs_Drop();
    // No row until the answer comes.
    popSystemKernelBootMode()->setCurrentIndex(-1);
    // If the user picks a row before the answer comes, show leaves it in place. For example,
    // picking "64-bit" while the read is pending keeps "64-bit" even when boot-args names "32".
    const auto show = [this](const QList<BootArgs::Word>& words) {
        PopupMenuXPN* menu = popSystemKernelBootMode();
        if (menu->currentIndex() >= 0)
            return;
        const QString mode = BootArgs::Mode(words);
        menu->SetPopupSelectionXPN(mode, true, mode, true);
    };
    // When the tool path cannot be quoted, show runs at once with no words.
    const std::optional<QString> tool = Shell::QuotePath(SystemRoot::Map(kNvram));
    if (!tool) {
        show({});
        return;
    }
    // The page is passed as the context of the started process. mBootArgsRead is a QPointer, so it
    // goes null by itself if the process object is deleted.
    mBootArgsRead =
        Shell::Start(*tool + kNvramArguments, this, [this, show](int status, const QString& output) {
            // The pointer is cleared first, so Await and Drop see no pending read once this answer
            // arrives.
            mBootArgsRead = nullptr;
            QList<BootArgs::Word> words;
            // The outcome is not kept. On Absent or Failed no words are appended, so the menu
            // shows the mode BootArgs::Mode gives for an empty list.
            System_BootArgs_Parse(status, output, words);
            show(words);
        });
}

// Shell::Await blocks until the pending read ends, and its callback then shows the mode.
void ccMain_System::System_BootArgs_Await() {
    if (mBootArgsRead)
        Shell::Await(mBootArgsRead);
}

void ccMain_System::System_BootArgs_Drop() {
    if (mBootArgsRead)
        Shell::Drop(mBootArgsRead);
    // The pointer is cleared even when no read was pending, so the member always ends null here.
    mBootArgsRead = nullptr;
}

// Spontaneous hides come from the window system, for example minimizing, and keep the pending
// read.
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
    // Read after Await, so -1 here means the read gave no row and the user chose none.
    const int row = popSystemKernelBootMode()->currentIndex();
    if (row < 0)
        return;
    QList<BootArgs::Word> words;
    // boot-args is read again rather than reusing the loaded words, because show does not keep
    // them. Words written by others since the load are therefore kept.
    if (System_BootArgs_Get(words) == BootArgsRead::Failed) {
        GlobalMethods::MsgBoxXPN(QStringLiteral("The kernel boot mode was not saved as the current boot "
                                                "arguments could not be read.\n\nSaving it regardless would "
                                                "erase the other boot arguments."),
                                 false, true);
        return;
    }
    // SetMode puts the chosen row's tag in place of the mode word; "Default" passes an empty tag.
    BootArgs::SetMode(words, popSystemKernelBootMode()->itemData(row).toString());
    // nvram runs as root with a single argument, "boot-args=" followed by the joined words.
    GlobalAuthorization::DoStandardAuth(kNvram, {QStringLiteral("boot-args=") + BootArgs::Join(words)});
}

void ccMain_System::btnSystemAddEjectMenu_Action(int /*x*/, int /*y*/) {
    CFPreferencesMBS preferences;
    // Synchronizing first makes CopyValue see the stored list, not a stale cached one, for the
    // current user on any host.
    preferences.Synchronize(kSystemUIServer, kCFPreferencesCurrentUser, kCFPreferencesAnyHost);
    const CFObjectMBS key = NewCFStringMBS(kMenuExtras);
    CFObjectMBS extras =
        preferences.CopyValue(key, kSystemUIServer, kCFPreferencesCurrentUser, kCFPreferencesAnyHost);
    // A missing or non-array value is replaced with an empty mutable array, so Append always has
    // an array to work on.
    if (!extras.IsArray())
        extras = NewCFMutableArrayMBS();
    // Listed twice, the menu extra would show twice.
    if (!HoldsText(extras, kEjectMenuExtra)) {
        extras.Append(NewCFStringMBS(kEjectMenuExtra));
        preferences.SetValue(key, extras, kSystemUIServer, kCFPreferencesCurrentUser, kCFPreferencesAnyHost);
        preferences.Synchronize(kSystemUIServer, kCFPreferencesCurrentUser, kCFPreferencesAnyHost);
    }
    // The restart is offered even when the path was already listed.
    if (Dialogs::AskYes(
            QStringLiteral("The SystemUIServer must be restarted for the menu extra to be added or removed. "
                           "Do you wish to restart it now?\n\nThe only noticeable action will be the menubar "
                           "refreshing.")))
        Engine::DoTaskXPN(QStringLiteral("/usr/bin/killall"),
                          {QStringLiteral("-HUP"), QStringLiteral("SystemUIServer")});
}

void ccMain_System::btnSystemInstallArchivesPane_Action(int /*x*/, int /*y*/) {
    // The existence check uses the mapped path, but the message shows kArchivesPane unmapped.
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
    // An empty text stores the "location" key's default, the empty string.
    txtSystemCaptureDestination()->SetText(QString());
}

void ccMain_System::btnSystemScreenCapturePathChoose_Action(int /*x*/, int /*y*/) {
    // When the user cancels, the returned FolderItem tests false and the destination is left
    // unchanged.
    const FolderItem folder = FolderItemExtension::SelectFolderXPN(QString(), QString(), QString());
    // The path is stored as a Unix path, which is the form written to the "location" key.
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
    // The bound keys are saved and WriteOwnSettings runs here, and SystemUIServer is then
    // restarted as the page description's processes entry names.
    Save();
}
