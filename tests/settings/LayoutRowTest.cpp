/*
 * Tests how a window builds controls from a LayoutRow table. Each row can set geometry, a tab
 * index, a preference binding and text appearance, and BuildControls applies these to the controls
 * it creates. Bound controls are then reached through the BoundControl interface to load and save
 * preferences in a FixtureRoot store. A row that sets a field its control type cannot take ends
 * the program with a message naming the control and the field.
 */
#include "framework/Label.h"
#include "framework/ProgressWheel.h"
#include "framework/PushButton.h"
#include "framework/Timer.h"
#include "framework/Window.h"
#include "settings/BoundStore.h"
#include "settings/CFCheckboxXPN.h"
#include "settings/CFPopupMenuXPN.h"
#include "settings/CFTextAreaXPN.h"
#include "settings/CFTextFieldXPN.h"
#include "support/FixtureRoot.h"

#include <gtest/gtest.h>

namespace {

const char* const kFinder = "com.apple.finder";

// Exposes BuildControls, so a test can build any table, even a single row.
class wndRows : public Window {
public:
    wndRows() : Window({.title = "Rows", .width = 400, .height = 300}) {}
    void Build(std::span<const LayoutRow> table) { BuildControls(table); }
};

// The table order differs from the tab indices, so the tests can tell table order apart from focus
// order. The label is the only row without a binding.
const LayoutRow kBoundRows[] = {
    Row<CFTextAreaXPN>("txtNote", 20, 200, 200, 60)
        .Tab(3)
        .Bind({.Domain = kFinder, .Key = "Note", .DefaultValue = "none", .AnyHost = true}),
    Row<CFCheckboxXPN>("chkHidden", 20, 20, 200, 18)
        .Tab(0)
        .Bind({.Domain = kFinder,
               .Key = "AppleShowAllFiles",
               .DefaultValue = true,
               .AnyHost = true,
               .Inverted = true}),
    Row<Label>("lblTitle", 20, 50, 200, 36)
        .Caption("Title")
        .Align(Qt::AlignRight)
        .Multiline()
        .Bold()
        .Color(QColor(0x80, 0x20, 0x20)),
    Row<CFTextFieldXPN>("txtDelay", 20, 100, 80, 22)
        .Tab(2)
        .Bind({.Domain = kFinder,
               .Key = "Delay",
               .DefaultValue = "50",
               .AnyHost = true,
               .TypeIsNumeric = true,
               .NumericIsFloatPercent = true}),
    Row<CFPopupMenuXPN>("popStyle", 20, 140, 120, 20)
        .Tab(1)
        .Bind({.Domain = kFinder, .Key = "Style", .DefaultValue = "Icon", .AnyHost = true}),
};

} // namespace

TEST(LayoutRow, BindsTheBoundControlsAndVisitsThemThroughOneInterface) {
    FixtureRoot fixture;
    BoundStore store(fixture, kFinder);
    store.store("Delay", NewCFNumberMBSDouble(0.25));
    wndRows window;
    window.Build(kBoundRows);

    // BoundControls skips the label and keeps table order, not tab order. The text area at tab 3
    // comes first, and the popup at tab 1 comes last.
    const QList<BoundControl*> bound = window.BoundControls();
    ASSERT_EQ(bound.size(), 4);
    EXPECT_EQ(bound[0], dynamic_cast<BoundControl*>(window.Control("txtNote")));
    EXPECT_EQ(bound[3], dynamic_cast<BoundControl*>(window.Control("popStyle")));
    auto* box = window.Control<CFCheckboxXPN>("chkHidden");
    EXPECT_TRUE(box->binding.Inverted);
    EXPECT_TRUE(box->binding.AnyHost);
    EXPECT_EQ(box->binding.Key, "AppleShowAllFiles");

    // The popup gets its rows before loading, so the default "Icon" has a row to select.
    auto* style = window.Control<CFPopupMenuXPN>("popStyle");
    style->AddRowWithTagXPN("Icon", "Icon");
    style->AddRowWithTagXPN("List", "List");
    for (BoundControl* control : bound)
        control->LoadSystemValue();
    // Only Delay is stored. It shows as 0.25 × 100 = 25 in the percent field, and the other
    // controls show their defaults.
    EXPECT_TRUE(box->isChecked()) << "the default check mark";
    EXPECT_EQ(window.Control<CFTextFieldXPN>("txtDelay")->text(), "25") << "a percent field";
    EXPECT_EQ(window.Control<CFTextAreaXPN>("txtNote")->Text(), "none");
    EXPECT_EQ(style->currentData().toString(), "Icon");

    // The save writes the checked state true as false because of Inverted, and "75" becomes 0.75.
    // A popup left on its default row removes the key instead of writing it.
    box->setChecked(true);
    window.Control<CFTextFieldXPN>("txtDelay")->setText("75");
    for (BoundControl* control : bound)
        control->SaveValueToSystem();
    EXPECT_EQ(store.stored("AppleShowAllFiles"), NewCFBooleanMBS(false)) << "inverted";
    EXPECT_EQ(store.stored("Delay"), NewCFNumberMBSDouble(0.75));
    EXPECT_EQ(store.stored("Style"), CFObjectMBS()) << "the default row removes the key";
}

TEST(LayoutRow, AppliesTextAppearanceAndTabOrder) {
    wndRows window;
    window.Build(kBoundRows);
    auto* title = window.Control<Label>("lblTitle");
    // Align sets only the horizontal part. The vertical part must stay what a plain Label has.
    EXPECT_EQ(title->alignment(), Qt::AlignRight | (Label().alignment() & Qt::AlignVertical_Mask));
    EXPECT_TRUE(title->wordWrap());
    EXPECT_TRUE(title->font().bold());
    EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(0x80, 0x20, 0x20));

    // The focus chain from the first tab index on, through the table's controls.
    QWidget* focus = window.Control<QWidget>("chkHidden");
    // Starting at tab index 0, the loop follows the focus chain and skips the label and any widget
    // not built from the table. The order seen should therefore match tab indices 0 to 3.
    QStringList order;
    for (int i = 0; i < 4; ++i) {
        order << focus->objectName();
        do
            focus = focus->nextInFocusChain();
        while (window.Control(focus->objectName()) == nullptr || focus->objectName() == "lblTitle");
    }
    EXPECT_EQ(order, QStringList({"chkHidden", "popStyle", "txtDelay", "txtNote"}));
}

TEST(LayoutRowDeathTest, AFieldTheControlCannotTakeStopsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Each case is a single row that sets one thing its control type cannot take. These are a
    // binding on an unbound control, a binding with no key, an option the type has no use for, or
    // text settings on a control without text.
    const struct {
        LayoutRow row;
        const char* message;
    } cases[] = {
        {Row<PushButton>("btnSave", 0, 0, 0, 0).Bind({.Key = "Save"}),
         "\"btnSave\": a PushButton cannot take a preference binding"},
        {Row<CFCheckboxXPN>("chkNone", 0, 0, 0, 0).Bind({.Domain = kFinder}),
         "\"chkNone\": a CFCheckboxXPN cannot take a binding without a key"},
        {Row<CFPopupMenuXPN>("popStyle", 0, 0, 0, 0).Bind({.Key = "Style", .Inverted = true}),
         "\"popStyle\": a CFPopupMenuXPN cannot take Inverted"},
        {Row<CFCheckboxXPN>("chkCount", 0, 0, 0, 0).Bind({.Key = "N", .TypeIsNumeric = true}),
         "\"chkCount\": a CFCheckboxXPN cannot take TypeIsNumeric"},
        {Row<CFTextAreaXPN>("txtRate", 0, 0, 0, 0)
             .Bind({.Key = "R", .TypeIsNumeric = true, .NumericIsFloatPercent = true}),
         "\"txtRate\": a CFTextAreaXPN cannot take NumericIsFloatPercent"},
        {Row<ProgressWheel>("arwBusy", 0, 0, 0, 0).Align(Qt::AlignRight),
         "\"arwBusy\": a ProgressWheel cannot take alignment"},
        {Row<PushButton>("btnWrap", 0, 0, 0, 0).Multiline(),
         "\"btnWrap\": a PushButton cannot take wordWrap"},
        {Row<ProgressWheel>("arwText", 0, 0, 0, 0).Caption("Busy"),
         "\"arwText\": a ProgressWheel cannot take title"},
        {Row<Timer>("tmrTick", 0, 0, 0, 0).Caption("Tick"), "\"tmrTick\": a Timer cannot take a caption"},
        {Row<Timer>("tmrBold", 0, 0, 0, 0).Bold(), "\"tmrBold\": a Timer cannot take a text appearance"},
    };
    // Each row is built alone in a fresh window. The message is matched as a regular expression
    // against what the dying process writes to stderr.
    for (const auto& c : cases)
        EXPECT_DEATH(wndRows().Build({&c.row, 1}), c.message) << c.message;
}
