// The first-run setup assistant and its agreement sheet, driven as a user
// drives them: the steps, the agreement gate, the quit question, the check
// boxes that store their settings at once, the release notes and the links.
#include "app/App.h"
#include "app/Entry.h"
#include "app/StartUp.h"
#include "core/CorePreferences.h"
#include "core/GlobalImages.h"
#include "core/GlobalMethods.h"
#include "framework/Application.h"
#include "framework/Canvas.h"
#include "framework/CheckBox.h"
#include "framework/Label.h"
#include "framework/MenuBar.h"
#include "framework/MenuItem.h"
#include "framework/PagePanel.h"
#include "framework/PushButton.h"
#include "framework/SystemColors.h"
#include "online/wndWebNotice.h"
#include "panes/main/wndMain.h"
#include "prefs/GlobalMethodsPrefs.h"
#include "prefs/wndAgreementConfirm.h"
#include "prefs/wndInitialSetup.h"
#include "prefs/wndPreferences.h"
#include "support/Children.h"
#include "support/DialogResponder.h"
#include "support/FixtureBundle.h"
#include "support/FixtureRoot.h"
#include "support/PreferenceFiles.h"
#include "support/QtPrinters.h"
#include "support/SampleTree.h"
#include "ui/controls/HTMLViewerXPN.h"
#include "ui/controls/TextAreaUndo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace {

const QString kQuestion = QStringLiteral("If you cancel setup this software will exit.");
const QString kUnavailable = QStringLiteral("Release notes are unavailable.");

// What a user sees of the assistant's state at a glance.
struct Seen {
    int step;
    QString marks;  // per step: "A" active, "F" finished, "-" not finished
    QString labels; // per step: "1" enabled, "0" dimmed
    bool back;
    QString forward;
    bool forwardIsDefault;
    int page; // the page of panMain on show; -1 with the release notes over it
};

std::ostream& operator<<(std::ostream& out, const Seen& seen) {
    return out << "step " << seen.step << " marks " << seen.marks.toStdString() << " labels "
               << seen.labels.toStdString() << " back " << seen.back << " forward "
               << seen.forward.toStdString() << (seen.forwardIsDefault ? " (default)" : "") << " page "
               << seen.page;
}

bool operator==(const Seen& a, const Seen& b) {
    return a.step == b.step && a.marks == b.marks && a.labels == b.labels && a.back == b.back &&
           a.forward == b.forward && a.forwardIsDefault == b.forwardIsDefault && a.page == b.page;
}

Seen SeenOf(wndInitialSetup& assistant) {
    Seen seen{assistant.CurrentIndex(),
              {},
              {},
              assistant.btnBack()->isVisibleTo(&assistant),
              assistant.btnForward()->text(),
              assistant.btnForward()->isDefault(),
              -1};
    const std::pair<Canvas*, Label*> column[] = {
        {assistant.cvsIntroduction(), assistant.lblIntroduction()},
        {assistant.cvsReleaseNotes(), assistant.lblReleaseNotes()},
        {assistant.cvsLicenseAgreement(), assistant.lblLicenseAgreement()},
        {assistant.cvsAdditional(), assistant.lblAdditional()}};
    for (const auto& [mark, label] : column) {
        const PictureRef shown = mark->Backdrop();
        seen.marks += shown == GlobalImages::picSetupActive()        ? "A"
                      : shown == GlobalImages::picSetupFinished()    ? "F"
                      : shown == GlobalImages::picSetupFinishedNot() ? "-"
                                                                     : "?";
        seen.labels += label->isEnabled() ? "1" : "0";
    }
    if (assistant.panMain()->isVisibleTo(&assistant))
        seen.page = assistant.panMain()->Value();
    return seen;
}

// The HTML view lies over the page area, or wholly outside the content area.
bool ReleaseNotesOverThePageArea(wndInitialSetup& assistant) {
    return assistant.htmlPage()->geometry() == QRect(181, 37, 418, 331);
}
bool ReleaseNotesOutOfSight(wndInitialSetup& assistant) {
    return !assistant.htmlPage()->geometry().intersects(QRect(0, 0, 621, 418));
}

// Where Tab moves the keyboard focus from the widget.
QWidget* NextTabStop(QWidget* from) {
    for (QWidget* next = from->nextInFocusChain(); next != from; next = next->nextInFocusChain())
        if ((next->focusPolicy() & Qt::TabFocus) && next->isVisible() && next->isEnabled())
            return next;
    return nullptr;
}

void Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
}

// A user's first start: a fixture system whose user has never finished the
// setup, a bundle of the test's own and the dialog responder.
class SetupAssistant : public ::testing::Test {
protected:
    SetupAssistant() {
        // The system's temporary folder, for the pages the HTML view shows.
        QDir().mkpath(fixture.path("/tmp"));
        CorePreferences::UnloadForTesting();
        CorePreferences::Load();
    }
    ~SetupAssistant() override {
        for (const QPointer<Window>& window : App::WindowSnapshot())
            delete window.data();
        CorePreferences::UnloadForTesting();
    }

    // A new assistant, filled and shown as the start-up does, but not modally.
    std::unique_ptr<wndInitialSetup> newAssistant() {
        std::unique_ptr<wndInitialSetup> assistant(Window::New<wndInitialSetup>());
        assistant->ConfigureControls();
        assistant->Show();
        return assistant;
    }

    // A Boolean setting as it is stored on disk now: "true", "false", or
    // empty text when it is not stored.
    QString stored(const char* key) const {
        const CFObjectMBS value = StoredPreferences(fixture, kProgramDomain).Value(key);
        if (!value.IsBoolean())
            return value.IsNone() ? QString() : QStringLiteral("not a Boolean");
        return value.BooleanValue() ? QStringLiteral("true") : QStringLiteral("false");
    }
    void store(const char* key, bool value) const { CorePreferences::SetPrefsValue(key, value, false); }

    // What the user does in the next agreement sheet once it is up.
    void inSheet(std::function<void(wndAgreementConfirm*)> action) {
        QTimer::singleShot(0, [this, action] {
            auto* sheet = qobject_cast<wndAgreementConfirm*>(Window::WindowAt(0));
            ASSERT_NE(sheet, nullptr);
            ++sheetsShown;
            action(sheet);
        });
    }
    // Walks from the Introduction to the License Agreement.
    static void continueToTheAgreement(wndInitialSetup& assistant) {
        Click(assistant.btnForward());
        Click(assistant.btnForward());
        ASSERT_EQ(assistant.CurrentIndex(), 2);
    }
    // The quit questions shown so far.
    int questions() const {
        int count = 0;
        for (const DialogResponder::Shown& shown : dialogs.shown)
            count += shown.header == kQuestion ? 1 : 0;
        return count;
    }

    FixtureRoot fixture;
    FixtureBundle bundle;
    DialogResponder dialogs;
    int sheetsShown = 0;
};

// The whole program's start, with ForceQuit recording its status.
class SetupAssistantStart : public SetupAssistant {
protected:
    SetupAssistantStart() {
        Entry::NewAppInstance();
        GlobalMethods::SetForceQuitForTesting([this](int32_t status) { exitStatuses.append(status); });
    }
    ~SetupAssistantStart() override { GlobalMethods::SetForceQuitForTesting({}); }

    // Runs what the user does once the modal assistant is up.
    void whenAssistantShown(std::function<void(wndInitialSetup*)> action) {
        QTimer::singleShot(0, [action] {
            auto* assistant = qobject_cast<wndInitialSetup*>(Window::WindowAt(0));
            ASSERT_NE(assistant, nullptr);
            ASSERT_TRUE(assistant->isModal());
            action(assistant);
        });
    }
    QList<int32_t> exitStatuses;
};

} // namespace

TEST_F(SetupAssistant, FreshAssistantShowsTheIntroductionAndFillingStoresNothing) {
    store("CheckUpdatesAtStartup", false);
    store("ShowDebugMenu", true);
    // The crash-log box is ticked only when both of its settings are true.
    // clang-format off
    const struct { bool rememberPrompt, alwaysSubmit, ticked; } cases[] = {
        {true,  true,  true},
        {true,  false, false},
        {false, true,  false},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rememberPrompt << c.alwaysSubmit);
        store("CrashLogRemeberPrompt", c.rememberPrompt);
        store("CrashLogAlwaysSubmit", c.alwaysSubmit);
        QFile file(ProgramSettingsFile(fixture));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();

        const std::unique_ptr<wndInitialSetup> assistant = newAssistant();
        EXPECT_EQ(assistant->chkAutoSubmitCrashLogs()->isChecked(), c.ticked);
        EXPECT_TRUE(assistant->chkAutoSubmitCrashLogs()->isEnabled());
        EXPECT_TRUE(assistant->chkDebugEnabled()->isChecked());
        EXPECT_FALSE(assistant->chkSUCheckAtStartup()->isChecked());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before);

        EXPECT_EQ(assistant->windowTitle(), "Vantor Reri Setup");
        EXPECT_EQ(QSize(assistant->Width(), assistant->Height()), QSize(621, 418));
        EXPECT_EQ(assistant->lblApplicationName()->text(), "Vantor Reri");
        EXPECT_EQ(assistant->lblAppVersion()->text(), "Version " + App::Instance().ShortVersion());
        EXPECT_EQ(SeenOf(*assistant), (Seen{0, "A---", "1000", false, "Continue", false, 0}));
        EXPECT_TRUE(ReleaseNotesOutOfSight(*assistant));
        EXPECT_EQ(assistant->htmlPage()->focusPolicy(), Qt::NoFocus);
        for (const Label* label : assistant->findChildren<Label*>())
            EXPECT_TRUE(label->TextFits()) << label->objectName().toStdString();
        EXPECT_TRUE(assistant->txtSLA()->isReadOnly());
        EXPECT_TRUE(assistant->txtSLA()->Text().startsWith("VANTOR RERI LICENSE AGREEMENT"));
    }
}

TEST_F(SetupAssistant, ContinueAndGoBackWalkTheStepsAndAskForAgreementOnce) {
    const std::unique_ptr<wndInitialSetup> assistant = newAssistant();
    Click(assistant->btnForward());
    EXPECT_EQ(SeenOf(*assistant), (Seen{1, "FA--", "1100", true, "Continue", false, -1}));
    EXPECT_TRUE(ReleaseNotesOverThePageArea(*assistant));
    EXPECT_EQ(assistant->htmlPage()->focusPolicy(), Qt::StrongFocus);

    Click(assistant->btnForward());
    EXPECT_EQ(SeenOf(*assistant), (Seen{2, "FFA-", "1110", true, "Continue", false, 1}));
    EXPECT_TRUE(ReleaseNotesOutOfSight(*assistant));
    EXPECT_EQ(assistant->htmlPage()->focusPolicy(), Qt::NoFocus);

    inSheet([](wndAgreementConfirm* sheet) { Click(sheet->btnAgree()); });
    Click(assistant->btnForward());
    EXPECT_EQ(sheetsShown, 1);
    EXPECT_TRUE(assistant->HasAgreed);
    EXPECT_EQ(SeenOf(*assistant), (Seen{3, "FFFA", "1111", true, "Done", true, 2}));

    Click(assistant->btnBack());
    EXPECT_EQ(SeenOf(*assistant), (Seen{2, "FFA-", "1110", true, "Continue", false, 1}));
    // Agreed before: no sheet this time.
    Click(assistant->btnForward());
    EXPECT_EQ(sheetsShown, 1);
    EXPECT_EQ(assistant->CurrentIndex(), 3);

    for (int step = 2; step >= 0; --step) {
        Click(assistant->btnBack());
        EXPECT_EQ(assistant->CurrentIndex(), step);
    }
    EXPECT_EQ(SeenOf(*assistant), (Seen{0, "A---", "1000", false, "Continue", false, 0}));
    EXPECT_TRUE(ReleaseNotesOutOfSight(*assistant));
    EXPECT_TRUE(assistant->HasAgreed);
    EXPECT_TRUE(dialogs.shown.isEmpty());

    // A step that is none of the four is recorded and changes nothing else.
    assistant->ChangePane(7);
    EXPECT_EQ(SeenOf(*assistant), (Seen{7, "A---", "1000", false, "Continue", false, 0}));
}

TEST_F(SetupAssistant, ReadLicenseAndCloseLeaveTheSheetWithoutAgreement) {
    const std::unique_ptr<wndInitialSetup> assistant = newAssistant();
    continueToTheAgreement(*assistant);
    inSheet([&assistant](wndAgreementConfirm* sheet) {
        // Attached to the top of the assistant, centred across it; modal to it.
        EXPECT_EQ(sheet->Top(), assistant->Top());
        EXPECT_EQ(sheet->Left(), assistant->Left() + (621 - 505) / 2);
        EXPECT_EQ(QSize(sheet->Width(), sheet->Height()), QSize(505, 178));
        EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
        for (const Label* label : sheet->findChildren<Label*>())
            EXPECT_TRUE(label->TextFits()) << label->objectName().toStdString();
        // Return and Escape press no button; the tab order runs Read
        // License, Agree, Disagree.
        for (PushButton* button : {sheet->btnReadLicense(), sheet->btnAgree(), sheet->btnDisagree()})
            EXPECT_FALSE(button->isDefault() || button->autoDefault());
        QTest::keyClick(sheet, Qt::Key_Return);
        QTest::keyClick(sheet, Qt::Key_Escape);
        EXPECT_FALSE(sheet->IsClosed());
        EXPECT_EQ(NextTabStop(sheet->btnReadLicense()), sheet->btnAgree());
        EXPECT_EQ(NextTabStop(sheet->btnAgree()), sheet->btnDisagree());
        Click(sheet->btnReadLicense());
    });
    Click(assistant->btnForward());
    EXPECT_EQ(assistant->CurrentIndex(), 2);
    EXPECT_FALSE(assistant->HasAgreed);

    // A new sheet each time; File > Close does what Read License does.
    inSheet([](wndAgreementConfirm* sheet) { sheet->Close(); });
    Click(assistant->btnForward());
    EXPECT_EQ(sheetsShown, 2);
    EXPECT_EQ(assistant->CurrentIndex(), 2);
    EXPECT_FALSE(assistant->HasAgreed);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(SetupAssistant, DisagreeThenResumeKeepsTheAgreementStepWithTheSetupUndone) {
    store("CompletedInitialSetup", true);
    const std::unique_ptr<wndInitialSetup> assistant = newAssistant();
    continueToTheAgreement(*assistant);
    dialogs.answer(Dialogs::OK); // Resume Setup
    inSheet([](wndAgreementConfirm* sheet) { Click(sheet->btnDisagree()); });
    Click(assistant->btnForward());

    ASSERT_EQ(dialogs.shown.size(), 1);
    const DialogResponder::Shown& question = dialogs.shown.first();
    EXPECT_EQ(question.header, kQuestion);
    EXPECT_EQ(question.description, "Setup will resume next time this software is launched.");
    EXPECT_EQ(question.code, MessageDialog::Stop);
    EXPECT_EQ(question.buttons, (QStringList{"Resume Setup", "Quit"}));
    EXPECT_FALSE(assistant->IsClosed());
    EXPECT_EQ(SeenOf(*assistant), (Seen{2, "FFA-", "1110", true, "Continue", false, 1}));
    EXPECT_FALSE(assistant->HasAgreed);
    EXPECT_EQ(stored("CompletedInitialSetup"), "false");
    EXPECT_FALSE(assistant->wMsg);

    // Continue asks again.
    inSheet([](wndAgreementConfirm* sheet) { Click(sheet->btnAgree()); });
    Click(assistant->btnForward());
    EXPECT_EQ(sheetsShown, 2);
    EXPECT_EQ(assistant->CurrentIndex(), 3);
}

TEST_F(SetupAssistant, CloseBoxAsksOnEveryStepAndResumeKeepsTheStep) {
    const std::unique_ptr<wndInitialSetup> assistant = newAssistant();
    assistant->HasAgreed = true;
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        assistant->ChangePane(step);
        const Seen before = SeenOf(*assistant);
        // A second close request while the question is up is refused
        // without a second question.
        dialogs.answer(Dialogs::OK, [&] {
            EXPECT_TRUE(assistant->wMsg);
            assistant->Close();
            EXPECT_FALSE(assistant->IsClosed());
        });
        EXPECT_FALSE(assistant->Close());
        EXPECT_EQ(questions(), step + 1);
        EXPECT_FALSE(assistant->IsClosed());
        EXPECT_EQ(SeenOf(*assistant), before);
        EXPECT_TRUE(assistant->HasAgreed);
        EXPECT_FALSE(assistant->wMsg);
    }
    EXPECT_EQ(stored("CompletedInitialSetup"), "");

    dialogs.answer(Dialogs::Cancel); // Quit
    EXPECT_TRUE(assistant->Close());
    EXPECT_TRUE(assistant->IsClosed());
    EXPECT_EQ(stored("CompletedInitialSetup"), "false");
}

TEST_F(SetupAssistant, CheckBoxesStoreTheirSettingsAtOnceAndKeepThemWhenSetupIsQuit) {
    const std::unique_ptr<wndInitialSetup> assistant = newAssistant();
    assistant->HasAgreed = true;
    assistant->ChangePane(3);
    // Top to bottom as the keyboard focus moves.
    EXPECT_EQ(NextTabStop(assistant->chkAutoSubmitCrashLogs()), assistant->chkDebugEnabled());
    EXPECT_EQ(NextTabStop(assistant->chkDebugEnabled()), assistant->chkSUCheckAtStartup());

    // clang-format off
    const struct { CheckBox* box; QStringList keys; } boxes[] = {
        {assistant->chkSUCheckAtStartup(),    {"CheckUpdatesAtStartup"}},
        {assistant->chkAutoSubmitCrashLogs(), {"CrashLogRemeberPrompt", "CrashLogAlwaysSubmit"}},
        {assistant->chkDebugEnabled(),        {"ShowDebugMenu"}},
    };
    // clang-format on
    for (const auto& [box, keys] : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        for (int click = 0; click < 2; ++click) {
            Click(box);
            for (const QString& key : keys)
                EXPECT_EQ(stored(key.toUtf8().constData()), box->isChecked() ? "true" : "false")
                    << key.toStdString();
        }
    }
    Click(assistant->chkDebugEnabled());
    dialogs.answer(Dialogs::Cancel); // Quit
    EXPECT_TRUE(assistant->Close());
    EXPECT_EQ(stored("ShowDebugMenu"), "true");
    EXPECT_EQ(stored("CompletedInitialSetup"), "false");
}

TEST_F(SetupAssistant, LicenseNamesTheSwitchesOfItsOnlineServices) {
    const std::unique_ptr<wndInitialSetup> assistant = newAssistant();
    GlobalMethods::ShowPreferencesWindow();
    wndPreferences* preferences = nullptr;
    for (int i = 0; i < Window::WindowCount() && !preferences; ++i)
        preferences = qobject_cast<wndPreferences*>(Window::WindowAt(i));
    ASSERT_NE(preferences, nullptr);
    wndWebNotice* notice = Window::New<wndWebNotice>();

    // The clause on online services quotes each control that switches them.
    const QString license = assistant->txtSLA()->Text();
    const qsizetype start = license.indexOf("3. Online services.");
    ASSERT_GE(start, 0);
    const QString clause = license.mid(start, license.indexOf('\n', start) - start);
    QStringList quoted;
    for (const QRegularExpressionMatch& match : QRegularExpression("\"([^\"]+)\"").globalMatch(clause))
        quoted.append(match.captured(1));

    // Where each is, and the setting it switches: the one that the start-up
    // and the web notices' timer read.
    // clang-format off
    const struct { QString caption; QWidget* window; const char* key; } switches[] = {
        {"Automatically check for product updates",           assistant.get(), "CheckUpdatesAtStartup"},
        {"Continue to show important announcements from us", notice,          "WebNoticesCheckEnabled"},
        {"Allow checking for web notices",                    preferences,     "WebNoticesCheckEnabled"},
        {"Enable extra debugging options",                    assistant.get(), "ShowDebugMenu"},
        {"Check for updates on launch",                       preferences,     "CheckUpdatesAtStartup"},
    };
    // clang-format on
    QStringList captions;
    for (const auto& [caption, window, key] : switches) {
        SCOPED_TRACE(caption.toStdString());
        captions.append(caption);
        CheckBox* box = nullptr;
        for (CheckBox* candidate : window->findChildren<CheckBox*>())
            if (candidate->text() == caption)
                box = candidate;
        ASSERT_NE(box, nullptr);
        for (int click = 0; click < 2; ++click) {
            box->click();
            EXPECT_EQ(stored(key), box->isChecked() ? "true" : "false");
        }
    }
    EXPECT_EQ(quoted, captions);
}

TEST_F(SetupAssistant, ReleaseNotesComeFromTheBundleOrSayTheyAreUnavailable) {
    const std::unique_ptr<wndInitialSetup> assistant = newAssistant();
    const auto showNotes = [&] {
        assistant->ChangePane(0);
        Click(assistant->btnForward());
        return assistant->htmlPage()->toPlainText().trimmed();
    };
    EXPECT_EQ(showNotes(), kUnavailable);

    const QString notes = bundle.writeResource(
        "HTML/releasenotes.html", "<html><body><h1>Vantor Reri 1.0</h1><p>First release.</p></body></html>");
    EXPECT_EQ(showNotes(), "Vantor Reri 1.0\nFirst release.");
    // Read afresh each time the step shows.
    bundle.writeResource("HTML/releasenotes.html", "<html><body><p>Second release.</p></body></html>");
    EXPECT_EQ(showNotes(), "Second release.");

    // A file that cannot be read, and a folder in its place.
    if (geteuid() != 0) {
        ASSERT_TRUE(QFile::setPermissions(notes, QFileDevice::Permissions()));
        EXPECT_EQ(showNotes(), kUnavailable);
    }
    ASSERT_TRUE(QFile::remove(notes));
    ASSERT_TRUE(QDir().mkpath(notes));
    EXPECT_EQ(showNotes(), kUnavailable);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(SetupAssistant, SupportLinkOpensWhenReleasedOverItAndVersionLabelToggles) {
    qputenv("VANTOR_SERVER_URL", "http://127.0.0.1:9");
    const std::unique_ptr<wndInitialSetup> assistant = newAssistant();
    qunsetenv("VANTOR_SERVER_URL");
    Label* link = assistant->lblHelpURL();
    EXPECT_EQ(link->text(), "http://127.0.0.1:9/support/");
    EXPECT_TRUE(link->font().underline());
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(dialogs.urls, QStringList{"http://127.0.0.1:9/support/"});
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    // Pressed, dragged off and released elsewhere: nothing opens.
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(5, link->height() + 40));
    EXPECT_EQ(dialogs.urls.size(), 1);
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    const QString version = "Version " + App::Instance().ShortVersion();
    for (const QString& expected : {QString("Kerfunkle! Easter-Egg Alert!"), version}) {
        QTest::mousePress(assistant->lblAppVersion(), Qt::LeftButton);
        QTest::mouseRelease(assistant->lblAppVersion(), Qt::LeftButton);
        EXPECT_EQ(assistant->lblAppVersion()->text(), expected);
    }
    // Before the window is filled, the placeholder stays.
    const std::unique_ptr<wndInitialSetup> unfilled(Window::New<wndInitialSetup>());
    QTest::mousePress(unfilled->lblAppVersion(), Qt::LeftButton);
    EXPECT_EQ(unfilled->lblAppVersion()->text(), "Version ^0");
}

TEST_F(SetupAssistant, BackgroundPageAreaFrameAndBackdrop) {
    const std::unique_ptr<wndInitialSetup> assistant = newAssistant();
    assistant->HasAgreed = true;
    assistant->ChangePane(3);
    const auto pixel = [&](int x, int y) { return assistant->Content()->grab().toImage().pixel(x, y); };
    const QRgb bevel = SystemColors::DarkBevelColor().rgb();
    const QRgb background = qRgb(0xE8, 0xE8, 0xE8);
    const QRgb page = qRgb(0xF5, 0xF5, 0xF5);
    EXPECT_EQ(pixel(5, 5), background);
    EXPECT_EQ(pixel(10, 200), background); // no backdrop picture yet
    EXPECT_EQ(pixel(590, 360), page);
    EXPECT_EQ(pixel(180, 200), bevel);
    EXPECT_EQ(pixel(599, 200), bevel);
    EXPECT_EQ(pixel(400, 36), bevel);
    EXPECT_EQ(pixel(400, 368), bevel);
    EXPECT_EQ(pixel(400, 369), background);

    // With the start-up's pictures, the faded program icon shows behind the
    // step column and reaches into the page area.
    ASSERT_TRUE(GlobalImages::Initialize());
    EXPECT_NE(pixel(10, 200), background);
    EXPECT_NE(pixel(200, 200), page);
    EXPECT_EQ(pixel(590, 360), page);
}

TEST_F(SetupAssistantStart, DoneCompletesTheSetupAndTheStartGoesOn) {
    whenAssistantShown([this](wndInitialSetup* assistant) {
        Click(assistant->btnForward());
        Click(assistant->btnForward());
        inSheet([](wndAgreementConfirm* sheet) { Click(sheet->btnAgree()); });
        Click(assistant->btnForward());
        ASSERT_EQ(assistant->btnForward()->text(), "Done");
        Click(assistant->btnForward());
    });
    App::Instance().Event_Open();
    EXPECT_TRUE(exitStatuses.isEmpty());
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(stored("CompletedInitialSetup"), "true");
    ASSERT_EQ(Window::WindowCount(), 1);
    EXPECT_NE(qobject_cast<wndMain*>(Window::WindowAt(0)), nullptr);

    // The next start finds the setup completed.
    CorePreferences::UnloadForTesting();
    CorePreferences::Load();
    EXPECT_TRUE(CorePreferences::GetPrefsBoolValue(CorePreferences::Key::CompletedInitialSetup));
}

TEST_F(SetupAssistantStart, DisagreeThenQuitEndsTheStartWithoutAMessage) {
    whenAssistantShown([this](wndInitialSetup* assistant) {
        continueToTheAgreement(*assistant);
        dialogs.answer(Dialogs::Cancel); // Quit
        inSheet([](wndAgreementConfirm* sheet) { Click(sheet->btnDisagree()); });
        Click(assistant->btnForward());
        // Every handler has returned to a window that is still there.
        EXPECT_TRUE(assistant->IsClosed());
        EXPECT_EQ(assistant->CurrentIndex(), 2);
    });
    App::Instance().Event_Open();
    EXPECT_EQ(exitStatuses.size(), 1);
    EXPECT_EQ(questions(), 1);
    EXPECT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(stored("CompletedInitialSetup"), "false");
    EXPECT_EQ(Window::WindowCount(), 0); // no main window
}

// A command of the menu bar, chosen while the window is in front.
void Choose(const char* command, Window* window) {
    MenuBar::Current()->Dispatch(*MenuBar::Current()->Lookup(command), window);
}

// Every way of leaving the assistant with Quit ends the start at once, with
// the status of a program its user ended rather than of a failure.
TEST_F(SetupAssistantStart, EveryQuitChosenInTheAssistantEndsTheStartWithSuccess) {
    const struct {
        const char* route;
        std::function<void(wndInitialSetup*)> leave;
    } routes[] = {
        {"Disagree, then Quit",
         [this](wndInitialSetup* assistant) {
             continueToTheAgreement(*assistant);
             inSheet([](wndAgreementConfirm* sheet) { Click(sheet->btnDisagree()); });
             Click(assistant->btnForward());
         }},
        {"the close box, then Quit", [](wndInitialSetup* assistant) { assistant->close(); }},
        {"File > Close, then Escape", [](wndInitialSetup* assistant) { Choose("FileClose", assistant); }},
        {"File > Quit, then Quit", [](wndInitialSetup* assistant) { Choose("FileQuit", assistant); }},
    };
    for (const auto& [route, leave] : routes) {
        SCOPED_TRACE(route);
        CorePreferences::UnloadForTesting();
        exitStatuses.clear();
        dialogs.shown.clear();
        whenAssistantShown([this, leave = leave](wndInitialSetup* assistant) {
            dialogs.answer(Dialogs::Cancel); // Quit
            leave(assistant);
            EXPECT_TRUE(assistant->IsClosed());
        });
        App::Instance().Event_Open();
        EXPECT_EQ(exitStatuses, QList<int32_t>{GlobalMethods::kExitSuccess});
        EXPECT_EQ(questions(), 1);
        EXPECT_EQ(stored("CompletedInitialSetup"), "false");
        EXPECT_EQ(Window::WindowCount(), 0);
    }
}

// A quit that the assistant refused (Resume Setup, each time the quit asks)
// leaves the program as quittable as ever once the setup is done.
TEST_F(SetupAssistantStart, AQuitRefusedInTheAssistantLeavesTheProgramQuittable) {
    whenAssistantShown([this](wndInitialSetup* assistant) {
        dialogs.answer(Dialogs::OK); // Resume Setup
        dialogs.answer(Dialogs::OK);
        Choose("FileQuit", assistant);
        EXPECT_EQ(questions(), 2);
        ASSERT_FALSE(assistant->IsClosed());
        continueToTheAgreement(*assistant);
        inSheet([](wndAgreementConfirm* sheet) { Click(sheet->btnAgree()); });
        Click(assistant->btnForward());
        Click(assistant->btnForward()); // Done
    });
    App::Instance().Event_Open();
    EXPECT_TRUE(exitStatuses.isEmpty());
    ASSERT_EQ(Window::WindowCount(), 1);
    auto* main = qobject_cast<wndMain*>(Window::WindowAt(0));
    ASSERT_NE(main, nullptr);

    // File > Quit in the main window ends the event loop; a quit that did
    // not would leave it to the guard.
    QTimer::singleShot(0, main, [main] { Choose("FileQuit", main); });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    guard.start(10000);
    EXPECT_EQ(Application::Run(), 0);
    EXPECT_EQ(Window::WindowCount(), 0);
}

// Runs only as the child of the test below: the start with the assistant up,
// which says it runs once the user could act in the assistant.
TEST_F(SetupAssistantStart, DISABLED_EndedByTheSessionChild) {
    Application::QuitOnTerminationSignals();
    whenAssistantShown([](wndInitialSetup*) { Children::SayRunning(); });
    App::Instance().Event_Open();
    EXPECT_EQ(exitStatuses, QList<int32_t>{GlobalMethods::kExitSuccess});
    EXPECT_EQ(questions(), 0);
    EXPECT_EQ(stored("CompletedInitialSetup"), "false");
    EXPECT_EQ(StoredPreferences(fixture, kProgramDomain).Value("LastSKU").str(), "Vantor Reri");
    EXPECT_EQ(Window::WindowCount(), 0);
}

// Ended by the session while the assistant is up, the start ends as the
// assistant's Quit ends it, without its question, and with success.
TEST(SetupAssistantAtSessionEnd, EndedByTheSessionTheAssistantQuitsWithoutAsking) {
    QByteArray output;
    EXPECT_EQ(Children::RunAndSignal("SetupAssistantStart.DISABLED_EndedByTheSessionChild", SIGTERM, &output),
              0)
        << output.toStdString();
}

// Runs only as the child of the test below: the start with the assistant's
// own question up ("If you cancel setup this software will exit."), asked by
// the command that VANTOR_TEST_COMMAND names, as the user sees it; the child
// says it runs once the question is on the screen.
TEST_F(SetupAssistantStart, DISABLED_EndedByTheSessionWhileItAsksChild) {
    Application::QuitOnTerminationSignals();
    Dialogs::SetCurrent(nullptr);
    const QByteArray command = qgetenv("VANTOR_TEST_COMMAND");
    whenAssistantShown([&command](wndInitialSetup* assistant) {
        Children::SayRunningWhenAsked("If you cancel setup this software will exit.");
        Choose(command.constData(), assistant);
    });
    App::Instance().Event_Open();
    EXPECT_EQ(exitStatuses, QList<int32_t>{GlobalMethods::kExitSuccess});
    EXPECT_EQ(stored("CompletedInitialSetup"), "false");
    EXPECT_EQ(Window::WindowCount(), 0);
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << window->metaObject()->className();
}

// Ended by the session while the assistant asks whether to cancel the setup,
// the start ends as the question's Quit ends it, with success, and the
// question does not hold it up.
TEST(SetupAssistantAtSessionEnd, EndedByTheSessionWhileTheAssistantAsksTheStartEndsAsItsQuitEndsIt) {
    for (const char* command : {"FileClose", "FileQuit"}) {
        for (const int signal : {SIGTERM, SIGHUP}) {
            SCOPED_TRACE(testing::Message() << command << ", signal " << signal);
            qputenv("VANTOR_TEST_COMMAND", command);
            QByteArray output;
            EXPECT_EQ(Children::RunAndSignal("SetupAssistantStart.DISABLED_EndedByTheSessionWhileItAsksChild",
                                             signal, &output),
                      0)
                << output.toStdString();
            qunsetenv("VANTOR_TEST_COMMAND");
        }
    }
}

TEST_F(SetupAssistantStart, SampleTreeShowsTheAssistant) {
    SampleTree tree;
    qputenv("HOME", tree.demoHome().toUtf8());
    CorePreferences::UnloadForTesting();
    bool shown = false;
    whenAssistantShown([&](wndInitialSetup* assistant) {
        shown = true;
        EXPECT_EQ(assistant->windowTitle(), "Vantor Reri Setup");
        // The sample system keeps the automatic update check off.
        EXPECT_FALSE(assistant->chkSUCheckAtStartup()->isChecked());
        dialogs.answer(Dialogs::Cancel); // Quit
        assistant->Close();
    });
    EXPECT_FALSE(GlobalMethods::StandardInitialize());
    EXPECT_TRUE(shown);
    EXPECT_EQ(questions(), 1);
}
