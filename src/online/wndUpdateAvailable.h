#pragma once

#include "ui/windows/WindowXPN.h"

#include <QString>

class ApplicationIconCanvas;
class CheckBox;
class HTMLViewerXPN;
class Label;
class PushButton;

// Offers a newer version of the program: the running and the offered
// version, the offered version's release notes, "Download" (opens the
// download page in the web browser) and "Ignore". Its check boxes write
// at once: "Check for updates on launch" (kept in step with an open
// Software Update pane) and "Do not automatically remind me again for this
// version". The update check makes, fills and shows it; every offer gets a
// window of its own.
class wndUpdateAvailable : public WindowXPN {
    Q_OBJECT
public:
    wndUpdateAvailable();

    // The address "Download" opens; set by the update check, may be empty.
    QString downloadURL;
    // The offered version as the server wrote it.
    QString foundVersion;
    // While true the check boxes' handlers write nothing.
    bool assigningValues = false;

    ApplicationIconCanvas* cvsAppIcon;
    Label* lblMessage;
    Label* lblDetails;
    Label* lblThixVersionName;
    Label* lblCurrentVersion;
    CheckBox* chkUpdates;
    CheckBox* chkDoNotRemind;
    PushButton* btnIgnore;
    PushButton* btnClose;
    HTMLViewerXPN* htmlReleaseNotes;

    // The address "Download" opens for a download address: the address itself
    // when it is http or https, else the maker's home page.
    static QString DownloadAddress(const QString& downloadURL);

public slots:
    void lblCurrentVersion_Open();
    void chkUpdates_Open();
    void chkUpdates_Action();
    void chkDoNotRemind_Action();
    void btnIgnore_Action();
    void btnClose_Action();

protected:
    void Event_Open() override;
    void Event_Paint(QPainter& g) override;
};
