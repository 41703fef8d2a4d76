#pragma once

#include "framework/Canvas.h"
#include "framework/Label.h"
#include "framework/TabPanel.h"
#include "panes/main/ApplicationPage.h"
#include "panes/main/DockPage.h"
#include "panes/main/FinderPage.h"
#include "ui/windows/WindowXPN.h"

#include <QStackedWidget>
#include <vector>

// A window that holds the Finder and Dock pages as the main window does (the
// frame's icon, version label and tab panel on a page of a page panel, the
// pages' own tables after them, every place in the content area's
// coordinates), so the pages can be driven without the main window.
class wndPageHost : public WindowXPN {
public:
    enum { kFinder, kDock };

    wndPageHost() : WindowXPN({.title = "Pages", .width = 600, .height = 480}) {
        BuildControls(kFrame);
        BuildControls(FinderPage::LayoutRows());
        BuildControls(DockPage::LayoutRows());
    }

    void ShowPage(int page) { Control<QStackedWidget>("panControls")->setCurrentIndex(page); }
    template <class T = QWidget> T* Find(const QString& name, int index = -1) const {
        return Control<T>(name, index);
    }

    ApplicationPage finder{*this, FinderPage::Description()};
    ApplicationPage dock{*this, DockPage::Description()};

protected:
    void PlaceControl(QObject* control, const LayoutRow& row, QWidget* parent) override {
        LayoutRow placed = row;
        const QPoint origin = parent->mapTo(ContentArea(), QPoint(0, 0));
        placed.left -= origin.x();
        placed.top -= origin.y();
        WindowXPN::PlaceControl(control, placed, parent);
    }

private:
    static QObject* MakePages(QWidget* parent) {
        auto* pages = new QStackedWidget(parent);
        pages->addWidget(new QWidget);
        pages->addWidget(new QWidget);
        return pages;
    }

    static inline const LayoutRow kFrame[] = {
        Row(MakePages, "panControls", 152, 0, 448, 480),
        Row<Canvas>("cvsFinderIcon", 164, 14, 64, 64).In("panControls", kFinder),
        Row<Label>("lblVersionFinder", 240, 34, 348, 13)
            .Font("SmallSystem")
            .Caption("Version X.X")
            .In("panControls", kFinder),
        Row<TabPanel>("tabFinderSettings", 164, 90, 424, 343)
            .Caption("Features && Interface\rAnimations\rMenubar")
            .In("panControls", kFinder),
        Row<Canvas>("cvsDockIcon", 164, 14, 64, 64).In("panControls", kDock),
        Row<Label>("lblVersionDock", 240, 34, 348, 13)
            .Font("SmallSystem")
            .Caption("Version X.X")
            .In("panControls", kDock),
        Row<TabPanel>("tabDockSettings", 164, 90, 424, 344)
            .Caption("Appearance\rFeatures\rAdd Stacks")
            .In("panControls", kDock),
    };
};
