#include "ui/controls/UtilityButtonBar.h"
#include "support/BundlePictures.h"
#include "support/FakeClock.h"
#include "support/QtPrinters.h"
#include "ui/windows/WindowXPN.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

class wndSegments : public WindowXPN {
    Q_OBJECT
public:
    static inline const LayoutRow kControls[] = {
        Row<UtilityButtonBar>("segButton", 0, 100, 60, 23).Caption("Add"),
        Row<UtilityButtonBar>("segPlain", 60, 100, 60, 23),
        Row<UtilityButtonBar>("segRows", 0, 50, 100, 6),
        Row<UtilityButtonBar>("segSides", 120, 0, 6, 100),
        Row<UtilityButtonBar>("segIcon", 0, 150, 120, 23),
        Row<UtilityButtonBar>("segSquare", 140, 0, 20, 20),
    };
    wndSegments() : WindowXPN({.title = "Segments", .width = 300, .height = 200}) {
        BuildControls(kControls);
        for (const char* handle : {"segRows", "segSides", "segSquare"})
            segment(handle)->IsResizerHandle = true;
        segment("segButton")->IsButton = true;
    }
    UtilityButtonBar* segment(const char* name) const { return Control<UtilityButtonBar>(name); }

    QStringList log;
    bool claimPlain = false;

public slots:
    void segButton_Action(int x, int y) { log << QString("Action %1 %2").arg(x).arg(y); }
    bool segButton_MouseDown(int x, int y) { return Log("MouseDown", x, y); }
    void segButton_MouseUp(int x, int y) { Log("MouseUp", x, y); }
    void segButton_DoubleClick(int x, int y) { Log("DoubleClick", x, y); }
    bool segPlain_MouseDown(int x, int y) {
        Log("MouseDown", x, y);
        return claimPlain;
    }
    void segPlain_MouseUp(int x, int y) { Log("MouseUp", x, y); }
    void segRows_RequestNewPosition(int position) { log << QString("Position %1").arg(position); }
    void segRows_DoubleClick(int x, int y) { Log("DoubleClick", x, y); }
    void segSides_RequestNewPosition(int position) { log << QString("Position %1").arg(position); }
    PictureRef segIcon_ProvideIcons() {
        QImage icon(10, 10, QImage::Format_ARGB32);
        icon.fill(Qt::blue);
        return std::make_shared<const Picture>(icon);
    }

private:
    bool Log(const char* event, int x, int y) {
        log << QString("%1 %2 %3").arg(event).arg(x).arg(y);
        return false;
    }
};

// A shown, active window of segments, deleted at the end of the test.
struct Segments {
    BundlePictures pictures;
    QPointer<wndSegments> window = Window::New<wndSegments>();
    Segments() {
        window->Show();
        QApplication::setActiveWindow(window);
    }
    ~Segments() { delete window.data(); }
    wndSegments* operator->() const { return window; }
};

// The fake clock at that tick (a microsecond past its start).
void AtTick(FakeClock& clock, int64_t tick) {
    clock.set(tick * 1000000.0 / 60.0 + 1);
}

} // namespace

// A press at most 30 ticks after a single press is a double click, raised
// before its MouseDown; the press after a double click is never one.
TEST(UtilityButtonBar, DoubleClickTicks) {
    // clang-format off
    const struct { std::vector<int64_t> presses; QStringList doubles; } cases[] = {
        {{100, 110},           {"DoubleClick 5 5"}},
        {{100, 130},           {"DoubleClick 5 5"}},
        {{100, 131},           {}},
        {{100, 110, 120},      {"DoubleClick 5 5"}},                    // a triple press
        {{100, 110, 120, 130}, {"DoubleClick 5 5", "DoubleClick 5 5"}},
    };
    // clang-format on
    for (const auto& c : cases) {
        Segments segments;
        FakeClock clock;
        UtilityButtonBar* button = segments->segment("segButton");
        for (int64_t tick : c.presses) {
            AtTick(clock, tick);
            QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
            QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
        }
        EXPECT_EQ(segments->log.filter("DoubleClick"), c.doubles) << c.presses.size() << " presses";
        if (c.presses.size() == 2 && !c.doubles.isEmpty()) {
            EXPECT_EQ(segments->log.mid(3, 2), QStringList({"DoubleClick 5 5", "MouseDown 5 5"}));
        }
    }
}

TEST(UtilityButtonBar, PushButtonActsOnlyOnAReleaseInside) {
    Segments segments;
    FakeClock clock;
    UtilityButtonBar* button = segments->segment("segButton");
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(button, QPoint(-3, 5));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-3, 5));
    EXPECT_EQ(segments->log, QStringList({"MouseDown 5 5", "MouseUp -3 5"}));

    segments->log.clear();
    clock.advance(1000000);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(button, QPoint(-3, 5));
    QTest::mouseMove(button, QPoint(60, 23));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(60, 23));
    EXPECT_EQ(segments->log, QStringList({"MouseDown 5 5", "MouseUp 60 23", "Action 60 23"}));

    segments->log.clear();
    button->Push();
    segments->segment("segPlain")->Push();
    EXPECT_EQ(segments->log, QStringList({"Action 0 0"}));
}

// A plain segment follows a press only when its holder claims it.
TEST(UtilityButtonBar, PlainSegmentFollowsAClaimedPress) {
    Segments segments;
    UtilityButtonBar* plain = segments->segment("segPlain");
    QTest::mousePress(plain, Qt::LeftButton, {}, QPoint(5, 5), 1000);
    QTest::mouseRelease(plain, Qt::LeftButton, {}, QPoint(5, 5));
    segments->claimPlain = true;
    QTest::mousePress(plain, Qt::LeftButton, {}, QPoint(6, 6), 1000);
    QTest::mouseRelease(plain, Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(segments->log, QStringList({"MouseDown 5 5", "MouseDown 6 6", "MouseUp 6 6"}));
}

// A handle wider than tall moves up and down and reports tops; a taller or
// square one moves sideways and reports lefts. A drag where the handle already
// is asks for nothing.
TEST(UtilityButtonBar, ResizeHandleRequestsPositions) {
    Segments segments;
    UtilityButtonBar* rows = segments->segment("segRows");
    EXPECT_EQ(rows->cursor().shape(), Qt::SplitVCursor);
    EXPECT_EQ(segments->segment("segSides")->cursor().shape(), Qt::SplitHCursor);
    EXPECT_EQ(segments->segment("segSquare")->cursor().shape(), Qt::SplitHCursor);

    // Pressed at y = 3; the window's mouse goes to y = 200, then stays there
    // once the holder has moved the handle.
    QTest::mousePress(rows, Qt::LeftButton, {}, QPoint(10, 3), 1000);
    QTest::mouseMove(rows, QPoint(10, 200 - rows->y()));
    EXPECT_EQ(segments->log, QStringList({"Position 197"}));
    rows->move(rows->x(), 197);
    QTest::mouseMove(rows, QPoint(10, 200 - rows->y()));
    QTest::mouseMove(rows, QPoint(12, 200 - rows->y()));
    EXPECT_EQ(segments->log, QStringList({"Position 197"}));
    QTest::mouseRelease(rows, Qt::LeftButton, {}, QPoint(12, 3));

    UtilityButtonBar* sides = segments->segment("segSides");
    QTest::mousePress(sides, Qt::LeftButton, {}, QPoint(2, 40), 1000);
    QTest::mouseMove(sides, QPoint(12, 40));
    QTest::mouseRelease(sides, Qt::LeftButton, {}, QPoint(12, 40));
    EXPECT_EQ(segments->log.last(), "Position 130");
}

TEST(UtilityButtonBar, DoubleClickThenDragMovesNothing) {
    Segments segments;
    FakeClock clock;
    UtilityButtonBar* rows = segments->segment("segRows");
    AtTick(clock, 100);
    QTest::mousePress(rows, Qt::LeftButton, {}, QPoint(10, 3));
    QTest::mouseRelease(rows, Qt::LeftButton, {}, QPoint(10, 3));
    AtTick(clock, 105);
    QTest::mousePress(rows, Qt::LeftButton, {}, QPoint(10, 3));
    QTest::mouseMove(rows, QPoint(10, 80));
    EXPECT_EQ(segments->log, QStringList({"DoubleClick 10 3"}));
}

// The grip of a handle in an inactive window is its faded copy.
TEST(UtilityButtonBar, FadedIconWhenInactive) {
    Segments segments;
    UtilityButtonBar* sides = segments->segment("segSides");
    sides->resize(20, 100);
    const QImage active = sides->grab().toImage();
    auto* other = Window::New<WindowXPN>(Window::Layout{.title = "Other"});
    std::unique_ptr<Window> keep(other);
    other->Show();
    QApplication::setActiveWindow(other);
    const QImage inactive = sides->grab().toImage();
    const PictureRef grip = NamedPictures::Get("picBorderlessResizer");
    ASSERT_NE(grip, nullptr);
    // The grip's darkest pixel, drawn faded, is lighter than drawn plain.
    int darkestActive = 255, darkestInactive = 255;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 20; ++x) {
            darkestActive = qMin(darkestActive, qGray(active.pixel(x, y)));
            darkestInactive = qMin(darkestInactive, qGray(inactive.pixel(x, y)));
        }
    EXPECT_GT(darkestInactive, darkestActive + 10);
}

// Border lines lie on the outermost pixels; a top border moves the tiles one
// pixel down.
TEST(UtilityButtonBar, BordersAndTiles) {
    Segments segments;
    UtilityButtonBar* plain = segments->segment("segPlain");
    const QImage before = plain->grab().toImage();
    plain->HasTopBorder = plain->HasLeftBorder = plain->HasRightBorder = plain->HasBottomBorder = true;
    plain->SetBorderColor(Qt::red);
    const QImage framed = plain->grab().toImage();
    for (const QPoint at : {QPoint(30, 0), QPoint(0, 10), QPoint(59, 10), QPoint(30, 22)})
        EXPECT_EQ(framed.pixel(at), qRgb(255, 0, 0)) << at.x() << "," << at.y();
    EXPECT_EQ(framed.pixel(30, 5), before.pixel(30, 4));
    EXPECT_NE(framed.pixel(30, 1), qRgb(255, 0, 0));
}

// The first and last columns of the pixels that pass the test.
std::pair<int, int> Columns(const QImage& image, const std::function<bool(QRgb)>& test) {
    int first = image.width(), last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixel(x, y))) {
                first = qMin(first, x);
                last = qMax(last, x);
            }
    return {first, last};
}

// Without a caption the icon is centred; with one it sits at x = 8 and the
// caption moves right by the icon's width + 8, on a pop-up segment twice.
TEST(UtilityButtonBar, IconAndCaptionPlaces) {
    Segments segments;
    UtilityButtonBar* segment = segments->segment("segIcon");
    auto blue = [](QRgb pixel) { return (pixel & 0xFFFFFF) == 0x0000FF; };
    auto ink = [](QRgb pixel) { return qGray(pixel) < 100 && qBlue(pixel) < 100; };
    EXPECT_EQ(Columns(segment->grab().toImage(), blue), std::pair(55, 64));

    segment->SetCaption("HH");
    const QImage centred = segment->grab().toImage();
    EXPECT_EQ(Columns(centred, blue), std::pair(8, 17));
    const int advance = QFontMetrics(ControlFont("System")).horizontalAdvance("HH");
    EXPECT_NEAR(Columns(centred, ink).first, (120 - advance) / 2 + 18, 2);

    segment->IsPopupButton = true;
    EXPECT_NEAR(Columns(segment->grab().toImage(), ink).first, 2 * 18 + 10, 2);
}

// A left-aligned caption needs more than 24 pixels of room.
TEST(UtilityButtonBar, LeftAlignedCaptionNeedsRoom) {
    Segments segments;
    UtilityButtonBar* plain = segments->segment("segPlain");
    plain->SetCaptionAlignment(1);
    for (const auto& [width, shown] : {std::pair{24, false}, std::pair{25, true}}) {
        plain->resize(width, 23);
        plain->SetCaption(QString());
        const QImage empty = plain->grab().toImage();
        plain->SetCaption("Wide caption");
        EXPECT_EQ(plain->grab().toImage() != empty, shown) << width;
    }
}

// A background tile without width or a missing picture never stalls a paint.
TEST(UtilityButtonBar, DamagedPicturesNeverStallThePaint) {
    for (NamedPictures::Lookup lookup : std::initializer_list<NamedPictures::Lookup>{
             [](const QString&) -> PictureRef { return std::make_shared<const Picture>(); },
             [](const QString&) -> PictureRef { return nullptr; }}) {
        Segments segments;
        NamedPictures::SetLookup(lookup);
        UtilityButtonBar segment(segments.window->Content());
        segment.setGeometry(0, 0, 80, 23);
        segment.IsPopupButton = true;
        segment.SetCaption("Options");
        EXPECT_EQ(segment.grab().size(), QSize(80, 23));
    }
}

#include "UtilityButtonBarTest.moc"
