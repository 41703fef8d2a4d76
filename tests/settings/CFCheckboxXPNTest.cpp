/*
 * Tests CFCheckboxXPN, a checkbox bound to a preferences domain, key, user and host scope, with
 * optional inversion and a default value. Each test fills the domain's plist through BoundStore,
 * drives LoadSystemValue, SaveValueToSystem or LoadDefaultValue, and reads the result back.
 * BoundStore::stored synchronises before reading; onDisk does not. The tests cover how stored
 * values read as booleans, inversion, the mixed state removing the key, which file each scope
 * addresses, and a click raising the window's action.
 */
#include "settings/CFCheckboxXPN.h"
#include "framework/Window.h"
#include "settings/BoundStore.h"
#include "support/FixtureRoot.h"

#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const char* const kDock = "com.apple.dock";

// A pane's checkbox: the current user's preferences for any host.
void Bind(CFCheckboxXPN& box, const QString& domain, const QString& key) {
    // Matches the current-user, any-host file that BoundStore writes.
    box.binding.Domain = domain;
    box.binding.Key = key;
    box.binding.AnyHost = true;
}

CFObjectMBS Date2012() {
    return CFObjectMBS::FromAbsoluteTime(358000000.0);
}

} // namespace

// Strings "NO", "Off", "" and "0.0" read as unchecked, while "1" and "maybe" read as checked. Any
// nonzero number reads as checked, 0.25 included. Dates, data, arrays and dictionaries read as
// unchecked.
TEST(CFCheckboxXPN, ReadsAStoredValueOfAnyTypeAsABoolean) {
    FixtureRoot fixture;
    BoundStore store(fixture, kDock);
    CFObjectMBS array = NewCFMutableArrayMBS();
    array.Append(NewCFBooleanMBS(true));
    const struct {
        const char* what;
        CFObjectMBS value;
        bool checked;
    } cases[] = {
        {"absent key", CFObjectMBS(), false},
        {"true", NewCFBooleanMBS(true), true},
        {"false", NewCFBooleanMBS(false), false},
        {"\"NO\"", NewCFStringMBS("NO"), false},
        {"\"Off\"", NewCFStringMBS("Off"), false},
        {"\"\"", NewCFStringMBS(""), false},
        {"\"0.0\"", NewCFStringMBS("0.0"), false},
        {"\"1\"", NewCFStringMBS("1"), true},
        {"\"maybe\"", NewCFStringMBS("maybe"), true},
        {"0", NewCFNumberMBSInteger(0), false},
        {"2", NewCFNumberMBSInteger(2), true},
        {"0.25", NewCFNumberMBSDouble(0.25), true},
        {"2^40", CFObjectMBS::FromInteger64(int64_t(1) << 40), true},
        {"date", Date2012(), false},
        {"data", CFObjectMBS::FromData("\x01\x02"), false},
        {"array", array, false},
        {"dictionary", NewCFMutableDictionaryMBS(), false},
    };
    for (const auto& c : cases) {
        store.store("autohide", c.value);
        // Each value is loaded once from unchecked and once from checked, so the result never
        // depends on the state before the load.
        for (bool shownBefore : {false, true}) {
            CFCheckboxXPN box;
            Bind(box, kDock, "autohide");
            box.setChecked(shownBefore);
            box.LoadSystemValue();
            EXPECT_EQ(box.isChecked(), c.checked) << c.what;
        }
    }
}

TEST(CFCheckboxXPN, InvertedShowsTheOppositeButTheDefaultAsItIs) {
    FixtureRoot fixture;
    BoundStore store(fixture, kDock);
    CFCheckboxXPN box;
    Bind(box, kDock, "no-bouncing");
    box.binding.Inverted = true;
    box.binding.DefaultValue = true;

    // With the key absent, the default of true is shown without inversion; a stored true is then
    // shown unchecked.
    box.LoadSystemValue();
    EXPECT_TRUE(box.isChecked()) << "absent key: the default, not inverted";
    store.store("no-bouncing", NewCFBooleanMBS(true));
    box.LoadSystemValue();
    EXPECT_FALSE(box.isChecked());
    store.store("no-bouncing", NewCFBooleanMBS(false));
    box.LoadSystemValue();
    EXPECT_TRUE(box.isChecked());

    // Checked and inverted, so the save writes false.
    box.SaveValueToSystem();
    EXPECT_EQ(store.stored("no-bouncing"), NewCFBooleanMBS(false));
}

TEST(CFCheckboxXPN, SavesTheCheckStateAsABooleanAndTheMixedStateRemovesTheKey) {
    FixtureRoot fixture;
    BoundStore store(fixture, kDock);
    const struct {
        Qt::CheckState state;
        bool inverted;
        CFObjectMBS written;
    } cases[] = {
        {Qt::Unchecked, false, NewCFBooleanMBS(false)}, {Qt::Checked, false, NewCFBooleanMBS(true)},
        {Qt::Unchecked, true, NewCFBooleanMBS(true)},   {Qt::Checked, true, NewCFBooleanMBS(false)},
        {Qt::PartiallyChecked, false, CFObjectMBS()},   {Qt::PartiallyChecked, true, CFObjectMBS()},
    };
    for (const auto& c : cases) {
        // A foreign value is stored first, so each case shows that the save replaced it or removed
        // it.
        store.store("autohide", NewCFStringMBS("left by another program"));
        CFCheckboxXPN box;
        Bind(box, kDock, "autohide");
        box.binding.Inverted = c.inverted;
        box.binding.DefaultValue = true;
        box.setCheckState(c.state);
        box.SaveValueToSystem();
        EXPECT_EQ(store.stored("autohide"), c.written) << c.state << " inverted " << c.inverted;
    }

    // After the mixed state removed the key, a load shows the default, never mixed.
    CFCheckboxXPN box;
    Bind(box, kDock, "autohide");
    box.binding.DefaultValue = true;
    box.setCheckState(Qt::PartiallyChecked);
    box.SaveValueToSystem();
    // The key was just removed, so the load falls back to the default (true → Checked); the next
    // load finds the key still absent and shows false → Unchecked.
    box.LoadSystemValue();
    EXPECT_EQ(box.checkState(), Qt::Checked);
    box.binding.DefaultValue = false;
    box.setCheckState(Qt::PartiallyChecked);
    box.LoadSystemValue();
    EXPECT_EQ(box.checkState(), Qt::Unchecked);
}

TEST(CFCheckboxXPN, AddressesTheDomainUserAndHostOfItsProperties) {
    FixtureRoot fixture;
    const QString prefs = fixture.home() + "/Library/Preferences/";
    const QString host = CFPreferencesMBS::HostIdentifier();
    const struct {
        QString domain;
        bool anyUser, anyHost;
        QString file;
    } cases[] = {
        {"", false, true, prefs + ".GlobalPreferences.plist"},
        {"NSGlobalDomain", false, true, prefs + ".GlobalPreferences.plist"},
        {"nsglobaldomain", false, true, prefs + ".GlobalPreferences.plist"},
        {"com.apple.dock", false, true, prefs + "com.apple.dock.plist"},
        {"com.apple.dock", false, false, prefs + "ByHost/com.apple.dock." + host + ".plist"},
        {"com.apple.dock", true, true, fixture.path("/Library/Preferences/com.apple.dock.plist")},
        {"com.apple.dock", true, false,
         fixture.path("/Library/Preferences/ByHost/com.apple.dock." + host + ".plist")},
    };
    for (const auto& c : cases) {
        CFCheckboxXPN box;
        box.binding.Domain = c.domain;
        box.binding.Key = "AppleShowScrollBars";
        box.binding.AnyUser = c.anyUser;
        box.binding.AnyHost = c.anyHost;
        box.setChecked(true);
        box.SaveValueToSystem();
        const QString application = c.domain.isEmpty() ? "NSGlobalDomain" : c.domain;
        const QString user = c.anyUser ? kCFPreferencesAnyUser : kCFPreferencesCurrentUser;
        const QString hostSelector = c.anyHost ? kCFPreferencesAnyHost : kCFPreferencesCurrentHost;
        // Synchronising with the same user and host selectors flushes the value to the file under
        // test.
        ASSERT_TRUE(CFPreferencesMBS().Synchronize(application, user, hostSelector)) << c.file.toStdString();
        EXPECT_TRUE(QFileInfo::exists(c.file)) << c.file.toStdString();

        // The same address reads it back, and only that address holds it.
        box.setChecked(false);
        box.LoadSystemValue();
        EXPECT_TRUE(box.isChecked()) << c.file.toStdString();
        // The file is removed so that the next case cannot read a value the previous case left.
        QFile::remove(c.file);
    }
}

TEST(CFCheckboxXPN, LoadDefaultValueTouchesNothingAndNoOperationSynchronises) {
    FixtureRoot fixture;
    BoundStore store(fixture, kDock);
    store.store("autohide", NewCFBooleanMBS(true));
    CFCheckboxXPN box;
    Bind(box, kDock, "autohide");
    // No DefaultValue is set here, so the default shows unchecked whatever the box showed before,
    // and the file keeps true.
    box.LoadDefaultValue();
    EXPECT_FALSE(box.isChecked());
    box.setChecked(true);
    box.LoadDefaultValue();
    EXPECT_FALSE(box.isChecked());
    EXPECT_EQ(store.stored("autohide"), NewCFBooleanMBS(true));

    box.SaveValueToSystem(); // writes false, but only the pane's synchronisation puts it on disk
    EXPECT_EQ(store.onDisk("autohide"), NewCFBooleanMBS(true));
    // stored synchronises first, which flushes the pending false to disk.
    EXPECT_EQ(store.stored("autohide"), NewCFBooleanMBS(false));
}

namespace {
// Builds one CFCheckboxXPN named chkDockAutohide; the test expects a click to reach the slot whose
// name is that name plus "_Action".
class CheckboxWindow : public Window {
    Q_OBJECT
public:
    CheckboxWindow() : Window(Layout{.title = "Bound"}) {
        static const LayoutRow table[] = {
            Row<CFCheckboxXPN>("chkDockAutohide", 20, 20, 200, 18).Caption("Automatically hide the Dock"),
        };
        BuildControls(table);
    }
    int actions = 0;
public slots:
    void chkDockAutohide_Action() { ++actions; }
};
} // namespace

TEST(CFCheckboxXPN, AClickChangesWhatIsSavedAndRaisesAction) {
    FixtureRoot fixture;
    BoundStore store(fixture, kDock);
    auto* window = Window::New<CheckboxWindow>();
    window->Show();
    auto* box = window->findChild<CFCheckboxXPN*>("chkDockAutohide");
    ASSERT_NE(box, nullptr);
    Bind(*box, kDock, "autohide");
    box->LoadSystemValue();
    EXPECT_FALSE(box->isChecked());
    // x = 8 at half the height aims at the box's indicator at its left edge.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(window->actions, 1);
    box->SaveValueToSystem();
    EXPECT_EQ(store.stored("autohide"), NewCFBooleanMBS(true));
    window->Close();
}

#include "CFCheckboxXPNTest.moc"
