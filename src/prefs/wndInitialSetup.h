#pragma once

#include "framework/ControlAccessors.h"
#include "framework/Dialogs.h"
#include "ui/windows/WindowXPN.h"

#include <cstdint>
#include <memory>

class ApplicationIconCanvas;
class Canvas;
class CheckBox;
class HTMLViewerXPN;
class Label;
class PagePanel;
class PushButton;
class TextAreaUndo;

// The window's controls, each with its class.
// clang-format off
#define VANTOR_INITIAL_SETUP_CONTROLS(X)             \
    X(PushButton,            btnForward)             \
    X(PushButton,            btnBack)                \
    X(Label,                 lblIntroduction)        \
    X(Label,                 lblLicenseAgreement)    \
    X(Label,                 lblAdditional)          \
    X(Canvas,                cvsIntroduction)        \
    X(Canvas,                cvsLicenseAgreement)    \
    X(Canvas,                cvsAdditional)          \
    X(PagePanel,             panMain)                \
    X(TextAreaUndo,          txtSLA)                 \
    X(CheckBox,              chkSUCheckAtStartup)    \
    X(Label,                 lblSUDescrition)        \
    X(CheckBox,              chkAutoSubmitCrashLogs) \
    X(CheckBox,              chkDebugEnabled)        \
    X(ApplicationIconCanvas, Canvas1)                \
    X(Label,                 lblApplicationName)     \
    X(Label,                 lblHelpURL)             \
    X(Label,                 lblAppVersion)          \
    X(Canvas,                cvsReleaseNotes)        \
    X(Label,                 lblReleaseNotes)        \
    X(HTMLViewerXPN,         htmlPage)
// clang-format on

// The first-run setup assistant. Its steps are listed in a column at the left
// (Introduction, Release Notes, License Agreement, Additional), the step on
// show fills the page area at the right, and "Go Back" and "Continue" move one
// step at a time. Continuing past the licence agreement asks for agreement in
// a sheet. "Done" on the last step stores "CompletedInitialSetup" true and
// closes the window; every other way of closing it asks whether to quit, and
// quitting stores the setting false, so that the start-up ends the program.
//
// The check boxes of the Additional step store their settings the moment they
// are clicked. The window is not deleted when it closes: whoever made it
// deletes it once its modal run has returned, so that every handler still on
// the stack (a sheet's, the quit question's) returns to a live window.
class wndInitialSetup : public WindowXPN {
    Q_OBJECT
public:
    wndInitialSetup();
    ~wndInitialSetup() override;

    // The user has agreed to the licence agreement; set by the agreement sheet.
    bool HasAgreed = false;
    // The quit question while it is on show, else none.
    std::unique_ptr<MessageDialog> wMsg;

    VANTOR_INITIAL_SETUP_CONTROLS(VANTOR_DECLARE_CONTROL_ACCESSOR)

    // Fills the hidden window before it is shown (names, version, the check
    // boxes from the settings, without storing anything) and shows step 0.
    void ConfigureControls();
    // Puts the step on show (0 to 3): its page or the release notes, the step
    // column's marks and labels, and the buttons. The step is recorded even
    // when it is none of them, which then changes nothing else.
    void ChangePane(int32_t index);
    // The step on show.
    int32_t CurrentIndex() const { return currentIndex; }

public slots:
    // Continue: the next step; on the License Agreement step only once the
    // user has agreed. Done (on the last step): finishes and closes.
    void btnForward_Action();
    // Go Back: the step before.
    void btnBack_Action();
    void chkSUCheckAtStartup_Action();
    void chkAutoSubmitCrashLogs_Action();
    void chkDebugEnabled_Action();
    // The support link: red while pressed; released over it, it opens the
    // support page in the browser.
    bool lblHelpURL_MouseDown(int x, int y);
    void lblHelpURL_MouseUp(int x, int y);
    // Switches the version label between the version and a hidden text.
    bool lblAppVersion_MouseDown(int x, int y);

protected:
    void Event_Open() override;
    // The grey background, the lighter page area under its frame and the
    // faded program icon behind the step column.
    void Event_Paint(QPainter& g) override;
    // Closes the agreement sheet first; a finished assistant closes and
    // stores the setup as completed, an unfinished one asks whether to quit.
    bool Event_CancelClose() override;

private:
    // Shows the bundle's release notes in the HTML view, or a page that says
    // they are unavailable.
    void LoadReleaseNotes();
    // Moves the HTML view wholly outside the content area, never hiding it;
    // step 0 parks it below and to the right, the others above and to the left.
    void PutReleaseNotesOutOfSight(bool belowRight);
    // Stores a check box's value under each key, unless the window is being
    // filled.
    void StoreCheckBox(const CheckBox* box, std::initializer_list<const char*> keys) const;

    // The step on show: 0 Introduction, 1 Release Notes, 2 License
    // Agreement, 3 Additional.
    int32_t currentIndex = 0;
    // Set while ConfigureControls fills the window: the check boxes store nothing.
    bool assigningValues = false;
    // The last step was confirmed with Done.
    bool Finished = false;
};

// Makes, fills and shows the first-run setup assistant modally; returns when
// the assistant has closed, and deletes it then.
void ShowInitialSetupModal();
