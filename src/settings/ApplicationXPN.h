#pragma once

#include "framework/FolderItem.h"
#include "framework/Picture.h"
#include "platform/ApplicationBundles.h"

#include <QString>

// One other application of the system, named by its bundle identifier
// (compared without regard to case: "com.apple.safari" finds Safari, whose
// identifier is "com.apple.Safari"). The properties describe the application
// as the last lookup found it; only ReloadFromDomain changes them.
class ApplicationXPN {
public:
    // Stores the identifier in Domain and looks the application up, among the
    // applications installed now or the ones a caller has listed already.
    explicit ApplicationXPN(const QString& bundleIdentifier);
    ApplicationXPN(const QString& bundleIdentifier, const QList<ApplicationBundles::Installed>& installed);

    // Locates the application again. Found: File, both icons (the fallback
    // pictures when no icon can be drawn) and, when the bundle has a
    // CFBundleVersion, Version. Not found: the fallback icons; File and
    // Version keep what the last successful lookup gave.
    void ReloadFromDomain();
    void ReloadFromDomain(const QList<ApplicationBundles::Installed>& installed);

    // Asks the user, for every running process of the application, whether
    // to quit it; on Yes asks the process to quit and waits at most 15 s for
    // every one of the application's processes to end. True when none runs or
    // all have ended; false when the user said No or a process did not end,
    // after a message in the second case. With report, a message says so when
    // the application was not running.
    //
    // The event loop runs while Quit waits: a window may close meanwhile. A
    // caller that is a window or pane, or belongs to one, holds itself in a
    // QPointer and checks it before touching itself after Quit returns.
    bool Quit(bool report);

    // Starts the application, or leaves it running; a message when File is nil.
    void Launch();

    // Opens the file manager on the folder that holds the application; a
    // message when File is nil or gone from disk, or when nothing could open
    // the folder.
    void ShowInFinder();

    // The 64-pixel icon, drawn from the bundle the last lookup found when it
    // is first asked for: the main window shows only the 32-pixel ones until
    // an application's page opens.
    PictureRef Icon64() const;

    QString Version;
    PictureRef Icon32;
    FolderItem File;
    QString Domain;

private:
    mutable PictureRef mIcon64;
};
