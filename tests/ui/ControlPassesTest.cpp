/*
 * Tests the size helpers of ControlPasses. BestControlSize reads a control's recommended size;
 * CheckSizes walks a window's controls and writes a debug log line for each whose recommended
 * height differs from its layout height, and adds the width while Alt is held. DebugLogFile points
 * VANTOR_DEBUG_LOG at a file in a temporary folder for its lifetime and reads its lines back.
 * wndSizes lays out controls whose hints differ, match or are missing.
 */
#include "ui/windows/ControlPasses.h"
#include "framework/BevelButton.h"
#include "framework/Canvas.h"
#include "framework/ImageWell.h"
#include "framework/PushButton.h"
#include "framework/Slider.h"
#include "framework/Timer.h"
#include "support/QtPrinters.h"
#include "ui/windows/WindowXPN.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A control that recommends the size the test gives it.
class Sized : public QWidget {
public:
    using QWidget::QWidget;
    // Starts as an invalid QSize, like a plain QWidget's, until a test sets it.
    QSize hint;
    QSize sizeHint() const override { return hint; }
};

// The debug log's lines while it lives.
class DebugLogFile {
public:
    // Set here and unset in the destructor, so only code run while this object lives writes into
    // this file.
    DebugLogFile() { qputenv("VANTOR_DEBUG_LOG", mDir.filePath("debug.log").toUtf8()); }
    ~DebugLogFile() { qunsetenv("VANTOR_DEBUG_LOG"); }
    QStringList Lines() const {
        QFile file(mDir.filePath("debug.log"));
        // A file that was never created means nothing was logged, and reads as no lines.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir mDir;
};

class wndSizes : public WindowXPN {
    Q_OBJECT
public:
    // The canvas, image well, bare QWidget and timer are there to show that they produce no line;
    // ctlWide has an invalid hint until the test gives it one.
    static inline const LayoutRow kControls[] = {
        Row<PushButton>("btnSmall", 0, 0, 80, 20).Font("SmallSystem").Caption("OK"),
        Row<BevelButton>("bevSmall", 0, 30, 80, 20).Font("SmallSystem").Caption("Go"),
        Row<BevelButton>("bevEmpty", 0, 60, 80, 20).Font("SmallSystem"),
        Row<Slider>("sldLevel", 0, 90, 100, 22),
        Row<Canvas>("cvsNever", 0, 120, 10, 10),
        Row<ImageWell>("imgNever", 0, 140, 10, 10),
        Row<Sized>("ctlWide", 0, 160, 100, 20),
        Row<QWidget>("ctlNoBest", 0, 190, 100, 20),
        Row<Timer>("tmrNever", 0, 0, 0, 0),
    };
    wndSizes() : WindowXPN({.title = "Sizes"}) { BuildControls(kControls); }
};

} // namespace

TEST(ControlPasses, BestSizeIsAtLeast69Wide) {
    Sized control;
    control.hint = QSize(40, 18);
    int width = 1, height = 2;
    EXPECT_TRUE(ControlPasses::BestControlSize(control, width, height));
    // A recommended width of 40 is raised to 69 while the height 18 passes through; a larger 120
    // by 30 comes back as given.
    EXPECT_EQ(QSize(width, height), QSize(69, 18));
    control.hint = QSize(120, 30);
    EXPECT_TRUE(ControlPasses::BestControlSize(control, width, height));
    EXPECT_EQ(QSize(width, height), QSize(120, 30));
    QWidget noBest;
    width = 1, height = 2;
    // A plain QWidget has no valid hint, so the call returns false and leaves the width 1 and
    // height 2 it was given untouched.
    EXPECT_FALSE(ControlPasses::BestControlSize(noBest, width, height));
    EXPECT_EQ(QSize(width, height), QSize(1, 2));
}

TEST(ControlPasses, SizeCheckWritesTheHeightsThatDiffer) {
    DebugLogFile log;
    std::unique_ptr<wndSizes> window(Window::New<wndSizes>());
    auto* wide = window->findChild<Sized*>("ctlWide");
    wide->hint = QSize(150, 20); // only the width differs
    // The empty bevel button's recommended height depends on the style, so its line is expected
    // only when that height differs from 20.
    const int bevelHint = window->findChild<QWidget*>("bevEmpty")->sizeHint().height();

    ControlPasses::CheckSizes(*window);
    // Heights alone are compared here, so ctlWide, whose hint differs only in width, writes no
    // line.
    QStringList expected = {"btnSmall | Height: 20 -> 19", "bevSmall | Height: 20 -> 22"};
    if (bevelHint != 20)
        expected << QString("bevEmpty | Height: 20 -> %1").arg(bevelHint);
    EXPECT_EQ(log.Lines(), expected);

    // With the Option key down the widths are compared too.
    QTest::keyPress(window.get(), Qt::Key_Alt, Qt::AltModifier);
    ControlPasses::CheckSizes(*window);
    QTest::keyRelease(window.get(), Qt::Key_Alt, Qt::NoModifier);
    // With Alt down ctlWide's line carries both sizes, even though its heights match at 20.
    EXPECT_TRUE(log.Lines().contains("ctlWide | Height: 20 -> 20 | Width: 100 -> 150"));
}

#include "ControlPassesTest.moc"
