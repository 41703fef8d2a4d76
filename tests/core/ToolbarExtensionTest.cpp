/*
 * Tests ToolbarExtension helpers on wndToolbar, a small window that builds one Toolbar named
 * tbMain. AddButtonXPN adds a ToolButton that is then looked up by name or read from the bar's
 * actions. The cases check how a style number maps to a button style under the product version set
 * on the FixtureRoot, and that the label, data, icon, checked and enabled state are applied in one
 * call.
 */
#include "core/ToolbarExtension.h"
#include "framework/ToolButton.h"
#include "framework/Toolbar.h"
#include "framework/Window.h"
#include "support/FixtureRoot.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

class wndToolbar : public Window {
public:
    static inline const LayoutRow kControls[] = {Row<Toolbar>("tbMain", 0, 0, 0, 0)};
    wndToolbar() : Window({.title = "Toolbar"}) { BuildControls(kControls); }
    // findChild returns null if tbMain was not built, so this relies on the constructor having run
    // BuildControls.
    Toolbar& Bar() const { return *findChild<Toolbar*>("tbMain"); }
};

} // namespace

TEST(ToolbarExtension, AddButtonTurnsSeparatorsIntoFlexibleSpaceFrom107On) {
    const struct {
        const char* version;
        int32_t style;
        int expected;
    } cases[] = {
        {"10.7", 1, ToolButton::StyleFlexibleSpace}, {"10.6.8", 1, ToolButton::StyleSeparator},
        {"10.7", 2, ToolButton::StyleToggleButton},  {"10.6.8", 0, ToolButton::StylePushButton},
        {"10.8", 4, ToolButton::StyleSpace},
    };
    // Each case gets a fresh fixture and window, so the version setting and the added button never
    // carry over between cases.
    for (const auto& c : cases) {
        FixtureRoot fixture;
        fixture.setProductVersion(c.version);
        std::unique_ptr<wndToolbar> window(Window::New<wndToolbar>());
        // Style 1 becomes a flexible space on 10.7 and stays a separator on 10.6.8; the other rows
        // each pin one style number on one version.
        ToolbarExtension::AddButtonXPN(window->Bar(), "tbGeneral", "General", 3, QPixmap(), c.style, true,
                                       false);
        auto* button = window->Bar().findChild<ToolButton*>("tbGeneral");
        ASSERT_NE(button, nullptr) << c.version << " " << c.style;
        EXPECT_EQ(button->Style(), c.expected) << c.version << " " << c.style;
    }
}

TEST(ToolbarExtension, AddButtonSetsEverythingInOneCall) {
    FixtureRoot fixture;
    std::unique_ptr<wndToolbar> window(Window::New<wndToolbar>());
    QPixmap icon(32, 32);
    icon.fill(Qt::red);
    // The seventh argument sets enabled and the eighth sets checked, so tbDebug ends up disabled
    // and checked. The fourth becomes the action's data.
    ToolbarExtension::AddButtonXPN(window->Bar(), "tbDebug", "Debug", QString("pane"), icon, 2, false, true);
    ToolbarExtension::AddButtonXPN(window->Bar(), "tbNoIcon", "No Icon", 0, QPixmap(), 2, true, false);
    const QList<QAction*> actions = window->Bar().actions();
    // Buttons appear as the toolbar's actions in the order they were added.
    ASSERT_EQ(actions.size(), 2);
    auto* debug = qobject_cast<ToolButton*>(actions[0]);
    EXPECT_EQ(debug->objectName(), "tbDebug");
    EXPECT_EQ(debug->text(), "Debug");
    EXPECT_EQ(debug->data(), QVariant(QString("pane")));
    EXPECT_FALSE(debug->icon().isNull());
    EXPECT_TRUE(debug->isChecked());
    EXPECT_FALSE(debug->isEnabled());
    EXPECT_TRUE(actions[1]->icon().isNull());
    EXPECT_TRUE(actions[1]->isEnabled());
}

TEST(ToolbarExtension, NeverCustomizableAndVisibleAsShown) {
    std::unique_ptr<wndToolbar> window(Window::New<wndToolbar>());
    window->Show();
    // Customizing is reported as off, and visibility follows the bar's own hidden state once the
    // window is shown.
    EXPECT_FALSE(ToolbarExtension::IsCustomizableXPN(window->Bar()));
    EXPECT_TRUE(ToolbarExtension::VisibleXPN(window->Bar()));
    window->Bar().hide();
    EXPECT_FALSE(ToolbarExtension::VisibleXPN(window->Bar()));
}
