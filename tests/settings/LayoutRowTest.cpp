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

class wndRows : public Window {
public:
    wndRows() : Window({.title = "Rows", .width = 400, .height = 300}) {}
    void Build(std::span<const LayoutRow> table) { BuildControls(table); }
};

// clang-format off
const LayoutRow kBoundRows[] = {
    {.make = Make<CFTextAreaXPN>,  .name = "txtNote",   .left = 20, .top = 200, .width = 200, .height = 60, .tabIndex = 3, .binding = {.Domain = kFinder, .Key = "Note",              .DefaultValue = "none", .AnyHost = true}},
    {.make = Make<CFCheckboxXPN>,  .name = "chkHidden", .left = 20, .top = 20,  .width = 200, .height = 18, .tabIndex = 0, .binding = {.Domain = kFinder, .Key = "AppleShowAllFiles", .DefaultValue = true,   .AnyHost = true, .Inverted = true}},
    {.make = Make<Label>,          .name = "lblTitle",  .left = 20, .top = 50,  .width = 200, .height = 36, .caption = "Title", .textAlign = Qt::AlignRight, .multiline = true, .bold = true, .textColor = QColor(0x80, 0x20, 0x20)},
    {.make = Make<CFTextFieldXPN>, .name = "txtDelay",  .left = 20, .top = 100, .width = 80,  .height = 22, .tabIndex = 2, .binding = {.Domain = kFinder, .Key = "Delay",             .DefaultValue = "50",   .AnyHost = true, .TypeIsNumeric = true, .NumericIsFloatPercent = true}},
    {.make = Make<CFPopupMenuXPN>, .name = "popStyle",  .left = 20, .top = 140, .width = 120, .height = 20, .tabIndex = 1, .binding = {.Domain = kFinder, .Key = "Style",             .DefaultValue = "Icon", .AnyHost = true}},
};
// clang-format on

} // namespace

TEST(LayoutRow, BindsTheBoundControlsAndVisitsThemThroughOneInterface) {
    FixtureRoot fixture;
    BoundStore store(fixture, kFinder);
    store.store("Delay", NewCFNumberMBSDouble(0.25));
    wndRows window;
    window.Build(kBoundRows);

    const QList<BoundControl*> bound = window.BoundControls();
    ASSERT_EQ(bound.size(), 4);
    EXPECT_EQ(bound[0], dynamic_cast<BoundControl*>(window.Control("txtNote")));
    EXPECT_EQ(bound[3], dynamic_cast<BoundControl*>(window.Control("popStyle")));
    auto* box = window.Control<CFCheckboxXPN>("chkHidden");
    EXPECT_TRUE(box->binding.Inverted);
    EXPECT_TRUE(box->binding.AnyHost);
    EXPECT_EQ(box->binding.Key, "AppleShowAllFiles");

    auto* style = window.Control<CFPopupMenuXPN>("popStyle");
    style->AddRowWithTagXPN("Icon", "Icon");
    style->AddRowWithTagXPN("List", "List");
    for (BoundControl* control : bound)
        control->LoadSystemValue();
    EXPECT_TRUE(box->isChecked()) << "the default check mark";
    EXPECT_EQ(window.Control<CFTextFieldXPN>("txtDelay")->text(), "25") << "a percent field";
    EXPECT_EQ(window.Control<CFTextAreaXPN>("txtNote")->Text(), "none");
    EXPECT_EQ(style->currentData().toString(), "Icon");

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
    EXPECT_EQ(title->alignment(), Qt::AlignRight | (Label().alignment() & Qt::AlignVertical_Mask));
    EXPECT_TRUE(title->wordWrap());
    EXPECT_TRUE(title->font().bold());
    EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(0x80, 0x20, 0x20));

    // The focus chain from the first tab index on, through the table's controls.
    QWidget* focus = window.Control<QWidget>("chkHidden");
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
    // clang-format off
    const struct {
        LayoutRow row;
        const char* message;
    } cases[] = {
        {{.make = Make<PushButton>,     .name = "btnSave",  .binding = {.Key = "Save"}},                        "\"btnSave\": a PushButton cannot take a preference binding"},
        {{.make = Make<CFCheckboxXPN>,  .name = "chkNone",  .binding = {.Domain = kFinder}},                    "\"chkNone\": a CFCheckboxXPN cannot take a binding without a key"},
        {{.make = Make<CFPopupMenuXPN>, .name = "popStyle", .binding = {.Key = "Style", .Inverted = true}},     "\"popStyle\": a CFPopupMenuXPN cannot take Inverted"},
        {{.make = Make<CFCheckboxXPN>,  .name = "chkCount", .binding = {.Key = "N", .TypeIsNumeric = true}},    "\"chkCount\": a CFCheckboxXPN cannot take TypeIsNumeric"},
        {{.make = Make<CFTextAreaXPN>,  .name = "txtRate",  .binding = {.Key = "R", .TypeIsNumeric = true, .NumericIsFloatPercent = true}}, "\"txtRate\": a CFTextAreaXPN cannot take NumericIsFloatPercent"},
        {{.make = Make<ProgressWheel>,  .name = "arwBusy",  .textAlign = Qt::AlignRight},                       "\"arwBusy\": a ProgressWheel cannot take alignment"},
        {{.make = Make<PushButton>,     .name = "btnWrap",  .multiline = true},                                 "\"btnWrap\": a PushButton cannot take wordWrap"},
        {{.make = Make<ProgressWheel>,  .name = "arwText",  .caption = "Busy"},                                 "\"arwText\": a ProgressWheel cannot take title"},
        {{.make = Make<Timer>,          .name = "tmrTick",  .caption = "Tick"},                                 "\"tmrTick\": a Timer cannot take a caption"},
        {{.make = Make<Timer>,          .name = "tmrBold",  .bold = true},                                      "\"tmrBold\": a Timer cannot take a text appearance"},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_DEATH(wndRows().Build({&c.row, 1}), c.message) << c.message;
}
