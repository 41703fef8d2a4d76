#include "framework/HandlerCheck.h"
#include "support/BundlePictures.h"
#include "support/QtPrinters.h"
#include "ui/controls/AlertCanvas.h"
#include "ui/controls/ApplicationIconCanvas.h"
#include "ui/windows/WindowXPN.h"

#include <QPainter>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A window with both canvases larger than their pictures; it draws a red dot
// over the icon, as a window may.
class wndCanvases : public WindowXPN {
    Q_OBJECT
public:
    static inline const LayoutRow kControls[] = {
        Row<AlertCanvas>("cvsAlert", 10, 10, 40, 40),
        Row<ApplicationIconCanvas>("cvsAppIcon", 60, 10, 90, 90),
    };
    wndCanvases() : WindowXPN({.title = "Canvases", .width = 160, .height = 110}) {
        BuildControls(kControls);
        SetBackColor(Qt::white);
        SetHasBackColor(true);
    }
    int iconPaints = 0;

public slots:
    void cvsAppIcon_Paint(QPainter* g) {
        ++iconPaints;
        g->fillRect(0, 0, 2, 2, Qt::red);
    }
};

QImage Grab(QWidget* control) {
    return control->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The picture's opaque pixels cover the canvas's top left corner at the
// picture's own size, and nothing else of the canvas is drawn.
void ExpectPictureAtTopLeft(const QImage& drawn, const PictureRef& picture) {
    ASSERT_TRUE(picture);
    const QImage expected = picture->convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const bool inside = x < expected.width() && y < expected.height();
            if (inside && qAlpha(expected.pixel(x, y)) == 255) {
                ASSERT_EQ(drawn.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
            }
            if (!inside) {
                ASSERT_EQ(drawn.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
            }
        }
}

} // namespace

TEST(Canvases, DrawTheirPictureAtTheTopLeftAtItsOwnSize) {
    BundlePictures pictures;
    QPointer<wndCanvases> window = Window::New<wndCanvases>();
    window->Show();
    ExpectPictureAtTopLeft(Grab(window->Control<QWidget>("cvsAlert")), GlobalImages::picTypeAlert());

    const QImage icon = Grab(window->Control<QWidget>("cvsAppIcon"));
    EXPECT_GT(window->iconPaints, 0);
    // The window's own drawing lies over the icon.
    EXPECT_EQ(icon.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(icon.pixel(1, 1), qRgb(255, 0, 0));
    QImage withoutDot = icon;
    const QImage expected = GlobalImages::picAppIcon()->convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            withoutDot.setPixel(
                x, y, qAlpha(expected.pixel(x, y)) == 255 ? expected.pixel(x, y) : qRgb(255, 255, 255));
    ExpectPictureAtTopLeft(withoutDot, GlobalImages::picAppIcon());

    // Neither takes the focus.
    EXPECT_EQ(window->Control<QWidget>("cvsAlert")->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(window->Control<QWidget>("cvsAppIcon")->focusPolicy(), Qt::NoFocus);
    window->Close();
}

TEST(Canvases, WithoutTheirPicturesTheyDrawNothingAndTheIconStillRaisesPaint) {
    QPointer<wndCanvases> window = Window::New<wndCanvases>(); // no bundle, no pictures
    window->Show();
    const QImage alert = Grab(window->Control<QWidget>("cvsAlert"));
    for (int y = 0; y < alert.height(); ++y)
        for (int x = 0; x < alert.width(); ++x)
            ASSERT_EQ(alert.pixel(x, y), qRgb(255, 255, 255));
    const int paints = window->iconPaints;
    const QImage icon = Grab(window->Control<QWidget>("cvsAppIcon"));
    EXPECT_GT(window->iconPaints, paints);
    EXPECT_EQ(icon.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(icon.pixel(50, 50), qRgb(255, 255, 255));
    window->Close();
}

// The alert canvas keeps its Paint to itself, so a window cannot handle it;
// the icon canvas offers it.
TEST(Canvases, EventsTheyRaise) {
    QPointer<wndCanvases> window = Window::New<wndCanvases>();
    EXPECT_EQ(HandlerCheck::Problems(*window), QStringList());
    window->Close();
}

#include "CanvasesTest.moc"
