#include "panes/tools/ccMain_Tools.h"

#include "core/FolderItemExtension.h"
#include "framework/Dialogs.h"
#include "framework/FolderItem.h"
#include "framework/Label.h"
#include "framework/TextFit.h"
#include "framework/TabPanel.h"
#include "panes/tools/ToolsCommands.h"
#include "panes/tools/SystemProfile.h"
#include "ui/controls/SidebarListbox.h"
#include "ui/controls/TextAreaUndo.h"
#include "ui/controls/TexturedButtonXPN.h"

#include <QHeaderView>
#include <QPointer>

namespace {

const QString kTabs = QStringLiteral("tabTools");
enum Tab { Commands, BasicSystemInfo, DetailedSystemInfo };
const QString kInfoTabs = QStringLiteral("tabBasicInfoDetails");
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

const Qt::Alignment kTopLeft = Qt::AlignLeft | Qt::AlignTop;

// Every place is in the page's coordinates, also on the tabs and sub-tabs.
// clang-format off
const LayoutRow kControls[] = {
    {.make = Make<TabPanel>,          .name = kTabs,                    .left = 12,  .top = 8,   .width = 424, .height = 460,                        .caption = "Commands\rBasic System Info\rDetailed System Info"},
    {.make = Make<TexturedButtonXPN>, .name = "btnEraseDSStore",        .left = 344, .top = 48,  .width = 80,  .height = 23,                        .caption = "Erase...",                                          .parent = kTabs,     .page = Commands},
    {.make = Make<Label>,             .name = "lblSmallInfo",           .left = 24,  .top = 75,  .width = 400, .height = 104, .font = "SmallSystem", .caption = kDSStoreInfo,                         .index = 0,  .parent = kTabs,     .page = Commands,           .textAlign = kTopLeft, .multiline = true},
    {.make = Make<Label>,             .name = "lblBigInfo",             .left = 24,  .top = 51,  .width = 308, .height = 16,                        .caption = "Remove .DS_Store Files",             .index = 21, .parent = kTabs,     .page = Commands,           .textAlign = Qt::AlignLeft, .bold = true},
    {.make = Make<TexturedButtonXPN>, .name = "btnLaunchCUPS",          .left = 344, .top = 191, .width = 80,  .height = 23,                        .caption = "Launch",                                            .parent = kTabs,     .page = Commands},
    {.make = Make<Label>,             .name = "lblSmallInfo",           .left = 24,  .top = 218, .width = 400, .height = 143, .font = "SmallSystem", .caption = kPrintingInfo,                        .index = 1,  .parent = kTabs,     .page = Commands,           .textAlign = kTopLeft, .multiline = true},
    {.make = Make<Label>,             .name = "lblBigInfo",             .left = 24,  .top = 194, .width = 308, .height = 16,                        .caption = "Common UNIX Printing System (CUPS)", .index = 22, .parent = kTabs,     .page = Commands,           .textAlign = Qt::AlignLeft, .bold = true},
    {.make = Make<Label>,             .name = "lblSmallInfo",           .left = 24,  .top = 401, .width = 400, .height = 26,  .font = "SmallSystem", .caption = kForceDeleteInfo,                     .index = 2,  .parent = kTabs,     .page = Commands,           .textAlign = kTopLeft, .multiline = true},
    {.make = Make<Label>,             .name = "lblBigInfo",             .left = 24,  .top = 377, .width = 308, .height = 16,                        .caption = "Force Delete File or Folder",        .index = 23, .parent = kTabs,     .page = Commands,           .textAlign = Qt::AlignLeft, .bold = true},
    {.make = Make<TexturedButtonXPN>, .name = "btnForceDelete",         .left = 344, .top = 373, .width = 80,  .height = 23,                        .caption = "Choose...",                                         .parent = kTabs,     .page = Commands},
    {.make = Make<TabPanel>,          .name = kInfoTabs,                .left = 24,  .top = 48,  .width = 400, .height = 372, .font = "SmallSystem", .caption = "Hardware\rOperating System\rGraphics\rMemory",     .parent = kTabs,     .page = BasicSystemInfo},

    {.make = Make<Label>,             .name = "lblBigInfo",             .left = 36,  .top = 84,  .width = 128, .height = 16,                        .caption = "Model Name:",                        .index = 0,  .parent = kInfoTabs, .page = Hardware,           .textAlign = Qt::AlignRight, .bold = true},
    {.make = Make<Label>,             .name = "lblBigInfo",             .left = 36,  .top = 108, .width = 128, .height = 16,                        .caption = "Model Identifier:",                  .index = 1,  .parent = kInfoTabs, .page = Hardware,           .textAlign = Qt::AlignRight, .bold = true},
    {.make = Make<Label>,             .name = "lblBigInfo",             .left = 36,  .top = 132, .width = 128, .height = 16,                        .caption = "Processor Name:",                    .index = 2,  .parent = kInfoTabs, .page = Hardware,           .textAlign = Qt::AlignRight, .bold = true},
    {.make = Make<Label>,             .name = "lblBigInfo",             .left = 36,  .top = 156, .width = 128, .height = 16,                        .caption = "Processor Speed:",                   .index = 3,  .parent = kInfoTabs, .page = Hardware,           .textAlign = Qt::AlignRight, .bold = true},
    {.make = Make<Label>,             .name = "lblBigInfo",             .left = 36,  .top = 180, .width = 128, .height = 16,                        .caption = "Processor Count:",                   .index = 4,  .parent = kInfoTabs, .page = Hardware,           .textAlign = Qt::AlignRight, .bold = true},
    {.make = Make<Label>,             .name = "lblBigInfo",             .left = 36,  .top = 204, .width = 128, .height = 16,                        .caption = "Core Count:",                        .index = 5,  .parent = kInfoTabs, .page = Hardware,           .textAlign = Qt::AlignRight, .bold = true},
    {.make = Make<Label>,             .name = "lblBigInfo",             .left = 36,  .top = 228, .width = 128, .height = 16,                        .caption = "L2 Cache:",                          .index = 6,  .parent = kInfoTabs, .page = Hardware,           .textAlign = Qt::AlignRight, .bold = true},
    {.make = Make<Label>,             .name = "lblBigInfo",             .left = 36,  .top = 252, .width = 128, .height = 16,                        .caption = "Memory:",                            .index = 7,  .parent = kInfoTabs, .page = Hardware,           .textAlign = Qt::AlignRight, .bold = true},
    {.make = Make<Label>,             .name = "lblBigInfo",             .left = 36,  .top = 276, .width = 128, .height = 16,                        .caption = "Bus Speed:",                         .index = 8,  .parent = kInfoTabs, .page = Hardware,           .textAlign = Qt::AlignRight, .bold = true},
    {.make = Make<Label>,             .name = "lblBigInfo",             .left = 36,  .top = 300, .width = 128, .height = 16,                        .caption = "Boot ROM Version:",                  .index = 9,  .parent = kInfoTabs, .page = Hardware,           .textAlign = Qt::AlignRight, .bold = true},
    {.make = Make<Label>,             .name = "lblBigInfo",             .left = 36,  .top = 324, .width = 128, .height = 16,                        .caption = "SMC Version:",                       .index = 10, .parent = kInfoTabs, .page = Hardware,           .textAlign = Qt::AlignRight, .bold = true},
    {.make = Make<Label>,             .name = "lblBigInfo",             .left = 36,  .top = 348, .width = 128, .height = 16,                        .caption = "Serial Number:",                     .index = 11, .parent = kInfoTabs, .page = Hardware,           .textAlign = Qt::AlignRight, .bold = true},
    {.make = Make<Label>,             .name = "lblInfoModelName",       .left = 172, .top = 84,  .width = 240, .height = 16,                                                                                        .parent = kInfoTabs, .page = Hardware},
    {.make = Make<Label>,             .name = "lblInfoModelIdent",      .left = 172, .top = 108, .width = 240, .height = 16,                                                                                        .parent = kInfoTabs, .page = Hardware},
    {.make = Make<Label>,             .name = "lblInfoProcessorName",   .left = 172, .top = 132, .width = 240, .height = 16,                                                                                        .parent = kInfoTabs, .page = Hardware},
    {.make = Make<Label>,             .name = "lblInfoProcessorSpeed",  .left = 172, .top = 156, .width = 240, .height = 16,                                                                                        .parent = kInfoTabs, .page = Hardware},
    {.make = Make<Label>,             .name = "lblInfoProcessorCount",  .left = 172, .top = 180, .width = 240, .height = 16,                                                                                        .parent = kInfoTabs, .page = Hardware},
    {.make = Make<Label>,             .name = "lblInfoCoreCount",       .left = 172, .top = 204, .width = 240, .height = 16,                                                                                        .parent = kInfoTabs, .page = Hardware},
    {.make = Make<Label>,             .name = "lblInfoL2Cache",         .left = 172, .top = 228, .width = 240, .height = 16,                                                                                        .parent = kInfoTabs, .page = Hardware},

    {.make = Make<Label>,             .name = "lblInfoMemory",          .left = 172, .top = 252, .width = 240, .height = 16,                                                                                        .parent = kInfoTabs, .page = Hardware},
    {.make = Make<Label>,             .name = "lblInfoBusSpeed",        .left = 172, .top = 276, .width = 240, .height = 16,                                                                                        .parent = kInfoTabs, .page = Hardware},
    {.make = Make<Label>,             .name = "lblInfoBootROM",         .left = 172, .top = 300, .width = 240, .height = 16,                                                                                        .parent = kInfoTabs, .page = Hardware},
    {.make = Make<Label>,             .name = "lblInfoSMC",             .left = 172, .top = 324, .width = 240, .height = 16,                                                                                        .parent = kInfoTabs, .page = Hardware},
    {.make = Make<Label>,             .name = "lblInfoSerial",          .left = 172, .top = 348, .width = 240, .height = 16,                                                                                        .parent = kInfoTabs, .page = Hardware},
    {.make = Make<Label>,             .name = "lblBigInfo",             .left = 36,  .top = 84,  .width = 158, .height = 16,                        .caption = "64-Bit Mode:",                       .index = 12, .parent = kInfoTabs, .page = OperatingSystem,    .textAlign = Qt::AlignRight, .bold = true},
    {.make = Make<Label>,             .name = "lblBigInfo",             .left = 36,  .top = 108, .width = 158, .height = 16,                        .caption = "Boot Mode:",                         .index = 13, .parent = kInfoTabs, .page = OperatingSystem,    .textAlign = Qt::AlignRight, .bold = true},
    {.make = Make<Label>,             .name = "lblBigInfo",             .left = 36,  .top = 132, .width = 158, .height = 16,                        .caption = "Boot Volume:",                       .index = 14, .parent = kInfoTabs, .page = OperatingSystem,    .textAlign = Qt::AlignRight, .bold = true},
    {.make = Make<Label>,             .name = "lblBigInfo",             .left = 36,  .top = 156, .width = 158, .height = 16,                        .caption = "Kernel Version:",                    .index = 15, .parent = kInfoTabs, .page = OperatingSystem,    .textAlign = Qt::AlignRight, .bold = true},
    {.make = Make<Label>,             .name = "lblBigInfo",             .left = 36,  .top = 180, .width = 158, .height = 16,                        .caption = "Local Host Name:",                   .index = 16, .parent = kInfoTabs, .page = OperatingSystem,    .textAlign = Qt::AlignRight, .bold = true},
    {.make = Make<Label>,             .name = "lblBigInfo",             .left = 36,  .top = 204, .width = 158, .height = 16,                        .caption = "System Version:",                    .index = 17, .parent = kInfoTabs, .page = OperatingSystem,    .textAlign = Qt::AlignRight, .bold = true},
    {.make = Make<Label>,             .name = "lblBigInfo",             .left = 36,  .top = 228, .width = 158, .height = 16,                        .caption = "Secure Virtual Memory:",             .index = 18, .parent = kInfoTabs, .page = OperatingSystem,    .textAlign = Qt::AlignRight, .bold = true},
    {.make = Make<Label>,             .name = "lblBigInfo",             .left = 36,  .top = 252, .width = 158, .height = 16,                        .caption = "Uptime:",                            .index = 19, .parent = kInfoTabs, .page = OperatingSystem,    .textAlign = Qt::AlignRight, .bold = true},
    {.make = Make<Label>,             .name = "lblBigInfo",             .left = 36,  .top = 276, .width = 158, .height = 16,                        .caption = "Current Username:",                  .index = 20, .parent = kInfoTabs, .page = OperatingSystem,    .textAlign = Qt::AlignRight, .bold = true},
    {.make = Make<Label>,             .name = "lblInfoCurrentUsername", .left = 202, .top = 276, .width = 210, .height = 16,                                                                                        .parent = kInfoTabs, .page = OperatingSystem},
    {.make = Make<Label>,             .name = "lblInfoUpTime",          .left = 202, .top = 252, .width = 210, .height = 16,                                                                                        .parent = kInfoTabs, .page = OperatingSystem},
    {.make = Make<Label>,             .name = "lblInfoSecureVM",        .left = 202, .top = 228, .width = 210, .height = 16,                                                                                        .parent = kInfoTabs, .page = OperatingSystem},
    {.make = Make<Label>,             .name = "lblInfoSystemVersion",   .left = 202, .top = 204, .width = 210, .height = 16,                                                                                        .parent = kInfoTabs, .page = OperatingSystem},
    {.make = Make<Label>,             .name = "lblInfoLocalHostName",   .left = 202, .top = 180, .width = 210, .height = 16,                                                                                        .parent = kInfoTabs, .page = OperatingSystem},
    {.make = Make<Label>,             .name = "lblInfoKernelVersion",   .left = 202, .top = 156, .width = 210, .height = 16,                                                                                        .parent = kInfoTabs, .page = OperatingSystem},
    {.make = Make<Label>,             .name = "lblInfoBootVolume",      .left = 202, .top = 132, .width = 210, .height = 16,                                                                                        .parent = kInfoTabs, .page = OperatingSystem},
    {.make = Make<Label>,             .name = "lblInfoBootMode",        .left = 202, .top = 108, .width = 210, .height = 16,                                                                                        .parent = kInfoTabs, .page = OperatingSystem},
    {.make = Make<Label>,             .name = "lblInfo64Bit",           .left = 202, .top = 84,  .width = 210, .height = 16,                                                                                        .parent = kInfoTabs, .page = OperatingSystem},
    {.make = Make<SidebarListbox>,    .name = "lstGraphics",            .left = 36,  .top = 83,  .width = 376, .height = 325, .font = "SmallSystem",                                                              .parent = kInfoTabs, .page = Graphics},
    {.make = Make<SidebarListbox>,    .name = "lstMemory",              .left = 36,  .top = 83,  .width = 376, .height = 325, .font = "SmallSystem",                                                              .parent = kInfoTabs, .page = Memory},
    {.make = Make<TextAreaUndo>,      .name = "txtDetailedSystemInfo",  .left = 24,  .top = 48,  .width = 400, .height = 372, .font = "Monaco",                                                                   .parent = kTabs,     .page = DetailedSystemInfo},
    {.make = Make<TexturedButtonXPN>, .name = "btnLoadBasicSystemInfo", .left = 169, .top = 432, .width = 111, .height = 23,                        .caption = "Load Details",                                      .parent = kTabs,     .page = BasicSystemInfo},
    {.make = Make<TexturedButtonXPN>, .name = "btnLoadFullInfo",        .left = 169, .top = 432, .width = 111, .height = 23,                        .caption = "Load Details",                                      .parent = kTabs,     .page = DetailedSystemInfo},
};
// clang-format on

// The value label of each value of the system profile's summary.
struct InfoLabelControl {
    SystemProfile::InfoLabel value;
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

// The graphics and memory lists: two columns without headings whose widths
// the filling code fits to their contents, rows of 20 pixels on alternating
// colours, several rows selectable, found by typing.
void SetUpProfileList(SidebarListbox* list) {
    list->SetColumnCount(2);
    list->SetHasHeading(false);
    list->header()->setSectionResizeMode(QHeaderView::Fixed);
    list->SetRowHeight(20);
    list->SetHierarchical(false);
    list->SetSelectionType(1);
    list->SetRequiresSelection(false);
    list->SetEnableDrag(false);
    list->SetEnableDragReorder(false);
    list->SetHasBorder(true);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->SetBackgroundStyle(1);
    list->SetSelectionStyle(0);
    list->SetHasRightBorder(false);
    list->SearchOnKeydown = true;
    list->DefaultSearchColumn = 0;
    list->CustomRowPictureColumn = -1;
    list->SkipDefaultIndent = false;
    list->HandleMouseDown = false;
    list->HandleUpDownArrows = false;
    list->CompareRowsCellTag = false;
}

} // namespace

ccMain_Tools::ccMain_Tools(QWidget* parent) : ContainerXPN(parent) {
    resize(448, 480);
    BuildControls(kControls);
    TextFit::Condense(*this);
    SetUpProfileList(lstGraphics());
    SetUpProfileList(lstMemory());

    // The full profile, to read and copy from, never to type into.
    TextAreaUndo* report = txtDetailedSystemInfo();
    report->setReadOnly(true);
    report->SetMultiLine(true);
    report->SetStyled(false);
    report->SetKeepSelectionOnLosingFocus(false);
    report->setLineWrapMode(QTextEdit::NoWrap);
    report->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    report->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    report->setTabChangesFocus(true);
}

#define VANTOR_DEFINE_CONTROL_ACCESSOR(Class, name)                                                          \
    Class* ccMain_Tools::name() const {                                                                      \
        return Control<Class>(QStringLiteral(#name));                                                        \
    }
VANTOR_TOOLS_CONTROLS(VANTOR_DEFINE_CONTROL_ACCESSOR)
#undef VANTOR_DEFINE_CONTROL_ACCESSOR

Label* ccMain_Tools::lblSmallInfo(int32_t index) const {
    return Control<Label>(QStringLiteral("lblSmallInfo"), index);
}

Label* ccMain_Tools::lblBigInfo(int32_t index) const {
    return Control<Label>(QStringLiteral("lblBigInfo"), index);
}

// The page runs one command at a time: while a file is deleted the program
// keeps answering, and presses meanwhile are ignored. The page may be deleted
// meanwhile.
void ccMain_Tools::RunAlone(const std::function<void()>& command) {
    if (bRunning)
        return;
    bRunning = true;
    const QPointer<ccMain_Tools> page(this);
    command();
    if (page)
        page->bRunning = false;
}

void ccMain_Tools::btnEraseDSStore_Action(int32_t /*x*/, int32_t /*y*/) {
    RunAlone([] {
        const FolderItem folder = FolderItemExtension::SelectFolderXPN(QString(), QString(), QString());
        if (folder)
            ToolsCommands::EraseDSStoreFiles(folder);
    });
}

void ccMain_Tools::btnLaunchCUPS_Action(int32_t /*x*/, int32_t /*y*/) {
    RunAlone(ToolsCommands::OpenPrintService);
}

void ccMain_Tools::btnForceDelete_Action(int32_t /*x*/, int32_t /*y*/) {
    RunAlone([] {
        const QString chosen = Dialogs::Current().ChooseObject();
        if (!chosen.isEmpty())
            ToolsCommands::ForceDelete(FolderItem(chosen));
    });
}

void ccMain_Tools::btnLoadBasicSystemInfo_Action(int32_t /*x*/, int32_t /*y*/) {
    LoadProfile();
}

// The profiler's text report, whole; a press while it is being read is
// ignored.
void ccMain_Tools::btnLoadFullInfo_Action(int32_t /*x*/, int32_t /*y*/) {
    if (mLoadingReport)
        return;
    mLoadingReport = true;
    SystemProfile::LoadReport(this, [this](const QString& text) {
        mLoadingReport = false;
        TextAreaUndo* report = txtDetailedSystemInfo();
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
        mLoadingProfile = false;
        if (summary)
            ShowProfile(*summary);
    });
}

void ccMain_Tools::ShowProfile(const SystemProfile::Summary& summary) {
    for (const InfoLabelControl& row : kInfoLabelControls) {
        const auto value = summary.labels.find(row.value);
        if (value != summary.labels.end())
            (this->*row.label)()->setText(value->second);
    }
    if (summary.graphics)
        FillProfileList(lstGraphics(), *summary.graphics);
    if (summary.memory)
        FillProfileList(lstMemory(), *summary.memory);
}

void ccMain_Tools::FillProfileList(SidebarListbox* list, const QList<SystemProfile::ListRow>& rows) {
    using Kind = SystemProfile::ListRow::Kind;
    list->DeleteAllRows();
    for (const SystemProfile::ListRow& row : rows) {
        if (row.kind == Kind::Heading) {
            list->AddRowSmartXPN(row.caption, true, Variant(), PictureRef(), 0);
            list->SetCellItalic(list->LastIndex(), 0, true);
            continue;
        }
        list->AddRow({row.caption});
        if (row.kind == Kind::Display)
            list->SetCellUnderline(list->LastIndex(), 0, true);
        else
            list->SetCell(list->LastIndex(), 1, row.value);
    }
    for (int row = 0; row < list->ListCount(); ++row)
        list->SetCellBold(row, 0, true);
    list->SetColumnAlignment(0, Listbox::AlignRight);
    // Measures every cell as it is drawn, bold included.
    list->AdjustColumnWidths();
}

void ccMain_Tools::LoadSettings() {}
