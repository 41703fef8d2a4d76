#pragma once

#include "settings/SelectablePage.h"
#include "settings/SettingsPage.h"
#include "ui/windows/ContainerXPN.h"

class CFCheckboxXPN;
class CFTextFieldXPN;
class Label;
class TexturedButtonXPN;

// The "Miscellaneous" page of the main window: hidden settings of Dashboard,
// Terminal, Time Machine and Help Viewer. Nothing is written until "Save
// Changes", which ends Terminal, Help Viewer and the Dock first, so that none
// of them writes its old settings over the new ones as it quits.
class ccMain_Miscellaneous : public ContainerXPN, public SettingsPage, public SelectablePage {
    Q_OBJECT
public:
    explicit ccMain_Miscellaneous(QWidget* parent = nullptr);

    Label* lblBigInfo(int index) const;
    Label* lblSmallInfo(int index) const;
    CFCheckboxXPN* chkDashboardEnabled() const;
    CFCheckboxXPN* chkDashboardDevMode() const;
    CFCheckboxXPN* chkTerminalShowScrollbar() const;
    CFCheckboxXPN* chkTerminalFocusFollowsMouse() const;
    CFCheckboxXPN* chkTimeMachineDisablePrompt() const;
    CFCheckboxXPN* chkTimeMachineAllowUsingUnsupportedVolumes() const;
    CFTextFieldXPN* txtTimeMachineMaxSize() const;
    CFCheckboxXPN* chkHelpViewerFloats() const;
    CFCheckboxXPN* chkHelpViewerDebugging() const;
    TexturedButtonXPN* btnMiscDefaults() const;
    TexturedButtonXPN* btnMiscRevert() const;
    TexturedButtonXPN* btnMiscSaveChanges() const;

public slots:
    virtual void btnMiscDefaults_Action(int x, int y);
    virtual void btnMiscRevert_Action(int x, int y);
    virtual void btnMiscSaveChanges_Action(int x, int y);

public:
    // The page's load (SettingsPage::Load): shows the stored value of every
    // setting; the main window calls it each time it shows the page.
    virtual void Misc_LoadSettings();
    void LoadPage() override { Misc_LoadSettings(); }

protected:
    // Tells the user when the size typed was too large to be stored.
    void AfterWrite() override;
};
