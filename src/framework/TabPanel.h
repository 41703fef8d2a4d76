#pragma once

#include <QList>
#include <QWidget>

class QTabBar;

// The framework's tab panel: a row of tabs centred over a framed box, one
// page of controls per tab; only the selected tab's page shows.
//
// The framework places every control in the coordinates of the window or pane
// that owns it, and so does a page: it lies over the panel's parent from that
// parent's top left corner (as the panel stood when its tabs were defined),
// and shows only inside the panel. A layout row that puts a control on a page
// gives its place in the owner's coordinates, as it does for any other
// control. When the panel moves later, its pages move with it.
//
// The layout caption is the tab definition: the tabs' captions in order,
// separated by carriage returns; a doubled ampersand shows as one. Setting it
// makes the pages, so a layout sets it before it places controls on them.
class TabPanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ TabDefinition WRITE SetTabDefinition)
public:
    explicit TabPanel(QWidget* parent = nullptr);

    QString TabDefinition() const;
    void SetTabDefinition(const QString& definition);

    int PanelCount() const { return int(mPages.size()); }
    QString Caption(int tab) const;
    // The page of a tab, nullptr outside the tabs.
    QWidget* Page(int tab) const;

    // The selected tab, 0 the first.
    int Value() const;
    void SetValue(int tab);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowPage(int tab);
    // Centres the tabs and sizes the pages to reach the panel's far edges.
    void PlaceTabsAndPages();

    QTabBar* mTabs;
    // Where the pages begin, in the panel's coordinates.
    QPoint mPageOrigin;
    QList<QWidget*> mPages;
};
