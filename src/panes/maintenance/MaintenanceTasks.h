#pragma once

#include <QString>
#include <functional>

class Label;

// The system tasks of the Maintenance page: rebuilding the Launch Services
// database, checking the user's preference files, updating the prebinding
// cache and running the periodic maintenance scripts. The page's buttons call
// these; each reports to the user itself and returns at once or, for the
// preference check, once the check has ended.
namespace MaintenanceTasks {

// "Rebuilding Launch Services Database" as root in a progress window: the
// bundle's LaunchServices_Rebuild.sh on 10.5 and later, the system's lsregister
// before (and when the system's version cannot be read).
void RebuildLaunchServices();

// Lints the user's preference files with /usr/bin/plutil through the shell;
// with showErrorsOnly the files that pass are not listed. Whatever the check
// printed goes to showResults (the page opens a Results window with it); a
// check that printed nothing tells its outcome in a message.
void CheckPreferenceFiles(bool showErrorsOnly, const std::function<void(const QString& output)>& showResults);

// "Updating Prebinding" as root in a progress window: update_dyld_shared_cache
// on 10.6 and later, update_prebinding before.
void UpdatePrebinding();

enum class Period { Daily, Weekly, Monthly };

// Runs the bundle's vt_periodic for the period as root in a progress window.
// Once the run has completed, lastRun reads "Last Run: " and the moment it
// started; a run that failed, was cancelled or found no script leaves it.
void RunPeriodic(Period period, Label* lastRun);

} // namespace MaintenanceTasks
