#pragma once

#include "framework/BoundControl.h"
#include "framework/Control.h"
#include "settings/SelectablePage.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>
#include <span>

class ApplicationXPN;
class ControlOwner;
class QObject;

using ApplicationXPNRef = std::shared_ptr<ApplicationXPN>;

// How "Save Changes" has the processes that own a page's settings take them.
enum class PageSave {
    // Writes and ends nothing.
    WriteOnly,
    // Asks first (unless the page has no question), writes, then ends the
    // page's processes with killall (the system starts them again, and they
    // read the new settings). Nothing is ended when a domain was not written.
    WriteThenEnd,
    // Asks first, ends the page's processes, then writes, so that none of
    // them writes its old settings over the new ones as it quits.
    EndThenWrite,
    // Has the page's application quit (asking only while it runs), then
    // writes; nothing is written while the application stays.
    QuitThenWrite,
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

// A numeric field's key: a whole number, shown as its digits, and the text
// shown when the key is absent (empty: none).
inline Binding PageNumber(const QString& domain, const char* key, const char* shown) {
    Binding binding = PageKey(domain, key, QString::fromUtf8(shown));
    binding.TypeIsNumeric = true;
    return binding;
}

// A settings page as data: the preference domains its load and save
// synchronise (for the current user and any host), its bound controls, how a
// save reaches the owning processes, and the pop-up menus its load fills.
struct SettingsPageDescription {
    QStringList domains;
    // The page's own layout table: its bound rows are the page's bound
    // controls, in the order every operation visits them; none: every bound
    // control of the holder, in its table's order.
    std::span<const LayoutRow> (*controls)() = nullptr;
    // A page with an application: the canvas that shows its 64-pixel icon and
    // the label that shows its version (none when empty).
    QString iconCanvas;
    QString versionLabel;
    PageSave save = PageSave::WriteOnly;
    // WriteThenEnd and EndThenWrite: the processes that killall ends, in this
    // order, and the question asked first, its two sentences (none when empty).
    QStringList processes;
    QString question;
    QString questionAdvice;
    // WriteThenEnd: shows the stored values again once they were written.
    bool showStoredAfterSave = false;
    QList<PageMenuRows> menus;
};

// Every settings page's operations, implemented once for the page's
// description, on the controls of the window or pane that holds them (found
// by name). A page with more than bound controls (a value read with a tool, a
// notice after the save) adds it in the hooks.
//
// Everything that may wait (a question, an application quitting) marks the
// page busy: while it is, another operation is ignored, a load leaves the
// controls as the user set them (the save that is waiting writes them), and
// after each wait the page goes on only while its holder still exists.
//
// The window that shows the page loads it through LoadPage, which runs the
// page's LoadSettings: Load, unless the page guards its load.
class SettingsPage : public SelectablePage {
public:
    SettingsPage(ControlOwner& holder, const SettingsPageDescription& description);
    ~SettingsPage() override = default;
    SettingsPage(const SettingsPage&) = delete;
    SettingsPage& operator=(const SettingsPage&) = delete;

    void LoadPage() override { LoadSettings(); }
    virtual void LoadSettings() { Load(); }

    // Shows the application's 64-pixel icon and version (when the page has a
    // frame for them and an application), fills the pop-up menus' rows,
    // synchronises the domains and shows every stored value, or the control's
    // default for an absent key.
    void Load();
    // "Save Changes": stores every control (changed or not) between two
    // synchronisations of the domains, as the page's kind of save says; a
    // domain that cannot be written is told in a message, and then nothing
    // is ended and the page is not shown again.
    void Save();
    // "Revert": shows the stored values again.
    void Revert();
    // "Defaults": shows every control's default; reads and writes nothing.
    void Defaults();

    // The application whose settings the page shows; nil for none.
    void SetApplication(const ApplicationXPNRef& application) { mApplication = application; }
    const ApplicationXPNRef& Application() const { return mApplication; }

    bool Busy() const { return bBusy; }
    const SettingsPageDescription& Description() const { return mDescription; }
    // The page's bound controls, in the order every operation visits them.
    QList<BoundControl*> BoundControlsInOrder() const;

    // Synchronises the domains, stores every control's value and synchronises
    // them again. When every domain was written, ends the processes with
    // killall and returns true. Otherwise says in a message which domains
    // could not be written, ends nothing and returns false; the changes stay
    // pending and are written by the next synchronisation that succeeds.
    static bool Store(const QStringList& domains, const QList<BoundControl*>& controls,
                      const QStringList& processes);

protected:
    // What a page shows or stores besides its bound controls: read on load
    // after the menus are filled, shown by "Defaults", written before and
    // checked after the bound controls are stored.
    virtual void LoadOwnSettings() {}
    virtual void ShowOwnDefaults() {}
    virtual void WriteOwnSettings() {}
    virtual void AfterWrite() {}

    ControlOwner& Holder() const { return mHolder; }
    // Runs a wait (a question, a quit) with the page marked busy. False when
    // the page's holder went away meanwhile: then nothing of the page may be
    // touched any more.
    template <class Wait> bool Waiting(Wait wait) {
        // The event loop runs during the wait; the holder may close meanwhile
        // and take this page with it, so only locals are used until it is known.
        const QPointer<QObject> holder = mHolderObject;
        bBusy = true;
        wait();
        if (!holder)
            return false;
        bBusy = false;
        return true;
    }

private:
    // Asks the page's question; false when it is not answered Yes or the
    // holder went away meanwhile.
    bool Confirmed();
    // Stores the controls and the page's own settings; ends the processes
    // when the kind of save says so.
    bool Write(const QStringList& processes);

    ControlOwner& mHolder;
    QPointer<QObject> mHolderObject;
    const SettingsPageDescription& mDescription;
    ApplicationXPNRef mApplication;
    bool bBusy = false;
};
