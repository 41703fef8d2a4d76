#include "panes/main/ApplicationPage.h"

#include "framework/Canvas.h"
#include "framework/Control.h"
#include "framework/Dialogs.h"
#include "framework/Label.h"
#include "settings/ApplicationXPN.h"
#include "settings/BoundSettings.h"
#include "settings/Engine.h"
#include "ui/controls/PopupMenuXPN.h"

namespace {
const QString kKillall = QStringLiteral("/usr/bin/killall");

// A control the page's description names: a missing one is an error in the
// description, found by the first test that uses the page.
template <class T> T* Named(const ControlOwner& owner, const QString& name) {
    auto* control = dynamic_cast<T*>(owner.Control(name));
    if (!control)
        qFatal("The page has no control \"%s\" of the kind it needs", qPrintable(name));
    return control;
}
} // namespace

ApplicationPage::ApplicationPage(ControlOwner& owner, const PageDescription& description)
    : mOwner(owner), mOwnerObject(owner.OwnerObject()), mDescription(description) {}

QList<BoundControl*> ApplicationPage::Controls() const {
    QList<BoundControl*> controls;
    for (const QString& name : mDescription.controls)
        controls.append(Named<BoundControl>(mOwner, name));
    return controls;
}

template <class Wait> bool ApplicationPage::Waiting(Wait wait) {
    // The event loop runs during the wait; the window may close meanwhile and
    // take this page with it, so only locals are used until it is known.
    const QPointer<QObject> holder = mOwnerObject;
    bBusy = true;
    wait();
    if (!holder)
        return false;
    bBusy = false;
    return true;
}

void ApplicationPage::LoadSettings(const ApplicationXPNRef& application) {
    if (application && !mDescription.iconCanvas.isEmpty()) {
        Named<Canvas>(mOwner, mDescription.iconCanvas)->SetBackdrop(application->Icon64);
        Named<Label>(mOwner, mDescription.versionLabel)->setText(application->Version);
    }
    if (bBusy)
        return; // the save that waits writes what the user chose
    for (const PageMenuRows& menu : mDescription.menus) {
        auto* popup = Named<PopupMenuXPN>(mOwner, menu.control);
        popup->clear();
        for (const auto& [text, tag] : menu.rows)
            popup->AddRowWithTagXPN(text, tag);
    }
    BoundSettings::Load(mDescription.domains, Controls());
}

bool ApplicationPage::Write() {
    const bool restart = mDescription.save == PageSave::Restart;
    return BoundSettings::Save(mDescription.domains, Controls(), restart ? mDescription.process : QString());
}

void ApplicationPage::Save(ApplicationXPNRef application) {
    if (bBusy)
        return;
    if (mDescription.save == PageSave::QuitFirst) {
        bool quit = false;
        if (!Waiting([&] { quit = application && application->Quit(false); }) || !quit)
            return;
        Write();
        return;
    }
    if (!mDescription.question.isEmpty()) {
        int answer = Dialogs::No;
        const QString text = mDescription.question + QStringLiteral("\n\n") + mDescription.questionAdvice;
        if (!Waiting([&] {
                answer =
                    Dialogs::Current().MsgBox(text, Dialogs::ButtonsYesNo + Dialogs::IconQuestion, QString());
            }) ||
            answer != Dialogs::Yes)
            return;
    }
    if (Write())
        LoadSettings(application);
}

void ApplicationPage::Revert(ApplicationXPNRef application) {
    if (!bBusy)
        LoadSettings(application);
}

void ApplicationPage::Defaults() {
    if (!bBusy)
        BoundSettings::LoadDefaults(Controls());
}

void ApplicationPage::ShowInFinder(ApplicationXPNRef application) {
    if (!bBusy && application)
        application->ShowInFinder();
}

void ApplicationPage::Launch(ApplicationXPNRef application) {
    if (!bBusy && application)
        application->Launch();
}

void ApplicationPage::Quit(ApplicationXPNRef application) {
    if (!bBusy && application)
        Waiting([&] { application->Quit(true); });
}

void ApplicationPage::Relaunch() {
    if (!bBusy)
        Engine::DoTaskXPN(kKillall, {mDescription.process});
}
