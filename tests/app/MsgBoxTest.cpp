#include "Grabs.h"
#include "app/Entry.h"
#include "app/wndMsgBox.h"
#include "core/GlobalMethods.h"
#include "framework/Dialogs.h"
#include "framework/Label.h"
#include "framework/PushButton.h"
#include "framework/TextFit.h"
#include "support/BundlePictures.h"
#include "support/QtPrinters.h"
#include "ui/controls/ApplicationIconCanvas.h"

#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QString kLongDescription =
    QString("Please check that the file exists, that you may read it and that the disk is not full, then "
            "try again. ")
        .repeated(9)
        .trimmed();

// The height of one line of the label's font.
int OneLine(const Label* label) {
    return QFontMetrics(label->font())
        .boundingRect(QRect(0, 0, label->width(), 1000), Qt::TextWordWrap, "LINE")
        .height();
}

// The label's text drawn by a label of the same width, font and text, but far
// higher: its lowest line of ink must lie inside the label as measured.
void ExpectWholeTextInside(Label* label) {
    Label tall;
    tall.setFont(label->font());
    tall.setWordWrap(true);
    tall.setAlignment(label->alignment());
    tall.setTextInteractionFlags(label->textInteractionFlags());
    tall.setText(label->text());
    tall.resize(label->width(), label->height() + 200);
    const int ink = LowestInkRow(tall.grab().toImage());
    ASSERT_GE(ink, 0) << label->objectName().toStdString();
    EXPECT_LT(ink, label->height()) << label->objectName().toStdString() << " clips its last line";
    // And the label as it is shows the same lowest line.
    EXPECT_EQ(LowestInkRow(label->grab().toImage()), ink) << label->objectName().toStdString();
}

// The label's text as the user reads it: without the invisible places to
// break a long word.
QString ShownText(const Label* label) {
    return label->text().remove(QChar(0x200B));
}

// Selects the label's text with the mouse from the start of its first line
// to the middle of its second.
void DragToTheMiddleOfTheSecondLine(Label* label) {
    const int line = QFontMetrics(label->font()).lineSpacing();
    const QPoint end(label->width() / 2, line + line / 2);
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(1, line / 2));
    QTest::mouseMove(label, end);
    QTest::mouseRelease(label, Qt::LeftButton, {}, end);
    QApplication::processEvents();
}

} // namespace

TEST(MsgBox, LayoutFollowsTheText) {
    BundlePictures pictures;
    const struct {
        const char* name;
        QString header;
        QString description;
    } cases[] = {
        {"msgbox-short", "The file could not be opened.", "Please try again."},
        {"msgbox-long", "The preferences of the Finder could not be saved because the file is locked.",
         kLongDescription},
        {"msgbox-one-word", "Done", "Finished"},
        {"msgbox-header-only", "Cannot close this window until the task has completed.", ""},
        {"msgbox-description-only", "", "A description without a header starts level with the icon."},
        {"msgbox-empty", "", ""},
        // A server's reply without blanks, a long number, a long path.
        {"msgbox-unbroken-reply", "Report failed to be submitted!", QString(300, 'Q')},
        {"msgbox-unbroken-number", "Error Code: " + QString("0123456789").repeated(12), "Please try again."},
        {"msgbox-unbroken-path", "The page could not be opened.",
         "No program on this system could open \"/Users/demo/" + QString("Library/Caches/").repeated(8) +
             "releasenotes.html\"."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<wndMsgBoxModal> box = Window::New<wndMsgBoxModal>();
        box->SetMessage(c.header, c.description);
        box->Show();

        EXPECT_EQ(box->Width(), 475);
        EXPECT_EQ(box->lblHeader()->isVisible(), !c.header.isEmpty());
        const int descriptionTop = c.header.isEmpty() ? 15 : 15 + box->lblHeader()->height() + 8;
        EXPECT_EQ(box->lblDescription()->geometry(),
                  QRect(104, descriptionTop, 347, box->lblDescription()->height()));
        // The text as given, whatever the box did to fit it in.
        EXPECT_EQ(ShownText(box->lblDescription()), c.description);
        if (!c.header.isEmpty()) {
            EXPECT_EQ(ShownText(box->lblHeader()), c.header);
        }
        EXPECT_EQ(TextFit::Cut(*box), QStringList());
        if (c.description.isEmpty()) {
            EXPECT_EQ(box->lblDescription()->height(), OneLine(box->lblDescription()));
        }
        const int buttonTop = qMax(descriptionTop + box->lblDescription()->height() + 12, 15 + 64 + 12);
        EXPECT_EQ(box->btnDismiss()->geometry(), QRect(371, buttonTop, 80, 20));
        EXPECT_EQ(box->Height(), buttonTop + 20 + 20);
        EXPECT_EQ(box->cvsAppIcon()->geometry(), QRect(24, 15, 64, 64));
        if (!c.header.isEmpty())
            ExpectWholeTextInside(box->lblHeader());
        if (!c.description.isEmpty())
            ExpectWholeTextInside(box->lblDescription());
        SaveGrab(box, c.name);
        box->Close();
    }
}

TEST(MsgBox, ShortTextsKeepOkBelowTheIconAndLongOnesPushItDown) {
    QPointer<wndMsgBoxModal> box = Window::New<wndMsgBoxModal>();
    box->SetMessage("", "");
    EXPECT_EQ(box->btnDismiss()->y(), 91);
    EXPECT_EQ(box->Height(), 131);
    box->SetMessage("Header", kLongDescription);
    EXPECT_GT(box->lblDescription()->height(), 5 * OneLine(box->lblDescription()));
    EXPECT_EQ(box->btnDismiss()->y(), box->lblDescription()->y() + box->lblDescription()->height() + 12);
    box->Close();
}

// A reply of the server without a blank, as a failed report shows it: its
// lines break inside the box's width and the box grows to hold them all.
TEST(MsgBox, ATextWithoutBlanksBreaksInsideTheBoxWhichGrows) {
    QPointer<wndMsgBoxModal> box = Window::New<wndMsgBoxModal>();
    const QString reply(300, 'Q');
    box->SetMessage("Report failed to be submitted!", reply);
    Label* description = box->lblDescription();
    const int width = QFontMetrics(description->font()).horizontalAdvance(reply);
    const int lines = (width + description->width() - 1) / description->width();
    ASSERT_GT(lines, 5);
    EXPECT_GE(description->height(), lines * QFontMetrics(description->font()).lineSpacing());
    EXPECT_EQ(box->btnDismiss()->y(), description->y() + description->height() + 12);
    EXPECT_EQ(box->Width(), 475);
    box->Close();
}

// The places where the box breaks a long run stay in the box: what the user
// copies out of the label that shows the run, all of it or a part selected
// with the mouse, is the message's own text, a zero-width space of its own
// included. So is the selection a mouse sets where the system has one. The
// keys go to the program's menu bar, Edit > Copy and Edit > Select All, as
// in the running program.
TEST(MsgBox, TextCopiedOutOfTheBoxIsTheMessage) {
    Entry::NewAppInstance();
    const QString reply(300, 'Q');
    const struct {
        const char* name;
        QString header;
        QString description;
        Label* (MsgBoxWindow::*label)() const;
    } cases[] = {
        {"reply", "Report failed to be submitted!", reply, &MsgBoxWindow::lblDescription},
        {"path", "The page could not be opened.",
         "No program on this system could open\n\"/Users/demo/Library/Caches/com.tarvelsw.VantorReri/" +
             QString("0123456789abcdef").repeated(4) + ".plist\".",
         &MsgBoxWindow::lblDescription},
        {"number", "Error Code: " + QString("0123456789").repeated(12), "Please try again.",
         &MsgBoxWindow::lblHeader},
        {"reply with its own zero-width space", "Report failed to be submitted!",
         reply.left(150) + QChar(0x200B) + reply.left(150), &MsgBoxWindow::lblDescription},
    };
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<wndMsgBox> box = Window::New<wndMsgBox>();
        box->SetMessage(c.header, c.description);
        box->Show();
        Label* label = (box->*c.label)();
        const QString& message = label == box->lblHeader() ? c.header : c.description;

        clipboard->clear();
        DragToTheMiddleOfTheSecondLine(label);
        EXPECT_EQ(box->focusWidget(), label);
        QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
        QApplication::processEvents();
        const QString part = clipboard->text();
        EXPECT_FALSE(part.isEmpty());
        EXPECT_LT(part.size(), message.size());
        EXPECT_EQ(part, message.left(part.size()));
        if (clipboard->supportsSelection()) {
            EXPECT_EQ(clipboard->text(QClipboard::Selection), part);
        }

        clipboard->clear();
        QTest::keyClick(label, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(clipboard->text(), message);
        if (clipboard->supportsSelection()) {
            EXPECT_EQ(clipboard->text(QClipboard::Selection), message);
        }
        box->Close();
    }
}

TEST(MsgBox, WindowsOfTheTwoKinds) {
    QPointer<wndMsgBox> plain = Window::New<wndMsgBox>();
    QPointer<wndMsgBoxModal> modal = Window::New<wndMsgBoxModal>();
    EXPECT_EQ(plain->Frame(), 0);
    EXPECT_TRUE(plain->CloseBox());
    EXPECT_EQ(modal->Frame(), 1);
    EXPECT_FALSE(modal->CloseBox());
    for (MsgBoxWindow* box : {static_cast<MsgBoxWindow*>(plain), static_cast<MsgBoxWindow*>(modal)}) {
        EXPECT_FALSE(box->IncludeInWindowMenu);
        EXPECT_FALSE(box->Visible());
        EXPECT_EQ(box->windowTitle(), "");
        EXPECT_FALSE(box->Resizeable());
        EXPECT_FALSE(box->MinimizeButton());
        EXPECT_FALSE(box->MaximizeButton());
        EXPECT_EQ(box->btnDismiss()->text(), "OK");
        EXPECT_TRUE(box->btnDismiss()->isDefault());
        EXPECT_TRUE(box->lblHeader()->font().bold());
        EXPECT_FALSE(box->lblDescription()->font().bold());
        EXPECT_EQ(box->lblHeader()->font().pixelSize(), 13);
        EXPECT_EQ(box->lblDescription()->font().pixelSize(), 11);
        EXPECT_TRUE(box->lblHeader()->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
        EXPECT_TRUE(box->lblDescription()->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
        box->Close();
    }
}

// The real box, as the program shows it: the caller waits until "OK" or
// Return has closed it; a non-modal box lets the caller go on at once.
TEST(MsgBox, ModalBoxHoldsTheCallerUntilDismissed) {
    Entry::NewAppInstance();
    Dialogs::SetCurrent(nullptr);
    for (const bool byReturn : {false, true}) {
        bool callerWentOn = false;
        QString shownHeader;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<wndMsgBoxModal*>(Window::WindowAt(0));
            ASSERT_NE(box, nullptr);
            shownHeader = box->lblHeader()->text();
            EXPECT_FALSE(callerWentOn);
            if (byReturn) {
                QApplication::setActiveWindow(box);
                QTest::keyClick(box, Qt::Key_Return);
            } else {
                QTest::mouseClick(box->btnDismiss(), Qt::LeftButton);
            }
        });
        GlobalMethods::MsgBoxXPN("It's done.\r\n\r\nAll went well.", true, true);
        callerWentOn = true;
        EXPECT_EQ(shownHeader, "It\"s done.");
    }

    const int before = Window::WindowCount();
    GlobalMethods::MsgBoxXPN("Still open", false, false);
    auto* box = qobject_cast<wndMsgBox*>(Window::WindowAt(0));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Window::WindowCount(), before + 1);
    EXPECT_TRUE(box->Visible());
    QTest::mouseClick(box->btnDismiss(), Qt::LeftButton);
    EXPECT_EQ(Window::WindowCount(), before);
}
