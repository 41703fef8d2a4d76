/*
 * Tests for the update-available window as an update check would open it. They cover which
 * download address the Close button opens, how the do-not-remind box stores and clears the ignored
 * version, how the launch-check box writes its preference and keeps an open preferences pane in
 * step, and where the controls sit after a resize. Every window is built through offered, which
 * sets the found version and the download address before showing it.
 */
#include "OnlineFixture.h"

#include "framework/CheckBox.h"
#include "framework/Label.h"
#include "framework/PushButton.h"
#include "ui/controls/HTMLViewerXPN.h"

#include <QTest>

namespace Key = CorePreferences::Key;

class UpdateAvailable : public OnlineTest {
protected:
    // A window as the update check opens it for an offered version.
    wndUpdateAvailable* offered(const QString& version, const QString& downloadURL = {}) {
        // The version and the address are assigned before Show, so the window has them when it
        // appears.
        wndUpdateAvailable* window = Window::New<wndUpdateAvailable>();
        window->foundVersion = version;
        window->downloadURL = downloadURL;
        window->Show();
        return window;
    }
};

TEST_F(UpdateAvailable, DownloadOpensOnlyWebAddressesElseTheHomePage) {
    const QString home = server.address() + "/";
    const struct {
        QString offered;
        QString opened;
    } cases[] = {
        {"http://example.com/vantor.dmg", "http://example.com/vantor.dmg"},
        {"HTTPS://example.com/get?v=2&x=%20", "HTTPS://example.com/get?v=2&x=%20"},
        {"file:///Applications/Utilities/Terminal.app", home},
        {"javascript:alert(1)", home},
        {"vantor-helper://install?now", home},
        {"https:///no-host", home},
        {"", home},
    };
    // Only http and https addresses that have a host are opened as given. The scheme is matched
    // whatever its case, and the query is passed on still encoded. File, javascript and custom
    // schemes, an https address with no host and an empty string all open the server's home page
    // instead.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offered.toStdString());
        dialogs.urls.clear();
        // The pointer is guarded because pressing Close may delete the window.
        const QPointer<wndUpdateAvailable> window = offered("99.0", c.offered);
        QTest::mouseClick(window->btnClose(), Qt::LeftButton);
        EXPECT_EQ(dialogs.urls, QStringList{c.opened});
        // The check passes whether the window was deleted or only closed.
        EXPECT_TRUE(!window || window->IsClosed());
    }
}

TEST_F(UpdateAvailable, DoNotRemindStoresAndClearsOnlyItsOwnVersion) {
    wndUpdateAvailable* first = offered("99.0");
    EXPECT_FALSE(first->chkDoNotRemind()->isChecked());
    // Ticking stores this window's version, and clearing the tick writes an empty string.
    QTest::mouseClick(first->chkDoNotRemind(), Qt::LeftButton);
    EXPECT_EQ(storedText(Key::SoftwareUpdateIgnoreVersion), "99.0");
    QTest::mouseClick(first->chkDoNotRemind(), Qt::LeftButton);
    EXPECT_EQ(storedText(Key::SoftwareUpdateIgnoreVersion), "");

    // A second window stored its version meanwhile: clearing the first's box keeps it.
    QTest::mouseClick(first->chkDoNotRemind(), Qt::LeftButton);
    wndUpdateAvailable* second = offered("99.1");
    QTest::mouseClick(second->chkDoNotRemind(), Qt::LeftButton);
    // Clearing the first window's box empties the stored version only while it still equals that
    // window's 99.0, so the 99.1 stored by the second window stays.
    QTest::mouseClick(first->chkDoNotRemind(), Qt::LeftButton);
    EXPECT_EQ(storedText(Key::SoftwareUpdateIgnoreVersion), "99.1");

    // The tick survives closing the window.
    second->Close();
    EXPECT_EQ(storedText(Key::SoftwareUpdateIgnoreVersion), "99.1");
}

TEST_F(UpdateAvailable, LaunchCheckBoxWritesAndKeepsAnOpenPaneInStep) {
    // The preference starts false, so the new window's box starts clear, and one click must write
    // true.
    CorePreferences::SetPrefsValue(Key::CheckUpdatesAtStartup, false);
    wndUpdateAvailable* alone = offered("99.0");
    EXPECT_FALSE(alone->chkUpdates()->isChecked());
    QTest::mouseClick(alone->chkUpdates(), Qt::LeftButton);
    EXPECT_TRUE(CorePreferences::GetPrefsBoolValue(Key::CheckUpdatesAtStartup));

    ccSoftwareUpdate* pane = openPane();
    wndUpdateAvailable* window = offered("99.0");
    EXPECT_TRUE(window->chkUpdates()->isChecked());
    // Unticking in the window also clears the box of the pane opened before it, besides writing
    // false.
    QTest::mouseClick(window->chkUpdates(), Qt::LeftButton);
    EXPECT_FALSE(pane->chkSUCheckAtStartup()->isChecked());
    EXPECT_FALSE(CorePreferences::GetPrefsBoolValue(Key::CheckUpdatesAtStartup));
}

TEST_F(UpdateAvailable, ResizingKeepsTheButtonsAtTheBottomAndTheNotesGrow) {
    wndUpdateAvailable* window = offered("99.0");
    window->SetWidth(700);
    window->SetHeight(600);
    // Runs the queued layout events before any geometry is read.
    QApplication::processEvents();
    // In a 700 by 600 window the notes keep a 104 pixel left margin and a 20 pixel right margin:
    // 700 - 104 - 20 = 576 wide. The buttons end 20 pixels above the bottom, at y 560 with height
    // 20.
    EXPECT_EQ(window->htmlReleaseNotes()->geometry(), QRect(104, 170, 576, 315));
    EXPECT_EQ(window->btnClose()->geometry(), QRect(576, 560, 104, 20));
    EXPECT_EQ(window->btnIgnore()->geometry(), QRect(104, 560, 75, 20));
    EXPECT_EQ(window->chkDoNotRemind()->geometry(), QRect(104, 522, 376, 18));
    EXPECT_EQ(window->lblMessage()->width(), 576);
}
