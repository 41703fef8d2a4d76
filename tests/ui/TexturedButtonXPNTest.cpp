#include "ui/controls/TexturedButtonXPN.h"
#include "support/BundlePictures.h"
#include "support/QtPrinters.h"
#include "ui/windows/WindowXPN.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class wndButtons : public WindowXPN {
    Q_OBJECT
public:
    static inline const LayoutRow kControls[] = {
        Row<TexturedButtonXPN>("btnNormal", 10, 10, 120, 23).Caption("Save Changes"),
        Row<TexturedButtonXPN>("btnSmall", 10, 50, 120, 22).Caption("Save Changes"),
    };
    wndButtons() : WindowXPN({.title = "Buttons", .width = 200, .height = 100}) { BuildControls(kControls); }

    QStringList log;

public slots:
    void btnNormal_Action(int x, int y) { log << QString("Action %1 %2").arg(x).arg(y); }
};

// A shown, active window of buttons, deleted at the end of the test.
struct Buttons {
    BundlePictures pictures;
    QPointer<wndButtons> window = Window::New<wndButtons>();
    Buttons() {
        window->Show();
        QApplication::setActiveWindow(window);
    }
    ~Buttons() { delete window.data(); }
    TexturedButtonXPN* normal() const { return window->Control<TexturedButtonXPN>("btnNormal"); }
    TexturedButtonXPN* small() const { return window->Control<TexturedButtonXPN>("btnSmall"); }
};

QImage Grab(QWidget* control) {
    const QImage image = control->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    if (qEnvironmentVariableIsSet("DUMP_GRABS")) {
        static int n = 0;
        image.scaled(image.size() * 4).save(QString("/tmp/x/grab%1.png").arg(n++));
    }
    return image;
}

// The pixels the caption changes: the button drawn as it is, against the
// same button drawn without a caption.
struct Caption {
    QImage drawn;
    QImage face;

    explicit Caption(TexturedButtonXPN* button) : drawn(Grab(button)) {
        const QString caption = button->Caption();
        button->SetCaption(QString());
        face = Grab(button);
        button->SetCaption(caption);
    }
    bool changed(int x, int y) const { return drawn.pixel(x, y) != face.pixel(x, y); }
    // How many caption pixels have exactly that colour.
    int count(QRgb colour) const {
        int count = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                count += changed(x, y) && drawn.pixel(x, y) == (colour | 0xFF000000u);
        return count;
    }
    // The caption's extent: its first and last column, its last row.
    int first() const { return extent().left(); }
    int last() const { return extent().right(); }
    int bottom() const { return extent().bottom(); }
    QRect extent() const {
        QRect box;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (changed(x, y))
                    box |= QRect(x, y, 1, 1);
        return box;
    }
};

const QRgb kText = 0x000000;

} // namespace

// The 23-pixel button fills its height with the normal set; the 22-pixel one
// takes the small set (19 pixels high) and the small font.
TEST(TexturedButtonXPN, HeightChoosesPicturesAndFont) {
    Buttons buttons;
    const QRgb background = Grab(buttons.window->Content()).pixel(190, 95);
    const QImage normal = Grab(buttons.normal());
    const QImage small = Grab(buttons.small());
    EXPECT_NE(normal.pixel(60, 21), background);
    EXPECT_NE(small.pixel(60, 18), background);
    EXPECT_EQ(small.pixel(60, 20), background);

    // The caption is as wide as the font of each size draws it.
    for (const auto& [button, font] :
         {std::pair{buttons.normal(), "System"}, std::pair{buttons.small(), "SmallSystem"}}) {
        const Caption caption(button);
        const int expected = QFontMetrics(ControlFont(font)).boundingRect("Save Changes").width();
        EXPECT_NEAR(caption.last() - caption.first() + 1, expected, 2) << font;
    }
}

TEST(TexturedButtonXPN, KeepsItsPicturesWhenResized) {
    Buttons buttons;
    const QRgb background = Grab(buttons.window->Content()).pixel(190, 95);
    buttons.small()->resize(120, 30);
    const QImage grown = Grab(buttons.small());
    EXPECT_NE(grown.pixel(60, 18), background);
    EXPECT_EQ(grown.pixel(60, 25), background);
}

// The caption is engraved in the normal and pressed looks, and grey without
// the engraving when the button is disabled, at both heights. The underline
// covers whole pixel rows, so its colours show unmixed.
TEST(TexturedButtonXPN, CaptionColoursOfEachLook) {
    Buttons buttons;
    for (TexturedButtonXPN* button : {buttons.normal(), buttons.small()}) {
        SCOPED_TRACE(button->objectName().toStdString());
        button->SetCaption("LLLL");
        button->SetTextUnderline(true);
        const Caption normal(button);
        EXPECT_GT(normal.count(kText), 5);
        EXPECT_GT(normal.count(0xDCDCDC), 5);

        button->SetDrawPressed(true);
        const Caption pressed(button);
        EXPECT_GT(pressed.count(kText), 5);
        EXPECT_GT(pressed.count(0xC5C5C5), 5);
        EXPECT_EQ(pressed.count(0xDCDCDC), 0);
        button->SetDrawPressed(false);

        button->setEnabled(false);
        const Caption disabled(button);
        EXPECT_GT(disabled.count(0x606060), 5);
        EXPECT_EQ(disabled.count(kText) + disabled.count(0xDCDCDC), 0);
        // The engraved copy lies one pixel below the caption.
        EXPECT_EQ(normal.bottom(), disabled.bottom() + 1);

        button->setEnabled(true);
        EXPECT_EQ(Grab(button), normal.drawn);
    }
}

TEST(TexturedButtonXPN, DisabledHolderOrInactiveWindowGreysTheCaption) {
    Buttons buttons;
    buttons.normal()->SetCaption("LLLL");
    buttons.window->Content()->setEnabled(false);
    EXPECT_GT(Caption(buttons.normal()).count(0x606060), 5);
    buttons.window->Content()->setEnabled(true);

    auto* other = Window::New<WindowXPN>(Window::Layout{.title = "Other"});
    std::unique_ptr<Window> keep(other);
    other->Show();
    QApplication::setActiveWindow(other);
    EXPECT_GT(Caption(buttons.normal()).count(0x606060), 5);
}

TEST(TexturedButtonXPN, NewCaptionOrStyleShowsAtTheNextPaint) {
    Buttons buttons;
    TexturedButtonXPN* button = buttons.normal();
    const QImage before = Grab(button);
    button->SetTextBold(true);
    EXPECT_NE(Grab(button), before);
    button->SetCaption("Revert");
    const Caption caption(button);
    QFont font = ControlFont("System");
    font.setBold(true);
    EXPECT_NEAR(caption.last() - caption.first() + 1, QFontMetrics(font).boundingRect("Revert").width(), 2);
}

// A caption wider than the room between the caps is cut short; a button no
// wider than its two caps shows none.
TEST(TexturedButtonXPN, CaptionStaysBetweenTheCaps) {
    Buttons buttons;
    TexturedButtonXPN* button = buttons.normal();
    button->SetCaption("A caption far too long for this button");
    button->resize(60, 23);
    const Caption shortened(button);
    EXPECT_GE(shortened.first(), 5);
    EXPECT_LE(shortened.last(), 60 - 5);
    button->resize(10, 23);
    EXPECT_TRUE(Caption(button).extent().isEmpty());
}

TEST(TexturedButtonXPN, ReleaseInsideRaisesActionWithItsPoint) {
    // clang-format off
    const struct { QPoint release; QString expected; } cases[] = {
        {{30, 10},  "Action 30 10"},
        {{120, 23}, "Action 120 23"}, // both edges count as inside
        {{121, 10}, ""},
        {{30, 24},  ""},
        {{-1, 10},  ""},
    };
    // clang-format on
    for (const auto& c : cases) {
        Buttons buttons;
        QTest::mousePress(buttons.normal(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(buttons.normal(), c.release);
        QTest::mouseRelease(buttons.normal(), Qt::LeftButton, {}, c.release);
        EXPECT_EQ(buttons.window->log.join(","), c.expected) << c.release.x() << "," << c.release.y();
    }
}

// Dragged out, the button shows its normal look and a release there does
// nothing; dragged back in, it is pressed again and the release acts once.
TEST(TexturedButtonXPN, DragOutAndBack) {
    Buttons buttons;
    TexturedButtonXPN* button = buttons.normal();
    const QImage normal = Grab(button);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(20, 10));
    const QImage pressed = Grab(button);
    EXPECT_NE(pressed, normal);
    QTest::mouseMove(button, QPoint(200, 10));
    EXPECT_EQ(Grab(button), normal);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(200, 10));
    EXPECT_TRUE(buttons.window->log.isEmpty());
    EXPECT_EQ(Grab(button), normal);

    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(20, 10));
    QTest::mouseMove(button, QPoint(200, 10));
    QTest::mouseMove(button, QPoint(40, 12));
    EXPECT_EQ(Grab(button), pressed);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(40, 12));
    EXPECT_EQ(buttons.window->log, QStringList({"Action 40 12"}));
    EXPECT_EQ(Grab(button), normal);
}

TEST(TexturedButtonXPN, PushActsEvenWhenDisabled) {
    Buttons buttons;
    TexturedButtonXPN* button = buttons.normal();
    button->setEnabled(false);
    const QImage before = Grab(button);
    button->Push();
    EXPECT_EQ(buttons.window->log, QStringList({"Action 0 0"}));
    EXPECT_EQ(Grab(button), before);
}

// A damaged picture set (a middle piece without width, or no pictures at
// all) draws what it can and never stalls the paint.
TEST(TexturedButtonXPN, DamagedPicturesNeverStallThePaint) {
    for (NamedPictures::Lookup lookup : std::initializer_list<NamedPictures::Lookup>{
             [](const QString& name) -> PictureRef {
                 const bool middle = !name.endsWith("Left") && !name.endsWith("Right");
                 QImage piece(middle ? 0 : 5, 23, QImage::Format_ARGB32);
                 piece.fill(Qt::darkGray);
                 return std::make_shared<const Picture>(piece);
             },
             [](const QString&) -> PictureRef { return nullptr; }}) {
        Buttons buttons;
        NamedPictures::SetLookup(lookup);
        TexturedButtonXPN button(buttons.window->Content());
        button.setGeometry(0, 0, 80, 23);
        button.SetCaption("OK");
        const QImage drawn = Grab(&button);
        EXPECT_EQ(drawn.size(), QSize(80, 23));
        // Nothing where the middle pieces would be.
        EXPECT_EQ(drawn.pixel(40, 2), Grab(buttons.window->Content()).pixel(190, 95));
    }
}

#include "TexturedButtonXPNTest.moc"
