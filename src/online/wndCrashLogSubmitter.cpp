#include "online/wndCrashLogSubmitter.h"

#include "core/CorePreferences.h"
#include "core/GlobalImages.h"
#include "framework/CheckBox.h"
#include "framework/Label.h"
#include "framework/PagePanel.h"
#include "framework/PushButton.h"
#include "framework/TextFit.h"
#include "ui/controls/AlertCanvas.h"
#include "ui/controls/SidebarListbox.h"
#include "ui/controls/TextAreaUndo.h"
#include "ui/controls/TextFieldUndo.h"

namespace {

namespace Key = CorePreferences::Key;

const Window::Layout kWindow = {.title = QStringLiteral("Log Request"),
                                .width = 620,
                                .height = 475,
                                .resizeable = true,
                                .minWidth = 620,
                                .minHeight = 475,
                                .frame = 1,
                                .closeBox = false,
                                .placement = 3};

// The page panel's left edge: the controls of its pages are given in window
// coordinates and moved onto their page by OnPage.
constexpr int kPanelLeft = 158;
const QString kPanel = QStringLiteral("panMain");

LayoutRow OnPage(int page, LayoutRow row) {
    row.left -= kPanelLeft;
    row.parent = kPanel;
    row.page = page;
    return row;
}

enum Page { YourDetails = 0, CrashLog = 1 };

const int kTopStretch = Lock::Left | Lock::Top | Lock::Right;
const int kBottomStretch = Lock::Left | Lock::Right | Lock::Bottom;
const int kBottomLeft = Lock::Left | Lock::Bottom;
const int kBottomRight = Lock::Right | Lock::Bottom;
const int kAllSides = Lock::Left | Lock::Top | Lock::Right | Lock::Bottom;
const int kSidebar = Lock::Left | Lock::Top | Lock::Bottom;

const QColor kWarningRed(0xFF, 0x00, 0x00);

// clang-format off
const LayoutRow kControls[] = {
    {.make = Make<SidebarListbox>, .name = "lstNavigation", .left = 0,   .top = 0, .width = 158, .height = 475, .locks = kSidebar,  .tabIndex = 0},
    {.make = MakePagePanel<2>,     .name = "panMain",       .left = 158, .top = 0, .width = 462, .height = 427, .locks = kAllSides, .tabIndex = 1},
    OnPage(YourDetails, {.make = Make<Label>,         .name = "lblBigBoldInfo",    .left = 170, .top = 12,  .width = 430, .height = 34,  .locks = kTopStretch,                           .caption = "We've noticed there is a log on your computer indicating that this program had previously crashed. Please submit it to us.", .tabIndex = 0, .multiline = true, .bold = true}),
    OnPage(YourDetails, {.make = Make<Label>,         .name = "lblSmallInfo",      .left = 170, .top = 52,  .width = 430, .height = 28,  .locks = kTopStretch,    .font = "SmallSystem", .caption = "This will help us locate and fix bugs more effectively than submitting a support request on our web site.", .tabIndex = 1, .multiline = true}),
    OnPage(YourDetails, {.make = Make<Label>,         .name = "lblSmallBoldInfo",  .left = 170, .top = 91,  .width = 259, .height = 14,  .locks = kTopStretch,    .font = "SmallSystem", .caption = "Name",                          .index = 0, .tabIndex = 2,  .bold = true}),
    OnPage(YourDetails, {.make = Make<Label>,         .name = "lblSmallBoldInfo",  .left = 490, .top = 91,  .width = 117, .height = 14,  .locks = kTopStretch,    .font = "SmallSystem", .caption = "Optional",                      .index = 3, .tabIndex = 3,  .textAlign = Qt::AlignRight, .enabled = false}),
    OnPage(YourDetails, {.make = Make<TextFieldUndo>, .name = "txtName",           .left = 170, .top = 109, .width = 437, .height = 22,  .locks = kTopStretch,                                                                          .tabIndex = 4}),
    OnPage(YourDetails, {.make = Make<Label>,         .name = "lblSmallBoldInfo",  .left = 170, .top = 139, .width = 259, .height = 14,  .locks = kTopStretch,    .font = "SmallSystem", .caption = "E-Mail Address",                .index = 1, .tabIndex = 5,  .bold = true}),
    OnPage(YourDetails, {.make = Make<Label>,         .name = "lblSmallBoldInfo",  .left = 490, .top = 139, .width = 117, .height = 14,  .locks = kTopStretch,    .font = "SmallSystem", .caption = "Optional",                      .index = 4, .tabIndex = 6,  .textAlign = Qt::AlignRight, .enabled = false}),
    OnPage(YourDetails, {.make = Make<TextFieldUndo>, .name = "txtEMail",          .left = 170, .top = 157, .width = 437, .height = 22,  .locks = kTopStretch,                                                                          .tabIndex = 7}),
    OnPage(YourDetails, {.make = Make<Label>,         .name = "lblSmallBoldInfo",  .left = 170, .top = 187, .width = 233, .height = 14,  .locks = kTopStretch,    .font = "SmallSystem", .caption = "Steps to reproduce this crash", .index = 2, .tabIndex = 8,  .bold = true}),
    OnPage(YourDetails, {.make = Make<Label>,         .name = "lblSmallBoldInfo",  .left = 490, .top = 187, .width = 117, .height = 14,  .locks = kTopStretch,    .font = "SmallSystem", .caption = "Optional",                      .index = 5, .tabIndex = 9,  .textAlign = Qt::AlignRight, .enabled = false}),
    OnPage(YourDetails, {.make = Make<TextAreaUndo>,  .name = "txtUserReport",     .left = 170, .top = 205, .width = 437, .height = 167, .locks = kAllSides,                                                                            .tabIndex = 10}),
    OnPage(YourDetails, {.make = Make<AlertCanvas>,   .name = "cvsAlert",          .left = 170, .top = 381, .width = 16,  .height = 16,  .locks = kBottomLeft,                                                                          .tabIndex = 11}),
    OnPage(YourDetails, {.make = Make<Label>,         .name = "lblSmallBlueInfo1", .left = 194, .top = 380, .width = 413, .height = 42,  .locks = kBottomStretch, .font = "SmallSystem", .caption = "Without detailed steps on how to reproduce this bug, we will likely not be able to fix it. Ensure to also include your e-mail address and name, so we may contact you if we have additional questions.", .tabIndex = 12, .multiline = true, .textColor = kWarningRed}),
    OnPage(CrashLog,    {.make = Make<TextAreaUndo>,  .name = "txtCrashReport",    .left = 170, .top = 12,  .width = 437, .height = 410, .locks = kAllSides,      .font = "SmallSystem",                                                 .tabIndex = 0}),
    {.make = Make<PushButton>,     .name = "btnSubmit",       .left = 517, .top = 435, .width = 90,  .height = 20, .locks = kBottomRight, .caption = "Submit",               .tabIndex = 4},
    {.make = Make<PushButton>,     .name = "btnIgnore",       .left = 415, .top = 435, .width = 90,  .height = 20, .locks = kBottomRight, .caption = "Ignore",               .tabIndex = 3},
    {.make = Make<CheckBox>,       .name = "chkRemberChoice", .left = 170, .top = 436, .width = 168, .height = 18, .locks = kBottomLeft,  .caption = "Remember this choice", .tabIndex = 2},
};
// clang-format on

const char* const kRows[] = {"Your Details", "Crash Log"};

} // namespace

wndCrashLogSubmitter::wndCrashLogSubmitter() : WindowXPN(kWindow) {
    BuildControls(kControls);
    for (Label* label : findChildren<Label*>())
        label->setAlignment((label->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
    TextFit::Condense(*this);

    // The sidebar: one column of 40-pixel rows drawn as a source list, a row
    // picture each; once chosen, a row stays selected.
    SidebarListbox* list = lstNavigation();
    list->SetColumnCount(1);
    list->SetHasHeading(false);
    list->SetHasBorder(false);
    list->SetRowHeight(40);
    list->SetSelectionType(0);
    list->SetRequiresSelection(true);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->SetEnableDrag(false);
    list->SetEnableDragReorder(false);
    list->SetSelectionStyle(2);
    list->SetBackgroundStyle(2);
    list->SkipDefaultIndent = true;
    list->SetHasRightBorder(true);
    list->SearchOnKeydown = true;
    list->DefaultSearchColumn = 0;
    list->CustomRowPictureColumn = -1;
    list->HandleUpDownArrows = false;
    list->HandleMouseDown = false;
    for (const char* row : kRows)
        list->AddRow({QString::fromUtf8(row)});

    TextAreaUndo* report = txtUserReport();
    report->SetMultiLine(true);
    report->SetStyled(false);
    report->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    report->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    report->setTabChangesFocus(true);
    report->SetSpellChecking(true);

    // The log as it will be sent: to read and copy, never to change.
    TextAreaUndo* log = txtCrashReport();
    log->setReadOnly(true);
    log->SetMultiLine(true);
    log->SetStyled(false);
    log->setLineWrapMode(QTextEdit::NoWrap);
    log->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    log->setTabChangesFocus(true);

    cvsAlert()->setFocusPolicy(Qt::NoFocus);
    btnIgnore()->setAutoDefault(false);
    btnIgnore()->SetCancel(true);
    btnSubmit()->SetDefault(true);
    panMain()->SetValue(YourDetails);
    // The user starts typing with the name.
    txtName()->setFocus();
}

void wndCrashLogSubmitter::ConfigureControls(const QString& logText) {
    const bool wasAssigning = assigning_values;
    assigning_values = true;
    txtEMail()->setText(CorePreferences::GetPrefsStrValue(Key::CrashSubmitterEMail));
    txtName()->setText(CorePreferences::GetPrefsStrValue(Key::CrashSubmitterName));
    txtCrashReport()->SetText(logText);
    assigning_values = wasAssigning;
}

void wndCrashLogSubmitter::lstNavigation_Change() {
    panMain()->SetValue(lstNavigation()->ListIndex());
}

PictureRef wndCrashLogSubmitter::lstNavigation_GetCustomRowIcon(int row) {
    switch (row) {
    case YourDetails:
        return GlobalImages::picIconUserDetails();
    case CrashLog:
        return GlobalImages::picIconCrashLog();
    default:
        return nullptr;
    }
}

void wndCrashLogSubmitter::btnSubmit_Action() {
    CorePreferences::SetPrefsValue(Key::CrashSubmitterName, txtName()->text());
    CorePreferences::SetPrefsValue(Key::CrashSubmitterEMail, txtEMail()->text());
    UserReport = txtUserReport()->Text();
    SubmitThisLog = true;
    if (chkRemberChoice()->isChecked()) {
        CorePreferences::SetPrefsValue(Key::CrashLogRemeberPrompt, true);
        CorePreferences::SetPrefsValue(Key::CrashLogAlwaysSubmit, true);
    }
    Close();
}

void wndCrashLogSubmitter::btnIgnore_Action() {
    SubmitThisLog = false;
    if (chkRemberChoice()->isChecked()) {
        CorePreferences::SetPrefsValue(Key::CrashLogRemeberPrompt, true);
        CorePreferences::SetPrefsValue(Key::CrashLogAlwaysSubmit, false);
    }
    Close();
}

#define VANTOR_LOG_REQUEST_CONTROL(Class, name)                                                              \
    Class* wndCrashLogSubmitter::name() const {                                                              \
        return Control<Class>(QStringLiteral(#name));                                                        \
    }
VANTOR_LOG_REQUEST_CONTROL(SidebarListbox, lstNavigation)
VANTOR_LOG_REQUEST_CONTROL(PagePanel, panMain)
VANTOR_LOG_REQUEST_CONTROL(Label, lblBigBoldInfo)
VANTOR_LOG_REQUEST_CONTROL(Label, lblSmallInfo)
VANTOR_LOG_REQUEST_CONTROL(TextFieldUndo, txtName)
VANTOR_LOG_REQUEST_CONTROL(TextFieldUndo, txtEMail)
VANTOR_LOG_REQUEST_CONTROL(TextAreaUndo, txtUserReport)
VANTOR_LOG_REQUEST_CONTROL(AlertCanvas, cvsAlert)
VANTOR_LOG_REQUEST_CONTROL(Label, lblSmallBlueInfo1)
VANTOR_LOG_REQUEST_CONTROL(TextAreaUndo, txtCrashReport)
VANTOR_LOG_REQUEST_CONTROL(PushButton, btnSubmit)
VANTOR_LOG_REQUEST_CONTROL(PushButton, btnIgnore)
VANTOR_LOG_REQUEST_CONTROL(CheckBox, chkRemberChoice)
#undef VANTOR_LOG_REQUEST_CONTROL

Label* wndCrashLogSubmitter::lblSmallBoldInfo(int index) const {
    return Control<Label>(QStringLiteral("lblSmallBoldInfo"), index);
}
