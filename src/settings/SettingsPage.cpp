/*
 * Implements load, revert, defaults and save for any settings page from its description, reaching
 * the controls by name in the holder. Load fills the menus, runs the page's own load hook,
 * synchronises the domains and has each bound control show its stored value. Save picks one of
 * four orders of asking, ending processes and writing. Each of them writes through Store, which
 * synchronises the domains around the controls' saves and ends processes only when every domain
 * was written. Every wait runs under Waiting, and while the page is busy the other operations
 * return at once.
 */
#include "settings/SettingsPage.h"

#include "core/GlobalMethods.h"
#include "framework/Canvas.h"
#include "framework/Control.h"
#include "framework/Dialogs.h"
#include "framework/Label.h"
#include "platform/cf/CFPreferencesMBS.h"
#include "settings/ApplicationXPN.h"
#include "settings/Engine.h"
#include "ui/controls/PopupMenuXPN.h"

namespace {

const QString kKillall = QStringLiteral("/usr/bin/killall");

// A control the page's description names: a missing one is an error in the
// description, found by the first test that uses the page.
template <class T> T* Named(const ControlOwner& holder, const QString& name, int index = -1) {
    // qFatal aborts, so a wrong name or kind never hands null back to the caller.
    auto* control = dynamic_cast<T*>(holder.Control(name, index));
    if (!control)
        qFatal("The page has no control \"%s\" of the kind it needs", qPrintable(name));
    return control;
}

// Synchronises each domain in order; returns those that could not be written.
QStringList Synchronize(const QStringList& domains) {
    CFPreferencesMBS preferences;
    QStringList failed;
    // A domain that fails is collected, and the remaining domains are still synchronised.
    for (const QString& domain : domains)
        if (!preferences.Synchronize(domain, kCFPreferencesCurrentUser, kCFPreferencesAnyHost))
            failed.append(domain);
    return failed;
}

QString Quoted(const QStringList& names) {
    QStringList quoted;
    for (const QString& name : names)
        quoted.append(QLatin1Char('"') + name + QLatin1Char('"'));
    return quoted.join(QStringLiteral(", "));
}

void End(const QStringList& processes) {
    for (const QString& process : processes)
        Engine::DoTaskXPN(kKillall, {process});
}

} // namespace

SettingsPage::SettingsPage(ControlOwner& holder, const SettingsPageDescription& description)
    : mHolder(holder), mHolderObject(holder.OwnerObject()), mDescription(description) {}

QList<BoundControl*> SettingsPage::BoundControlsInOrder() const {
    // Without a layout table, the holder's own list of bound controls is used unchanged.
    if (!mDescription.controls)
        return mHolder.BoundControls();
    QList<BoundControl*> controls;
    for (const LayoutRow& row : mDescription.controls())
        if (row.binding.IsBound())
            controls.append(Named<BoundControl>(mHolder, row.name, row.index));
    return controls;
}

void SettingsPage::Load() {
    // The icon and version are shown even while the page is busy, since they do not touch the
    // user's choices.
    if (mApplication && !mDescription.iconCanvas.isEmpty()) {
        Named<Canvas>(mHolder, mDescription.iconCanvas)->SetBackdrop(mApplication->Icon64());
        Named<Label>(mHolder, mDescription.versionLabel)->setText(mApplication->Version);
    }
    if (bBusy)
        return; // the save that waits writes what the user chose
    for (const PageMenuRows& menu : mDescription.menus) {
        auto* popup = Named<PopupMenuXPN>(mHolder, menu.control);
        // The menu is cleared first so that a second load does not add its rows twice.
        popup->clear();
        for (const auto& [text, tag] : menu.rows)
            popup->AddRowWithTagXPN(text, tag);
    }
    LoadOwnSettings();
    // The domains are synchronised before reading, so each control shows the store's current
    // values.
    Synchronize(mDescription.domains);
    for (BoundControl* control : BoundControlsInOrder())
        control->LoadSystemValue();
}

void SettingsPage::Revert() {
    if (!bBusy)
        Load();
}

void SettingsPage::Defaults() {
    if (bBusy)
        return;
    ShowOwnDefaults();
    for (BoundControl* control : BoundControlsInOrder())
        control->LoadDefaultValue();
}

bool SettingsPage::Confirmed() {
    if (mDescription.question.isEmpty())
        return true;
    const QString text = mDescription.question + QStringLiteral("\n\n") + mDescription.questionAdvice;
    bool yes = false;
    // The lambda sets only the locals yes and text, so nothing of the page is touched during the
    // wait. The answer counts only when Waiting reports that the holder survived.
    return Waiting([&] { yes = Dialogs::AskYes(text); }) && yes;
}

bool SettingsPage::Write(const QStringList& processes) {
    // The own settings may ask for administrator rights, and a failed write
    // is told: both wait, and the holder may go meanwhile.
    bool written = false;
    // The page's own settings are written before the bound controls. If the holder goes during
    // either wait, false is returned and AfterWrite is skipped. AfterWrite still runs when Store
    // returns false.
    if (!Waiting([&] { WriteOwnSettings(); }) ||
        !Waiting([&] { written = Store(mDescription.domains, BoundControlsInOrder(), processes); }))
        return false;
    AfterWrite();
    return written;
}

void SettingsPage::Save() {
    if (bBusy)
        return;
    switch (mDescription.save) {
    case PageSave::WriteOnly:
        // WriteOnly passes no processes, so Store ends nothing.
        Write({});
        break;
    case PageSave::WriteThenEnd:
        // The page is shown again only after a successful write, because Write returns Store's
        // result; a failed write leaves the user's values in the controls.
        if (Confirmed() && Write(mDescription.processes) && mDescription.showStoredAfterSave)
            Load();
        break;
    case PageSave::EndThenWrite:
        if (!Confirmed())
            break;
        // The processes are ended before writing, and Write gets an empty list, so Store does not
        // end them a second time.
        End(mDescription.processes);
        Write({});
        break;
    case PageSave::QuitThenWrite: {
        bool quit = false;
        // A local copy of the shared pointer, so the wait does not read the page's member.
        const ApplicationXPNRef application = mApplication;
        // Nothing is written when there is no application or when Quit(false) returns false.
        if (Waiting([&] { quit = application && application->Quit(false); }) && quit)
            Write({});
        break;
    }
    }
}

bool SettingsPage::Store(const QStringList& domains, const QList<BoundControl*>& controls,
                         const QStringList& processes) {
    // The result of the first synchronisation is ignored; only the one after the saves decides
    // whether the write succeeded.
    Synchronize(domains);
    for (BoundControl* control : controls)
        control->SaveValueToSystem();
    const QStringList failed = Synchronize(domains);
    if (!failed.isEmpty()) {
        QString advice = QStringLiteral("Please make sure that your Preferences folder can be written to, "
                                        "then try again.");
        // Example: processes a and failed domain b give a message that names "b", with advice
        // starting "a" was not restarted.
        if (!processes.isEmpty())
            advice.prepend(QStringLiteral("%1 was not restarted. ").arg(Quoted(processes)));
        GlobalMethods::MsgBoxXPN(QStringLiteral("Failed to save the changes as the preferences of %1 could "
                                                "not be written.\n\n%2")
                                     .arg(Quoted(failed), advice),
                                 false, true);
        return false;
    }
    // This is reached only when every domain was written, so processes end only after a complete
    // write.
    End(processes);
    return true;
}
