/*
 * Tests the window that offers to send a crash log: it opens filled from the stored sender
 * settings and has sidebar pages. The tests also cover what Submit, Ignore and the remember box
 * store, the Return and Escape keys, the layout on resize, and the read-only log view. The fixture
 * fills and shows a window without a modal loop, so each test drives its controls directly. It
 * then reads SubmitThisLog, UserReport and the preference file written to the fixture system.
 * Helpers make the window active for key tests and click sidebar rows by position.
 */
#include "OnlineFixture.h"

#include "framework/CheckBox.h"
#include "framework/Label.h"
#include "framework/PagePanel.h"
#include "framework/PushButton.h"
#include "framework/TextFit.h"
#include "online/wndCrashLogSubmitter.h"
#include "support/BundlePictures.h"
#include "support/PreferenceFiles.h"
#include "ui/controls/AlertCanvas.h"
#include "ui/controls/SidebarListbox.h"
#include "ui/controls/TextAreaUndo.h"
#include "ui/controls/TextFieldUndo.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>

namespace Key = CorePreferences::Key;

// The window as the crash-log offer fills it, shown without a modal loop.
class LogRequest : public OnlineTest {
protected:
    BundlePictures pictures;
    // The controls are filled from the log before the window is shown. The one-line default serves
    // tests that do not look at the log.
    wndCrashLogSubmitter* opened(const QString& log = "Exception Type: EXC_BAD_ACCESS\n") {
        wndCrashLogSubmitter* window = Window::New<wndCrashLogSubmitter>();
        window->ConfigureControls(log);
        window->Show();
        return window;
    }
    // The window once it is the active window, where its keys work.
    static wndCrashLogSubmitter* active(wndCrashLogSubmitter* window) {
        // Return and Escape act only in the active window, so this waits for activation. If it
        // never comes, an EXPECT records the failure and the window is still returned.
        window->activateWindow();
        EXPECT_TRUE(RunEventsUntil([window] { return QApplication::activeWindow() == window; }));
        return window;
    }
    static void clickRow(SidebarListbox* list, int row) {
        // Clicks 40 px in, at the vertical middle of the row; with 20-pixel rows, row 1 is hit at
        // y = 30.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          QPoint(40, row * list->RowHeight() + list->RowHeight() / 2));
    }
    static bool stored(const char* key) { return CorePreferences::GetPrefsBoolValue(key); }
};

TEST_F(LogRequest, OpensOnTheDetailsPageFilledFromTheSettings) {
    CorePreferences::SetPrefsValue(Key::CrashSubmitterName, "Ann");
    CorePreferences::SetPrefsValue(Key::CrashSubmitterEMail, "ann@example.com");
    wndCrashLogSubmitter* window = opened("line 1\nline 2\n");
    EXPECT_EQ(window->windowTitle(), "Log Request");
    EXPECT_EQ(window->Content()->size(), QSize(620, 475));
    EXPECT_FALSE(window->CloseBox());
    EXPECT_EQ(window->txtName()->text(), "Ann");
    EXPECT_EQ(window->txtEMail()->text(), "ann@example.com");
    // The log passed to ConfigureControls is shown unchanged, including the trailing newline.
    EXPECT_EQ(window->txtCrashReport()->Text(), "line 1\nline 2\n");
    EXPECT_EQ(window->panMain()->Value(), 0);
    // The details page shows even though no sidebar row is selected yet.
    EXPECT_EQ(window->lstNavigation()->ListIndex(), -1);
    EXPECT_FALSE(window->chkRemberChoice()->isChecked());
    EXPECT_FALSE(window->SubmitThisLog);

    // Nothing of page 1 is cut off in this system's fonts.
    EXPECT_EQ(TextFit::Cut(*window), QStringList());
    // Indices 0 to 5 all resolve to labels, and index 3 is disabled.
    for (int index = 0; index < 6; ++index)
        EXPECT_NE(window->lblSmallBoldInfo(index), nullptr) << index;
    EXPECT_FALSE(window->lblSmallBoldInfo(3)->isEnabled());
}

TEST_F(LogRequest, SidebarRowsShowTheirPagesAndPictures) {
    wndCrashLogSubmitter* window = opened();
    SidebarListbox* list = window->lstNavigation();
    ASSERT_EQ(list->ListCount(), 2);
    EXPECT_EQ(list->Cell(0, 0), "Your Details");
    EXPECT_EQ(list->Cell(1, 0), "Crash Log");
    for (int row = 0; row < 2; ++row) {
        const PictureRef picture = list->RowPicture(row);
        ASSERT_TRUE(picture) << row;
        EXPECT_FALSE(picture->isNull()) << row;
    }
    // Asking for a row past the last yields no icon instead of failing.
    EXPECT_FALSE(window->lstNavigation_GetCustomRowIcon(2));

    // Selecting a row switches the main panel to the same index: row 1 shows the log, and row 0
    // the user's report.
    clickRow(list, 1);
    EXPECT_EQ(window->panMain()->Value(), 1);
    EXPECT_TRUE(window->txtCrashReport()->isVisible());
    EXPECT_FALSE(window->txtUserReport()->isVisible());
    clickRow(list, 0);
    EXPECT_EQ(window->panMain()->Value(), 0);
    EXPECT_TRUE(window->txtUserReport()->isVisible());
}

TEST_F(LogRequest, SubmitStoresTheSenderAndTheReport) {
    CorePreferences::SetPrefsValue(Key::CrashSubmitterName, "Ann");
    CorePreferences::SetPrefsValue(Key::CrashSubmitterEMail, "ann@example.com");
    wndCrashLogSubmitter* window = opened();
    // The name is cleared and "x" is typed after the stored e-mail, so what gets stored is the
    // field's contents at Submit, not the loaded values.
    window->txtName()->clear();
    QTest::keyClicks(window->txtEMail(), "x");
    window->txtUserReport()->SetText("Opened the Dock page.");
    QTest::mouseClick(window->btnSubmit(), Qt::LeftButton);
    // Submit closes the window and hands the typed report to the caller through UserReport.
    EXPECT_TRUE(window->IsClosed());
    EXPECT_TRUE(window->SubmitThisLog);
    EXPECT_EQ(window->UserReport, "Opened the Dock page.");
    // Empty text removes the key.
    EXPECT_TRUE(StoredPreferences(fixture, kProgramDomain).Value(Key::CrashSubmitterName).IsNone());
    EXPECT_EQ(storedText(Key::CrashSubmitterEMail), "ann@example.comx");
}

TEST_F(LogRequest, IgnoreKeepsTheStoredSender) {
    CorePreferences::SetPrefsValue(Key::CrashSubmitterName, "Ann");
    wndCrashLogSubmitter* window = opened();
    window->txtName()->setText("Bea");
    window->txtUserReport()->SetText("typed");
    QTest::mouseClick(window->btnIgnore(), Qt::LeftButton);
    // Ignore closes without submitting, leaves UserReport empty although text was typed, and
    // stores no change to the name.
    EXPECT_TRUE(window->IsClosed());
    EXPECT_FALSE(window->SubmitThisLog);
    EXPECT_EQ(window->UserReport, "");
    EXPECT_EQ(storedText(Key::CrashSubmitterName), "Ann");
}

TEST_F(LogRequest, RememberThisChoiceStoresTheAnswer) {
    // Both keys are stored only when the box is ticked: the prompt key becomes true and the
    // always-submit key follows the button pressed. If the box is unticked, neither key is
    // written.
    const struct {
        bool submit, ticked;
        std::optional<bool> prompt, alwaysSubmit; // none: not stored
    } cases[] = {
        {true, true, true, true},
        {false, true, true, false},
        {true, false, std::nullopt, std::nullopt},
        {false, false, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.submit) + std::to_string(c.ticked));
        // Reset before each round so that one round's answer cannot show up in the next; the
        // unticked rounds expect both keys to be absent.
        CorePreferences::SetPrefsValue(Key::CrashLogRemeberPrompt, false, true);
        CorePreferences::SetPrefsValue(Key::CrashLogAlwaysSubmit, false, true);
        wndCrashLogSubmitter* window = opened();
        if (c.ticked)
            QTest::mouseClick(window->chkRemberChoice(), Qt::LeftButton);
        QTest::mouseClick(c.submit ? window->btnSubmit() : window->btnIgnore(), Qt::LeftButton);
        const CFObjectMBS file = StoredPreferences(fixture, kProgramDomain);
        for (const auto& [key, expected] : {std::pair{Key::CrashLogRemeberPrompt, c.prompt},
                                            std::pair{Key::CrashLogAlwaysSubmit, c.alwaysSubmit}}) {
            const CFObjectMBS value = file.Value(key);
            // An absent key reads as nullopt so it can be compared with the expected optional.
            EXPECT_EQ(value.IsNone() ? std::nullopt : std::optional<bool>(value.BooleanValue()), expected)
                << key;
        }
    }
}

TEST_F(LogRequest, ReturnSubmitsAndEscapeIgnores) {
    wndCrashLogSubmitter* window = active(opened());
    // Focus starts in the name field, where Return triggers Submit; in the e-mail field, Escape
    // triggers Ignore.
    EXPECT_EQ(QApplication::focusWidget(), window->txtName());
    QTest::keyClick(window->txtName(), Qt::Key_Return);
    EXPECT_TRUE(window->IsClosed());
    EXPECT_TRUE(window->SubmitThisLog);

    window = active(opened());
    window->txtEMail()->setFocus();
    QTest::keyClick(window->txtEMail(), Qt::Key_Escape);
    EXPECT_TRUE(window->IsClosed());
    EXPECT_FALSE(window->SubmitThisLog);
}

TEST_F(LogRequest, ResizingKeepsEachControlToItsEdges) {
    wndCrashLogSubmitter* window = opened();
    // The content grows from its 620 by 475 start to 800 by 600.
    window->SetWidth(800);
    window->SetHeight(600);
    QApplication::processEvents();
    ASSERT_EQ(window->Content()->size(), QSize(800, 600));
    const auto at = [window](QWidget* control) {
        return QRect(control->mapTo(window->Content(), QPoint(0, 0)), control->size());
    };
    // The sidebar keeps the left 158 px at full height. The panel fills the rest above a 48 px
    // strip (600 − 552). Submit and the text fields end at x = 787, 13 px from the right edge, so
    // the controls follow the edges they are tied to.
    EXPECT_EQ(at(window->lstNavigation()), QRect(0, 0, 158, 600));
    EXPECT_EQ(at(window->panMain()), QRect(158, 0, 642, 552));
    EXPECT_EQ(at(window->btnSubmit()), QRect(697, 560, 90, 20));
    EXPECT_EQ(at(window->btnIgnore()), QRect(595, 560, 90, 20));
    EXPECT_EQ(at(window->chkRemberChoice()), QRect(170, 561, 168, 18));
    EXPECT_EQ(at(window->txtName()), QRect(170, 109, 617, 22));
    EXPECT_EQ(at(window->txtUserReport()), QRect(170, 205, 617, 292));
    EXPECT_EQ(at(window->cvsAlert()), QRect(170, 506, 16, 16));
    EXPECT_EQ(at(window->lblSmallBlueInfo1()), QRect(194, 505, 593, 42));
    // The log field is on page 1, so that page is selected before its place is measured.
    window->lstNavigation()->SetListIndex(1);
    EXPECT_EQ(at(window->txtCrashReport()), QRect(170, 12, 617, 535));

    // Asking for 300 by 200 leaves the content at 620 by 475, its minimum size.
    window->resize(300, 200);
    QApplication::processEvents();
    EXPECT_EQ(window->Content()->size(), QSize(620, 475));
}

TEST_F(LogRequest, LongLogIsShownWholeAndCannotBeEdited) {
    QString log;
    // Each of the 2000 lines repeats its pattern four times, so it is wider than the field; the
    // test expects both scroll bars.
    for (int line = 0; line < 2000; ++line)
        log += QString("Thread %1 Crashed: 0x%2 ").arg(line).arg(line, 8, 16, QChar('0')).repeated(4) + "\n";
    wndCrashLogSubmitter* window = opened(log);
    window->lstNavigation()->SetListIndex(1);
    TextAreaUndo* text = window->txtCrashReport();
    EXPECT_EQ(text->Text(), log);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_TRUE(text->verticalScrollBar()->isVisible());
    EXPECT_TRUE(text->horizontalScrollBar()->isVisible());
    text->setFocus();
    // The typed keys leave the text unchanged because the field is read-only.
    QTest::keyClicks(text, "typed");
    EXPECT_EQ(text->Text(), log);
}
