/*
 * Tests how window geometry and toolbar state are stored under a preferences key and read back as
 * WindowPrefs. WindowPrefsTest unloads and loads CorePreferences inside a fresh FixtureRoot for
 * each test, and unloads it again afterwards. wndRecord is a 512 by 400 window with an optional
 * toolbar. A store writes a dictionary with geometry as text, toolbar size and mode as numbers,
 * and visibility as a bool. A read falls back to defaults for a missing record, a value that is
 * not a dictionary, or an entry of the wrong type.
 */
#include "core/WindowPrefs.h"
#include "core/CorePreferences.h"
#include "framework/Toolbar.h"
#include "support/FixtureRoot.h"
#include "support/QtPrinters.h"
#include "ui/windows/WindowXPN.h"

#include <gtest/gtest.h>

namespace {

class wndRecord : public WindowXPN {
public:
    explicit wndRecord(bool withToolbar) : WindowXPN({.title = "Record", .width = 512, .height = 400}) {
        static const LayoutRow kToolbar[] = {Row<Toolbar>("tbMain", 0, 0, 0, 0)};
        if (withToolbar)
            BuildControls(kToolbar);
    }
};

// A loaded store in a fresh fixture root.
class WindowPrefsTest : public ::testing::Test {
protected:
    WindowPrefsTest() {
        // Unloading first drops any store left loaded by an earlier test before this fixture root
        // is read.
        CorePreferences::UnloadForTesting();
        CorePreferences::Load();
    }
    ~WindowPrefsTest() override { CorePreferences::UnloadForTesting(); }

    static void ExpectDefaults(const WindowPrefs& prefs) {
        EXPECT_EQ(QStringList({prefs.Top, prefs.Left, prefs.Width, prefs.Height}),
                  QStringList({"", "", "", ""}));
        EXPECT_EQ(prefs.ToolbarViewSize, 1);
        EXPECT_EQ(prefs.ToolbarViewMode, 1);
        EXPECT_TRUE(prefs.ToolbarVisible);
        EXPECT_EQ(prefs.LastPanel, 0);
    }

    FixtureRoot fixture;
};

} // namespace

TEST_F(WindowPrefsTest, ReadsDefaultsWithoutARecord) {
    ExpectDefaults(CorePreferences::GetPrefsWindowValue("WindowPreferences"));
    // A value that is not a dictionary reads the same as no record at all.
    CorePreferences::SetPrefsValue("WindowPreferences", QString("not a dictionary"));
    ExpectDefaults(CorePreferences::GetPrefsWindowValue("WindowPreferences"));
}

TEST_F(WindowPrefsTest, StoresGeometryAsTextAndTheToolbarAsNumbers) {
    std::unique_ptr<wndRecord> window(Window::New<wndRecord>(true));
    window->SetTop(80);
    window->SetLeft(-12);
    window->SetToolbarViewModeXPN(2);
    window->SetToolbarViewSizeXPN(2);
    // The third argument becomes ToolbarVisible and the fourth becomes LastPanel.
    CorePreferences::SetPrefsValue("WindowPreferences", *window, false, 2);

    const WindowPrefs prefs = CorePreferences::GetPrefsWindowValue("WindowPreferences");
    // Width and height come from the size the window was built with.
    EXPECT_EQ(QStringList({prefs.Top, prefs.Left, prefs.Width, prefs.Height}),
              QStringList({"80", "-12", "512", "400"}));
    EXPECT_EQ(prefs.ToolbarViewMode, 2);
    EXPECT_EQ(prefs.ToolbarViewSize, 2);
    EXPECT_FALSE(prefs.ToolbarVisible);
    EXPECT_EQ(prefs.LastPanel, 2);
    const DictionaryRef stored = CorePreferences::GetPrefsDictionaryValue("WindowPreferences");
    // Geometry entries are stored as strings, and toolbar mode as something other than a string.
    EXPECT_EQ(stored->Value("Top").typeId(), QMetaType::QString);
    EXPECT_NE(stored->Value("ToolbarViewMode").typeId(), QMetaType::QString);
    EXPECT_EQ(stored->Value("ToolbarVisible").typeId(), QMetaType::Bool);
}

TEST_F(WindowPrefsTest, EachStoreReplacesTheWholeRecord) {
    auto extra = std::make_shared<Dictionary>();
    extra->SetValue("Unknown", "kept until the next store");
    extra->SetValue("Top", "5");
    // Unknown and Top are planted to show that a store drops keys it does not write itself.
    CorePreferences::SetPrefsDictionaryValue("WindowPreferences", extra);

    // A minimised window without a toolbar, on the first pane.
    std::unique_ptr<wndRecord> window(Window::New<wndRecord>(false));
    window->MinimizeXPN();
    // A minimised window without a toolbar stores only the three toolbar keys, in this order, with
    // size and mode 0. No geometry is written, so Top reads back empty.
    CorePreferences::SetPrefsValue("WindowPreferences", *window, true, 0);

    const DictionaryRef stored = CorePreferences::GetPrefsDictionaryValue("WindowPreferences");
    EXPECT_EQ(stored->Keys(), QList<Variant>({"ToolbarViewSize", "ToolbarViewMode", "ToolbarVisible"}));
    const WindowPrefs prefs = CorePreferences::GetPrefsWindowValue("WindowPreferences");
    EXPECT_EQ(prefs.Top, "");
    EXPECT_EQ(prefs.ToolbarViewSize, 0);
    EXPECT_EQ(prefs.ToolbarViewMode, 0);
    EXPECT_EQ(prefs.LastPanel, 0);
}

TEST_F(WindowPrefsTest, EntriesOfAnotherKindReadAsMissing) {
    auto odd = std::make_shared<Dictionary>();
    odd->SetValue("Top", 44);
    odd->SetValue("LastPanel", "3");
    odd->SetValue("ToolbarVisible", 0);
    CorePreferences::SetPrefsDictionaryValue("WindowPreferences", odd);
    const WindowPrefs prefs = CorePreferences::GetPrefsWindowValue("WindowPreferences");
    // A number where text is expected is converted, so 44 reads as "44". Text where a number is
    // expected, or a number where a bool is expected, is ignored, and the default stays.
    EXPECT_EQ(prefs.Top, "44");
    EXPECT_EQ(prefs.LastPanel, 0);
    EXPECT_TRUE(prefs.ToolbarVisible);
}

TEST(WindowPrefs, BeforeLoadNothingIsStoredAndDefaultsAreRead) {
    FixtureRoot fixture;
    CorePreferences::UnloadForTesting();
    std::unique_ptr<wndRecord> window(Window::New<wndRecord>(true));
    // Before Load the store is dropped, so no record exists after loading. Once unloaded again,
    // reads give the defaults.
    CorePreferences::SetPrefsValue("WindowPreferences", *window, false, 3);
    CorePreferences::Load();
    EXPECT_EQ(CorePreferences::GetPrefsDictionaryValue("WindowPreferences"), nullptr);
    CorePreferences::UnloadForTesting();
    const WindowPrefs prefs = CorePreferences::GetPrefsWindowValue("WindowPreferences");
    EXPECT_EQ(prefs.ToolbarViewMode, 1);
    EXPECT_TRUE(prefs.ToolbarVisible);
}
