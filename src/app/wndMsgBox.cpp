/*
 * Builds the program's message box from one table of controls, in two window styles, and sizes it
 * to its text. MsgBoxWindow builds the controls, makes both labels selectable and makes OK the
 * default button. SetMessage must run before the box is shown: it places the description under the
 * header, gives each label the height of its wrapped text, then moves OK and sets the window's
 * height. ShowMsgBoxWindow makes a new box for each message, sets its texts and shows it modally
 * or not.
 */
#include "app/wndMsgBox.h"

#include "core/UniversalExtension.h"
#include "framework/Label.h"
#include "framework/PushButton.h"
#include "settings/PageRows.h"
#include "ui/controls/ApplicationIconCanvas.h"

namespace {

// Both boxes are 475 pixels wide; the height is set from the text.
const Window::Layout kBox = {.width = 475,
                             .height = 106,
                             .frame = 0,
                             .minimizeButton = false,
                             .maximizeButton = false,
                             .placement = 3};
// Differs from kBox only in its frame and in having no close box, so the modal box is dismissed
// through OK.
const Window::Layout kModalBox = {.width = 475,
                                  .height = 106,
                                  .frame = 1,
                                  .closeBox = false,
                                  .minimizeButton = false,
                                  .maximizeButton = false,
                                  .placement = 3};

// Header and description keep their left, top and right edges to the window; OK keeps only its
// right edge.
constexpr int kLabelTopLeftRight = Lock::Left | Lock::Top | Lock::Right;
constexpr Qt::Alignment kTopLeft = Qt::AlignLeft | Qt::AlignTop;

std::span<const LayoutRow> Controls() {
    static const LayoutRow rows[] = {
        Row<ApplicationIconCanvas>("cvsAppIcon", 24, 15, 64, 64).Tab(0),
        Text({.order = 1}, "lblHeader", 104, 15, 347, 17, "System", kTopLeft, "lblHeader")
            .Locks(kLabelTopLeftRight)
            .Multiline()
            .Bold(),
        Text({.order = 2}, "lblDescription", 104, 40, 347, 14, "SmallSystem", kTopLeft, "lblDescription")
            .Locks(kLabelTopLeftRight)
            .Multiline(),
        Push({.order = 3}, "btnDismiss", 371, 66, 80, "OK").Locks(int(Lock::Right)).Font("System"),
    };
    return rows;
}

// Space between the header and the description, above "OK" and below it.
constexpr int kHeaderGap = 8;
constexpr int kButtonGap = 12;
constexpr int kBottomMargin = 20;

} // namespace

MsgBoxWindow::MsgBoxWindow(const Layout& windowLayout) : WindowXPN(windowLayout) {
    BuildControls(Controls());
    for (Label* label : {lblHeader(), lblDescription()})
        label->SetSelectable();
    // As the default button, OK is also triggered by Return.
    btnDismiss()->SetDefault(true);
}

void MsgBoxWindow::Event_Open() {
    // Set on open, so the box stays out of the Window menu's list of windows.
    IncludeInWindowMenu = false;
}

void MsgBoxWindow::btnDismiss_Action() {
    Close();
}

void MsgBoxWindow::SetMessage(const QString& header, const QString& description) {
    if (header.isEmpty()) {
        lblHeader()->setVisible(false);
        // With no header, the description moves up to the header's top, 15, so no empty space is
        // left above it.
        lblDescription()->move(lblDescription()->x(), lblHeader()->y());
    } else {
        lblHeader()->SetTextBreakingWideRuns(header);
        lblHeader()->resize(lblHeader()->width(), UniversalExtension::GetBestHeightXPN(*lblHeader()));
        // For example, a header wrapped to 34 pixels puts the description's top at 15 + 34 + 8 =
        // 57.
        lblDescription()->move(lblDescription()->x(), lblHeader()->y() + lblHeader()->height() + kHeaderGap);
    }
    lblDescription()->SetTextBreakingWideRuns(description);
    lblDescription()->resize(lblDescription()->width(),
                             UniversalExtension::GetBestHeightXPN(*lblDescription()));
    // OK goes 12 pixels below whichever is lower, the description or the icon. A one-line
    // description at 40, 14 pixels high, gives 66; the icon gives 15 + 64 + 12 = 91, so OK goes to
    // 91.
    const int buttonTop = qMax(lblDescription()->y() + lblDescription()->height() + kButtonGap,
                               cvsAppIcon()->y() + cvsAppIcon()->height() + kButtonGap);
    btnDismiss()->move(btnDismiss()->x(), buttonTop);
    // The window's height is OK's bottom plus a 20-pixel margin; the width from the layout is left
    // unchanged.
    SetHeight(buttonTop + btnDismiss()->height() + kBottomMargin);
}

wndMsgBox::wndMsgBox() : MsgBoxWindow(kBox) {}

wndMsgBoxModal::wndMsgBoxModal() : MsgBoxWindow(kModalBox) {}

void ShowMsgBoxWindow(const QString& header, const QString& description, bool modal) {
    if (modal) {
        auto* box = Window::New<wndMsgBoxModal>();
        box->SetMessage(header, description);
        box->ShowModal();
    } else {
        auto* box = Window::New<wndMsgBox>();
        box->SetMessage(header, description);
        box->Show();
    }
}

#define VANTOR_CONTROLS_OWNER MsgBoxWindow
VANTOR_MSG_BOX_CONTROLS(VANTOR_DEFINE_CONTROL_ACCESSOR)
