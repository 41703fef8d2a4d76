/*
 * Builds the "Log Request" window from a static table of rows: two sidebar rows that switch a
 * two-page panel, plus the handlers behind its buttons. Each page control is written in window
 * coordinates and shifted onto the panel by OnPage. ConfigureControls fills the name, e-mail
 * address and log text before the window is shown. Submit and Ignore then set SubmitThisLog and
 * close the window. Submit also copies the description to UserReport and stores the name and
 * address. With the check box ticked, either button also stores the remembered choice in the
 * preferences.
 */
#include "online/wndCrashLogSubmitter.h"

#include "core/CorePreferences.h"
#include "core/GlobalImages.h"
#include "framework/CheckBox.h"
#include "framework/Label.h"
#include "framework/PagePanel.h"
#include "framework/PushButton.h"
#include "framework/TextFit.h"
#include "online/ReportWindow.h"
#include "settings/PageRows.h"
#include "ui/controls/AlertCanvas.h"
#include "ui/controls/SidebarListbox.h"
#include "ui/controls/TextAreaUndo.h"
#include "ui/controls/TextFieldUndo.h"

namespace {

namespace Key = CorePreferences::Key;

// The minimum size equals the starting size of 620 x 475, so the window can only grow; the Locks
// of each row decide which edges a control follows.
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

// Example: txtName at window left 170 lands at 170 - 158 = 12 inside panMain, on the page given,
// with its top and size unchanged.
LayoutRow OnPage(int page, LayoutRow row) {
    row.left -= kPanelLeft;
    row.parent = kPanel;
    row.page = page;
    return row;
}

// These values double as sidebar row indexes and panel page numbers, so they must follow the order
// of kRows.
enum Page { YourDetails = 0, CrashLog = 1 };

const int kTopStretch = Lock::Left | Lock::Top | Lock::Right;
const int kBottomStretch = Lock::Left | Lock::Right | Lock::Bottom;
const int kBottomLeft = Lock::Left | Lock::Bottom;
const int kBottomRight = Lock::Right | Lock::Bottom;
const int kAllSides = Lock::Left | Lock::Top | Lock::Right | Lock::Bottom;
const int kSidebar = Lock::Left | Lock::Top | Lock::Bottom;

const QColor kWarningRed(0xFF, 0x00, 0x00);

// A field's bold caption and the dimmed "Optional" at the right end of its
// line, both stretching with the window.
LayoutRow SmallBold(const QString& caption, int index, int left, int top, int width) {
    return ReportRows::FieldCaption(left, top, width, index, caption).Locks(kTopStretch);
}
// Fixed at left 490 and 117 wide, so its right end, 607, meets the right edge of the text fields
// at 170 + 437.
LayoutRow Optional(int index, int top) {
    return ReportRows::OptionalNote(490, top, 117, index).Locks(kTopStretch);
}

std::span<const LayoutRow> Controls() {
    // Static, so the table is built once and the returned span stays valid for the life of the
    // program.
    static const LayoutRow rows[] = {
        Row<SidebarListbox>("lstNavigation", 0, 0, 158, 475).Locks(kSidebar).Tab(0),
        Row(MakePagePanel<2>, "panMain", 158, 0, 462, 427).Locks(kAllSides).Tab(1),
        OnPage(YourDetails, Words({.order = 0}, "lblBigBoldInfo", 170, 12, 430, 34, {}, {},
                                  "We've noticed there is a log on your computer indicating that this "
                                  "program had previously crashed. Please submit it to us.")
                                .Locks(kTopStretch)
                                .Multiline()
                                .Bold()),
        OnPage(YourDetails, Words({.order = 1}, "lblSmallInfo", 170, 52, 430, 28, "SmallSystem", {},
                                  "This will help us locate and fix bugs more effectively than submitting a "
                                  "support request on our web site.")
                                .Locks(kTopStretch)
                                .Multiline()),
        OnPage(YourDetails, SmallBold("Name", 0, 170, 91, 259).Tab(2)),
        OnPage(YourDetails, Optional(3, 91).Tab(3)),
        OnPage(YourDetails, Row<TextFieldUndo>("txtName", 170, 109, 437, 22).Locks(kTopStretch).Tab(4)),
        OnPage(YourDetails, SmallBold("E-Mail Address", 1, 170, 139, 259).Tab(5)),
        OnPage(YourDetails, Optional(4, 139).Tab(6)),
        OnPage(YourDetails, Row<TextFieldUndo>("txtEMail", 170, 157, 437, 22).Locks(kTopStretch).Tab(7)),
        OnPage(YourDetails, SmallBold("Steps to reproduce this crash", 2, 170, 187, 233).Tab(8)),
        OnPage(YourDetails, Optional(5, 187).Tab(9)),
        OnPage(YourDetails, Row<TextAreaUndo>("txtUserReport", 170, 205, 437, 167).Locks(kAllSides).Tab(10)),
        OnPage(YourDetails, Row<AlertCanvas>("cvsAlert", 170, 381, 16, 16).Locks(kBottomLeft).Tab(11)),
        OnPage(YourDetails,
               Words({.order = 12}, "lblSmallBlueInfo1", 194, 380, 413, 42, "SmallSystem", {},
                     "Without detailed steps on how to reproduce this bug, we will likely not be "
                     "able to fix it. Ensure to also include your e-mail address and name, so we "
                     "may contact you if we have additional questions.")
                   .Locks(kBottomStretch)
                   .Multiline()
                   .Color(kWarningRed)),
        OnPage(CrashLog, Placed({.order = 0}, Row<TextAreaUndo>("txtCrashReport", 170, 12, 437, 410)
                                                  .Locks(kAllSides)
                                                  .Font("SmallSystem"))),
        Push({.order = 4}, "btnSubmit", 517, 435, 90, "Submit").Locks(kBottomRight),
        Push({.order = 3}, "btnIgnore", 415, 435, 90, "Ignore").Locks(kBottomRight),
        Check({.order = 2}, "chkRemberChoice", 170, 436, 168, "Remember this choice").Locks(kBottomLeft),
    };
    return rows;
}

// Sidebar captions, in the order of the Page values that lstNavigation_Change and the icon
// callback rely on.
const char* const kRows[] = {"Your Details", "Crash Log"};

} // namespace

wndCrashLogSubmitter::wndCrashLogSubmitter() : WindowXPN(kWindow) {
    BuildControls(Controls());
    // Keeps each label's horizontal alignment but moves its text to the top, so multi-line
    // captions start at the top of their boxes.
    for (Label* label : findChildren<Label*>())
        label->setAlignment((label->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
    TextFit::Condense(*this);

    // The sidebar, a row picture each, divided from the page by a line.
    SidebarListbox* list = lstNavigation();
    list->ApplyPreset(SidebarListbox::Sidebar);
    list->SetHasRightBorder(true);
    // One row per entry of kRows, so row 0 shows Your Details and row 1 Crash Log.
    for (const char* row : kRows)
        list->AddRow({QString::fromUtf8(row)});

    // The description box holds plain multi-line text with no scroll bars and is spell-checked;
    // Tab moves focus on instead of typing a tab.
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

    // The alert picture is skipped by keyboard focus; Ignore is marked as cancel and not
    // auto-default, leaving Submit as the default button.
    cvsAlert()->setFocusPolicy(Qt::NoFocus);
    btnIgnore()->setAutoDefault(false);
    btnIgnore()->SetCancel(true);
    btnSubmit()->SetDefault(true);
    panMain()->SetValue(YourDetails);
    // The user starts typing with the name.
    txtName()->setFocus();
}

// Sets assigning_values for the fill, then restores the value it had rather than false, so a call
// made during another fill leaves that fill's flag on. The name and address come from the stored
// preferences, empty or not.
void wndCrashLogSubmitter::ConfigureControls(const QString& logText) {
    const bool wasAssigning = assigning_values;
    assigning_values = true;
    txtEMail()->setText(CorePreferences::GetPrefsStrValue(Key::CrashSubmitterEMail));
    txtName()->setText(CorePreferences::GetPrefsStrValue(Key::CrashSubmitterName));
    txtCrashReport()->SetText(logText);
    assigning_values = wasAssigning;
}

// The selected row's index is used directly as the page number, which works because kRows follows
// the Page order.
void wndCrashLogSubmitter::lstNavigation_Change() {
    panMain()->SetValue(lstNavigation()->ListIndex());
}

// Rows beyond the two pages get no icon.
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

// The name and address are stored on every Submit, ticked box or not, so the next window starts
// with them; Ignore stores neither.
void wndCrashLogSubmitter::btnSubmit_Action() {
    CorePreferences::SetPrefsValue(Key::CrashSubmitterName, txtName()->text());
    CorePreferences::SetPrefsValue(Key::CrashSubmitterEMail, txtEMail()->text());
    // Read by the opener after the window closes; Ignore leaves it as it was.
    UserReport = txtUserReport()->Text();
    SubmitThisLog = true;
    // Remembering sets two preferences: that the prompt has been answered, and with which choice,
    // true here and false after Ignore.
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

// Defines the accessors for the controls listed in the header's macro, with this class as their
// owner.
#define VANTOR_CONTROLS_OWNER wndCrashLogSubmitter
VANTOR_LOG_REQUEST_CONTROLS(VANTOR_DEFINE_CONTROL_ACCESSOR)
VANTOR_DEFINE_CONTROL_ARRAY_ACCESSOR(Label, lblSmallBoldInfo)
