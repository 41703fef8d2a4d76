#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QTabBar;

// The framework's tab panel: a row of tabs, centred over a framed area, and
// one page of controls for each tab, of which only the selected tab's shows.
//
// The framework places every control in the coordinates of the window or pane
// that owns it, and so does a page: it lies over the panel's parent, from that
// parent's top left corner, and shows only inside the panel. A layout row that
// puts a control on a page gives its position in the owner's coordinates.
class TabPanel : public QWidget {
    Q_OBJECT
    // The layout's caption: the captions of the tabs, one a line. Setting it
    // makes one page for each tab, so a layout sets it before it places
    // controls on the pages.
    Q_PROPERTY(QString text READ Captions WRITE SetCaptions)
public:
    explicit TabPanel(QWidget* parent = nullptr);

    QString Captions() const;
    void SetCaptions(const QString& captions);

    int PanelCount() const { return int(mPages.size()); }
    // The page of the tab at index (from 0), or nullptr outside the tabs.
    QWidget* Page(int index) const;
    // The selected tab, from 0; -1 when the panel has no tabs.
    int Value() const;
    void SetValue(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Puts the tabs and the pages in place for the panel's size and position.
    void Arrange();
    void ShowSelectedPage();

    QTabBar* mBar;
    QList<QWidget*> mPages;
};
