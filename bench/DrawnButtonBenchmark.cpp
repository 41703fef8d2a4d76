// What the textured push button's cached picture saves. Every page of the main
// window is full of these buttons, so a repaint of a page must not compose
// them again. A page of 40 buttons (23 pixels high, 120 wide, with captions)
// is drawn into an image:
//  - repainted as it is, every button drawing its cached picture;
//  - repainted after each button's caption was set anew, so every button
//    composes its picture again (caps, middle pieces, engraved caption).
// Goal: the cached repaint costs below 1/4 of the composing one.
#include "core/GlobalImages.h"
#include "framework/NamedPictures.h"
#include "platform/ProgramBundle.h"
#include "ui/controls/TexturedButtonXPN.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The median time of one run of the work, in microseconds.
double Median(int rounds, const std::function<void()>& work) {
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ProgramBundle::SetFolder(QStringLiteral(VANTOR_BENCH_BUNDLE_DIR));
    NamedPictures::SetLookup(GlobalImages::Named);

    QWidget page;
    page.resize(4 * 130, 10 * 30);
    QList<TexturedButtonXPN*> buttons;
    for (int i = 0; i < 40; ++i) {
        auto* button = new TexturedButtonXPN(&page);
        button->setGeometry((i % 4) * 130, (i / 4) * 30, 120, 23);
        button->SetCaption(QStringLiteral("Save Changes %1").arg(i));
        buttons.append(button);
    }
    page.show();
    QApplication::setActiveWindow(&page);
    QImage target(page.size(), QImage::Format_ARGB32_Premultiplied);
    auto paint = [&] {
        QPainter p(&target);
        page.render(&p);
    };
    paint();

    const double cached = Median(51, paint);
    const double composed = Median(51, [&] {
        for (TexturedButtonXPN* button : std::as_const(buttons))
            button->SetCaption(button->Caption());
        paint();
    });
    std::printf("page of 40 buttons: cached %.0f us, composed %.0f us, ratio %.3f (goal below 0.25)\n",
                cached, composed, cached / composed);
    return cached / composed < 0.25 ? 0 : 1;
}
