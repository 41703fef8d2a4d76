/*
 * Adapts QStackedWidget so that its value may name no page, in which case the current page is
 * hidden.
 */
#include "framework/PagePanel.h"

PagePanel::PagePanel(QWidget* parent) : QStackedWidget(parent) {}

void PagePanel::SetPanelCount(int pages) {
    while (count() < pages)
        addWidget(new QWidget(this));
    while (count() > pages && count() > 0) {
        QWidget* last = widget(count() - 1);
        removeWidget(last);
        delete last;
    }
    // Reapplying the value shows its page if it now exists, or hides the page shown when the value
    // names none.
    SetValue(mValue);
}

void PagePanel::SetValue(int value) {
    mValue = value;
    QWidget* page = widget(value); // nullptr outside the pages
    if (!page) {
        if (QWidget* shown = currentWidget())
            shown->hide();
        return;
    }
    // setCurrentIndex does not undo an earlier hide, so showing the same index again needs show().
    if (currentIndex() == value)
        page->show();
    else
        setCurrentIndex(value);
}
