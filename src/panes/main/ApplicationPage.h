#pragma once

#include "framework/BoundControl.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

class ApplicationXPN;
class BoundControl;
class ControlOwner;
class QObject;

using ApplicationXPNRef = std::shared_ptr<ApplicationXPN>;

// How "Save Changes" has the owning application take the page's settings.
enum class PageSave {
    // Asks first (unless the page has no question), writes, then ends the
    // owning process with killall and shows the page again.
    Restart,
    // Has the application quit (asking only while it runs), then writes.
    QuitFirst,
};

// A pop-up menu whose rows the page's load puts in afresh: each row's text
// and its tag, the value the key stores.
struct PageMenuRows {
    QString control;
    QList<std::pair<QString, QString>> rows;
};

// A key of a page's domain, for the current user and any host: a check box's
// check mark, or the text a field shows, when the key is absent.
inline Binding PageKey(const QString& domain, const char* key, const Variant& shown, bool inverted = false) {
    return {.Domain = domain,
            .Key = QString::fromUtf8(key),
            .DefaultValue = shown,
            .AnyHost = true,
            .Inverted = inverted};
}

// One settings page of the main window, as data: the preference domains its
// load and save synchronise, its bound controls in the order every operation
// visits them, the frame's icon canvas and version label, and how a save
// reaches the owning process.
struct PageDescription {
    QStringList domains;
    QStringList controls;
    QString iconCanvas; // empty on a page without an application
    QString versionLabel;
    PageSave save = PageSave::Restart;
    // Restart: the process that killall ends, and the question asked first,
    // its two sentences (no question when empty).
    QString process;
    QString question;
    QString questionAdvice;
    QList<PageMenuRows> menus;
};

// What a page's buttons do, for any page of the description, on the controls
// of the window or pane that holds them (found by name). The application is
// the one whose page shows, given by the caller.
//
// Everything that may wait (a question, an application quitting) marks the
// page busy: while it is, a press of another of the page's buttons is
// ignored, a load leaves the controls as the user set them (the save that is
// waiting writes them), and after each wait the page goes on only while its
// holder still exists.
class ApplicationPage {
public:
    ApplicationPage(ControlOwner& owner, const PageDescription& description);
    ApplicationPage(const ApplicationPage&) = delete;
    ApplicationPage& operator=(const ApplicationPage&) = delete;

    // The page's load: shows the application's 64-pixel icon and version
    // (when the page has a frame for them and an application), fills the
    // pop-up menus' rows, synchronises the domains and shows every stored
    // value, or the control's default for an absent key.
    void LoadSettings(const ApplicationXPNRef& application);
    // The buttons. "Save Changes" stores every control (changed or not)
    // between two synchronisations of the domains, as the page's kind of save
    // says; a domain that cannot be written is told in a message, and then
    // nothing is ended and the page is not reloaded.
    void Save(ApplicationXPNRef application);
    // Shows the stored values again.
    void Revert(ApplicationXPNRef application);
    // Shows every control's default; reads and writes nothing.
    void Defaults();
    void ShowInFinder(ApplicationXPNRef application);
    void Launch(ApplicationXPNRef application);
    // Asks the application to quit (a message when it does not run).
    void Quit(ApplicationXPNRef application);
    // Ends the owning process; writes and reloads nothing.
    void Relaunch();

    bool Busy() const { return bBusy; }

    const PageDescription& Description() const { return mDescription; }

private:
    QList<BoundControl*> Controls() const;
    // Stores the controls; for a restart page, ends the owning process.
    bool Write();
    // Runs a wait (a question, a quit) with the page marked busy. False when
    // the page's holder went away meanwhile: then nothing of the page may be
    // touched any more.
    template <class Wait> bool Waiting(Wait wait);

    ControlOwner& mOwner;
    QPointer<QObject> mOwnerObject;
    const PageDescription& mDescription;
    bool bBusy = false;
};
