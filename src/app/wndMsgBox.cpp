#include "app/wndMsgBox.h"

#include "core/UniversalExtension.h"
#include "framework/Label.h"
#include "framework/PushButton.h"
#include "settings/PageRows.h"
#include "ui/controls/ApplicationIconCanvas.h"

#include <QFontMetrics>
#include <QTextBoundaryFinder>

namespace {

// Both boxes are 475 pixels wide; the height is set from the text.
const Window::Layout kBox = {.width = 475,
                             .height = 106,
                             .frame = 0,
                             .minimizeButton = false,
                             .maximizeButton = false,
                             .placement = 3};
const Window::Layout kModalBox = {.width = 475,
                                  .height = 106,
                                  .frame = 1,
                                  .closeBox = false,
                                  .minimizeButton = false,
                                  .maximizeButton = false,
                                  .placement = 3};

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

// The text as the label shows it: a run without a place to break it (a reply
// without blanks, a long path or number) that is wider than the label gets a
// zero-width space between its characters, so that the label breaks it
// inside its box instead of cutting it at the edge.
QString BreakableInWidth(const QString& text, const Label& label) {
    constexpr QChar kZeroWidthSpace(0x200B);
    const QFontMetrics metrics(label.font());
    QTextBoundaryFinder runs(QTextBoundaryFinder::Line, text);
    QString shown;
    int start = 0;
    for (int end = runs.toNextBoundary(); end != -1; start = end, end = runs.toNextBoundary()) {
        const QString run = text.mid(start, end - start);
        if (metrics.horizontalAdvance(run.trimmed()) <= label.width()) {
            shown += run;
            continue;
        }
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, run);
        int from = 0;
        for (int to = characters.toNextBoundary(); to != -1; from = to, to = characters.toNextBoundary()) {
            if (from > 0)
                shown += kZeroWidthSpace;
            shown += run.mid(from, to - from);
        }
    }
    return shown;
}

} // namespace

MsgBoxWindow::MsgBoxWindow(const Layout& windowLayout) : WindowXPN(windowLayout) {
    BuildControls(Controls());
    for (Label* label : {lblHeader(), lblDescription()})
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    btnDismiss()->SetDefault(true);
}

void MsgBoxWindow::Event_Open() {
    IncludeInWindowMenu = false;
}

void MsgBoxWindow::btnDismiss_Action() {
    Close();
}

void MsgBoxWindow::SetMessage(const QString& header, const QString& description) {
    if (header.isEmpty()) {
        lblHeader()->setVisible(false);
        lblDescription()->move(lblDescription()->x(), lblHeader()->y());
    } else {
        lblHeader()->setText(BreakableInWidth(header, *lblHeader()));
        lblHeader()->resize(lblHeader()->width(), UniversalExtension::GetBestHeightXPN(*lblHeader()));
        lblDescription()->move(lblDescription()->x(), lblHeader()->y() + lblHeader()->height() + kHeaderGap);
    }
    lblDescription()->setText(BreakableInWidth(description, *lblDescription()));
    lblDescription()->resize(lblDescription()->width(),
                             UniversalExtension::GetBestHeightXPN(*lblDescription()));
    const int buttonTop = qMax(lblDescription()->y() + lblDescription()->height() + kButtonGap,
                               cvsAppIcon()->y() + cvsAppIcon()->height() + kButtonGap);
    btnDismiss()->move(btnDismiss()->x(), buttonTop);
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
