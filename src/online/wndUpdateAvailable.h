#pragma once

#include "framework/ControlAccessors.h"
#include "ui/windows/WindowXPN.h"

#include <QString>

class ApplicationIconCanvas;
class CheckBox;
class HTMLViewerXPN;
class Label;
class PushButton;

// The window's controls, each with its class.
// clang-format off
#define VANTOR_UPDATE_AVAILABLE_CONTROLS(X)      \
    X(ApplicationIconCanvas, cvsAppIcon)         \
    X(Label,                 lblMessage)         \
    X(Label,                 lblDetails)         \
    X(Label,                 lblThixVersionName) \
    X(Label,                 lblCurrentVersion)  \
    X(CheckBox,              chkUpdates)         \
    X(CheckBox,              chkDoNotRemind)     \
    X(PushButton,            btnIgnore)          \
    X(PushButton,            btnClose)           \
    X(HTMLViewerXPN,         htmlReleaseNotes)
// clang-format on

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

    VANTOR_UPDATE_AVAILABLE_CONTROLS(VANTOR_DECLARE_CONTROL_ACCESSOR)

    // Offers the version: its number in the offer's text, the address
    // "Download" opens, the reminder box ticked (without writing) when the
    // version is the ignored one, the release notes (an HTML fragment); then
    // shows the window.
    void Offer(const QString& version, const QString& url, const QString& releaseNotes);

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
