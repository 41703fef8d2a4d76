#pragma once

#include <QList>
#include <QWidget>

class QTabBar;

// The framework's tab panel: a row of tabs centred over a framed box, one
// page of controls per tab. Every page covers the whole panel, tabs included,
// so a control is placed from the panel's own top left corner; only the
// selected tab's page shows.
//
// The layout caption is the tab definition: the tabs' captions in order,
// separated by carriage returns; a doubled ampersand shows as one.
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
    void PlaceTabs();

    QTabBar* mTabs;
    QList<QWidget*> mPages;
};
