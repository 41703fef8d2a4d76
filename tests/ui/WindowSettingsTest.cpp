/*
 * Checks two WindowXPN behaviours that depend on the program's settings. Opening a window writes a
 * control-size report to the debug log, but only once ShowDebugMenu is set. GetWindowFileXPN
 * follows links only while ResolveFileLocationsExtensively is set. The fixture gives each test
 * freshly loaded preferences in its own FixtureRoot, with the debug log sent to a file there, and
 * undoes both afterwards.
 */
#include "core/CorePreferences.h"
#include "framework/PushButton.h"
#include "support/FixtureRoot.h"
#include "support/QtPrinters.h"
#include "ui/windows/WindowXPN.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class wndOneButton : public WindowXPN {
public:
    wndOneButton() : WindowXPN({.title = "One button"}) {
        static const LayoutRow kControls[] = {
            Row<PushButton>("btnSmall", 0, 0, 80, 20).Font("SmallSystem").Caption("OK"),
        };
        // BuildControls makes the single 80x20 push button from this row.
        BuildControls(kControls);
    }
};

// The program's settings loaded in a fresh fixture root, the debug log in a file.
class WindowSettingsTest : public ::testing::Test {
protected:
    WindowSettingsTest() {
        // Unloading first means settings set by an earlier test do not carry over into this one.
        CorePreferences::UnloadForTesting();
        CorePreferences::Load();
        qputenv("VANTOR_DEBUG_LOG", fixture.path("/debug.log").toUtf8());
    }
    ~WindowSettingsTest() override {
        CorePreferences::UnloadForTesting();
        qunsetenv("VANTOR_DEBUG_LOG");
    }
    QString DebugLog() const { return QString::fromUtf8(fixture.readFile("/debug.log")); }

    FixtureRoot fixture;
};

} // namespace

TEST_F(WindowSettingsTest, OpenChecksControlSizesOnlyInDebuggingMode) {
    std::unique_ptr<wndOneButton> quiet(Window::New<wndOneButton>());
    EXPECT_EQ(DebugLog(), "");
    CorePreferences::SetPrefsValue("ShowDebugMenu", true);
    std::unique_ptr<wndOneButton> checked(Window::New<wndOneButton>());
    // The expected report says the 20-pixel button in the small system font should be 19 high. The
    // first window, opened before the setting, left the log empty.
    EXPECT_EQ(DebugLog(), "btnSmall | Height: 20 -> 19\n");
}

TEST_F(WindowSettingsTest, WindowFileIsResolvedAnewWhenTheSettingAsks) {
    const QString file = fixture.writeFile("/Users/tester/Report.txt", "text");
    const QString link = fixture.path("/Users/tester/Link.txt");
    ASSERT_TRUE(QFile::link(file, link));
    std::unique_ptr<wndOneButton> window(Window::New<wndOneButton>());
    window->SetWindowFileXPN(link);
    EXPECT_EQ(window->GetWindowFileXPN(), link);

    CorePreferences::SetPrefsValue("ResolveFileLocationsExtensively", true);
    // Once the setting is on, the stored link resolves to the canonical path of its target.
    EXPECT_EQ(window->GetWindowFileXPN(), QFileInfo(file).canonicalFilePath());
    QFile::remove(file);
    // With the target removed, the resolved name is expected to be empty rather than the link.
    EXPECT_EQ(window->GetWindowFileXPN(), "");
}
