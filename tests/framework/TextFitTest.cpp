/*
 * Checks TextFit on a window with two columns of right-aligned labels, a wrapping note and a check
 * box. Cut lists the captions that do not fit their boxes. Condense gives a semi-condensed font to
 * both lblLeft rows, the note and the check box, but not to lblRight, and it leaves every box's
 * geometry as laid out.
 */
#include "framework/TextFit.h"

#include "framework/CheckBox.h"
#include "framework/Label.h"
#include "framework/Window.h"

#include "support/QtPrinters.h"
#include <gtest/gtest.h>

namespace {

const QString kLong = QStringLiteral("A caption far too long for its box:");

// Two columns of right-aligned captions, a note that wraps, a check box.
class wndCaptions : public Window {
public:
    wndCaptions() : Window({.title = "Captions"}) {
        const LayoutRow rows[] = {
            Row<Label>("lblLeft", 10, 10, 120, 16).Caption("Short:").Index(0).Align(Qt::AlignRight),
            Row<Label>("lblLeft", 10, 40, 120, 16).Caption(kLong).Index(1).Align(Qt::AlignRight),
            Row<Label>("lblRight", 200, 10, 120, 16).Caption("Other:").Index(0).Align(Qt::AlignRight),
            Row<Label>("lblNote", 10, 80, 200, 16).Caption(kLong + " " + kLong).Multiline(),
            Row<CheckBox>("chkOption", 200, 40, 60, 18).Caption("Take the long way round"),
        };
        BuildControls(rows);
    }
    // Index -1 is passed for controls that are not part of an indexed array, such as lblNote and
    // chkOption.
    QWidget* at(const char* name, int index = -1) { return Control<QWidget>(name, index); }
};

// Condense's effect is detected by the font stretch alone.
bool Narrow(const QWidget* control) {
    return control->font().stretch() == QFont::SemiCondensed;
}

} // namespace

TEST(TextFit, ACutCaptionNarrowsItsWholeColumnAndNothingElse) {
    wndCaptions window;
    // Cut's entries read name[index]: caption, so the long second lblLeft row appears as
    // lblLeft[1].
    EXPECT_TRUE(TextFit::Cut(window).contains("lblLeft[1]: " + kLong));
    TextFit::Condense(window);
    EXPECT_TRUE(Narrow(window.at("lblLeft", 0)));
    EXPECT_TRUE(Narrow(window.at("lblLeft", 1)));
    EXPECT_FALSE(Narrow(window.at("lblRight", 0)));
    EXPECT_TRUE(Narrow(window.at("lblNote")));
    EXPECT_TRUE(Narrow(window.at("chkOption")));
    // The layout's boxes stay as they were.
    EXPECT_EQ(window.at("lblLeft", 1)->geometry(), QRect(10, 40, 120, 16));

    // Applying it again changes nothing; only the controls shown count when asked.
    const QFont narrowed = window.at("lblLeft", 0)->font();
    TextFit::Condense(window);
    EXPECT_EQ(window.at("lblLeft", 0)->font(), narrowed);
    window.at("lblLeft", 1)->hide();
    window.at("chkOption")->hide();
    window.at("lblNote")->hide();
    // The remaining shown captions, such as Short: and Other:, fit, so nothing is reported.
    EXPECT_EQ(TextFit::Cut(window, window.Content()), QStringList());
}
