/*
 * Moves every control of a pane through preference reads and writes, with synchronisations around
 * them. Load and Save call Synchronize before touching the controls. Save then writes each control
 * and synchronises again, and only that second result decides between the failure message and
 * ending the owning process with killall.
 */
#include "settings/BoundSettings.h"

#include "core/GlobalMethods.h"
#include "platform/cf/CFPreferencesMBS.h"
#include "settings/Engine.h"

namespace BoundSettings {

QStringList Synchronize(const QStringList& domains) {
    // Every domain is synchronised for the current user and any host only, whatever a control's
    // binding names.
    CFPreferencesMBS preferences;
    QStringList failed;
    for (const QString& domain : domains)
        if (!preferences.Synchronize(domain, kCFPreferencesCurrentUser, kCFPreferencesAnyHost))
            failed.append(domain);
    return failed;
}

void Load(const QStringList& domains, const QList<BoundControl*>& controls) {
    // Domains that fail in this first synchronisation are ignored; only the synchronisation after
    // writing decides success.
    Synchronize(domains);
    for (BoundControl* control : controls)
        control->LoadSystemValue();
}

void LoadDefaults(const QList<BoundControl*>& controls) {
    for (BoundControl* control : controls)
        control->LoadDefaultValue();
}

bool Save(const QStringList& domains, const QList<BoundControl*>& controls, const QString& process) {
    Synchronize(domains);
    for (BoundControl* control : controls)
        control->SaveValueToSystem();
    // Only the domains that failed here are named in the message, each one quoted and joined by
    // commas.
    const QStringList failed = Synchronize(domains);
    if (!failed.isEmpty()) {
        QStringList quoted;
        for (const QString& domain : failed)
            quoted.append(QLatin1Char('"') + domain + QLatin1Char('"'));
        QString advice = QStringLiteral("Please make sure that your Preferences folder can be written to, "
                                        "then try again.");
        if (!process.isEmpty())
            advice.prepend(QStringLiteral("\"%1\" was not restarted. ").arg(process));
        GlobalMethods::MsgBoxXPN(QStringLiteral("Failed to save the changes as the preferences of %1 could "
                                                "not be written.\n\n%2")
                                     .arg(quoted.join(QStringLiteral(", ")), advice),
                                 false, true);
        return false;
    }
    if (!process.isEmpty())
        Engine::DoTaskXPN(QStringLiteral("/usr/bin/killall"), {process});
    return true;
}

} // namespace BoundSettings
