/*
 * Builds a tab panel from a QTabBar child and one plain QWidget page per caption. The bar's
 * currentChanged signal drives ShowPage, a resize re-centres the bar and stretches the pages, and
 * paint draws the style's tab frame beneath the bar. SetTabDefinition deletes and remakes the
 * pages, so it must run before controls are placed on them.
 */
#include "framework/TabPanel.h"

#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

TabPanel::TabPanel(QWidget* parent) : QWidget(parent), mTabs(new QTabBar(this)) {
    mTabs->setDrawBase(false);
    mTabs->setExpanding(false);
    mTabs->setFocusPolicy(Qt::TabFocus);
    setFocusProxy(mTabs);
    connect(mTabs, &QTabBar::currentChanged, this, &TabPanel::ShowPage);
}

QString TabPanel::TabDefinition() const {
    QStringList captions;
    for (int tab = 0; tab < mTabs->count(); ++tab)
        captions << mTabs->tabText(tab);
    // Joining with CR lets the text round-trip through SetTabDefinition.
    return captions.join(QLatin1Char('\r'));
}

void TabPanel::SetTabDefinition(const QString& definition) {
    // An empty definition still splits into one caption, so it makes one tab with an empty
    // caption.
    const QStringList captions = definition.split(QLatin1Char('\r'));
    while (mTabs->count() > 0)
        mTabs->removeTab(mTabs->count() - 1);
    // Deleting the pages also deletes every control placed on them.
    qDeleteAll(mPages);
    mPages.clear();
    // Pages start at the parent's origin in panel coordinates. A panel at (20, 30) gets pages
    // starting at (-20, -30), so positions on a page match the owner's coordinates.
    mPageOrigin = -pos();
    for (const QString& caption : captions) {
        auto* page = new QWidget(this);
        page->hide();
        mPages.append(page);
        mTabs->addTab(caption); // Qt shows "&&" as one ampersand, too
    }
    // Raised so that the tab bar stays above the pages, which were made after it.
    mTabs->raise();
    PlaceTabsAndPages();
    // Shows the selected tab's page now, since every new page was created hidden.
    ShowPage(mTabs->currentIndex());
}

QString TabPanel::Caption(int tab) const {
    return mTabs->tabText(tab);
}

QWidget* TabPanel::Page(int tab) const {
    return tab >= 0 && tab < mPages.size() ? mPages.at(tab) : nullptr;
}

int TabPanel::Value() const {
    return mTabs->currentIndex();
}

void TabPanel::SetValue(int tab) {
    // A tab outside the range is ignored, and the selection stays as it was.
    if (tab >= 0 && tab < mTabs->count())
        mTabs->setCurrentIndex(tab);
}

void TabPanel::ShowPage(int tab) {
    for (int i = 0; i < mPages.size(); ++i)
        mPages.at(i)->setVisible(i == tab);
    update();
}

void TabPanel::PlaceTabsAndPages() {
    const QSize tabs = mTabs->sizeHint();
    // Centred at the top: a 300-wide panel with a 120-wide bar places the bar at x 90.
    mTabs->setGeometry((width() - tabs.width()) / 2, 0, tabs.width(), tabs.height());
    for (QWidget* page : std::as_const(mPages))
        page->setGeometry(QRect(mPageOrigin, QPoint(width() - 1, height() - 1)));
}

void TabPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceTabsAndPages();
}

void TabPanel::paintEvent(QPaintEvent* /*event*/) {
    // The box starts halfway down the tabs, which stand on its top edge.
    QPainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    // The frame's top sits half the bar's hinted height down; a 24-pixel bar starts the frame at y
    // 12.
    frame.rect = rect().adjusted(0, mTabs->sizeHint().height() / 2, 0, 0);
    frame.shape = QTabBar::RoundedNorth;
    frame.tabBarSize = mTabs->sizeHint();
    frame.tabBarRect = mTabs->geometry();
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}
