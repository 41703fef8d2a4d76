/*
 * Tests the About window end to end. It opens the window through GlobalMethods, then checks its
 * texts, fonts, size, buttons and label fit, and saves a grab. It then checks that a second
 * request reuses the open window, and that a new window opens once the first has been deleted. The
 * BundlePictures object lives for the whole test.
 */
#include "Grabs.h"
#include "app/App.h"
#include "app/wndAbout.h"
#include "framework/Label.h"
#include "support/BundlePictures.h"
#include "support/QtPrinters.h"
#include "ui/controls/ApplicationIconCanvas.h"

#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

// The About window that is open, if any.
wndAbout* OpenAbout() {
    for (int i = 0; i < Window::WindowCount(); ++i)
        if (auto* about = qobject_cast<wndAbout*>(Window::WindowAt(i)))
            return about;
    return nullptr;
}

} // namespace

TEST(About, ShowsTheProgramAndItsNotice) {
    BundlePictures pictures;
    GlobalMethods::ShowAboutWindow();
    // A QPointer is used so that the later deletion shows up as the pointer becoming null.
    QPointer<wndAbout> about = OpenAbout();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->Visible());
    EXPECT_EQ(about->lblAppName()->text(), "Vantor Reri");
    EXPECT_EQ(about->lblAppVersion()->text(), "Version " + App::Instance().ShortVersion());
    EXPECT_EQ(about->lblCopyright()->text(), "Copyright © 2026 Tarvel Software.\nAll rights reserved.");
    EXPECT_FALSE(about->lblAppInfo()->text().isEmpty());
    EXPECT_FALSE(about->lblAppInfo()->text().contains('\n'));
    EXPECT_FALSE(about->IncludeInWindowMenu);
    EXPECT_EQ(about->windowTitle(), "");
    EXPECT_EQ(QSize(about->Width(), about->Height()), QSize(284, 225));
    EXPECT_FALSE(about->Resizeable());
    EXPECT_FALSE(about->MinimizeButton());
    EXPECT_FALSE(about->MaximizeButton());
    EXPECT_TRUE(about->CloseBox());
    EXPECT_EQ(about->cvsAppIcon()->geometry(), QRect(110, 8, 64, 64));

    // Every text fits its label: its lines, at its width, in its height.
    for (const Label* label :
         {about->lblAppName(), about->lblAppVersion(), about->lblAppInfo(), about->lblCopyright()}) {
        // heightForWidth gives the height the text needs at the label's current width; the check
        // fails if wrapping adds a line that the label's height cannot hold.
        EXPECT_LE(label->heightForWidth(label->width()), label->height())
            << label->objectName().toStdString();
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
    EXPECT_TRUE(about->lblAppName()->font().bold());
    EXPECT_EQ(about->lblAppName()->font().pixelSize(), 14);
    EXPECT_EQ(about->lblAppVersion()->font().pixelSize(), 10);
    EXPECT_EQ(about->lblAppInfo()->font().pixelSize(), 11);
    EXPECT_EQ(about->lblCopyright()->font().pixelSize(), 10);
    SaveGrab(about, "about");

    // Asked again, the open window comes to the front; once it has closed, a
    // new one opens with the same texts.
    const int windows = Window::WindowCount();
    GlobalMethods::ShowAboutWindow();
    EXPECT_EQ(Window::WindowCount(), windows);
    // Index 0 is taken as the frontmost window, so the existing object must be found there, not a
    // new one.
    EXPECT_EQ(Window::WindowAt(0), about);
    about->Close();
    // Close only schedules the deletion; flushing the DeferredDelete events deletes the window
    // now, so the QPointer clears.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(about, nullptr);
    GlobalMethods::ShowAboutWindow();
    QPointer<wndAbout> again = OpenAbout();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->lblCopyright()->text(), "Copyright © 2026 Tarvel Software.\nAll rights reserved.");
    again->Close();
}
