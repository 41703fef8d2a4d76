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

    // clang-format off
    static inline const LayoutRow kFrame[] = {
        {.make = MakePages,      .name = "panControls",       .left = 152, .top = 0,  .width = 448, .height = 480},
        {.make = Make<Canvas>,   .name = "cvsFinderIcon",     .left = 164, .top = 14, .width = 64,  .height = 64,                                                        .parent = "panControls", .page = kFinder},
        {.make = Make<Label>,    .name = "lblVersionFinder",  .left = 240, .top = 34, .width = 348, .height = 13,  .font = "SmallSystem", .caption = "Version X.X",     .parent = "panControls", .page = kFinder},
        {.make = Make<TabPanel>, .name = "tabFinderSettings", .left = 164, .top = 90, .width = 424, .height = 343, .caption = "Features && Interface\rAnimations\rMenubar", .parent = "panControls", .page = kFinder},
        {.make = Make<Canvas>,   .name = "cvsDockIcon",       .left = 164, .top = 14, .width = 64,  .height = 64,                                                        .parent = "panControls", .page = kDock},
        {.make = Make<Label>,    .name = "lblVersionDock",    .left = 240, .top = 34, .width = 348, .height = 13,  .font = "SmallSystem", .caption = "Version X.X",     .parent = "panControls", .page = kDock},
        {.make = Make<TabPanel>, .name = "tabDockSettings",   .left = 164, .top = 90, .width = 424, .height = 344, .caption = "Appearance\rFeatures\rAdd Stacks",  .parent = "panControls", .page = kDock},
    };
    // clang-format on
};
