/*
 * Builds the "Results" window: one text area laid out to fill the whole 500 x 350 window and
 * locked to all four edges of a resizable window. The constructor then styles it as black text on
 * white with no frame, Monaco type, spell checking, and a vertical scroll bar that is always
 * shown.
 */
#include "panes/maintenance/wndLog.h"

#include "framework/TextFit.h"
#include "ui/controls/TextAreaUndo.h"

namespace {

const Window::Layout kWindow = {
    .title = QStringLiteral("Results"), .width = 500, .height = 350, .resizeable = true};

std::span<const LayoutRow> Controls() {
    static const LayoutRow rows[] = {
        Row<TextAreaUndo>("txtLog", 0, 0, 500, 350)
            .Locks(Lock::Left | Lock::Top | Lock::Right | Lock::Bottom)
            .Font("Monaco"),
    };
    return rows;
}

} // namespace

wndLog::wndLog() : WindowXPN(kWindow) {
    BuildControls(Controls());
    TextFit::Condense(*this);
    TextAreaUndo* text = txtLog();
    text->setFrameShape(QFrame::NoFrame);
    // Wrapping at the widget's width goes with the horizontal bar being always off, so a long line
    // of output wraps instead of scrolling sideways.
    text->setLineWrapMode(QTextEdit::WidgetWidth);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The tab key moves the focus on; it is never typed into the text.
    text->setTabChangesFocus(true);
    text->SetSpellChecking(true);
    QPalette blackOnWhite = text->palette();
    blackOnWhite.setColor(QPalette::Base, Qt::white);
    blackOnWhite.setColor(QPalette::Text, Qt::black);
    text->setPalette(blackOnWhite);
}

#define VANTOR_CONTROLS_OWNER wndLog
VANTOR_LOG_CONTROLS(VANTOR_DEFINE_CONTROL_ACCESSOR)
