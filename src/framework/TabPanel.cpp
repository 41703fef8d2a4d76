#include "framework/TabPanel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

TabPanel::TabPanel(QWidget* parent) : QWidget(parent), mBar(new QTabBar(this)) {
    mBar->setDrawBase(false);
    mBar->setExpanding(false);
    mBar->setUsesScrollButtons(false);
    connect(mBar, &QTabBar::currentChanged, this, [this] {
        ShowSelectedPage();
        update();
    });
}

QString TabPanel::Captions() const {
    QStringList captions;
    for (int i = 0; i < mBar->count(); ++i)
        captions.append(mBar->tabText(i));
    return captions.join(QLatin1Char('\n'));
}

void TabPanel::SetCaptions(const QString& captions) {
    const QStringList names = captions.split(QLatin1Char('\n'));
    while (mBar->count() > 0)
        mBar->removeTab(0);
    qDeleteAll(mPages);
    mPages.clear();
    for (const QString& name : names) {
        mBar->addTab(name);
        mPages.append(new QWidget(this));
    }
    mBar->raise();
    Arrange();
    ShowSelectedPage();
}

QWidget* TabPanel::Page(int index) const {
    return index >= 0 && index < mPages.size() ? mPages.at(index) : nullptr;
}

int TabPanel::Value() const {
    return mBar->currentIndex();
}

void TabPanel::SetValue(int index) {
    mBar->setCurrentIndex(index);
}

void TabPanel::Arrange() {
    mBar->setFont(font());
    const QSize bar = mBar->sizeHint();
    const int barWidth = qMin(bar.width(), width());
    mBar->setGeometry((width() - barWidth) / 2, 0, barWidth, bar.height());
    // A page spans the parent from its top left corner to the panel's far edges.
    for (QWidget* page : std::as_const(mPages))
        page->setGeometry(-x(), -y(), x() + width(), y() + height());
}

void TabPanel::ShowSelectedPage() {
    for (int i = 0; i < mPages.size(); ++i)
        mPages.at(i)->setVisible(i == mBar->currentIndex());
}

void TabPanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    frame.shape = QTabBar::RoundedNorth;
    frame.tabBarSize = mBar->size();
    frame.tabBarRect = mBar->geometry();
    if (mBar->currentIndex() >= 0)
        frame.selectedTabRect = mBar->tabRect(mBar->currentIndex()).translated(mBar->pos());
    const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
    frame.rect = rect().adjusted(0, mBar->height() - overlap, 0, 0);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}

void TabPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Arrange();
}

void TabPanel::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    Arrange();
}

void TabPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        Arrange();
}
