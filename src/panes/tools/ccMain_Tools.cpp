/*
 * Builds the Tools page from a static layout table and hands each button to one of two paths. The
 * three command buttons go through RunAlone, which shares one busy flag (bRunning), and the
 * ToolsCommands functions do the work. The two "Load Details" buttons each ask SystemProfile for
 * data and keep their own busy flag, which their callback clears. The summary goes through
 * ShowProfile: the value labels are filled by way of kInfoLabelControls, and the graphics and
 * memory lists by FillProfileList. The text report is put into the read-only text area as it
 * arrives.
 */
#include "panes/tools/ccMain_Tools.h"

#include "core/FolderItemExtension.h"
#include "framework/Dialogs.h"
#include "framework/FolderItem.h"
#include "framework/Label.h"
#include "framework/TabPanel.h"
#include "framework/TextFit.h"
#include "panes/tools/SystemProfile.h"
#include "panes/tools/ToolsCommands.h"
#include "settings/PageRows.h"
#include "ui/controls/SidebarListbox.h"
#include "ui/controls/TextAreaUndo.h"
#include "ui/controls/TexturedButtonXPN.h"

#include <QHeaderView>
#include <QPointer>

namespace {

// The enum values are the tab indices, in the order of the "\r"-separated captions given to the
// tab panel in Controls; reordering one without the other puts controls on the wrong tab.
const QString kTabs = QStringLiteral("tabTools");
enum Tab { Commands, BasicSystemInfo, DetailedSystemInfo };
const QString kInfoTabs = QStringLiteral("tabBasicInfoDetails");
// Same rule for the sub-tabs: Hardware is 0 and Memory is 3, matching "Hardware\rOperating
// System\rGraphics\rMemory".
enum InfoTab { Hardware, OperatingSystem, Graphics, Memory };

constexpr char kDSStoreInfo[] =
    ".DS_Store files are invisible files that are stored in folders on Mac OS X. They contain the view "
    "settings for that folder, including icon size, icon position, window location, and view style.\n\n"
    "Removing .DS_Store files will revert the folder view settings back to default. As .DS_Store files do "
    "nothing on other operating systems, it can be courteous to remove them if you are sharing a disk with a "
    "non-Mac user.";
constexpr char kPrintingInfo[] =
    "CUPS is the printing system of Mac OS X: the software your applications use whenever they print. It "
    "takes the description of each page that an application hands it, turns it into something the printer "
    "understands and sends it on to the printer.\n\n"
    "Every printer maker's printers work a little differently. The printing system hides those differences "
    "from you and from your applications, so you usually need to think about a printer only when you first "
    "use it.";
constexpr char kForceDeleteInfo[] =
    "When the Trash fails to remove a file or folder, use this option to force-delete the item using "
    "administrator access.";

// Used by the three help texts, so that a text of several paragraphs starts at the top left of its
// box instead of being centred in it.
const Qt::Alignment kTopLeft = Qt::AlignLeft | Qt::AlignTop;

// Every place is in the page's coordinates, also on the tabs and sub-tabs.
std::span<const LayoutRow> Controls() {
    // Static, so the span returned below keeps pointing at live rows after the function returns;
    // the table is built once, on the first call.
    static const LayoutRow rows[] = {
        Row<TabPanel>(kTabs, 12, 8, 424, 460).Caption("Commands\rBasic System Info\rDetailed System Info"),
        Button({kTabs, Commands}, "btnEraseDSStore", 344, 48, 80, "Erase..."),
        Help({kTabs, Commands}, 0, 24, 75, 400, 104, kDSStoreInfo).Align(kTopLeft),
        Caption({kTabs, Commands}, 21, 24, 51, 308, "Remove .DS_Store Files", Qt::AlignLeft).Bold(),
        Button({kTabs, Commands}, "btnLaunchCUPS", 344, 191, 80, "Launch"),
        Help({kTabs, Commands}, 1, 24, 218, 400, 143, kPrintingInfo).Align(kTopLeft),
        Caption({kTabs, Commands}, 22, 24, 194, 308, "Common UNIX Printing System (CUPS)", Qt::AlignLeft)
            .Bold(),
        Help({kTabs, Commands}, 2, 24, 401, 400, 26, kForceDeleteInfo).Align(kTopLeft),
        Caption({kTabs, Commands}, 23, 24, 377, 308, "Force Delete File or Folder", Qt::AlignLeft).Bold(),
        Button({kTabs, Commands}, "btnForceDelete", 344, 373, 80, "Choose..."),
        Placed({kTabs, BasicSystemInfo}, Row<TabPanel>(kInfoTabs, 24, 48, 400, 372)
                                             .Font("SmallSystem")
                                             .Caption("Hardware\rOperating System\rGraphics\rMemory")),

        Caption({kInfoTabs, Hardware}, 0, 36, 84, 128, "Model Name:").Bold(),
        Caption({kInfoTabs, Hardware}, 1, 36, 108, 128, "Model Identifier:").Bold(),
        Caption({kInfoTabs, Hardware}, 2, 36, 132, 128, "Processor Name:").Bold(),
        Caption({kInfoTabs, Hardware}, 3, 36, 156, 128, "Processor Speed:").Bold(),
        Caption({kInfoTabs, Hardware}, 4, 36, 180, 128, "Processor Count:").Bold(),
        Caption({kInfoTabs, Hardware}, 5, 36, 204, 128, "Core Count:").Bold(),
        Caption({kInfoTabs, Hardware}, 6, 36, 228, 128, "L2 Cache:").Bold(),
        Caption({kInfoTabs, Hardware}, 7, 36, 252, 128, "Memory:").Bold(),
        Caption({kInfoTabs, Hardware}, 8, 36, 276, 128, "Bus Speed:").Bold(),
        Caption({kInfoTabs, Hardware}, 9, 36, 300, 128, "Boot ROM Version:").Bold(),
        Caption({kInfoTabs, Hardware}, 10, 36, 324, 128, "SMC Version:").Bold(),
        Caption({kInfoTabs, Hardware}, 11, 36, 348, 128, "Serial Number:").Bold(),
        Placed({kInfoTabs, Hardware}, Row<Label>("lblInfoModelName", 172, 84, 240, 16)),
        Placed({kInfoTabs, Hardware}, Row<Label>("lblInfoModelIdent", 172, 108, 240, 16)),
        Placed({kInfoTabs, Hardware}, Row<Label>("lblInfoProcessorName", 172, 132, 240, 16)),
        Placed({kInfoTabs, Hardware}, Row<Label>("lblInfoProcessorSpeed", 172, 156, 240, 16)),
        Placed({kInfoTabs, Hardware}, Row<Label>("lblInfoProcessorCount", 172, 180, 240, 16)),
        Placed({kInfoTabs, Hardware}, Row<Label>("lblInfoCoreCount", 172, 204, 240, 16)),
        Placed({kInfoTabs, Hardware}, Row<Label>("lblInfoL2Cache", 172, 228, 240, 16)),

        Placed({kInfoTabs, Hardware}, Row<Label>("lblInfoMemory", 172, 252, 240, 16)),
        Placed({kInfoTabs, Hardware}, Row<Label>("lblInfoBusSpeed", 172, 276, 240, 16)),
        Placed({kInfoTabs, Hardware}, Row<Label>("lblInfoBootROM", 172, 300, 240, 16)),
        Placed({kInfoTabs, Hardware}, Row<Label>("lblInfoSMC", 172, 324, 240, 16)),
        Placed({kInfoTabs, Hardware}, Row<Label>("lblInfoSerial", 172, 348, 240, 16)),
        Caption({kInfoTabs, OperatingSystem}, 12, 36, 84, 158, "64-Bit Mode:").Bold(),
        Caption({kInfoTabs, OperatingSystem}, 13, 36, 108, 158, "Boot Mode:").Bold(),
        Caption({kInfoTabs, OperatingSystem}, 14, 36, 132, 158, "Boot Volume:").Bold(),
        Caption({kInfoTabs, OperatingSystem}, 15, 36, 156, 158, "Kernel Version:").Bold(),
        Caption({kInfoTabs, OperatingSystem}, 16, 36, 180, 158, "Local Host Name:").Bold(),
        Caption({kInfoTabs, OperatingSystem}, 17, 36, 204, 158, "System Version:").Bold(),
        Caption({kInfoTabs, OperatingSystem}, 18, 36, 228, 158, "Secure Virtual Memory:").Bold(),
        Caption({kInfoTabs, OperatingSystem}, 19, 36, 252, 158, "Uptime:").Bold(),
        Caption({kInfoTabs, OperatingSystem}, 20, 36, 276, 158, "Current Username:").Bold(),
        Placed({kInfoTabs, OperatingSystem}, Row<Label>("lblInfoCurrentUsername", 202, 276, 210, 16)),
        Placed({kInfoTabs, OperatingSystem}, Row<Label>("lblInfoUpTime", 202, 252, 210, 16)),
        Placed({kInfoTabs, OperatingSystem}, Row<Label>("lblInfoSecureVM", 202, 228, 210, 16)),
        Placed({kInfoTabs, OperatingSystem}, Row<Label>("lblInfoSystemVersion", 202, 204, 210, 16)),
        Placed({kInfoTabs, OperatingSystem}, Row<Label>("lblInfoLocalHostName", 202, 180, 210, 16)),
        Placed({kInfoTabs, OperatingSystem}, Row<Label>("lblInfoKernelVersion", 202, 156, 210, 16)),
        Placed({kInfoTabs, OperatingSystem}, Row<Label>("lblInfoBootVolume", 202, 132, 210, 16)),
        Placed({kInfoTabs, OperatingSystem}, Row<Label>("lblInfoBootMode", 202, 108, 210, 16)),
        Placed({kInfoTabs, OperatingSystem}, Row<Label>("lblInfo64Bit", 202, 84, 210, 16)),
        Placed({kInfoTabs, Graphics},
               Row<SidebarListbox>("lstGraphics", 36, 83, 376, 325).Font("SmallSystem")),
        Placed({kInfoTabs, Memory}, Row<SidebarListbox>("lstMemory", 36, 83, 376, 325).Font("SmallSystem")),
        Placed({kTabs, DetailedSystemInfo},
               Row<TextAreaUndo>("txtDetailedSystemInfo", 24, 48, 400, 372).Font("Monaco")),
        Button({kTabs, BasicSystemInfo}, "btnLoadBasicSystemInfo", 169, 432, 111, "Load Details"),
        Button({kTabs, DetailedSystemInfo}, "btnLoadFullInfo", 169, 432, 111, "Load Details"),
    };
    return rows;
}

// The value label of each value of the system profile's summary.
struct InfoLabelControl {
    // The key the label's text is looked up under in Summary::labels.
    SystemProfile::InfoLabel value;
    // A pointer to the page's accessor, not to a widget: the table is built before any page exists
    // and is called on this page in ShowProfile.
    Label* (ccMain_Tools::*label)() const;
};
// clang-format off
const InfoLabelControl kInfoLabelControls[] = {
    {SystemProfile::InfoLabel::ModelName,       &ccMain_Tools::lblInfoModelName},
    {SystemProfile::InfoLabel::ModelIdent,      &ccMain_Tools::lblInfoModelIdent},
    {SystemProfile::InfoLabel::ProcessorName,   &ccMain_Tools::lblInfoProcessorName},
    {SystemProfile::InfoLabel::ProcessorSpeed,  &ccMain_Tools::lblInfoProcessorSpeed},
    {SystemProfile::InfoLabel::ProcessorCount,  &ccMain_Tools::lblInfoProcessorCount},
    {SystemProfile::InfoLabel::CoreCount,       &ccMain_Tools::lblInfoCoreCount},
    {SystemProfile::InfoLabel::L2Cache,         &ccMain_Tools::lblInfoL2Cache},
    {SystemProfile::InfoLabel::Memory,          &ccMain_Tools::lblInfoMemory},
    {SystemProfile::InfoLabel::BusSpeed,        &ccMain_Tools::lblInfoBusSpeed},
    {SystemProfile::InfoLabel::BootROM,         &ccMain_Tools::lblInfoBootROM},
    {SystemProfile::InfoLabel::SMC,             &ccMain_Tools::lblInfoSMC},
    {SystemProfile::InfoLabel::Serial,          &ccMain_Tools::lblInfoSerial},
    {SystemProfile::InfoLabel::SixtyFourBit,    &ccMain_Tools::lblInfo64Bit},
    {SystemProfile::InfoLabel::BootMode,        &ccMain_Tools::lblInfoBootMode},
    {SystemProfile::InfoLabel::BootVolume,      &ccMain_Tools::lblInfoBootVolume},
    {SystemProfile::InfoLabel::KernelVersion,   &ccMain_Tools::lblInfoKernelVersion},
    {SystemProfile::InfoLabel::LocalHostName,   &ccMain_Tools::lblInfoLocalHostName},
    {SystemProfile::InfoLabel::SystemVersion,   &ccMain_Tools::lblInfoSystemVersion},
    {SystemProfile::InfoLabel::SecureVM,        &ccMain_Tools::lblInfoSecureVM},
    {SystemProfile::InfoLabel::UpTime,          &ccMain_Tools::lblInfoUpTime},
    {SystemProfile::InfoLabel::CurrentUsername, &ccMain_Tools::lblInfoCurrentUsername},
};
// clang-format on

// The graphics and memory lists: information lists whose column widths the
// filling code fits to their contents.
void SetUpProfileList(SidebarListbox* list) {
    // The preset comes first, so the resize mode set next is the one that stays in force.
    list->ApplyPreset(SidebarListbox::InformationList);
    // Fixed keeps the header from changing the widths itself; the widths come only from
    // AdjustColumnWidths at the end of FillProfileList.
    list->header()->setSectionResizeMode(QHeaderView::Fixed);
}

} // namespace

ccMain_Tools::ccMain_Tools(QWidget* parent) : ContainerXPN(parent) {
    resize(448, 480);
    // Every accessor used below, and the handlers, depend on the controls that this call creates,
    // so it must run first.
    BuildControls(Controls());
    // Runs on the controls just built, so it follows BuildControls.
    TextFit::Condense(*this);
    // The lists exist only once BuildControls has run.
    SetUpProfileList(lstGraphics());
    SetUpProfileList(lstMemory());

    // The full profile, to read and copy from, never to type into.
    TextAreaUndo* report = txtDetailedSystemInfo();
    report->setReadOnly(true);
    report->SetMultiLine(true);
    report->SetStyled(false);
    // Clicking elsewhere drops the selection rather than keeping it highlighted.
    report->SetKeepSelectionOnLosingFocus(false);
    // Report lines are kept unbroken so their columns stay aligned; the horizontal scroll bar
    // shows only when a line is wider than the area.
    report->setLineWrapMode(QTextEdit::NoWrap);
    report->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    report->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Tab moves the focus on, as nothing can be typed here anyway.
    report->setTabChangesFocus(true);
}

// Names the class for which the accessor macros expand; it must be defined before the expansions
// below.
#define VANTOR_CONTROLS_OWNER ccMain_Tools
// Expands to one accessor definition for each control listed in VANTOR_TOOLS_CONTROLS, each
// returning that control with its class.
VANTOR_TOOLS_CONTROLS(VANTOR_DEFINE_CONTROL_ACCESSOR)
VANTOR_DEFINE_CONTROL_ARRAY_ACCESSOR(Label, lblSmallInfo)
VANTOR_DEFINE_CONTROL_ARRAY_ACCESSOR(Label, lblBigInfo)

// The page runs one command at a time: while a file is deleted the program
// keeps answering, and presses meanwhile are ignored. The page may be deleted
// meanwhile.
void ccMain_Tools::RunAlone(const std::function<void()>& command) {
    // A second press while a command's dialog or run is under way is dropped, not queued.
    if (bRunning)
        return;
    bRunning = true;
    // Taken before the command, because a command that opens dialogs or waits may outlive the
    // page.
    const QPointer<ccMain_Tools> page(this);
    command();
    // The flag is cleared only when the page still exists; without the check the write would land
    // in a deleted object.
    if (page)
        page->bRunning = false;
}

void ccMain_Tools::btnEraseDSStore_Action(int32_t /*x*/, int32_t /*y*/) {
    RunAlone([] {
        // The three empty strings are passed as they stand; a cancelled choice gives a false item,
        // so nothing runs.
        const FolderItem folder = FolderItemExtension::SelectFolderXPN(QString(), QString(), QString());
        if (folder)
            ToolsCommands::EraseDSStoreFiles(folder);
    });
}

void ccMain_Tools::btnLaunchCUPS_Action(int32_t /*x*/, int32_t /*y*/) {
    // The function itself is passed, wrapped in the std::function that RunAlone takes.
    RunAlone(ToolsCommands::OpenPrintService);
}

void ccMain_Tools::btnForceDelete_Action(int32_t /*x*/, int32_t /*y*/) {
    RunAlone([] {
        // An empty path means the user cancelled the chooser, and nothing is deleted.
        const QString chosen = Dialogs::Current().ChooseObject();
        if (!chosen.isEmpty())
            ToolsCommands::ForceDelete(FolderItem(chosen));
    });
}

void ccMain_Tools::btnLoadBasicSystemInfo_Action(int32_t /*x*/, int32_t /*y*/) {
    // The button only starts the load; LoadProfile drops a press while a load is still under way.
    LoadProfile();
}

// The profiler's text report, whole; a press while it is being read is
// ignored.
void ccMain_Tools::btnLoadFullInfo_Action(int32_t /*x*/, int32_t /*y*/) {
    if (mLoadingReport)
        return;
    mLoadingReport = true;
    // The callback captures this and reads the page's controls when it runs.
    SystemProfile::LoadReport(this, [this](const QString& text) {
        // Cleared whatever text arrives, error text included, so the button works again after a
        // failure.
        mLoadingReport = false;
        TextAreaUndo* report = txtDetailedSystemInfo();
        // The area is hidden while the text is set and shown again once the whole report is in
        // place.
        report->setVisible(false);
        report->SetText(text);
        report->setVisible(true);
    });
}

void ccMain_Tools::LoadProfile() {
    if (mLoadingProfile)
        return;
    mLoadingProfile = true;
    SystemProfile::LoadSummary(this, [this](const std::optional<SystemProfile::Summary>& summary) {
        // Cleared on failure too, so the user can press again; on none, the labels and lists keep
        // what they showed before.
        mLoadingProfile = false;
        if (summary)
            ShowProfile(*summary);
    });
}

void ccMain_Tools::ShowProfile(const SystemProfile::Summary& summary) {
    // A label whose key the summary does not hold keeps its text. A data type the report does hold
    // brings every one of its keys, so a value the report lacks clears the label to empty.
    for (const InfoLabelControl& row : kInfoLabelControls) {
        const auto value = summary.labels.find(row.value);
        if (value != summary.labels.end())
            (this->*row.label)()->setText(value->second);
    }
    // None leaves the list untouched; an empty list present in the summary empties it.
    if (summary.graphics)
        FillProfileList(lstGraphics(), *summary.graphics);
    if (summary.memory)
        FillProfileList(lstMemory(), *summary.memory);
}

void ccMain_Tools::FillProfileList(SidebarListbox* list, const QList<SystemProfile::ListRow>& rows) {
    using Kind = SystemProfile::ListRow::Kind;
    // The list is emptied first, so rows never pile up across loads.
    list->DeleteAllRows();
    for (const SystemProfile::ListRow& row : rows) {
        if (row.kind == Kind::Heading) {
            // A heading is one cell, added as a header row and set in italic.
            list->AddRowSmartXPN(row.caption, true, Variant(), PictureRef(), 0);
            list->SetCellItalic(list->LastIndex(), 0, true);
            continue;
        }
        // Every other kind starts with its caption alone in column 0.
        list->AddRow({row.caption});
        if (row.kind == Kind::Display)
            list->SetCellUnderline(list->LastIndex(), 0, true);
        else
            list->SetCell(list->LastIndex(), 1, row.value);
    }
    // Every caption is set bold, headings and display rows included, and this runs before
    // AdjustColumnWidths so the widths are measured with the bold text.
    for (int row = 0; row < list->ListCount(); ++row)
        list->SetCellBold(row, 0, true);
    // Right-aligned captions end just next to their values in column 1.
    list->SetColumnAlignment(0, Listbox::AlignRight);
    // Measures every cell as it is drawn, bold included.
    list->AdjustColumnWidths();
}

// Empty: no setting feeds the page, and what a load showed stays until the next load.
void ccMain_Tools::LoadSettings() {}
