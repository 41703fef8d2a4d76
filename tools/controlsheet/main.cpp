// Adds the program's picture-drawn controls, as the program draws them, to the
// contact sheet that the artwork generator made:
//
//   vantor_controlsheet <bundle folder> <contact sheet>
//
// The controls take their pictures from the bundle, so the sheet shows the
// pieces and what the controls make of them side by side.
#include "ToolStart.h"
#include "app/App.h"
#include "core/GlobalImages.h"
#include "framework/NamedPictures.h"
#include "framework/Window.h"
#include "ui/controls/TexturedButtonXPN.h"
#include "ui/controls/UtilityButtonBar.h"

#include <QApplication>
#include <QPainter>
#include <cstdio>

namespace {

const int kColumn = 150;

// A window of the controls in their looks, one row of each kind.
class wndControls : public Window {
    Q_OBJECT
public:
    // The width 4 * 150 + 20 = 620 holds four 120-wide columns starting at x = 10, 160, 310 and
    // 460. The height 122 covers the button rows at 10 and 46 and the bar at 90, which is 23 high.
    wndControls() : Window({.title = "Controls", .width = 4 * kColumn + 20, .height = 122}) {
        // Textured push buttons: normal, pressed, disabled, a caption too long.
        const struct {
            int height;
            // Each entry gives a height and top for one row of four looks. main's "23 px" and "22
            // px" labels sit zoom * 25 and zoom * 61 below the picture's top, so they follow these
            // tops.
            int top;
        } sizes[] = {{23, 10}, {22, 46}};
        for (const auto& size : sizes)
            for (int look = 0; look < 4; ++look) {
                // The look picks the column, and look 3's long caption shows how the button
                // shortens a caption that does not fit.
                auto* button = Add<TexturedButtonXPN>(look, size.top, 120, size.height);
                button->SetCaption(look == 3 ? QStringLiteral("Erase All Cached Files")
                                             : QStringLiteral("Save Changes"));
                button->SetDrawPressed(look == 1);
                button->setEnabled(look != 2);
            }

        // Bottom-bar segments: a push button with an icon, pressed, a pop-up,
        // a left-aligned caption, a disabled one and a resize handle.
        const int bar = 90;
        // Add puts every segment in column 0. The segments after this one are then moved to fixed
        // x positions 40, 80, 190, 370 and 400, which end at 550, inside the 620-wide content.
        auto* add = Add<UtilityButtonBar>(0, bar, 40, 23);
        add->setObjectName(QStringLiteral("segAdd"));
        add->IsButton = true;
        add->HasRightBorder = add->HasTopBorder = true;
        auto* pressed = Add<UtilityButtonBar>(0, bar, 40, 23);
        pressed->move(40, bar);
        // Both push segments share the object name segAdd, which is the prefix of the
        // segAdd_ProvideIcons slot below.
        pressed->setObjectName(QStringLiteral("segAdd"));
        pressed->IsButton = true;
        pressed->SetDrawPressed(true);
        pressed->HasRightBorder = pressed->HasTopBorder = true;
        auto* popup = Add<UtilityButtonBar>(0, bar, 110, 23);
        popup->move(80, bar);
        popup->IsPopupButton = true;
        popup->SetCaption(QStringLiteral("Options"));
        popup->HasRightBorder = popup->HasTopBorder = true;
        auto* label = Add<UtilityButtonBar>(0, bar, 180, 23);
        label->move(190, bar);
        label->SetCaption(QStringLiteral("12 items, 3.4 GB"));
        label->SetCaptionAlignment(1);
        label->HasTopBorder = true;
        auto* grip = Add<UtilityButtonBar>(0, bar, 15, 23);
        grip->move(370, bar);
        grip->IsResizerHandle = true;
        grip->HasTopBorder = grip->HasLeftBorder = true;
        auto* disabled = Add<UtilityButtonBar>(0, bar + 50, 150, 23);
        // move resets the top to bar, so the bar + 50 given to Add has no effect.
        disabled->move(400, bar);
        disabled->IsPopupButton = true;
        disabled->SetCaption(QStringLiteral("Disabled"));
        disabled->HasTopBorder = disabled->HasRightBorder = true;
        disabled->setEnabled(false);
        for (auto* segment : {add, pressed, popup, label, grip, disabled})
            segment->SetBorderColor(QColor(0x6E, 0x6E, 0x6E));
    }

    // Puts a control in the look's column at that top.
    template <class T> T* Add(int look, int top, int width, int height) {
        // The control is a child of the window's content, so it is grabbed with it and goes when
        // the window is deleted.
        auto* control = new T(Content());
        control->setGeometry(10 + look * kColumn, top, width, height);
        control->setFont(ControlFont(QString()));
        return control;
    }

public slots:
    // Returns null when the global tools picture is missing. Otherwise the icon is scaled to fit
    // 14×14 with its aspect kept, so a non-square icon comes out smaller on one side.
    PictureRef segAdd_ProvideIcons() {
        const PictureRef icon = GlobalImages::picIconTools();
        if (!icon)
            return nullptr;
        return std::make_shared<const Picture>(
            icon->scaled(14, 14, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
};

void Label(QPainter& p, int x, int y, const QString& text) {
    p.setPen(QColor(0x30, 0x30, 0x30));
    // drawText with a point places the text's baseline at y.
    p.drawText(QPoint(x, y), text);
}

} // namespace

int main(int argc, char* argv[]) {
    ToolStart::Prepare();
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    // The arguments include the program's own name, so three means both paths are given. A usage
    // error exits with 2; read and write failures exit with 1.
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: vantor_controlsheet <bundle folder> <contact sheet>\n");
        return 2;
    }
    // The bundle folder and picture lookup must be set before the window is built, since the
    // controls take their pictures from the bundle.
    App::Instance().SetBundleFolder(arguments[1]);
    NamedPictures::SetLookup(GlobalImages::Named);
    QImage sheet;
    if (!sheet.load(arguments[2])) {
        std::fprintf(stderr, "vantor_controlsheet: cannot read %s\n", qPrintable(arguments[2]));
        return 1;
    }

    wndControls* window = Window::New<wndControls>();
    window->Show();
    QApplication::setActiveWindow(window);
    // Only the content is grabbed, so the picture has no frame or title bar.
    const QImage controls = window->Content()->grab().toImage();

    const int margin = 16, zoom = 2, heading = 44;
    // For a 620×122 content the zoomed part is 1240×244, so the width is at least 1272. The height
    // is the sheet's height + 44 + 244 + 16.
    QImage whole(qMax(sheet.width(), controls.width() * zoom + 2 * margin),
                 sheet.height() + heading + controls.height() * zoom + margin,
                 QImage::Format_ARGB32_Premultiplied);
    whole.fill(QColor(0xEC, 0xEC, 0xEC));
    QPainter p(&whole);
    QFont font = p.font();
    font.setPixelSize(11);
    p.setFont(font);
    p.drawImage(0, 0, sheet);
    const int top = sheet.height() + heading;
    // Without smoothing, the 2x scale doubles each pixel and the control edges stay sharp.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QRect(margin, top, controls.width() * zoom, controls.height() * zoom), controls);
    Label(p, margin, top - 24,
          QStringLiteral("The drawn controls as the program draws them (2x), from the pictures above:"));
    const char* const looks[] = {"normal", "pressed", "disabled", "caption shortened"};
    for (int look = 0; look < 4; ++look)
        Label(p, margin + zoom * (10 + look * kColumn), top - 6, QString::fromLatin1(looks[look]));
    // Placed 50 px left of the zoomed content's right edge: 16 + 2 × 620 − 50 = 1206.
    Label(p, margin + zoom * (20 + 4 * kColumn) - 50, top + zoom * 25, QStringLiteral("23 px"));
    Label(p, margin + zoom * (20 + 4 * kColumn) - 50, top + zoom * 61, QStringLiteral("22 px"));
    Label(p, margin + zoom * 10, top + zoom * 84,
          QStringLiteral("bottom bar: button, pressed, pop-up, label, resize grip; a disabled pop-up"));
    // The painter is ended before the window is deleted and the sheet is written over the file it
    // was read from.
    p.end();
    delete window;
    if (!whole.save(arguments[2])) {
        std::fprintf(stderr, "vantor_controlsheet: cannot write %s\n", qPrintable(arguments[2]));
        return 1;
    }
    return 0;
}

#include "main.moc"
