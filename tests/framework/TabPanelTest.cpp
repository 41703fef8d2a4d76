/*
 * Builds a window whose layout table puts a label on the second page of a tab panel. It checks the
 * panel's pages, caption and selection. It also checks that the label keeps its table position in
 * window coordinates when the panel moves.
 */
#include "framework/TabPanel.h"
#include "framework/Label.h"
#include "framework/Window.h"

#include "support/QtPrinters.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

class wndTabs : public Window {
public:
    // A CR in the panel's caption separates its page captions, which gives two pages; && stays as
    // written, as Caption(1) shows.
    static inline const LayoutRow kControls[] = {
        Row<TabPanel>("tabSettings", 20, 30, 300, 200).Caption("One\rTwo && Three"),
        Row<Label>("lblOnTwo", 40, 80, 100, 16).Caption("Two").In("tabSettings", 1),
    };
    wndTabs() : Window({.title = "Tabs", .width = 400, .height = 300}) { BuildControls(kControls); }
};

} // namespace

TEST(TabPanel, PlacesAPagesControlsInTheOwnersCoordinatesAndMovesThemWithThePanel) {
    std::unique_ptr<wndTabs> window(Window::New<wndTabs>());
    window->Show();
    auto* tabs = window->Control<TabPanel>("tabSettings");
    auto* label = window->Control<Label>("lblOnTwo");
    EXPECT_EQ(tabs->PanelCount(), 2);
    EXPECT_EQ(tabs->Caption(1), "Two && Three");
    EXPECT_EQ(label->parentWidget(), tabs->Page(1));
    // The row's 40,80 is in the window's coordinates, not the page's.
    EXPECT_EQ(label->mapTo(window.get(), QPoint(0, 0)), QPoint(40, 80));

    EXPECT_EQ(tabs->Value(), 0);
    EXPECT_FALSE(label->isVisible());
    tabs->SetValue(1);
    EXPECT_TRUE(label->isVisible());
    // An out-of-range index leaves page 1 selected.
    tabs->SetValue(5);
    EXPECT_EQ(tabs->Value(), 1);

    tabs->move(30, 30);
    tabs->resize(320, 220);
    // The panel moved from x 20 to 30, so the label goes from 40 to 50; y stays 80 because the
    // panel's top stays at 30.
    EXPECT_EQ(label->mapTo(window.get(), QPoint(0, 0)), QPoint(50, 80));
    EXPECT_TRUE(tabs->rect().contains(tabs->Page(1)->geometry().bottomRight()));
}
