/*
 * Tests CFPopupMenuXPN, a popup whose rows carry string tags and which binds the selected tag to a
 * preferences key. A load selects the first row whose tag matches the stored value's text,
 * ignoring case, and otherwise the row whose tag is the default. A save writes the selected tag as
 * a string, or removes the key when the default row or no row is selected. LoadDefaultValue only
 * changes the selection.
 */
#include "settings/CFPopupMenuXPN.h"
#include "settings/BoundStore.h"
#include "support/FixtureRoot.h"

#include <gtest/gtest.h>

namespace {

const char* const kDock = "com.apple.dock";

// The Dock's minimising effect, as the Dock pane fills it.
void FillEffects(CFPopupMenuXPN& menu) {
    // Rows 0, 1 and 2 in that order; "genie" is the default in most tests.
    menu.AddRowWithTagXPN("Genie", QString("genie"));
    menu.AddRowWithTagXPN("Scale", QString("scale"));
    menu.AddRowWithTagXPN("Suck", QString("suck"));
}

void Bind(CFPopupMenuXPN& menu, const QString& defaultValue) {
    menu.binding.Domain = kDock;
    menu.binding.Key = "mineffect";
    menu.binding.AnyHost = true;
    menu.binding.DefaultValue = defaultValue;
}

} // namespace

TEST(CFPopupMenuXPN, SelectsTheRowOfTheStoredValueElseTheDefaultRow) {
    FixtureRoot fixture;
    BoundStore store(fixture, kDock);
    CFObjectMBS array = NewCFMutableArrayMBS();
    array.Append(NewCFStringMBS("scale"));
    const struct {
        const char* what;
        CFObjectMBS value;
        QString selected;
    } cases[] = {
        {"absent key", CFObjectMBS(), "Genie"},
        {"\"scale\"", NewCFStringMBS("scale"), "Scale"},
        {"\"SUCK\"", NewCFStringMBS("SUCK"), "Suck"},
        {"a text no row carries", NewCFStringMBS("explode"), "Genie"},
        {"a number", NewCFNumberMBSInteger(2), "Genie"},
        {"a date", CFObjectMBS::FromAbsoluteTime(1.0), "Genie"},
        {"data", CFObjectMBS::FromData("scale"), "Genie"},
        {"an array", array, "Genie"},
        {"2^40", CFObjectMBS::FromInteger64(int64_t(1) << 40), "Genie"},
    };
    for (const auto& c : cases) {
        store.store("mineffect", c.value);
        CFPopupMenuXPN menu;
        FillEffects(menu);
        Bind(menu, "genie");
        // Row 2 is selected first, so falling back to Genie shows that the load replaced the
        // selection.
        menu.setCurrentIndex(2);
        menu.LoadSystemValue();
        EXPECT_EQ(menu.currentText(), c.selected) << c.what;
    }
}

TEST(CFPopupMenuXPN, ValuesOfOtherTypesSelectTheRowOfTheirText) {
    FixtureRoot fixture;
    BoundStore store(fixture, "com.apple.finder");
    CFPopupMenuXPN menu;
    menu.AddRowWithTagXPN("Off", QString("No"));
    menu.AddRowWithTagXPN("On", QString("Yes"));
    menu.AddRowWithTagXPN("Two", QString("2"));
    menu.AddRowWithTagXPN("Two again", QString("2"));
    menu.AddRowWithTagXPN("Quarter", QString("0.25"));
    menu.AddRowWithTagXPN("Huge", QString("1099511627776"));
    menu.binding.Domain = "com.apple.finder";
    menu.binding.Key = "k";
    menu.binding.AnyHost = true;
    menu.binding.DefaultValue = "No";
    const struct {
        CFObjectMBS value;
        QString selected;
    } cases[] = {
        {NewCFBooleanMBS(true), "On"},
        {NewCFNumberMBSInteger(2), "Two"},
        {NewCFNumberMBSDouble(0.25), "Quarter"},
        {CFObjectMBS::FromInteger64(int64_t(1) << 40), "Huge"},
    };
    for (const auto& c : cases) {
        store.store("k", c.value);
        menu.LoadSystemValue();
        EXPECT_EQ(menu.currentText(), c.selected);
    }
    // A tag of digits is written as a string.
    menu.setCurrentIndex(2);
    menu.SaveValueToSystem();
    // Row 2 is tagged "2", so a string is written, not a number.
    EXPECT_EQ(store.stored("k"), NewCFStringMBS("2"));
}

TEST(CFPopupMenuXPN, SavingTheDefaultRowOrNoRowRemovesTheKey) {
    FixtureRoot fixture;
    BoundStore store(fixture, kDock);
    const struct {
        const char* what;
        QString defaultValue;
        int row;
        CFObjectMBS written;
    } cases[] = {
        {"another row", "genie", 1, NewCFStringMBS("scale")},
        {"the default row", "genie", 0, CFObjectMBS()},
        {"the default in other letters", "GENIE", 0, CFObjectMBS()},
        {"no row", "genie", -1, CFObjectMBS()},
    };
    for (const auto& c : cases) {
        store.store("mineffect", NewCFStringMBS("suck"));
        CFPopupMenuXPN menu;
        FillEffects(menu);
        Bind(menu, c.defaultValue);
        menu.setCurrentIndex(c.row);
        menu.SaveValueToSystem();
        EXPECT_EQ(store.stored("mineffect"), c.written) << c.what;
    }
}

TEST(CFPopupMenuXPN, AnEmptyDefaultMatchesARowWithAnEmptyTag) {
    FixtureRoot fixture;
    BoundStore store(fixture, kDock);
    store.store("mineffect", NewCFStringMBS("scale"));
    CFPopupMenuXPN menu;
    menu.AddRowWithTagXPN("Default", QString(""));
    FillEffects(menu);
    Bind(menu, "");
    menu.LoadSystemValue();
    EXPECT_EQ(menu.currentText(), "Scale");
    menu.LoadDefaultValue();
    EXPECT_EQ(menu.currentText(), "Default");
    EXPECT_EQ(store.stored("mineffect"), NewCFStringMBS("scale")) << "LoadDefaultValue writes nothing";
    menu.SaveValueToSystem();
    // The empty-tag row is the default, so saving it removes the key.
    EXPECT_TRUE(store.stored("mineffect").IsNone());
    menu.setCurrentIndex(2);
    // With the key gone, the load selects the empty-tag row.
    menu.LoadSystemValue();
    EXPECT_EQ(menu.currentText(), "Default");
}

TEST(CFPopupMenuXPN, WithoutRowsNothingIsSelectedAndSavingRemovesTheKey) {
    FixtureRoot fixture;
    BoundStore store(fixture, kDock);
    store.store("mineffect", NewCFStringMBS("scale"));
    CFPopupMenuXPN menu;
    Bind(menu, "genie");
    menu.LoadSystemValue();
    // With no rows, both loads leave the index at -1, and the save removes the key.
    EXPECT_EQ(menu.currentIndex(), -1);
    menu.LoadDefaultValue();
    EXPECT_EQ(menu.currentIndex(), -1);
    menu.SaveValueToSystem();
    EXPECT_TRUE(store.stored("mineffect").IsNone());
}
