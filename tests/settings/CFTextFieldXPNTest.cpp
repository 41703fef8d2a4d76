/*
 * Checks how the text field and the text area bound to a preference key turn a stored value into
 * text and turn text back into a stored value. Each test writes key "k" through a BoundStore in a
 * FixtureRoot and binds a fresh control with Bind or BindPercent. It then calls LoadSystemValue,
 * LoadDefaultValue or SaveValueToSystem, and reads either the control's text or the stored value.
 * The binding must be set before loading or saving, because it names the domain and the key the
 * control reads and writes.
 */
#include "settings/CFTextFieldXPN.h"
#include "core/CoreFoundationExtension.h"
#include "framework/Window.h"
#include "settings/BoundStore.h"
#include "settings/CFTextAreaXPN.h"
#include "support/FixtureRoot.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

const char* const kDomain = "com.apple.finder";

// Serves both control types, since each exposes a binding member with these fields. defaultValue
// is what a missing key shows, as the null case of the next test expects.
template <class Entry> void Bind(Entry& entry, bool numeric, const QString& defaultValue = "") {
    entry.binding.Domain = kDomain;
    entry.binding.Key = "k";
    entry.binding.AnyHost = true;
    entry.binding.TypeIsNumeric = numeric;
    entry.binding.DefaultValue = defaultValue;
}

// A numeric percent binding with a default of 100. A missing key shows "100", and a stored
// fraction shows multiplied by a hundred.
void BindPercent(CFTextFieldXPN& field) {
    Bind(field, true, "100");
    field.binding.NumericIsFloatPercent = true;
}

// Holds one entry, so the case checks a filled container and not only an empty one. Both kinds
// show as empty text.
CFObjectMBS Dictionary() {
    CFObjectMBS dictionary = NewCFMutableDictionaryMBS();
    dictionary.SetValue("a", NewCFStringMBS("b"));
    return dictionary;
}

// 2^40, or 1099511627776. It fits in 64 bits but not in 32, so a numeric control can show it but
// never write it back.
const CFObjectMBS kHuge = CFObjectMBS::FromInteger64(int64_t(1) << 40);

} // namespace

TEST(CFTextFieldXPN, ShowsAStoredValueOfAnyTypeAsText) {
    FixtureRoot fixture;
    BoundStore store(fixture, kDomain);
    // The expected date text comes from the same conversion the controls use, so the case only
    // checks that both controls agree with it. The assert keeps an empty conversion from passing
    // as a match for an empty control.
    const QString date = CoreFoundationExtension::ToStringXPN(CFObjectMBS::FromAbsoluteTime(358000000.0));
    ASSERT_FALSE(date.isEmpty());
    const struct {
        CFObjectMBS value;
        QString shown;
    } cases[] = {
        {CFObjectMBS(), "default"},
        {NewCFStringMBS("Some text"), "Some text"},
        {NewCFStringMBS(""), ""},
        {NewCFNumberMBSInteger(-12), "-12"},
        {NewCFNumberMBSDouble(0.25), "0.25"},
        {kHuge, "1099511627776"},
        {NewCFBooleanMBS(true), "Yes"},
        {NewCFBooleanMBS(false), "No"},
        {CFObjectMBS::FromAbsoluteTime(358000000.0), date},
        {CFObjectMBS::FromData("\x01\xab"), "01 AB"},
        {NewCFMutableArrayMBS(), ""},
        {Dictionary(), ""},
    };
    // Every case is loaded by both controls under both the text type and the numeric type. Without
    // the percent option, the numeric flag changes nothing on load: null shows the default,
    // containers show empty text, and booleans show Yes or No.
    for (const auto& c : cases) {
        store.store("k", c.value);
        for (bool numeric : {false, true}) {
            CFTextFieldXPN field;
            Bind(field, numeric, "default");
            field.LoadSystemValue();
            EXPECT_EQ(field.text(), c.shown) << c.shown.toStdString() << (numeric ? " numeric" : "");
            CFTextAreaXPN area;
            Bind(area, numeric, "default");
            area.LoadSystemValue();
            EXPECT_EQ(area.Text(), c.shown) << c.shown.toStdString() << (numeric ? " numeric" : "");
        }
    }
}

TEST(CFTextFieldXPN, APercentFieldShowsTheFractionTimesAHundred) {
    FixtureRoot fixture;
    BoundStore store(fixture, kDomain);
    const struct {
        CFObjectMBS value;
        QString shown;
    } cases[] = {
        {CFObjectMBS(), "100"},
        {NewCFNumberMBSDouble(1.25), "125"},
        {NewCFNumberMBSDouble(1.0), "100"},
        {NewCFNumberMBSInteger(2), "200"},
        {NewCFStringMBS("1.5"), "150"},
        {NewCFNumberMBSDouble(0.125), "13"},
        {NewCFNumberMBSDouble(-0.001), "0"},
        {NewCFBooleanMBS(true), "100"},
        {CFObjectMBS::FromAbsoluteTime(358000000.0), "0"},
        {NewCFMutableArrayMBS(), "0"},
        {kHuge, "109951162777600"},
    };
    // Worked numbers: 0.125 × 100 = 12.5 shows as "13", -0.001 × 100 = -0.1 shows as "0", and
    // kHuge gives 109951162777600. A string that parses as a number is scaled too, while a date or
    // an array shows "0" and true shows "100".
    for (const auto& c : cases) {
        store.store("k", c.value);
        CFTextFieldXPN field;
        BindPercent(field);
        field.LoadSystemValue();
        EXPECT_EQ(field.text(), c.shown);
    }
}

TEST(CFTextFieldXPN, WritesTheTextAsTheOptionsSay) {
    FixtureRoot fixture;
    BoundStore store(fixture, kDomain);
    const CFObjectMBS before = NewCFStringMBS("before");
    const struct {
        QString text;
        bool numeric, percent;
        CFObjectMBS written;
    } cases[] = {
        {"", false, false, CFObjectMBS()},
        {"", true, false, CFObjectMBS()},
        {"", true, true, CFObjectMBS()},
        {" Yes ", false, false, NewCFStringMBS(" Yes ")},
        {"125", false, true, NewCFStringMBS("125")}, // the percent option alone changes nothing
        {"12", true, false, NewCFNumberMBSInteger(12)},
        {"007", true, false, NewCFNumberMBSInteger(7)},
        {"-2147483648", true, false, NewCFNumberMBSInteger(-2147483648)},
        {"125", true, true, NewCFNumberMBSDouble(1.25)},
        {"100", true, true, NewCFNumberMBSDouble(1.0)},
        // Numeric text that is no whole 32-bit number leaves the key alone.
        {"abc", true, false, before},
        {"0.25", true, false, before},
        {"2147483648", true, false, before},
        {"1099511627776", true, false, before},
        {"12.5", true, true, before},
        {"1e3", true, false, before},
    };
    for (const auto& c : cases) {
        // Each case starts from the string "before", so a case that expects before proves the save
        // left the key untouched. Empty text removes the key whatever options are set.
        store.store("k", before);
        CFTextFieldXPN field;
        Bind(field, c.numeric);
        field.binding.NumericIsFloatPercent = c.percent;
        field.setText(c.text);
        field.SaveValueToSystem();
        const CFObjectMBS written = store.stored("k");
        EXPECT_EQ(written, c.written) << c.text.toStdString();
        // The float flag is checked apart from equality. A plain numeric field writes an integer
        // ("007" gives 7), while a percent field writes a double ("125" gives 125 / 100 = 1.25,
        // and "100" gives 1.0).
        EXPECT_EQ(written.isFloat(), c.written.isFloat()) << c.text.toStdString();

        // The text area takes no percent option, so percent cases run on the field only. Every
        // other case must write the same value from the area as from the field.
        if (c.percent)
            continue;
        store.store("k", before);
        CFTextAreaXPN area;
        Bind(area, c.numeric);
        area.SetText(c.text);
        area.SaveValueToSystem();
        EXPECT_EQ(store.stored("k"), c.written) << "area " << c.text.toStdString();
    }
}

TEST(CFTextFieldXPN, ANumberItCannotShowIsNeverSavedAsAnotherNumber) {
    FixtureRoot fixture;
    BoundStore store(fixture, kDomain);
    // Each value shows as text that the numeric controls cannot write back. 2^40 is past the
    // 32-bit range, 0.25 is not a whole number, and "many" is not a number, so a load followed by
    // a save with no edits leaves each one as it was.
    for (const CFObjectMBS& value : {kHuge, NewCFNumberMBSDouble(0.25), NewCFStringMBS("many")}) {
        store.store("k", value);
        CFTextFieldXPN field;
        Bind(field, true);
        field.LoadSystemValue();
        field.SaveValueToSystem();
        EXPECT_EQ(store.stored("k"), value);
        CFTextAreaXPN area;
        Bind(area, true);
        area.LoadSystemValue();
        area.SaveValueToSystem();
        EXPECT_EQ(store.stored("k"), value);
    }
    // A percentage loaded and saved unchanged keeps the fraction to two decimals.
    store.store("k", NewCFNumberMBSDouble(1.25));
    CFTextFieldXPN field;
    BindPercent(field);
    field.LoadSystemValue();
    // 1.25 shows as "125", which saves as 125 / 100 = 1.25, so the round trip returns the same
    // double.
    field.SaveValueToSystem();
    EXPECT_EQ(store.stored("k"), NewCFNumberMBSDouble(1.25));
}

TEST(CFTextFieldXPN, LoadDefaultValueShowsTheDefaultUnconvertedAndWritesNothing) {
    FixtureRoot fixture;
    BoundStore store(fixture, kDomain);
    store.store("k", NewCFNumberMBSDouble(1.25));
    CFTextFieldXPN field;
    BindPercent(field);
    // The default shows as bound, "100", with no scaling. The area shows "~/Pictures" even though
    // its binding is numeric. The stored 1.25 is neither read nor overwritten.
    field.LoadDefaultValue();
    EXPECT_EQ(field.text(), "100");
    CFTextAreaXPN area;
    Bind(area, true, "~/Pictures");
    area.LoadDefaultValue();
    EXPECT_EQ(area.Text(), "~/Pictures");
    EXPECT_EQ(store.stored("k"), NewCFNumberMBSDouble(1.25));
}

namespace {
// A window built from a one-row layout table, so the field is a real child widget that can take
// focus and receive key events.
class FieldWindow : public Window {
public:
    FieldWindow() : Window(Layout{.title = "Bound"}) {
        static const LayoutRow table[] = {
            Row<CFTextFieldXPN>("txtDockTileSize", 20, 20, 120, 22),
        };
        BuildControls(table);
    }
};
} // namespace

TEST(CFTextFieldXPN, AStoredTextLongerThanTheLimitIsShownWholeAndTheLimitBindsTyping) {
    FixtureRoot fixture;
    BoundStore store(fixture, kDomain);
    const QString longText = "12345678901234567890";
    store.store("k", NewCFStringMBS(longText));
    auto* window = Window::New<FieldWindow>();
    window->Show();
    auto* field = window->findChild<CFTextFieldXPN*>("txtDockTileSize");
    ASSERT_NE(field, nullptr);
    Bind(*field, false);
    // A 12-character limit against a 20-character stored text. Loading shows the whole text, but
    // typing may never make a text longer once it is at or past the limit.
    field->setProperty("LimitText", 12);
    field->LoadSystemValue();
    EXPECT_EQ(field->text(), longText);

    field->setFocus();
    // With the cursor after "12345", the typed x is dropped. Backspace removes the 5, leaving 19
    // characters with the cursor at 4. Typing 5 back would give 20 characters, so it is dropped
    // too.
    field->setCursorPosition(5);
    QTest::keyClicks(field, "x");
    EXPECT_EQ(field->text(), longText) << "no character can be added";
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(field->text(), "1234678901234567890");
    EXPECT_EQ(field->cursorPosition(), 4);
    QTest::keyClicks(field, "5");
    EXPECT_EQ(field->text(), "1234678901234567890") << "typing never lengthens a text beyond the limit";
    // Typing over a one-character selection keeps the length at 19, so it is accepted even though
    // the text is over the limit.
    field->setSelection(0, 1);
    QTest::keyClicks(field, "Z");
    EXPECT_EQ(field->text(), "Z234678901234567890") << "a character typed over another is no longer";

    // From empty text, 16 typed letters stop at the twelfth, and the saved value is that shortened
    // text.
    field->setText("");
    QTest::keyClicks(field, "abcdefghijklmnop");
    EXPECT_EQ(field->text(), "abcdefghijkl");
    field->SaveValueToSystem();
    EXPECT_EQ(store.stored("k"), NewCFStringMBS("abcdefghijkl"));
    window->Close();
}
